/*
 * Builds the main window in code: the menu bar, the six input fields and the handlers behind the
 * commands. A command that computes goes through Check_And_Show, where Input_Checked copies the
 * field texts, hands them to Check_Input and lets the window open only when they are accepted.
 * Choosing a book problem instead writes the fields, once unsaved changes are settled.
 * Func_Changed, Problem_Settings and the exact solution live outside the class and are shared with
 * the checking code, so handlers that may alter them without a field signal call Note_Change to
 * keep the caption's mark right.
 */
#include "ui/forms/Main_Form.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>
#include <string>
#include <utility>
#include <vector>

#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "problem/Check_Input.h"
#include "problem/Exact_Solution.h"
#include "problem/Parameters.h"
#include "problem/Problem_Book.h"
#include "runs/Method_Table.h"
#include "ui/forms/About_Form.h"
#include "ui/forms/Exact_Solution_Form.h"
#include "ui/forms/Examples_Menu.h"
#include "ui/forms/Language_Item.h"
#include "ui/forms/Method_Windows.h"
#include "ui/forms/Methods_Help_Window.h"
#include "ui/forms/Parameters_Adams_Form.h"
#include "ui/forms/Parameters_Adams_PK_Form.h"
#include "ui/forms/Parameters_Eiler_Form.h"
#include "ui/forms/Parameters_RK_Form.h"
#include "ui/results/Benchmark_Form.h"
#include "ui/results/Progress_Window.h"
#include "ui/results/Study_Form.h"
#include "ui/results/Window_Files.h"
#include "ui/toolkit/Core_Text.h"
#include "ui/toolkit/Decimal_Key_Filter.h"
#include "ui/toolkit/Error_Display.h"
#include "ui/toolkit/Menu_Access_Keys.h"
#include "ui/toolkit/Text_Fields.h"

TMain_Form* Main_Form = nullptr;

namespace {
// The main window's command for a method.
QString Menu_Label(Table_Kind kind) { return Core_Text(Method_Of(kind).Menu_Label); }

// The parent owns the label through Qt, so the window's pointer members never delete it; left and
// top count from the parent's corner.
QLabel* Make_Label(QWidget* parent, const char* name, const QString& text, int left, int top) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->move(left, top);
    label->adjustSize();  // sized to its text
    return label;
}

QLineEdit* Make_Edit(QWidget* parent, const char* name, const QString& text, const QString& hint,
                     QRect place) {
    // The text is given at construction, before anything is connected, so the default values do
    // not count as edits.
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setGeometry(place);
    edit->setToolTip(hint);
    Take_Whole_Text(edit);
    Install_Decimal_Key_Filter(edit);
    return edit;
}

// A default number text written with the user's decimal separator.
QString With_Separator(const char* whole, const char* fraction) {
    // With_Separator("0", "000001") gives "0,000001" where the separator is a comma and "0.000001"
    // where it is a point, so the default text reads back as a number under the user's settings.
    return QString::fromLatin1(whole) + QLatin1Char(Decimal_Separator()) +
           QString::fromLatin1(fraction);
}

}  // namespace

// The order matters. The title is set first because Build_File_Menu, called from Build_Menu, keeps
// it as the base of every later caption. Watch_Changes comes after Build_Fields because it
// connects the six edits and reads them for the problem to compare with. The menu bar's height is
// asked only once its menus exist.
TMain_Form::TMain_Form(QWidget* parent) : TForm(parent) {
    setObjectName(QStringLiteral("Main_Form"));
    setWindowTitle(tr("Курсовая работа.  Решение ОДУ."));
    Build_Menu();
    Build_Fields();
    Watch_Changes();
    // The client area lies below the menu bar.
    const int menu_height = MainMenu1->sizeHint().height();
    GroupBox1->move(16, menu_height + 16);
    MainMenu1->setGeometry(0, 0, 397, menu_height);
    Set_Border(Border_Style::Fixed, true, false);
    // The group box is 225 high and starts 16 below the menu bar, so 251 leaves 10 under it;
    // across, 16 + 369 leaves 12 of the 397.
    Set_Client_Size(QSize(397, menu_height + 251));
    // Closing the main window ends the program: only "Выход" or the close box do it.
    Set_Closes_On_Escape(false);
}

void TMain_Form::Build_Menu() {
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    // The bar must stay inside the window on every platform, because the constructor places it by
    // hand and moves the fields down by its height.
    MainMenu1->setNativeMenuBar(false);

    // The action is stored through the reference, so each call also fills the member of the window
    // that other code reaches the item by.
    auto add = [this](QMenu* menu, QAction*& action, const char* name, const QString& text,
                      void (TMain_Form::*handler)()) {
        action = menu->addAction(text);
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, handler);
    };

    QMenu* file = MainMenu1->addMenu(tr("&Файл"));
    file->setObjectName(QStringLiteral("File_Menu"));
    // The calls follow the order of the items: the examples, the file commands with the last
    // files, then the exit.
    Build_Examples_Menu(file);
    Build_File_Menu(file);
    add(file, Exit_Menu, "Exit_Menu", tr("&Выход"), &TMain_Form::Exit_MenuClick);

    QMenu* work = MainMenu1->addMenu(tr("&Решение"));
    work->setObjectName(QStringLiteral("Work_Menu"));
    for (const Method_Windows& method : Method_Windows_Table) {
        QAction* action = work->addAction(Menu_Label(method.Kind));
        action->setObjectName(QString::fromLatin1(method.Menu_Name));
        // Only some rows of the table name a member for their action; a row without one is reached
        // through its object name.
        if (method.Menu != nullptr) this->*method.Menu = action;
        // A row without a handler of its own gets the common path. The lambda holds a reference to
        // the row, so the table must outlive the window, and it asks for the dialog at the click,
        // not while the menu is built.
        if (method.Click != nullptr)
            connect(action, &QAction::triggered, this, method.Click);
        else
            connect(action, &QAction::triggered, this,
                    [this, &method] { Check_And_Show(method.Dialog.Get()); });
    }
    work->addSeparator();
    add(work, N2, "N2", tr("Сравнение методов"), &TMain_Form::N2Click);
    add(work, Study_Menu, "Study_Menu", tr("Порядок сходимости…"), &TMain_Form::Study_MenuClick);
    work->addSeparator();
    add(work, Exact_Solution_Menu, "Exact_Solution_Menu", tr("&Точное решение…"),
        &TMain_Form::Exact_Solution_MenuClick);

    QMenu* help = MainMenu1->addMenu(tr("&Справка"));
    help->setObjectName(QStringLiteral("Help_Menu"));
    QAction* methods = help->addAction(tr("&Методы"));
    methods->setObjectName(QStringLiteral("Methods_Help_Menu"));
    connect(methods, &QAction::triggered, this, [this] { Show_Methods_Help(this); });
    add(help, About_Menu, "About_Menu", tr("&О программе"), &TMain_Form::About_MenuClick);
    Add_Language_Item(help);

    Install_Menu_Access_Keys(MainMenu1);
}

void TMain_Form::Build_Fields() {
    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->resize(369, 225);
    QWidget* box = GroupBox1;

    Label1 = Make_Label(box, "Label1", tr("Уравнение:"), 16, 24);
    Func_Edit = Make_Edit(box, "Func_Edit", QStringLiteral("2 * x - 3 * y"),
                          tr("введите функцию f(x,y)"), QRect(88, 21, 265, 21));
    Label2 = Make_Label(box, "Label2", tr("Начальное условие:"), 16, 72);
    X0_Edit = Make_Edit(box, "X0_Edit", QStringLiteral("0"), QStringLiteral("x0"),
                        QRect(128, 70, 65, 21));
    Y0_Edit = Make_Edit(box, "Y0_Edit", QStringLiteral("1"), QStringLiteral("y0"),
                        QRect(200, 70, 65, 21));
    Label3 = Make_Label(box, "Label3", tr("Конечная точка:"), 16, 120);
    Xn_Edit = Make_Edit(box, "Xn_Edit", QStringLiteral("2"), QStringLiteral("Xn"),
                        QRect(112, 116, 65, 21));
    Label4 = Make_Label(box, "Label4", tr("Точность:"), 16, 160);
    Precision_Edit = Make_Edit(box, "Precision_Edit", With_Separator("0", "000001"),
                               QStringLiteral("e"), QRect(112, 155, 65, 21));
    Label5 = Make_Label(box, "Label5", tr("Точное значение Y(Xn) = "), 16, 192);
    // The default is the exact value for the default problem: y' = 2x - 3y with y(0) = 1 has the
    // solution 2x/3 - 2/9 + (11/9)e^(-3x), which at x = 2 is 1.11414069710481. Changing one of
    // those defaults means changing this one too.
    Yn_Edit =
        Make_Edit(box, "Yn_Edit", With_Separator("1", "11414069710481"),
                  tr("Если известо точное значение функции в конечной точке, введите его сюда"),
                  QRect(152, 188, 113, 21));

    setTabOrder(Func_Edit, X0_Edit);
    setTabOrder(X0_Edit, Y0_Edit);
    setTabOrder(Y0_Edit, Xn_Edit);
    setTabOrder(Xn_Edit, Precision_Edit);
    setTabOrder(Precision_Edit, Yn_Edit);
    Func_Edit->setFocus();

    connect(Func_Edit, &QLineEdit::textChanged, this, &TMain_Form::Func_EditChange);
}

// The first check must take the formula as new and find no reference value left from before; the
// default texts raised no signal that would have set Func_Changed.
void TMain_Form::FormCreate() {
    Func_Changed = true;
    Problem_Settings.Yn = No_Exact_Value;
    Reset_Reference_Memo();
}

// Set by any edit, even one that brings the old text back, whereas the caption's mark compares
// whole problems and clears again.
void TMain_Form::Func_EditChange() { Func_Changed = true; }

// close() leads to closeEvent, so leaving by the menu asks about unsaved changes just as the close
// box does.
void TMain_Form::Exit_MenuClick() { close(); }

void TMain_Form::RungeKutta_MenuClick() { Check_And_Show(Parameters_RK_Form); }
void TMain_Form::Adams_MenuClick() { Check_And_Show(Parameters_Adams_Form); }
void TMain_Form::Adams_PK_MenuClick() { Check_And_Show(Parameters_Adams_PK_Form); }
void TMain_Form::Eiler_MenuClick() { Check_And_Show(Parameters_Eiler_Form); }
void TMain_Form::N2Click() { Check_And_Show(Benchmark_Form); }

void TMain_Form::Study_MenuClick() {
    // Made at the first use and kept in the global pointer, so later commands show the same window
    // again.
    if (Study_Form == nullptr) Study_Form = Create_Form<TStudy_Form>();
    Study_Form->Set_Yn_Typed(!Yn_Edit->text().isEmpty());
    Check_And_Show(Study_Form);
}

void TMain_Form::Exact_Solution_MenuClick() {
    // The dialog gets x0 as it is typed now, unchecked, so Y(x) can be given while other fields
    // are still unfinished.
    TExact_Solution_Form dialog(X0_Edit->text().toStdString(), this);
    dialog.ShowModal();
    // Exact_Solution is not a field of the window, so no textChanged reports its change.
    Note_Change();
}

void TMain_Form::About_MenuClick() { About_Form->ShowModal(); }

void TMain_Form::Build_Examples_Menu(QMenu* file) {
    Examples_Menu = Add_Examples_Menu(file, [this](const Book_Problem& p) { Example_Chosen(p); });
    file->addSeparator();
}

void TMain_Form::Example_Chosen(const Book_Problem& problem) {
    Guarded([&] {
        // Asked before the first field is touched: after a cancel or a failed save the old problem
        // stays whole.
        if (!Changes_Settled()) return;
        const Main_Fields fields = Book_Fields(problem, Decimal_Separator());
        // As if typed: a new formula marks itself changed, and the empty exact
        // value has the next check compute the reference anew.
        Func_Edit->setText(QString::fromStdString(fields.Func));
        X0_Edit->setText(QString::fromStdString(fields.X0));
        Y0_Edit->setText(QString::fromStdString(fields.Y0));
        Xn_Edit->setText(QString::fromStdString(fields.Xn));
        Precision_Edit->setText(QString::fromStdString(fields.Precision));
        Yn_Edit->setText(QString::fromStdString(fields.Yn));
        std::string message;
        // Y(x) is tried at the problem's own x0. A refusal is only reported; the fields already
        // filled stay.
        if (!Set_Exact_Solution(problem.Exact, To_Double(StrToFloat(fields.X0)), message))
            Show_Warning(QString::fromStdString(message));
        Note_Change();
    });
}

// Note_Change stands outside the guarded part so that the mark is brought up to date also when the
// check refuses the input or an error ends the command.
void TMain_Form::Check_And_Show(TForm* window) {
    Guarded([&] {
        if (Input_Checked()) window->ShowModal();
    });
    // A dialog's button keeps its choices for the problem.
    Note_Change();
}

bool TMain_Form::Fields_Fit() const {
    // The warning names the field as the window does.
    const std::pair<const QLineEdit*, const char*> named[] = {
        {Func_Edit, QT_TR_NOOP("Уравнение")},
        {X0_Edit, "x0"},
        {Y0_Edit, "y0"},
        {Xn_Edit, QT_TR_NOOP("Конечная точка")},
        {Precision_Edit, QT_TR_NOOP("Точность")},
        {Yn_Edit, QT_TR_NOOP("Точное значение Y(Xn)")}};
    // Stops at the first field that does not fit, so one warning is shown at a time. "x0" and "y0"
    // are not marked for translation; tr returns a text without a translation unchanged.
    for (const auto& [edit, name] : named)
        if (!Field_Text_Fits(edit, tr(name))) return false;
    return true;
}

bool TMain_Form::Input_Checked() {
    // A text over the limit is refused before anything reads it.
    if (!Fields_Fit()) return false;
    const Main_Fields fields{Func_Edit->text().toStdString(),      X0_Edit->text().toStdString(),
                             Y0_Edit->text().toStdString(),        Xn_Edit->text().toStdString(),
                             Precision_Edit->text().toStdString(), Yn_Edit->text().toStdString()};
    std::string warning;
    std::vector<std::string> notes;
    bool checked = false;
    // Only the user's stop is caught here; any other exception goes on to Guarded in
    // Check_And_Show. The progress window lives inside the block, so it is gone before a warning
    // box opens.
    try {
        // The reference value can take long: a progress window comes up after
        // half a second and lets the user stop it.
        Progress_Window progress(QString::fromUtf8(Progress_Window::Work_Reference));
        checked = Check_Input(fields, warning, &progress, &notes);
    } catch (const ECancelled&) {
        // Stopped by the user: Yn and Func_Changed are as they were, no dialog opens.
        return false;
    }
    if (checked) {
        // Judged by the text copied before the check, so a reference value computed for an empty
        // field does not count as typed.
        Note_Yn_Typed(!fields.Yn.empty());  // for the reports
        // A value taken as 0 is said in one box, and the command goes on.
        QStringList shown;
        for (const std::string& note : notes) shown << Core_Text(note);
        if (!shown.isEmpty()) Show_Warning(shown.join(u'\n'));
        return true;
    }
    // The input can be refused with no warning text; then no empty box appears, and the command
    // still does not go on.
    if (!warning.empty()) Show_Warning(QString::fromStdString(warning));
    return false;
}
