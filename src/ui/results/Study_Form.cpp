/*
 * Runs a convergence study of one method and order and shows it as a table, a chart and notes,
 * which can also be written to a report. The choices are read when the work button is pressed, the
 * study runs under a progress window, and its outcome is stored in result_, request_ and h0_text_.
 * These three are set and cleared together, and Show_Result redraws the window from the stored
 * outcome. A change of method or order, or a new opening of the window, clears them, so that what
 * is shown and reported belongs to the request that produced it.
 */
#include "ui/results/Study_Form.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "problem/Exact_Solution.h"
#include "problem/Parameters.h"
#include "runs/Method_Table.h"
#include "ui/charts/Study_Chart.h"
#include "ui/files/Lab_Report.h"
#include "ui/files/Save_Image_Button.h"
#include "ui/results/Cell_Delegate.h"
#include "ui/results/Column_Widths.h"
#include "ui/results/Grid_View.h"
#include "ui/results/Progress_Window.h"
#include "ui/results/Result_Model.h"
#include "ui/results/Window_Files.h"
#include "ui/toolkit/Core_Text.h"
#include "ui/toolkit/Error_Display.h"
#include "ui/toolkit/Text_Fields.h"

TStudy_Form* Study_Form = nullptr;

namespace {

// Marked for translation in the Progress_Window context, because the text is handed to that class
// untranslated and shown by it in the windows' language.
constexpr const char* Work_Study = QT_TRANSLATE_NOOP("Progress_Window", "Порядок сходимости…");
constexpr int Min_Column_Width = 70;
constexpr int Row_Height = 24;
constexpr QSize Window_Size(1000, 740);

// Push buttons in a QDialog are auto-default unless told otherwise, and Enter in a field would
// then press one of them. Both properties are turned off so that Enter does not start a study or
// close the window that way.
QPushButton* Make_Button(const QString& text, const char* name, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    button->setDefault(false);
    button->setMinimumWidth(75);
    return button;
}

// Notes can carry messages and formulas, so the text is plain: a "<" in it must not be read as
// markup. A note starts hidden and is shown by Set_Note once it has text.
QLabel* Make_Note(const char* name, QWidget* parent) {
    auto* note = new QLabel(parent);
    note->setObjectName(QString::fromLatin1(name));
    note->setTextFormat(Qt::PlainText);
    note->setWordWrap(true);
    note->setVisible(false);
    return note;
}

// An empty note is hidden, so that its margins take no room in the layout. Write_Report relies on
// this too: it takes the notes that are not hidden.
void Set_Note(QLabel* note, const QString& text) {
    note->setText(text);
    note->setVisible(!text.isEmpty());
}

QString Text(const std::string& text) { return QString::fromStdString(text); }

// Names the context of TStudy_Form explicitly, for the free function below, which has no tr() of
// its own.
QString Translated(const char* text) { return QCoreApplication::translate("TStudy_Form", text); }

// The order as the exponent of h: 2 and 3, the only ones, as superscripts.
QString Superscript(int order) { return order == 3 ? QStringLiteral("³") : QStringLiteral("²"); }

}  // namespace

// Builds up to two lines: where the study's Yn came from, and the fixed start step if the method
// has one for this order. No rows give an empty text, which hides the note. The lines are parted
// by a line feed, at which Write_Report splits them again.
QString Study_Table_Note(const Study_Request& request, const Study_Result& result) {
    if (result.Rows.empty()) return {};
    QStringList lines;
    const Study_Yn& yn = result.Yn;
    QString source;
    switch (yn.Source) {
        case Study_Yn_Source::Typed: source = Translated(Note_Yn_From_Field); break;
        case Study_Yn_Source::Exact: source = Translated(Note_Yn_From_Exact); break;
        case Study_Yn_Source::Reference: source = Translated(Note_Yn_From_Reference); break;
        case Study_Yn_Source::None: break;  // the note under the chart says so
    }
    // A failed exact solution is told first, then the source that was used in its place; with no
    // source at all the failure stands alone.
    if (!yn.Exact_Failure.empty()) {
        const QString failure =
            Error_Display_Text(Translated(Note_Exact_Failed).arg(Core_Text(yn.Exact_Failure)));
        source = source.isEmpty() ? failure : failure + u' ' + source;
    }
    if (!source.isEmpty()) lines << source;
    // Zero means that the method has no fixed start step for this order, and the line is left out.
    // For order 3 the note gets the step, the superscript ³ and the plain digit 3.
    const double start_step = Method_Of(request.Method).Order(request.Order).Fixed_Start_Step;
    if (start_step > 0)
        lines << Translated(Note_Fixed_Start)
                     .arg(Text(FloatToStr(Extended(start_step))), Superscript(request.Order),
                          QString::number(request.Order));
    return lines.join(u'\n');
}

// The value of the kind is the index into Methods, so the enumeration and that table must keep the
// same order.
QString TStudy_Form::Method_Name(Table_Kind method) {
    return Core_Text(Methods[static_cast<std::size_t>(method)].Study_Label);
}

// Builds the window from top to bottom, connects the signals and ends with the empty state. The
// model is read-only: the grid shows computed results, and a report takes its table from the same
// model.
TStudy_Form::TStudy_Form(QWidget* parent)
    : TForm(parent), model_(new Result_Model(/*editable=*/false, this)) {
    setObjectName(QStringLiteral("Study_Form"));
    setWindowTitle(tr("Порядок сходимости"));

    // The choices, in one row; creation order is the order of the focus chain.
    auto* choices = new QHBoxLayout;
    auto label = [this, choices](const QString& text) {
        auto* l = new QLabel(text, this);
        choices->addWidget(l);
        return l;
    };
    label(tr("Метод:"));
    Method_Box = new QComboBox(this);
    Method_Box->setObjectName(QStringLiteral("Method_Box"));
    // Items are added in the order of the Table_Kind values, because Chosen_Method casts the
    // item's index straight back to the kind.
    for (int method = 0; method < Method_Count; ++method)
        Method_Box->addItem(Method_Name(static_cast<Table_Kind>(method)));
    choices->addWidget(Method_Box);
    choices->addSpacing(12);
    label(tr("Порядок точности:"));
    Order_Box = new QComboBox(this);
    Order_Box->setObjectName(QStringLiteral("Order_Box"));
    // Chosen_Order goes by position, not by text: index 0 is order 2 and index 1 is order 3.
    Order_Box->addItems({QStringLiteral("2"), QStringLiteral("3")});
    choices->addWidget(Order_Box);
    choices->addSpacing(12);
    label(QStringLiteral("h0 ="));
    H0_Edit = new QLineEdit(this);
    H0_Edit->setObjectName(QStringLiteral("H0_Edit"));
    H0_Edit->setToolTip(tr("первый шаг; каждый следующий прогон — с шагом вдвое меньше"));
    H0_Edit->setFixedWidth(130);
    Take_Whole_Text(H0_Edit);
    choices->addWidget(H0_Edit);
    choices->addSpacing(12);
    label(tr("Число делений шага k ="));
    Halvings_Edit = new QLineEdit(QString::number(Default_Halvings), this);
    Halvings_Edit->setObjectName(QStringLiteral("Halvings_Edit"));
    Halvings_Edit->setToolTip(tr("от %1 до %2").arg(Min_Halvings).arg(Max_Halvings));
    Halvings_Edit->setFixedWidth(40);
    Take_Whole_Text(Halvings_Edit);
    choices->addWidget(Halvings_Edit);
    choices->addSpacing(12);
    Work_Button = Make_Button(tr("Посчитать"), "Work_Button", this);
    choices->addWidget(Work_Button);
    choices->addStretch(1);

    // The grid over the chart; the user may move the edge between them.
    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->setChildrenCollapsible(false);
    auto* grid_pane = new QWidget(splitter);
    auto* grid_layout = new QVBoxLayout(grid_pane);
    grid_layout->setContentsMargins(0, 0, 0, 0);
    grid_layout->setSpacing(0);
    Study_Grid = new Grid_View(Min_Column_Width, Row_Height, grid_pane);
    Study_Grid->setObjectName(QStringLiteral("Study_Grid"));
    Study_Grid->setModel(model_);
    Study_Grid->setItemDelegate(new Cell_Delegate(Study_Grid));
    Study_Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_layout->addWidget(Study_Grid, 1);
    Table_Note = Make_Note("Table_Note", grid_pane);
    Table_Note->setContentsMargins(8, 4, 8, 4);
    grid_layout->addWidget(Table_Note);
    auto* chart_pane = new QWidget(splitter);
    auto* chart_layout = new QVBoxLayout(chart_pane);
    chart_layout->setContentsMargins(0, 0, 0, 0);
    chart_layout->setSpacing(0);
    // The view starts with the chart of an empty result; Show_Result replaces it at the end of
    // this constructor and after each study.
    Chart_View = new QChartView(Make_Study_Chart(Study_Chart_Contents({})), chart_pane);
    Chart_View->setObjectName(QStringLiteral("Chart_View"));
    Chart_View->setRenderHint(QPainter::Antialiasing);
    Chart_View->setFocusPolicy(Qt::NoFocus);
    chart_layout->addWidget(Chart_View, 1);
    Chart_Note = Make_Note("Chart_Note", chart_pane);
    Chart_Note->setContentsMargins(8, 2, 8, 2);
    chart_layout->addWidget(Chart_Note);
    splitter->addWidget(grid_pane);
    splitter->addWidget(chart_pane);
    // The indexes follow the two addWidget calls above: 0 is the grid pane, 1 the chart pane,
    // which gets the larger factor when the window grows.
    splitter->setStretchFactor(0, 2);
    splitter->setStretchFactor(1, 3);

    Study_Note = Make_Note("Study_Note", this);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    // The chart with its note, as the pane shows it.
    auto* image = Make_Button(QCoreApplication::translate("Save_Image_Button", Save_Image_Text),
                              "Save_Image_Button", this);
    buttons->addWidget(image);
    connect(image, &QPushButton::clicked, this,
            [chart_pane] { Guarded([chart_pane] { Save_Image_Command(*chart_pane); }); });
    Report_Button = Make_Button(tr("Отчёт…"), "Report_Button", this);
    buttons->addWidget(Report_Button);
    Close_Button = Make_Button(tr("Закрыть"), "Close_Button", this);
    buttons->addWidget(Close_Button);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addLayout(choices);
    layout->addWidget(splitter, 1);
    layout->addWidget(Study_Note);
    layout->addLayout(buttons);

    // A table never stands under another method's or order's name.
    for (QComboBox* box : {Method_Box, Order_Box})
        connect(box, &QComboBox::currentIndexChanged, this, [this] {
            // Connected after both boxes are filled, since adding the first item already changes
            // the current index, and this handler needs the step field, the grid and the chart to
            // exist. The default step depends on both choices, so a step typed by the user is
            // replaced.
            Show_Default_Step();
            Forget_Result();
        });
    connect(Work_Button, &QPushButton::clicked, this, &TStudy_Form::Work_ButtonClick);
    connect(Report_Button, &QPushButton::clicked, this, &TStudy_Form::Report_ButtonClick);
    connect(Close_Button, &QPushButton::clicked, this, &QDialog::reject);

    Set_Border(Border_Style::Sizeable, /*minimise_box=*/false, /*maximise_box=*/true);
    Set_Window_Size(Window_Size);
    // With result_ still empty, these two calls fill in the default step, lay out an empty table
    // and chart, hide the notes and disable the report button.
    Show_Default_Step();
    Show_Result();
}

const Result_Table& TStudy_Form::Table() const { return model_->Table(); }
QChart* TStudy_Form::Chart() const { return Chart_View->chart(); }

Table_Kind TStudy_Form::Chosen_Method() const {
    // A combo box without a selection has index -1; clamping turns that into the first method, so
    // the cast stays within the table of methods.
    return static_cast<Table_Kind>(std::clamp(Method_Box->currentIndex(), 0, Method_Count - 1));
}

int TStudy_Form::Chosen_Order() const { return Order_Box->currentIndex() == 1 ? 3 : 2; }

// The step the method's dialog would store for the order at the current
// precision, written as that dialog writes it.
void TStudy_Form::Show_Default_Step() {
    // The number is kept beside its text because the text is rounded: a step of 1/3 shown as
    // 0.333333333333333 reads back as a slightly smaller number. Work_ButtonClick compares the
    // field with default_text_ to tell whether the exact value may be used.
    default_h0_ = Default_Study_Step(Chosen_Method(), Chosen_Order());
    default_text_ = Text(FloatToStr(Extended(default_h0_)));
    H0_Edit->setText(default_text_);
}

// Clears the result with the request and the step text that belong to it, then redraws, which also
// disables the report button.
void TStudy_Form::Forget_Result() {
    result_ = {};
    request_ = {};
    h0_text_.clear();
    Show_Result();
}

// Every opening starts afresh: the problem may have changed since the last one.
void TStudy_Form::FormShow() {
    // The first step is renewed and the old result dropped, while the chosen method, the order and
    // the number of halvings stay as the user left them.
    Show_Default_Step();
    Forget_Result();
    Work_Button->setFocus();
}

// Checks the fields, reads them into a request, runs the study and then stores the outcome. The
// study writes to a local result, so an early return or an exception during the run leaves the
// previous result and its request in place.
void TStudy_Form::Work_ButtonClick() {
    Guarded([this] {
        if (!Field_Text_Fits(H0_Edit, QStringLiteral("h0")) ||
            !Field_Text_Fits(Halvings_Edit, QStringLiteral("k")))
            return;
        // Kept as typed: it is compared with the default text below, and the report later quotes
        // it as the first step.
        const QString h0_text = H0_Edit->text();
        Study_Request request;
        std::string warning;
        if (!Read_Study_Request(Chosen_Method(), Chosen_Order(), h0_text.toStdString(),
                                Halvings_Edit->text().toStdString(), request, warning)) {
            Show_Warning(Text(warning));
            return;
        }
        // The text shows the dialog's step to 15 digits; untouched, it stands
        // for that step exactly, so that each run is the dialog's own run.
        if (h0_text == default_text_) request.H0 = default_h0_;
        request.Yn_Typed = yn_typed_;

        Study_Result result;
        {
            // The inner block ends the progress window's life before the result is drawn and
            // before a warning or error can appear.
            Progress_Window progress(QString::fromUtf8(Work_Study));
            result = Run_Convergence_Study(Stored_Problem(), request, &progress);
        }
        // From here on the result, its request and its step text change together; Show_Result and
        // the report read them as one set.
        result_ = std::move(result);
        request_ = request;
        h0_text_ = h0_text;
        Show_Result();

        // none_of is true for an empty list as well, so a study that failed before its first row
        // also counts as having no run done. If at least one run was done, the message appears in
        // Study_Note and no warning is shown.
        const bool none_done = std::none_of(result_.Rows.begin(), result_.Rows.end(),
                                            [](const Study_Row& row) { return row.Done; });
        if (result_.Cancelled) {
            // ECancelled is built just to be displayed, not thrown: the runs done before the
            // cancellation have been stored and drawn by now.
            Show_Error(ECancelled());
        } else if (!result_.Message.empty() && none_done) {
            Show_Warning(Text(result_.Message));
        }
    });
}

// Brings the table, the chart, the three notes and the report button into line with result_ and
// request_. It copes with an empty result, which is how the window is blanked.
void TStudy_Form::Show_Result() {
    model_->Begin_Change();
    Fill_Study_Table(result_, Problem_Settings.Digits, model_->Table());
    model_->End_Change();
    // Comes after End_Change, because the grid learns of the new table's columns from the model
    // reset.
    Fit_Columns(*Study_Grid, model_->Table(), Min_Column_Width);

    const Study_Chart_Content content = Study_Chart_Contents(result_);
    // QChartView releases its previous chart in setChart and does not delete it, so the old one is
    // deleted here, after the view has let go of it.
    QChart* old = Chart_View->chart();
    Chart_View->setChart(Make_Study_Chart(content));
    delete old;
    QStringList chart_notes;
    if (!result_.Rows.empty()) {
        chart_notes << Study_Chart_Note(content);
        // A computed Yn is good only to about the precision: the errors of the
        // smaller steps may be the reference's own.
        if (result_.Yn.Source == Study_Yn_Source::Reference) chart_notes << tr(Note_Computed_Yn);
    }
    // An empty chart note would leave a stray space at the start of the joined text.
    chart_notes.removeAll(QString());
    Set_Note(Chart_Note, chart_notes.join(u' '));
    Set_Note(Table_Note, Study_Table_Note(request_, result_));

    QString note;
    // A cancellation is reported ahead of a failure. For a failed run the note names the step of
    // the last row, and it is left out when there are no rows at all.
    if (result_.Cancelled) {
        note = tr("Вычисление прервано: показаны прогоны, сделанные до отмены.");
    } else if (!result_.Message.empty() && !result_.Rows.empty()) {
        // The message ends its sentence with the full stop it has, or with one.
        note = tr("Прогон с шагом h = %1 не выполнен: %2 Показаны прогоны, сделанные до него.")
                   .arg(Text(FloatToStr(Extended(result_.Rows.back().H))),
                        Error_Display_Text(Core_Text(result_.Message)));
    }
    Set_Note(Study_Note, note);
    // Without rows request_ may be a blank default, and a report would describe a study that was
    // not made.
    Report_Button->setEnabled(!result_.Rows.empty());
}

namespace {

// The order's row as the run's report gives it, in this report's style of
// names (without a colon).
std::pair<QString, QString> Study_Report_Order(Table_Kind method, int order) {
    auto row = Report_Order(method, order);
    if (row.first.endsWith(u':')) row.first.chop(1);
    return row;
}

}  // namespace

// Describes the study on show: method, order, first step and number of halvings come from request_
// and h0_text_, not from the controls, which may have been edited since. Returns false when
// Write_Lab_Report gives no positive result; that call is handed error for the reason.
bool TStudy_Form::Write_Report(const QString& path, const Report_Author& author,
                               QString& error) const {
    Report_Content content;
    content.Author = author;
    // The improved Euler method's order in the dialog is its number of corrector
    // passes: the report names it so, as the run's report does.
    const bool passes = request_.Method == Table_Kind::Eiler;
    content.Title = (passes ? tr("Порядок сходимости: %1, проходов коррекции %2")
                            : tr("Порядок сходимости: %1, порядок точности %2"))
                        .arg(Method_Name(request_.Method))
                        .arg(request_.Order);
    content.Date = QDateTime::currentDateTime();
    // This is the state of the stored problem's own Yn: not set, typed or computed. The value the
    // study measured its errors against has its own source, told by Table_Note.
    const Yn_Source source =
        !Yn_Is_Set() ? Yn_Source::None : (yn_typed_ ? Yn_Source::Typed : Yn_Source::Computed);
    content.Problem = Report_Problem_Of(Problem_Settings, source, Text(Exact_Solution));
    content.Method = {{tr("Метод"), Method_Name(request_.Method)},
                      Study_Report_Order(request_.Method, request_.Order),
                      {tr("Первый шаг h0"), h0_text_},
                      {tr("Число делений шага k"), QString::number(request_.Halvings)}};
    // With h0 = 0.1 and k = 3 the heading stands for the steps 0.1, 0.05, 0.025 and 0.0125, that
    // is k + 1 runs. The table is passed by pointer, so the model must not change until the report
    // is written.
    content.Tables = {{tr("Прогоны с шагами h0, h0/2, …, h0/2^k"), &model_->Table(), {}, true}};
    // isVisibleTo asks whether the note would show if the form did, so the notes reach the report
    // even while the form itself is hidden.
    if (Table_Note->isVisibleTo(this)) content.Notes << Table_Note->text().split(u'\n');
    if (Study_Note->isVisibleTo(this)) content.Notes << Study_Note->text();
    if (Chart_Note->isVisibleTo(this)) content.Notes << Chart_Note->text();
    // For example, if halving the step takes the error from 0.08 to 0.01, then p = log2(8) = 3,
    // and from 0.04 to 0.01 it is log2(4) = 2.
    content.Notes << tr(
        "p = log2(|e(2h)| / |e(h)|) — наблюдаемый порядок по погрешностям e = Yn − y(Xn); "
        "p* = log2(|y(4h) − y(2h)| / |y(2h) − y(h)|) — оценка Рунге, которой точное значение не "
        "нужно. «≈ округление»: погрешность не больше %1 единиц последнего разряда Yn, порядок "
        "там уже не читается.")
                         .arg(Rounding_Ulps);
    content.Charts = {{Chart()}};
    return Write_Lab_Report(content, path, error) > 0;
}

void TStudy_Form::Report_ButtonClick() {
    Guarded([this] {
        // The file dialog of every report (Window_Files.h).
        const Report_Choice choice = Choose_Report_File(this, tr("Порядок сходимости"));
        // An empty path means that no file was chosen, and the command ends without a message.
        if (choice.Path.isEmpty()) return;
        QString error;
        // A failed write comes back as a text in error, not as an exception, so it is shown here
        // explicitly.
        if (!Write_Report(choice.Path, choice.Author, error)) Show_Error_Message(error, this);
    });
}
