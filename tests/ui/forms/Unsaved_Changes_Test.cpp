// The main window's changes not saved yet: every change of what a problem
// file holds (a field, Y(x), a dialog's choices, an example) puts «*» in the
// caption and the old state typed back takes it away; closing the program or
// choosing an example with changes asks «Сохранить изменения?», and Save,
// Discard and Cancel do what they say. The file dialogs and, but for the test
// of the box itself, the question are replaced by answers the tests give.
// (Opening files with changes: Problem_Commands_Test.)

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <functional>
#include <memory>

#include "../support/Modal_Watch.h"
#include "platform/Numbers.h"
#include "problem/Check_Input.h"
#include "problem/Exact_Solution.h"
#include "problem/Problem_Book.h"
#include "ui/files/File_Dialogs.h"
#include "ui/files/Problem_File.h"
#include "ui/files/Program_Settings.h"
#include "ui/files/Save_Question.h"
#include "ui/forms/Exact_Solution_Form.h"
#include "ui/forms/Main_Form.h"
#include "ui/forms/Parameters_RK_Form.h"
#include "ui/forms/Start_Up.h"
#include "ui/toolkit/Error_Display.h"

namespace {

const QString Caption = QStringLiteral("Курсовая работа.  Решение ОДУ.");

// Y(x) given in its dialog as the user gives it; "OK" or "Отмена".
void Give_Exact_Solution(TMain_Form& w, const QString& text, bool ok) {
    Modal_Watch watch({[&](QWidget* window) {
        auto* dialog = qobject_cast<TExact_Solution_Form*>(window);
        QVERIFY(dialog);
        dialog->Exact_Edit->setText(text);
        (ok ? dialog->OK_Button : dialog->Cancel_Button)->click();
    }});
    w.Exact_Solution_Menu->trigger();
    QVERIFY(!watch.Timed_Out);
    QVERIFY(watch.Message_Boxes().empty());
}

// The Runge-Kutta dialog run with the order given: its button stores the
// choices and opens the result window (closed at once). Without pressing
// it, the dialog is closed by its box.
void Run_RK_Dialog(TMain_Form& w, const QString& order, bool press) {
    Modal_Watch watch({[&](QWidget*) {
        Parameters_RK_Form->Precision_Type->setCurrentText(order);
        if (press) Parameters_RK_Form->Work_Button->click();
    }});
    w.RungeKutta_Menu->trigger();
    QVERIFY(!watch.Timed_Out);
    QVERIFY(watch.Message_Boxes().empty());
}

QAction* Example(const TMain_Form& w, int index) { return w.Examples_Menu->actions().at(index); }

}  // namespace

class Unsaved_Changes_Test : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    Save_Choice save_answer_;
    int save_asked_ = 0;
    // The question: how often asked, what it said, and the answer.
    int asked_ = 0;
    QString question_, below_;
    Save_Answer answer_ = Save_Answer::Cancel;

    QString Path(const QString& name) const { return dir_.filePath(name); }

    void Answer_Questions() {
        Set_Save_Question([this](QWidget*, const QString& question, const QString& below) {
            ++asked_;
            question_ = question;
            below_ = below;
            return answer_;
        });
    }

    // A main window of its own for each case, with no file and the problem
    // of the start: the fields' defaults, no Y(x), the dialogs' first choices.
    std::unique_ptr<TMain_Form> Fresh_Window() {
        Exact_Solution.clear();
        for (Dialog_Method m : Dialog_Methods) Parameters_Dialog(m)->Set_Last_Choices({});
        auto w = std::make_unique<TMain_Form>();
        [&] { QVERIFY(!w->isWindowModified()); }();
        return w;
    }

private slots:
    void initTestCase() {
        Set_Decimal_Separator(',');
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        Use_Settings_File(Path("settings.ini"));
        Set_Save_Dialog([this](QWidget*, const QString&, const QString&, const QStringList&) {
            ++save_asked_;
            return save_answer_;
        });
        Create_Forms();
    }
    void init() {
        Reset_Reference_Memo();
        Answer_Questions();
        asked_ = save_asked_ = 0;
        answer_ = Save_Answer::Cancel;
        save_answer_ = {};
    }

    void each_change_sets_the_mark();
    void the_caption_shows_the_mark();
    void the_question_box_saves_by_its_first_button();
    void closing_asks_about_the_changes_data();
    void closing_asks_about_the_changes();
    void an_example_asks_about_the_changes_data();
    void an_example_asks_about_the_changes();
};

void Unsaved_Changes_Test::each_change_sets_the_mark() {
    struct Case {
        const char* name;
        std::function<void(TMain_Form&)> action;
        bool changed;
    };
    const Case cases[] = {
        {"the formula typed", [](TMain_Form& w) { w.Func_Edit->setText("x + y"); }, true},
        {"x0 typed", [](TMain_Form& w) { w.X0_Edit->setText("0,5"); }, true},
        {"y0 typed", [](TMain_Form& w) { w.Y0_Edit->setText("2"); }, true},
        {"Xn typed", [](TMain_Form& w) { w.Xn_Edit->setText("3"); }, true},
        {"the precision typed", [](TMain_Form& w) { w.Precision_Edit->setText("0,01"); }, true},
        {"Y(Xn) emptied", [](TMain_Form& w) { w.Yn_Edit->clear(); }, true},
        {"a field typed back",
         [](TMain_Form& w) {
             w.Xn_Edit->setText("3");
             QVERIFY(w.isWindowModified());
             w.Xn_Edit->setText("2");
         },
         false},
        {"Y(x) given", [](TMain_Form& w) { Give_Exact_Solution(w, "x*x", true); }, true},
        {"Y(x) dialog cancelled", [](TMain_Form& w) { Give_Exact_Solution(w, "x*x", false); },
         false},
        {"a dialog's new choices", [](TMain_Form& w) { Run_RK_Dialog(w, "3", true); }, true},
        {"a dialog's choices as they were saved",
         [this](TMain_Form& w) {
             Run_RK_Dialog(w, "3", true);
             QVERIFY(w.Save_Problem(Path(QStringLiteral("choices.odeproblem"))));
             Run_RK_Dialog(w, "3", true);
         },
         false},
        {"a dialog closed by its box", [](TMain_Form& w) { Run_RK_Dialog(w, "3", false); }, false},
        {"an example chosen", [](TMain_Form& w) { Example(w, 2)->trigger(); }, true},
    };
    for (const Case& c : cases) {
        std::unique_ptr<TMain_Form> w = Fresh_Window();
        c.action(*w);
        QVERIFY2(w->isWindowModified() == c.changed, c.name);
        QCOMPARE(asked_, 0);
        // Whatever a save writes is the problem compared with from then on.
        save_answer_ = {Path(QStringLiteral("each.odeproblem")), QString()};
        w->Save_Menu->trigger();
        QVERIFY2(!w->isWindowModified(), c.name);
    }
}

void Unsaved_Changes_Test::the_caption_shows_the_mark() {
    std::unique_ptr<TMain_Form> w = Fresh_Window();
    w->Show();
    QWindow* shown = w->windowHandle();
    QVERIFY(shown);
    QCOMPARE(shown->title(), Caption);
    w->X0_Edit->setText(QStringLiteral("1"));
    QCOMPARE(shown->title(), Caption + QStringLiteral("*"));

    // Saved, the file's name follows the caption; changed again, the mark too.
    QVERIFY(w->Save_Problem(Path(QStringLiteral("caption.odeproblem"))));
    QCOMPARE(shown->title(), Caption + QStringLiteral(" — caption.odeproblem"));
    w->X0_Edit->setText(QStringLiteral("2"));
    QCOMPARE(shown->title(), Caption + QStringLiteral(" — caption.odeproblem*"));

    // A name holding the mark's placeholder shows it as it stands.
    QVERIFY(w->Save_Problem(Path(QStringLiteral("a[*]b.odeproblem"))));
    QCOMPARE(shown->title(), Caption + QStringLiteral(" — a[*]b.odeproblem"));
    w->X0_Edit->setText(QStringLiteral("3"));
    QCOMPARE(shown->title(), Caption + QStringLiteral(" — a[*]b.odeproblem*"));
    w->hide();
}

void Unsaved_Changes_Test::the_question_box_saves_by_its_first_button() {
    // The box itself: the watch presses its first button, Save, and the
    // problem with no file yet goes through «Сохранить как…».
    Set_Save_Question({});
    std::unique_ptr<TMain_Form> w = Fresh_Window();
    w->Show();
    w->Y0_Edit->setText(QStringLiteral("4"));
    const QString path = Path(QStringLiteral("by the box.odeproblem"));
    save_answer_ = {path, QString()};
    {
        Modal_Watch watch;
        w->Exit_Menu->trigger();
        QVERIFY(!watch.Timed_Out);
        QCOMPARE(watch.Seen.size(), size_t(1));
        const Modal_Seen& box = watch.Seen[0];
        QVERIFY(box.Message_Box);
        QCOMPARE(box.Text, QStringLiteral("Сохранить изменения?"));
        QCOMPARE(box.Title, Application_Title());
        QCOMPARE(box.Icon, QMessageBox::Question);
        QCOMPARE(box.Format, Qt::PlainText);
        QCOMPARE(box.Buttons.size(), 3);
    }
    QCOMPARE(save_asked_, 1);
    QVERIFY(!w->isVisible());
    Problem_Document read;
    QString error;
    QVERIFY2(problem_file::Open(path, ',', read, error), qPrintable(error));
    QCOMPARE(read.Y0, QStringLiteral("4"));
}

void Unsaved_Changes_Test::closing_asks_about_the_changes_data() {
    QTest::addColumn<bool>("with_file");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("save_to");  // what «Сохранить как…» answers
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("saved");
    const int save = int(Save_Answer::Save), discard = int(Save_Answer::Discard),
              cancel = int(Save_Answer::Cancel);
    QTest::newRow("Save into the file") << true << save << "" << true << true;
    QTest::newRow("Save as, no file yet") << false << save << "new.odeproblem" << true << true;
    QTest::newRow("Save as cancelled") << false << save << "" << false << false;
    QTest::newRow("Save failed") << false << save << "no folder/x.odeproblem" << false << false;
    QTest::newRow("Discard") << true << discard << "" << true << false;
    QTest::newRow("Cancel") << true << cancel << "" << false << false;
}

void Unsaved_Changes_Test::closing_asks_about_the_changes() {
    QFETCH(bool, with_file);
    QFETCH(int, answer);
    QFETCH(QString, save_to);
    QFETCH(bool, closed);
    QFETCH(bool, saved);
    std::unique_ptr<TMain_Form> w = Fresh_Window();
    const QString file = Path(QStringLiteral("closing.odeproblem"));
    if (with_file) QVERIFY(w->Save_Problem(file));

    // Nothing changed: closing asks nothing.
    w->Show();
    w->Exit_Menu->trigger();
    QVERIFY(!w->isVisible());
    QCOMPARE(asked_, 0);

    w->Show();
    w->Xn_Edit->setText(QStringLiteral("5"));
    answer_ = Save_Answer(answer);
    if (!save_to.isEmpty()) save_answer_ = {Path(save_to), QString()};
    {
        Modal_Watch watch;  // the box that says why a save failed
        w->Exit_Menu->trigger();
        QCOMPARE(watch.Message_Boxes().size(), size_t(save_to.startsWith("no folder") ? 1 : 0));
    }
    QCOMPARE(asked_, 1);
    QCOMPARE(question_, QStringLiteral("Сохранить изменения?"));
    QCOMPARE(below_, with_file ? QStringLiteral("Задача в файле «closing.odeproblem» изменена.")
                               : QStringLiteral("Задача изменена и ещё не сохранена в файл."));
    QCOMPARE(save_asked_, with_file ? 0 : 1);
    QCOMPARE(w->isVisible(), !closed);
    QCOMPARE(w->Xn_Edit->text(), QStringLiteral("5"));  // the edits are kept when it stays
    QCOMPARE(w->isWindowModified(), !saved);

    const QString target = with_file ? file : Path(save_to);
    Problem_Document read;
    QString error;
    const bool read_back = problem_file::Open(target, ',', read, error);
    if (saved) {
        QVERIFY2(read_back, qPrintable(error));
        QCOMPARE(read.Xn, QStringLiteral("5"));
    } else if (read_back) {
        QCOMPARE(read.Xn, QStringLiteral("2"));  // the file as it was
    }
    w->hide();
}

void Unsaved_Changes_Test::an_example_asks_about_the_changes_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("chosen");
    QTest::addColumn<bool>("saved");
    QTest::newRow("Save") << int(Save_Answer::Save) << true << true;
    QTest::newRow("Discard") << int(Save_Answer::Discard) << true << false;
    QTest::newRow("Cancel") << int(Save_Answer::Cancel) << false << false;
}

void Unsaved_Changes_Test::an_example_asks_about_the_changes() {
    QFETCH(int, answer);
    QFETCH(bool, chosen);
    QFETCH(bool, saved);
    std::unique_ptr<TMain_Form> w = Fresh_Window();
    const QString file = Path(QStringLiteral("example.odeproblem"));
    QVERIFY(w->Save_Problem(file));
    w->Func_Edit->setText(QStringLiteral("y - x"));
    answer_ = Save_Answer(answer);
    Example(*w, 0)->trigger();
    QCOMPARE(asked_, 1);
    const Book_Problem& book = Problem_Book[0];
    QCOMPARE(w->Func_Edit->text(), chosen ? QString::fromUtf8(book.Func) : QStringLiteral("y - x"));
    QCOMPARE(Exact_Solution, chosen ? std::string(book.Exact) : std::string());
    // The example is a change of the file's problem in every case.
    QVERIFY(w->isWindowModified());

    Problem_Document read;
    QString error;
    QVERIFY2(problem_file::Open(file, ',', read, error), qPrintable(error));
    QCOMPARE(read.Func, saved ? QStringLiteral("y - x") : QStringLiteral("2 * x - 3 * y"));
}

QTEST_MAIN(Unsaved_Changes_Test)
#include "Unsaved_Changes_Test.moc"
