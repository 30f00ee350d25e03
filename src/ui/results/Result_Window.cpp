#include "ui/results/Result_Window.h"

#include <QEvent>
#include <QPushButton>
#include <QResizeEvent>
#include <algorithm>

#include "platform/Numbers.h"
#include "problem/Parameters.h"
#include "ui/charts/Plot_Window.h"
#include "ui/files/File_Dialogs.h"
#include "ui/results/Cell_Delegate.h"
#include "ui/results/Column_Widths.h"
#include "ui/results/Grid_View.h"
#include "ui/results/Progress_Window.h"
#include "ui/results/Result_Model.h"
#include "ui/results/Window_Files.h"
#include "ui/toolkit/Core_Text.h"
#include "ui/toolkit/Error_Display.h"
#include "ui/toolkit/Form.h"

namespace {

constexpr int Min_Column_Width = 80;  // the least; wider where the numbers need it
constexpr int Row_Height = 24;
constexpr QSize Button_Size(75, 25);
constexpr int Button_Gap = 8;

// Whatever leaves the show step, the views are told of the new table, the
// columns take the widths its numbers need and the caption follows its title.
class Show_Guard {
public:
    Show_Guard(TForm& form, Result_Model& model, Grid_View& grid)
        : form_(form), model_(model), grid_(grid) {
        model_.Begin_Change();
    }
    ~Show_Guard() {
        model_.End_Change();
        Fit_Columns(grid_, model_.Table(), Min_Column_Width);
        form_.setWindowTitle(Core_Text(model_.Table().Title));  // in the windows' language
    }
    Show_Guard(const Show_Guard&) = delete;
    Show_Guard& operator=(const Show_Guard&) = delete;

private:
    TForm& form_;
    Result_Model& model_;
    Grid_View& grid_;
};

}  // namespace

QSize Design_Client_Size(QSize window) { return window - QSize(2 * 4, 2 * 4 + 19); }

Result_Window::Result_Window(TForm& form, const Result_Window_Design& design)
    : QObject(&form),
      form_(form),
      design_(design),
      design_client_(Design_Client_Size(design.Window)),
      model_(new Result_Model(/*editable=*/true, &form)) {
    // Creation order is the order of the focus chain: the first control takes
    // the focus when the window opens.
    if (design.Button_First) Close_Form_Button = new QPushButton(tr("Закрыть"), &form);
    Work_Table = new Grid_View(Min_Column_Width, Row_Height, &form);
    Plot_Button = new QPushButton(tr("График"), &form);
    if (!design.Button_First) Close_Form_Button = new QPushButton(tr("Закрыть"), &form);
    Work_Table->setObjectName("Work_Table");
    Work_Table->setModel(model_);
    Work_Table->setItemDelegate(new Cell_Delegate(Work_Table));
    Close_Form_Button->setObjectName("Close_Form_Button");
    Close_Form_Button->setAutoDefault(false);
    connect(Close_Form_Button, &QPushButton::clicked, &form, &QDialog::reject);
    Plot_Button->setObjectName("Plot_Button");
    Plot_Button->setAutoDefault(false);
    connect(Plot_Button, &QPushButton::clicked, this, &Result_Window::Open_Plot);

    Add_File_Buttons();

    (design.Button_First ? static_cast<QWidget*>(Close_Form_Button) : Work_Table)->setFocus();

    form.Set_Border(Border_Style::Sizeable, /*minimise_box=*/false, /*maximise_box=*/true);
    form.Set_Window_Size(design_.Window);
    form.setMinimumWidth(least_width_);
    Place(form.size());
    form.installEventFilter(this);
}

const Result_Table& Result_Window::Table() const { return model_->Table(); }

void Result_Window::Show_Run(Run run) {
    // The run moves its step along (the last one ends on Xn): the report
    // tells the choices the run started from.
    run_settings_ = Problem_Settings;
    Progress_Window progress(QString::fromUtf8(Progress_Window::Work_Run));
    Show_Guard guard(form_, *model_, *Work_Table);
    // The problem and the choices are read from the store here, once.
    Run_On_Store(run, model_->Table(), &progress);
}

void Result_Window::Place(QSize client) {
    const QSize grow = client - design_client_;
    Work_Table->setGeometry(QRect(design_.Grid.topLeft(), design_.Grid.size() + grow));
    const QPoint close = design_.Close_Button + QPoint(grow.width(), grow.height());
    Close_Form_Button->setGeometry(QRect(close, Button_Size));
    Plot_Button->setGeometry(
        QRect(close - QPoint(Button_Size.width() + Button_Gap, 0), Button_Size));
    // The file buttons, each as wide as its text needs, go on to the left.
    int right = Plot_Button->x() - Button_Gap;
    for (QPushButton* button : {Report_Button, Save_Table_Button}) {
        const int width = std::max(Button_Size.width(), button->sizeHint().width());
        button->setGeometry(
            QRect(QPoint(right - width, close.y()), QSize(width, Button_Size.height())));
        right = button->x() - Button_Gap;
    }
}

// The report and the CSV file: made after the other controls, as their
// places in the focus chain are set here (the grid, then the buttons from
// left to right). A window drawn too narrow for the row of four buttons is
// widened, its grid with it, so that none covers another; nor can the user
// make it narrower than that.
void Result_Window::Add_File_Buttons() {
    Report_Button = new QPushButton(Window_Files_Text(Report_Text), &form_);
    Save_Table_Button = new QPushButton(Window_Files_Text(Save_Table_Text), &form_);
    Report_Button->setObjectName("Report_Button");
    Save_Table_Button->setObjectName("Save_Table_Button");
    for (QPushButton* button : {Report_Button, Save_Table_Button}) button->setAutoDefault(false);
    connect(Save_Table_Button, &QPushButton::clicked, this, &Result_Window::Save_Table);
    connect(Report_Button, &QPushButton::clicked, this, &Result_Window::Report);
    QWidget::setTabOrder(Work_Table, Save_Table_Button);
    QWidget::setTabOrder(Save_Table_Button, Report_Button);
    QWidget::setTabOrder(Report_Button, Plot_Button);

    int row = 0;
    for (QPushButton* button : {Save_Table_Button, Report_Button})
        row += std::max(Button_Size.width(), button->sizeHint().width()) + Button_Gap;
    row += 2 * (Button_Size.width() + Button_Gap);
    const int close_margin =
        design_client_.width() - design_.Close_Button.x() - Button_Size.width();
    const int needed = design_.Grid.left() + row - Button_Gap + close_margin;
    const int widen = std::max(0, needed - design_client_.width());
    design_.Window.rwidth() += widen;
    design_.Grid.setWidth(design_.Grid.width() + widen);
    design_.Close_Button.rx() += widen;
    design_client_ = Design_Client_Size(design_.Window);
    least_width_ = needed;
}

void Result_Window::Open_Plot() {
    Guarded([this] {
        Plot_Window plot(Table(), Problem_Settings.Xn, Problem_Settings.Yn, form_.windowTitle(),
                         &form_);
        plot.exec();
    });
}

void Result_Window::Save_Table() {
    Guarded([this] {
        // An edit still open in a cell is taken into the table first: the
        // export reads the table on other threads while the progress window
        // runs events, which would otherwise commit the edit meanwhile.
        Work_Table->Finish_Edit();
        Save_Table_Command(&form_, {Csv_Part{&Table(), {}, {}}},
                           File_Name_Of(form_.windowTitle(), tr("таблица")));
    });
}

void Result_Window::Report() {
    Guarded([this] {
        Work_Table->Finish_Edit();
        const Report_Choice choice =
            Choose_Report_File(&form_, File_Name_Of(form_.windowTitle(), tr("отчёт")));
        if (choice.Path.isEmpty()) return;
        const TProblem_Settings& s = run_settings_;
        const QString step = QString::fromStdString(FloatToStr(Extended(s.Step)));
        Report_Content content;
        content.Title = form_.windowTitle();
        content.Author = choice.Author;
        content.Problem = Report_Problem_Of(s);
        content.Method = {
            Report_Order(Table().Kind(), s.Order),
            {tr("Шаг:"), s.Const_Step ? tr("постоянный, h = ") + step
                                      : tr("с автоматическим выбором, начальный h = ") + step}};
        content.Tables = {{tr("Таблица"), &Table(), {}, false}};
        // The plot of the run, as «График» shows it (both panes), drawn off the screen.
        Plot_Window plot(Table(), s.Xn, s.Yn, form_.windowTitle(), &form_);
        Lay_Out_Offscreen(plot);
        content.Charts = {Offscreen_Figure(plot, {plot.Lab()->Upper(), plot.Lab()->Lower()})};
        Write_Report(&form_, content, choice.Path);
    });
}

bool Result_Window::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &form_ && event->type() == QEvent::Resize)
        Place(static_cast<QResizeEvent*>(event)->size());
    return QObject::eventFilter(watched, event);
}
