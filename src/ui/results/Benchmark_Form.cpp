#include "ui/results/Benchmark_Form.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <cmath>

#include "problem/Exact_Solution.h"
#include "problem/Parameters.h"
#include "runs/Method_Table.h"
#include "runs/Run_Points_Keeper.h"
#include "ui/charts/Diagram_Window.h"
#include "ui/charts/Runs_Chart_Window.h"
#include "ui/files/File_Dialogs.h"
#include "ui/results/Benchmark_Labels.h"
#include "ui/results/Cell_Delegate.h"
#include "ui/results/Column_Widths.h"
#include "ui/results/Grid_View.h"
#include "ui/results/Progress_Window.h"
#include "ui/results/Result_Model.h"
#include "ui/results/Window_Files.h"
#include "ui/toolkit/Error_Display.h"

TBenchmark_Form* Benchmark_Form = nullptr;

namespace {

constexpr int Min_Column_Width = 90;  // the least; wider where the numbers need it
constexpr int Row_Height = 30;
constexpr int Grid_Top = 40;
// The window was drawn for seven rows of runs; each row more of a further
// method makes the grids, the group box and the window that much taller and
// moves the buttons down.
constexpr int Drawn_Rows = 7;
constexpr int Taller = std::max(0, Comparison_Grid_Rows - Drawn_Rows) * Row_Height;
constexpr QSize Grid_Size(276, 252 + Taller);
constexpr int Half_Width = 536;  // the right half repeats the left one this far on
constexpr int Grid_Left = 248;
constexpr QSize Client_Size(1090, 358 + Taller);
constexpr QRect Group_Box(8, 8, 1073, 305 + Taller);
constexpr QPoint Close_Place(504, 328 + Taller);
constexpr QPoint Diagram_Place(587, 328 + Taller);
constexpr int Button_Gap = 8;
constexpr const char* Heading_2 = QT_TRANSLATE_NOOP("TBenchmark_Form", "МЕТОДЫ 2-ого ПОРЯДКА");
constexpr const char* Heading_3 = QT_TRANSLATE_NOOP("TBenchmark_Form", "МЕТОДЫ 3-его ПОРЯДКА");

// Both grids change together in a showing; whatever ends it, the views are
// told of the new cells.
class Change_Guard {
public:
    Change_Guard(Result_Model& a, Result_Model& b) : a_(a), b_(b) {
        a_.Begin_Change();
        b_.Begin_Change();
    }
    ~Change_Guard() {
        a_.End_Change();
        b_.End_Change();
    }
    Change_Guard(const Change_Guard&) = delete;
    Change_Guard& operator=(const Change_Guard&) = delete;

private:
    Result_Model& a_;
    Result_Model& b_;
};

}  // namespace

TBenchmark_Form::TBenchmark_Form(QWidget* parent)
    : TForm(parent),
      GroupBox1(new QGroupBox(this)),
      model_2_(new Result_Model(/*editable=*/false, this)),
      model_3_(new Result_Model(/*editable=*/false, this)),
      points_(std::make_unique<Run_Points_Keeper>(0, 0, 1)) {  // nothing shown yet
    setWindowTitle(tr("Сравнение методов..."));
    Set_Border(Border_Style::Fixed, /*minimise_box=*/true, /*maximise_box=*/false);
    Set_Client_Size(Client_Size);

    GroupBox1->setObjectName("GroupBox1");
    GroupBox1->setGeometry(Group_Box);
    Table_2 = Make_Grid(model_2_, Grid_Left);
    Table_2->setObjectName("Table_2");
    Table_3 = Make_Grid(model_3_, Grid_Left + Half_Width);
    Table_3->setObjectName("Table_3");
    Make_Labels(0, tr(Heading_2));
    Make_Labels(Half_Width, tr(Heading_3));

    Close_Button = new QPushButton(tr("Закрыть"), this);
    Close_Button->setObjectName("Close_Button");
    Close_Button->setGeometry(QRect(Close_Place, QSize(75, 25)));
    Close_Button->setAutoDefault(false);
    connect(Close_Button, &QPushButton::clicked, this, &QDialog::reject);

    Diagram_Button = new QPushButton(tr("Диаграмма"), this);
    Diagram_Button->setObjectName("Diagram_Button");
    Diagram_Button->setAutoDefault(false);
    Diagram_Button->setGeometry(
        QRect(Diagram_Place, QSize(std::max(75, Diagram_Button->sizeHint().width()), 25)));
    connect(Diagram_Button, &QPushButton::clicked, this, [this] {
        Guarded([this] {
            Diagram_Window diagram(results_, this);
            diagram.exec();
        });
    });

    Charts_Button = new QPushButton(tr("Графики"), this);
    Charts_Button->setObjectName("Charts_Button");
    Charts_Button->setAutoDefault(false);
    Charts_Button->setGeometry(
        QRect(Diagram_Button->geometry().topRight() + QPoint(1 + Button_Gap, 0),
              QSize(std::max(75, Charts_Button->sizeHint().width()), 25)));
    connect(Charts_Button, &QPushButton::clicked, this, [this] {
        Guarded([this] {
            // The problem as the showing started.
            const TProblem_Settings& s = run_settings_;
            const double yn = s.Yn != No_Exact_Value ? s.Yn : std::nan("");
            const Lab_Problem problem{s.Func, Exact_Solution, s.X0, s.Y0, s.Precision};
            Runs_Chart_Window charts(results_, *points_, s.Xn, yn, problem, this);
            charts.exec();
        });
    });

    QWidget::setTabOrder(Table_2, Table_3);
    QWidget::setTabOrder(Table_3, Close_Button);
    QWidget::setTabOrder(Close_Button, Diagram_Button);
    QWidget::setTabOrder(Diagram_Button, Charts_Button);
    Add_File_Buttons();
}

// A group of their own at the right edge of the group box, each as wide as
// its text needs; they keep to that edge when the grids grow.
void TBenchmark_Form::Add_File_Buttons() {
    Save_Table_Button = new QPushButton(Window_Files_Text(Save_Table_Text), this);
    Save_Table_Button->setObjectName("Save_Table_Button");
    Report_Button = new QPushButton(Window_Files_Text(Report_Text), this);
    Report_Button->setObjectName("Report_Button");
    for (QPushButton* button : {Save_Table_Button, Report_Button}) {
        button->setAutoDefault(false);
        button->resize(std::max(75, button->sizeHint().width()), 25);
    }
    connect(Save_Table_Button, &QPushButton::clicked, this, &TBenchmark_Form::Save_Table);
    connect(Report_Button, &QPushButton::clicked, this, &TBenchmark_Form::Report);
    QWidget::setTabOrder(Charts_Button, Save_Table_Button);
    QWidget::setTabOrder(Save_Table_Button, Report_Button);
    Place_File_Buttons();
}

void TBenchmark_Form::Place_File_Buttons() {
    constexpr int Gap = 8;
    const int right = GroupBox1->geometry().right() + 1;
    Report_Button->move(right - Report_Button->width(), Close_Button->y());
    Save_Table_Button->move(Report_Button->x() - Gap - Save_Table_Button->width(),
                            Close_Button->y());
}

// Beside each grid row the method and its mode, as the labels show them.
QStringList TBenchmark_Form::Row_Labels() const {
    QStringList labels{tr("Метод")};
    for (int row = 1; row <= Comparison_Grid_Rows; ++row)
        labels << Method_Label(row) + QStringLiteral(", ") + Mode_Label(row);
    return labels;
}

void TBenchmark_Form::Save_Table() {
    Guarded([this] {
        const QStringList labels = Row_Labels();
        Save_Table_Command(this,
                           {Csv_Part{&Table_2_Data(), tr(Heading_2), labels},
                            Csv_Part{&Table_3_Data(), tr(Heading_3), labels}},
                           File_Name_Of(windowTitle(), tr("сравнение")));
    });
}

void TBenchmark_Form::Report() {
    Guarded([this] {
        const Report_Choice choice =
            Choose_Report_File(this, File_Name_Of(windowTitle(), tr("сравнение")));
        if (choice.Path.isEmpty()) return;
        const QStringList labels = Row_Labels();
        // The grids' times are whole milliseconds of the tick count.
        const QStringList units{QString(), QString(), tr("мс")};
        Report_Content content;
        content.Title = tr("Сравнение методов");
        content.Author = choice.Author;
        content.Problem = Report_Problem_Of(run_settings_);
        content.Tables = {{tr(Heading_2), &Table_2_Data(), labels, true, units},
                          {tr(Heading_3), &Table_3_Data(), labels, true, units}};
        // The diagram, as «Диаграмма» shows it, drawn off the screen.
        Diagram_Window diagram(results_, this);
        Lay_Out_Offscreen(diagram);
        content.Charts = {Offscreen_Figure(diagram, {diagram.Chart()})};
        Write_Report(this, content, choice.Path);
    });
}

TBenchmark_Form::~TBenchmark_Form() = default;

Grid_View* TBenchmark_Form::Make_Grid(Result_Model* model, int left) {
    auto* grid = new Grid_View(Min_Column_Width, Row_Height, GroupBox1);
    grid->setModel(model);
    grid->setItemDelegate(new Cell_Delegate(grid));
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setGeometry(QRect(QPoint(left, Grid_Top), Grid_Size));
    return grid;
}

// The heading over a half, and beside each grid row the method and its mode:
// the method's name above the first of its rows, each mode level with its row.
void TBenchmark_Form::Make_Labels(int left, const QString& heading) {
    auto* title = new QLabel(heading, GroupBox1);
    QFont underlined = title->font();
    underlined.setUnderline(true);
    title->setFont(underlined);
    title->adjustSize();
    title->move(left + (Half_Width - title->width()) / 2, 16);
    const int half = left == 0 ? 0 : 1;
    placed_.push_back({title, title->pos(), half, true});

    const int first_row_top = Grid_Top + Table_2->frameWidth();
    for (int row = 1; row <= Comparison_Grid_Rows; ++row) {
        const int band_top = first_row_top + row * Row_Height;
        auto* mode = new QLabel(Mode_Label(row), GroupBox1);
        mode->adjustSize();
        const int mode_top = band_top + (Row_Height - mode->height()) / 2;
        mode->move(left + 24, mode_top);
        placed_.push_back({mode, mode->pos(), half, false});
        if (First_Row_Of_Method(row)) {
            auto* method = new QLabel(Method_Label(row), GroupBox1);
            QFont font = method->font();
            font.setBold(true);
            font.setItalic(true);
            font.setUnderline(true);
            method->setFont(font);
            method->adjustSize();
            method->move(left + 8, mode_top - method->height());
            placed_.push_back({method, method->pos(), half, false});
        }
    }
}

const Result_Table& TBenchmark_Form::Table_2_Data() const { return model_2_->Table(); }
const Result_Table& TBenchmark_Form::Table_3_Data() const { return model_3_->Table(); }

// Both grids get the same columns, each as wide as either table needs. When
// they need more room than the grids have, each grid grows to show them all,
// and with it its half of the window: the right half moves over, the window
// and the group box widen, the buttons stay in the middle.
void TBenchmark_Form::Fit_Layout() {
    const QFontMetrics metrics(Table_2->font());
    int columns = 0;
    for (int col = 0; col < model_2_->Table().Col_Count(); ++col) {
        const int width = std::max(
            Column_Width(metrics, model_2_->Table().Column_Samples(col), Min_Column_Width),
            Column_Width(metrics, model_3_->Table().Column_Samples(col), Min_Column_Width));
        Table_2->setColumnWidth(col, width);
        Table_3->setColumnWidth(col, width);
        columns += width;
    }
    const int grow = std::max(0, columns + 2 * Table_2->frameWidth() - Grid_Size.width());
    const QSize grid_size = Grid_Size + QSize(grow, 0);
    Table_2->setGeometry(QRect(QPoint(Grid_Left, Grid_Top), grid_size));
    Table_3->setGeometry(QRect(QPoint(Grid_Left + Half_Width + grow, Grid_Top), grid_size));
    for (const Placed& p : placed_)
        p.Widget->move(p.Base + QPoint(p.Half * grow + (p.Centred ? grow / 2 : 0), 0));
    GroupBox1->setGeometry(Group_Box.adjusted(0, 0, 2 * grow, 0));
    Place_File_Buttons();
    Close_Button->move(Close_Place + QPoint(grow, 0));
    Diagram_Button->move(Diagram_Place + QPoint(grow, 0));
    Charts_Button->move(Diagram_Button->geometry().topRight() + QPoint(1 + Button_Gap, 0));
    Set_Client_Size(Client_Size + QSize(2 * grow, 0));
}

void TBenchmark_Form::FormShow() {
    results_ = {};
    run_settings_ = Problem_Settings;
    // Last of all, after a failure too: the widths the texts of both grids need.
    struct Fit_At_End {
        TBenchmark_Form& form;
        ~Fit_At_End() { form.Fit_Layout(); }
    } fit{*this};
    Progress_Window progress(QString::fromUtf8(Progress_Window::Work_Benchmark));
    Change_Guard guard(*model_2_, *model_3_);
    const Ode_Problem problem = Stored_Problem();  // read once, as the showing starts
    points_ = std::make_unique<Run_Points_Keeper>(problem.X0, problem.Xn);
    Run_Benchmark(problem, model_2_->Table(), model_3_->Table(), &progress, &results_,
                  points_.get());
}
