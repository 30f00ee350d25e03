/*
 * Turns the result table of one run into a line, hands it to a Lab_Chart together with the marker
 * of the exact value, and passes on as notes and failure counts what could not be drawn. The
 * shorter constructor delegates to the longer one with Current_Lab_Problem(). Run_Points and
 * Plot_Columns stand apart: neither constructor calls them.
 */
#include "ui/charts/Plot_Window.h"

#include <QChart>
#include <QGuiApplication>
#include <QScatterSeries>
#include <QScreen>
#include <cmath>

#include "runs/Result_Table.h"

std::vector<QPointF> Run_Points(const Result_Table& table, int* left_out) {
    std::vector<QPointF> points;
    int outside = 0;
    const int rows = table.Row_Count();
    points.reserve(rows > 1 ? rows - 1 : 0);
    for (int row = 1; row < rows; ++row) {
        const auto x = table.Number(1, row);
        const auto y = table.Number(2, row);
        if (!x || !y) continue;
        const double px = static_cast<double>(*x), py = static_cast<double>(*y);
        // Tested after the conversion to double: a number too large for a double is counted here,
        // while a row lacking a number was skipped above uncounted.
        if (std::isfinite(px) && std::isfinite(py))
            points.emplace_back(px, py);
        else
            ++outside;
    }
    if (left_out != nullptr) *left_out = outside;
    return points;
}

// Screen sizes come in logical pixels, so the ratio turns them into device pixels: 1536 at a ratio
// of 1.25 gives 1920. Without screens the result is 1, never 0.
int Plot_Columns() {
    int widest = 1;
    for (const QScreen* screen : QGuiApplication::screens())
        widest = std::max(widest, static_cast<int>(std::ceil(screen->size().width() *
                                                             screen->devicePixelRatio())));
    return widest;
}

Plot_Window::Plot_Window(const Result_Table& table, double xn, double yn, const QString& title,
                         QWidget* parent)
    : Plot_Window(table, xn, yn, title, Current_Lab_Problem(), parent) {}

Plot_Window::Plot_Window(const Result_Table& table, double xn, double yn, const QString& title,
                         const Lab_Problem& problem, QWidget* parent)
    : Chart_Window("Plot_Window", tr("График — %1").arg(title), QSize(860, 680), parent) {
    Table_Line rows = Line_Of_Table(table, problem.Exact);
    // Read before rows.Line is moved into the run below.
    run_points_ = static_cast<int>(rows.Line.X.size());
    left_out_ = rows.Left_Out;
    const bool with_exact = table.Yn_Set() && std::isfinite(xn) && std::isfinite(yn);
    // An exact value that cannot be drawn counts as one more point left out.
    if (table.Yn_Set() && !with_exact) ++left_out_;

    std::vector<Lab_Run> runs;
    runs.push_back(
        {QStringLiteral("y(x)"), QPen(QColor(0x20, 0x9F, 0xDF), 2), std::move(rows.Line)});
    lab_ = new Lab_Chart(problem, std::move(runs), this);
    if (with_exact) {
        exact_ = Exact_Value_Marker();
        lab_->Add_Marker(exact_, QPointF(xn, yn));
    }
    QStringList notes;
    if (left_out_ > 0) notes << Left_Out_Points_Note(left_out_);
    lab_->Set_Notes(notes);
    lab_->Set_Row_Failures({rows.Error_Failures, rows.First_Failure, rows.Failure_Message,
                            rows.Error_Out_Of_Range, rows.Exact_Out_Of_Range,
                            rows.Both_Out_Of_Range});
    lab_->Reset_View();
    Set_Lab(lab_);
}

QChart* Plot_Window::Chart() const { return lab_->Upper(); }
