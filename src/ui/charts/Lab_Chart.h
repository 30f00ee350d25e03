#pragma once

// The plot lab: the lines y(x) of one run or of many in the upper pane, with
// the exact curve Y(x) dashed when it is known, the direction field of f and
// the integral curves the user asks for with Ctrl+click; under it a second
// pane on the same x axis with the error Y(x) - y, its modulus on a
// logarithmic scale, or the step h(x). A rubber band or the mouse wheel
// zooms, "Сбросить масштаб" goes back to the whole run, and a status line
// gives the coordinates under the mouse and what could not be drawn.
//
// Every axis range comes from Chart_Axes; the lines hold the points that fall
// into the view, reduced to the pixels, and points far outside it are moved
// onto a band around it, so the chart is never handed a huge coordinate.

#include <QPen>
#include <QPointF>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "runs/Integral_Curve.h"
#include "ui/charts/Chart_Axes.h"
#include "ui/charts/Lab_Data.h"

class Field_Item;
class QAbstractAxis;
class QCategoryAxis;
class QChart;
class QChartView;
class QCheckBox;
class QComboBox;
class QKeyEvent;
class QLabel;
class QLineSeries;
class QPushButton;
class QScatterSeries;
class QSplitter;
class QValueAxis;

struct Lab_Problem {
    std::string Func;       // f(x, y): the direction field and the integral curves
    std::string Exact;      // Y(x); "" when it is not known
    double X0 = 0, Y0 = 0;  // the starting point, which Y(x) should pass through
    double Precision = 0;   // eps of the integral curves
};

// The problem as the main window's check and the dialog of Y(x) left it.
Lab_Problem Current_Lab_Problem();

struct Lab_Run {
    QString Name;
    QPen Pen;
    Lab_Line Line;
    qreal Marker_Size = 7;  // of the points, drawn while a line has few; 0: never
};

// The choices of the lower pane, in the order of its list.
enum class Lower_Pane { Error, Error_Log, Step };

// Where Y(x) failed at the rows of a run, for the status line.
struct Exact_Failure {
    int Count = 0;
    std::optional<double> First;  // the least x
    std::string Message;
    // Rows whose value is no double, each counted once: Y(x) - y alone, Y(x)
    // alone (Y(x) - y is drawn), and both.
    int Out_Of_Range = 0;
    int Exact_Out_Of_Range = 0;
    int Both_Out_Of_Range = 0;
};

class Lab_Chart : public QWidget {
    Q_OBJECT
public:
    enum Pane { Upper_Pane = 0, Lower_Pane_Index = 1 };

    Lab_Chart(const Lab_Problem& problem, std::vector<Lab_Run> runs, QWidget* parent = nullptr);

    // ---- For the owner, before Reset_View ----
    // A marker of the upper pane at a point of the data (the exact value at Xn).
    void Add_Marker(QScatterSeries* series, QPointF point);
    // Notes of the owner, first in the status line; the failures of Y at the rows.
    void Set_Notes(const QStringList& notes);
    void Set_Row_Failures(const Exact_Failure& failures);
    // The view of all the data: every line, marker and the exact curve near them.
    void Reset_View();

    // ---- The parts ----
    QChart* Upper() const { return upper_; }
    QChart* Lower() const { return lower_; }
    QChartView* Upper_View() const { return upper_view_; }
    QChartView* Lower_View() const { return lower_view_; }
    // Both panes one above the other, as shown: what a picture of the lab shows.
    QWidget* Panes() const;
    QValueAxis* X_Axis() const { return x_axis_; }
    QValueAxis* Y_Axis() const { return y_axis_; }
    QValueAxis* Lower_X_Axis() const { return lower_x_axis_; }
    // The one the pane uses now: for the error and the step on a logarithmic
    // scale, a linear axis of their decimal logarithms, whose labels are the
    // decades (the lower series then hold log10 |e| and log10 |h|).
    QAbstractAxis* Lower_Y_Axis() const;
    QComboBox* Pane_Choice() const { return pane_choice_; }
    QCheckBox* Field_Check() const { return field_check_; }
    QPushButton* Reset_Button() const { return reset_button_; }
    QPushButton* Clear_Button() const { return clear_button_; }
    const Field_Item* Field() const { return field_; }

    int Run_Count() const { return static_cast<int>(runs_.size()); }
    const Lab_Run& Run(int i) const { return runs_[static_cast<std::size_t>(i)]; }
    QLineSeries* Run_Series(int i) const { return run_series_[static_cast<std::size_t>(i)]; }
    QLineSeries* Lower_Series(int i) const { return lower_series_[static_cast<std::size_t>(i)]; }
    void Set_Run_Visible(int i, bool visible);
    bool Run_Visible(int i) const;
    // The pieces of the exact curve that are drawn now.
    std::vector<QLineSeries*> Exact_Series() const;

    Lower_Pane Pane() const { return pane_; }
    void Set_Pane(Lower_Pane pane);
    bool Pane_Offered(Lower_Pane pane) const;

    // ---- The view ----
    struct View {
        double X_Low = 0, X_High = 1, Y_Low = 0, Y_High = 1;
    };
    View Current_View() const { return view_; }
    void Set_View(View view);
    // The divisors the axes show the values by (Value_Axis_Range::Divisor).
    double X_Divisor() const { return x_range_.Divisor; }
    double Y_Divisor() const { return y_range_.Divisor; }
    double Lower_Y_Divisor() const { return lower_range_.Divisor; }
    // The data at a position of a pane's viewport; false outside its plot area.
    bool Data_At(int pane, QPoint position, QPointF& value) const;
    // Where a point of the data is in a pane's viewport.
    QPoint Position_Of(int pane, QPointF value) const;
    // The wheel: the view shrinks by factor (< 1) or grows around the point
    // under the mouse; in the lower pane only along x.
    void Zoom_At(int pane, QPoint position, double factor);
    // The rubber band: the rectangle of a pane's viewport becomes the view
    // (in the lower pane its x extent).
    void Zoom_To(int pane, QRect rectangle);

    // ---- Integral curves ----
    // Ctrl+click: the curve through the point over the visible x range; false
    // when no curve could be drawn (the reason is in the status line).
    bool Add_Curve_At(QPointF value);
    int Curve_Count() const { return static_cast<int>(curves_.size()); }
    const Integral_Curve& Curve(int i) const { return curves_[static_cast<std::size_t>(i)].Curve; }
    QLineSeries* Curve_Series(int i) const { return curves_[static_cast<std::size_t>(i)].Series; }
    void Clear_Curves();

    // ---- The status line ----
    // The coordinates under the mouse: "" when it is outside both plot areas.
    // Each has the digits that tell it from the next pixel's; on one line
    // while the line is wide enough, else on two. A change of the view
    // (the wheel, a rubber band) or of the lower pane refreshes them for the
    // position the mouse is still at.
    QString Coordinates() const;
    void Show_Coordinates(int pane, QPoint position);
    void Clear_Coordinates();
    // Everything the status line says besides the coordinates.
    QString Note() const;

    // ---- The panes side by side ----
    // The plot areas of both panes start and end at the same x: each pane's
    // margins are set from the room both panes' axes take, once, at once.
    // The view calls it when it has changed (Apply_Lower at its end), the
    // views when they are resized; a change of a plot area never does.
    void Align_Plot_Areas();

signals:
    void View_Changed();

protected:
    // Enter on a focused button presses it, as in every window of the program.
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Curve_Entry {
        Integral_Curve Curve;
        QLineSeries* Series = nullptr;
    };
    struct Visible {
        long double X_Low, X_High, Y_Low, Y_High;
    };
    // The data at a position of a pane, and how much of them a pixel spans there.
    struct Position {
        long double X = 0, Y = 0, X_Pixel = 0, Y_Pixel = 0;
    };
    bool Position_Data(int pane, QPoint position, Position& read) const;
    void Refresh_Coordinates();

    void Build_Panes();
    void Build_Controls();
    void Apply_View();
    void Apply_Lower();
    void Fill_Exact(const Visible& visible);
    void Fill_Field(const Visible& visible);
    void Fill_Curve(Curve_Entry& entry, const Visible& visible);
    void Update_Note();
    Visible Visible_Area() const;
    const std::vector<double>& Lower_Source(int run, const std::vector<double>*& x,
                                            bool& ascending);
    QLineSeries* New_Upper_Line(const QPen& pen, const QString& name, bool in_legend);

    Lab_Problem problem_;
    std::vector<Lab_Run> runs_;
    std::vector<bool> visible_;
    std::vector<bool> x_ascending_, step_ascending_;  // of each run: X, Step_X never decrease
    std::vector<std::vector<double>> step_log_;       // log10 |h| of each run, when first asked

    QChart* upper_;
    QChart* lower_;
    QChartView* upper_view_ = nullptr;
    QChartView* lower_view_ = nullptr;
    QSplitter* splitter_ = nullptr;
    QValueAxis* x_axis_ = nullptr;
    QValueAxis* y_axis_ = nullptr;
    QValueAxis* lower_x_axis_ = nullptr;
    QValueAxis* lower_value_axis_ = nullptr;
    QCategoryAxis* lower_log_axis_ = nullptr;  // of log10 of the values
    std::vector<QLineSeries*> run_series_, lower_series_;
    std::vector<std::pair<QScatterSeries*, QPointF>> markers_;
    std::vector<QLineSeries*> exact_series_;  // a pool: the unused ones are hidden
    int exact_pieces_ = 0;
    Field_Item* field_ = nullptr;
    std::vector<Curve_Entry> curves_;

    QComboBox* pane_choice_ = nullptr;
    QCheckBox* field_check_ = nullptr;
    QPushButton* reset_button_ = nullptr;
    QPushButton* clear_button_ = nullptr;
    QLabel* coordinates_ = nullptr;
    QLabel* note_ = nullptr;
    int readout_pane_ = -1;  // where the coordinates were read: -1 for none
    QPoint readout_position_;

    Lower_Pane pane_ = Lower_Pane::Step;
    View view_, default_view_;
    Value_Axis_Range x_range_, y_range_, lower_range_;
    Decade_Axis_Range lower_log_range_;
    double run_x_low_ = 0, run_x_high_ = 0;
    bool any_run_point_ = false;

    // What the status line says.
    QStringList owner_notes_;
    Exact_Failure row_failures_;
    Exact_Curve exact_whole_;  // the exact curve over the whole run, for its failures
    QString curve_note_;
    QString lower_note_;
    int field_failures_ = 0;
};
