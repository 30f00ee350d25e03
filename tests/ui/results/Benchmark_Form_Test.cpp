// The comparison window: its layout, its fourteen runs and their painting.

#include "ui/results/Benchmark_Form.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "Modal_Driver.h"
#include "Problem_Setup.h"
#include "runs/Number_Text.h"
#include "ui/results/Grid_View.h"
#include "ui/toolkit/Error_Display.h"

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// The default problem of the main window.
Problem Default_Problem() {
    return {
        .Func = "2 * x - 3 * y", .Xn = 2, .Precision = 1e-6, .Yn = 1.11414069710481, .Digits = 8};
}

std::vector<Modal_Seen> Show(std::function<void(QWidget*)> inspect = {}) {
    Modal_Driver driver([&](QWidget* window) {
        if (inspect) inspect(window);
        return true;
    });
    Benchmark_Form->ShowModal();
    return driver.Seen;
}

}  // namespace

class Benchmark_Form_Test : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void a_failure_shows_the_error_then_the_window();
    void fills_its_42_cells_with_hints_of_the_time();
    void keeps_its_layout();
    void paints_the_count_and_time_columns();

private:
    Grid_View* grid_2_ = nullptr;
    Grid_View* grid_3_ = nullptr;
};

void Benchmark_Form_Test::initTestCase() {
    Set_Decimal_Separator(',');
    Benchmark_Form = Create_Form<TBenchmark_Form>();
    grid_2_ = Benchmark_Form->Table_2;
    grid_3_ = Benchmark_Form->Table_3;
}

void Benchmark_Form_Test::a_failure_shows_the_error_then_the_window() {
    // f fails at the very first point: no run finishes.
    Set_Problem({.Func = "1 / x"});
    const auto seen = Show();
    QCOMPARE(seen.size(), size_t(2));
    QVERIFY(seen[0].Message_Box);
    QCOMPARE(seen[0].Title, Application_Title());
    QVERIFY(!seen[0].Text.isEmpty());
    QCOMPARE(seen[1].Title, QStringLiteral("Сравнение методов..."));
    for (Grid_View* grid : {grid_2_, grid_3_}) {
        const QAbstractItemModel& model = *grid->model();
        QCOMPARE(model.data(model.index(0, 0)).toString(), QStringLiteral("точность"));
        for (int row = 1; row <= 7; ++row)
            QCOMPARE(model.data(model.index(row, 1)).toString(), QString());
    }
}

void Benchmark_Form_Test::fills_its_42_cells_with_hints_of_the_time() {
    Set_Problem(Default_Problem());
    const auto seen = Show();
    QCOMPARE(seen.size(), size_t(1));
    QCOMPARE(seen[0].Title, QStringLiteral("Сравнение методов..."));

    int filled = 0;
    for (Grid_View* grid : {grid_2_, grid_3_}) {
        const QAbstractItemModel& model = *grid->model();
        QCOMPARE(model.rowCount(), 8);
        QCOMPARE(model.columnCount(), 3);
        const QStringList headers = {"точность", "i", "время"};
        for (int col = 0; col < 3; ++col)
            QCOMPARE(model.data(model.index(0, col)).toString(), headers[col]);
        for (int row = 1; row <= 7; ++row)
            for (int col = 0; col < 3; ++col)
                if (!model.data(model.index(row, col)).toString().isEmpty()) ++filled;
    }
    QCOMPARE(filled, 42);

    // Each run's cells and the time's hint in microseconds.
    for (const Benchmark_Run& run : Benchmark_Form->Results()) {
        QVERIFY(run.Done);
        const QAbstractItemModel& model = *(run.Order == 2 ? grid_2_ : grid_3_)->model();
        QCOMPARE(model.data(model.index(run.Grid_Row, 0)).toString(),
                 Q(Number_Text(run.Error, 8, 8)));
        QCOMPARE(model.data(model.index(run.Grid_Row, 1)).toString(), QString::number(run.Count));
        const QString hint = model.data(model.index(run.Grid_Row, 2), Qt::ToolTipRole).toString();
        QVERIFY2(hint.contains(QString::number(run.Microseconds)), qPrintable(hint));
    }
}

void Benchmark_Form_Test::keeps_its_layout() {
    TBenchmark_Form& form = *Benchmark_Form;
    QCOMPARE(form.windowTitle(), QStringLiteral("Сравнение методов..."));
    QCOMPARE(form.size(), QSize(1090, 358));
    QCOMPARE(form.GroupBox1->geometry(), QRect(8, 8, 1073, 305));
    QCOMPARE(grid_2_->geometry(), QRect(248, 40, 276, 252));
    QCOMPARE(grid_3_->geometry(), QRect(784, 40, 276, 252));
    QCOMPARE(form.Close_Button->geometry(), QRect(504, 328, 75, 25));
    QCOMPARE(form.Close_Button->text(), QStringLiteral("Закрыть"));
    QVERIFY(!(grid_2_->model()->flags(grid_2_->model()->index(3, 1)) & Qt::ItemIsEditable));
    QCOMPARE(grid_2_->columnWidth(0), 90);
    QCOMPARE(grid_2_->rowHeight(1), 30);

    const QList<QLabel*> labels = form.GroupBox1->findChildren<QLabel*>();
    int headings = 0, methods = 0, modes = 0;
    for (QLabel* label : labels) {
        const QFont font = label->font();
        if (label->text().startsWith(QStringLiteral("МЕТОДЫ"))) {
            ++headings;
            QVERIFY(font.underline());
            QVERIFY(label->geometry().bottom() < 40);  // above the grids
        } else if (label->text().startsWith(QStringLiteral("с "))) {
            ++modes;
            // Level with its grid row: inside the row's band of the grid beside it.
            Grid_View* grid = label->x() < 536 ? grid_2_ : grid_3_;
            const int centre = label->geometry().center().y();
            const int band =
                grid->rowAt(grid->viewport()->mapFrom(form.GroupBox1, QPoint(0, centre)).y());
            QVERIFY2(band >= 1 && band <= 7, qPrintable(label->text()));
            QCOMPARE(label->text(), band % 2 == 1 ? QStringLiteral("с постоянным шагом")
                                                  : QStringLiteral("с автоматическим шагом"));
            QVERIFY(label->geometry().right() < grid->x());
        } else {
            ++methods;
            QVERIFY2(font.bold() && font.italic() && font.underline(), qPrintable(label->text()));
            QVERIFY(label->geometry().right() < (label->x() < 536 ? grid_2_ : grid_3_)->x());
        }
    }
    QCOMPARE(headings, 2);
    QCOMPARE(methods, 8);
    QCOMPARE(modes, 14);
    for (QLabel* a : labels)
        for (QLabel* b : labels)
            QVERIFY2(a == b || !a->geometry().intersects(b->geometry()),
                     qPrintable(a->text() + " overlaps " + b->text()));
}

void Benchmark_Form_Test::paints_the_count_and_time_columns() {
    Set_Problem(Default_Problem());
    QImage image;
    QRect time_cell, count_cell, error_cell;
    Show([&](QWidget*) {
        grid_2_->selectionModel()->clear();
        grid_2_->setCurrentIndex(QModelIndex());
        time_cell = grid_2_->visualRect(grid_2_->model()->index(3, 2));
        count_cell = grid_2_->visualRect(grid_2_->model()->index(3, 1));
        error_cell = grid_2_->visualRect(grid_2_->model()->index(3, 0));
        image = grid_2_->viewport()->grab().toImage();
    });
    const QColor base = grid_2_->palette().color(QPalette::Base);
    const auto probe = [&](QRect cell) {
        return image.pixelColor(cell.bottomRight() - QPoint(3, 3));
    };
    QCOMPARE(probe(time_cell), QColor(0xFF, 0xCC, 0xCC));
    QCOMPARE(probe(count_cell), base);
    QCOMPARE(probe(error_cell), base);
}

QTEST_MAIN(Benchmark_Form_Test)
#include "Benchmark_Form_Test.moc"
