// «Файл → Примеры»: the eight problems of the book with their access letters
// and descriptions; choosing one fills the main window's fields as if typed
// (the next check computes the reference anew) and sets Y(x); the access
// letters work in both keyboard layouts; a book problem's study runs from
// the menu.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <cmath>

#include "../support/Modal_Watch.h"
#include "platform/Numbers.h"
#include "problem/Check_Input.h"
#include "problem/Exact_Solution.h"
#include "problem/Parameters.h"
#include "problem/Problem_Book.h"
#include "ui/files/Save_Question.h"
#include "ui/forms/Examples_Menu.h"
#include "ui/forms/Main_Form.h"
#include "ui/forms/Start_Up.h"
#include "ui/results/Study_Form.h"

namespace {

void Pin_Separator(char separator) {
    Set_Decimal_Separator(separator);
    QLocale::setDefault(separator == ',' ? QLocale(QLocale::Russian, QLocale::Russia)
                                         : QLocale(QLocale::English, QLocale::UnitedStates));
}

// Each item's access letter, and the key of a Latin layout that carries it.
struct Letter {
    const char* caption_start;  // the caption up to the letter
    Qt::Key latin;
    char latin_text;
};
const Letter Letters[Book_Size] = {
    {"&И", Qt::Key_B, 'b'},         {"&Э", Qt::Key_Apostrophe, '\''}, {"&Г", Qt::Key_U, 'u'},
    {"&Л", Qt::Key_K, 'k'},         {"Л&о", Qt::Key_J, 'j'},          {"&П", Qt::Key_G, 'g'},
    {"&Ж", Qt::Key_Semicolon, ';'}, {"&К", Qt::Key_R, 'r'},
};

QAction* Item(int index) {
    return Main_Form->Examples_Menu->actions().at(index);
}

void Show_Main_Window() {
    Main_Form->Show();
    QApplication::setActiveWindow(Main_Form);
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
}

void Close_Popups() {
    while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
}

}  // namespace

class Examples_Menu_Test : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        Pin_Separator(',');
        // The fields typed here are given up for the example without a word
        // (the question: Unsaved_Changes_Test).
        Set_Save_Question(
            [](QWidget*, const QString&, const QString&) { return Save_Answer::Discard; });
        Create_Forms();
    }
    void init() {
        Pin_Separator(',');
        Reset_Reference_Memo();
        Func_Changed = true;
        Exact_Solution.clear();
    }
    void cleanup() {
        Close_Popups();
        Main_Form->hide();
    }

    void eight_items_with_letters_and_descriptions() {
        QMenu* file = Main_Form->MainMenu1->findChild<QMenu*>(QStringLiteral("File_Menu"));
        QCOMPARE(file->actions().front()->menu(), Main_Form->Examples_Menu);
        QCOMPARE(Main_Form->Examples_Menu->title(), QStringLiteral("&Примеры"));
        QVERIFY(Main_Form->Examples_Menu->toolTipsVisible());
        const QList<QAction*> items = Main_Form->Examples_Menu->actions();
        QCOMPARE(items.size(), Book_Size);
        for (int i = 0; i < Book_Size; ++i) {
            const Book_Problem& p = Problem_Book[static_cast<std::size_t>(i)];
            QString plain = items[i]->text();
            QVERIFY2(plain.startsWith(QString::fromUtf8(Letters[i].caption_start)), qPrintable(plain));
            QCOMPARE(plain.count(u'&'), 1);
            QCOMPARE(plain.remove(u'&'), QString::fromUtf8(p.Name));
            QCOMPARE(items[i]->statusTip(), QString::fromUtf8(p.Description));
            QCOMPARE(items[i]->toolTip(), QString::fromUtf8(p.Description));
        }
    }

    void choosing_fills_the_fields_as_if_typed_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<char>("separator");
        for (char separator : {',', '.'})
            for (int i = 0; i < Book_Size; ++i)
                QTest::addRow("%d, '%c'", i + 1, separator) << i << separator;
    }
    void choosing_fills_the_fields_as_if_typed() {
        QFETCH(int, index);
        QFETCH(char, separator);
        Pin_Separator(separator);
        const Book_Problem& p = Problem_Book[static_cast<std::size_t>(index)];
        Main_Form->Func_Edit->setText(QStringLiteral("x * y + 1"));  // none of the book's
        Main_Form->Yn_Edit->setText(QStringLiteral("7"));
        Func_Changed = false;
        Item(index)->trigger();
        const Main_Fields f = Book_Fields(p, separator);
        QCOMPARE(Main_Form->Func_Edit->text(), QString::fromUtf8(p.Func));
        QCOMPARE(Main_Form->X0_Edit->text(), QString::fromStdString(f.X0));
        QCOMPARE(Main_Form->Y0_Edit->text(), QString::fromStdString(f.Y0));
        QCOMPARE(Main_Form->Xn_Edit->text(), QString::fromStdString(f.Xn));
        QCOMPARE(Main_Form->Precision_Edit->text(), QString::fromStdString(f.Precision));
        QVERIFY(Main_Form->Precision_Edit->text().contains(QLatin1Char(separator)));
        QCOMPARE(Main_Form->Yn_Edit->text(), QString());
        QVERIFY(Func_Changed);
        QCOMPARE(Exact_Solution, std::string(p.Exact));
    }

    // After a typed exact value, the book's problem has the check compute its
    // reference: Y(Xn) of its exact solution, to its precision.
    void the_check_then_computes_the_reference_anew() {
        for (int index : {1, 4, 0}) {
            const Book_Problem& p = Problem_Book[static_cast<std::size_t>(index)];
            Item(3)->trigger();  // fields that the check takes
            Main_Form->Yn_Edit->setText(QStringLiteral("7"));
            {
                Modal_Watch watch;
                Main_Form->RungeKutta_Menu->trigger();
            }
            QCOMPARE(Problem_Settings.Yn, 7.0);
            Item(index)->trigger();
            Modal_Watch watch;  // closes the method's dialog
            Main_Form->RungeKutta_Menu->trigger();
            QVERIFY(watch.Message_Boxes().empty());
            const double exact = To_Double(Exact_Value(p.Exact, Problem_Settings.Xn));
            QVERIFY2(std::fabs(Problem_Settings.Yn - exact) <= 1e-5 * std::fabs(exact),
                     qPrintable(QStringLiteral("%1: %2 against %3").arg(index).arg(Problem_Settings.Yn, 0, 'g', 17).arg(exact, 0, 'g', 17)));
        }
    }

    // Alt+Ф opens «Файл», the letter of «Примеры» its submenu, the item's
    // letter chooses the problem: with the Russian letters and with the keys
    // of a Latin layout that carry them.
    void access_letters_work_in_both_layouts_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("latin");
        for (int i = 0; i < Book_Size; ++i) {
            QTest::addRow("%d, Russian layout", i + 1) << i << false;
            QTest::addRow("%d, Latin layout", i + 1) << i << true;
        }
    }
    void access_letters_work_in_both_layouts() {
        QFETCH(int, index);
        QFETCH(bool, latin);
        Main_Form->Func_Edit->setText(QStringLiteral("x * y + 1"));
        Show_Main_Window();
        QLineEdit* field = Main_Form->X0_Edit;
        field->setFocus();
        if (latin)
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_A, QStringLiteral("a"), Qt::AltModifier);
        else
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key(0x424), QStringLiteral("ф"), Qt::AltModifier);
        auto* file = Main_Form->MainMenu1->findChild<QMenu*>(QStringLiteral("File_Menu"));
        QCOMPARE(QApplication::activePopupWidget(), static_cast<QWidget*>(file));

        if (latin)
            QTest::sendKeyEvent(QTest::Click, file, Qt::Key_G, QStringLiteral("g"), Qt::NoModifier);
        else
            QTest::sendKeyEvent(QTest::Click, file, Qt::Key(0x41F), QStringLiteral("п"), Qt::NoModifier);
        QMenu* examples = Main_Form->Examples_Menu;
        QTRY_COMPARE(QApplication::activePopupWidget(), static_cast<QWidget*>(examples));

        const QString caption = Item(index)->text();
        const QChar letter = caption.at(caption.indexOf(u'&') + 1).toLower();
        if (latin)
            QTest::sendKeyEvent(QTest::Click, examples, Letters[index].latin,
                                QString(QLatin1Char(Letters[index].latin_text)), Qt::NoModifier);
        else
            QTest::sendKeyEvent(QTest::Click, examples, Qt::Key(letter.toUpper().unicode()),
                                QString(letter), Qt::NoModifier);
        QVERIFY(!QApplication::activePopupWidget());
        QCOMPARE(Main_Form->Func_Edit->text(),
                 QString::fromUtf8(Problem_Book[static_cast<std::size_t>(index)].Func));
        QCOMPARE(field->text(), QStringLiteral("0"));  // nothing typed into the field
    }

    // The Gaussian chosen from the menu, its study made from «Решение»: the
    // check settles Yn, every run is made, and the order read off is 2. (The
    // reference that the check computes at the book's precision is good to
    // about 1E-6 of Yn, so the steps stay where the errors are far above that.)
    void a_book_problems_study_runs() {
        Item(2)->trigger();
        Study_Result result;
        QString h0_shown;
        Modal_Watch watch({[&](QWidget* window) {
            auto* study = qobject_cast<TStudy_Form*>(window);
            QVERIFY(study);
            h0_shown = study->H0_Edit->text();
            study->H0_Edit->setText(QStringLiteral("0,01"));
            study->Halvings_Edit->setText(QStringLiteral("3"));
            study->Work_Button->click();
            result = study->Result();
        }});
        Main_Form->Study_Menu->trigger();
        QVERIFY(!watch.Timed_Out);
        QVERIFY(watch.Message_Boxes().empty());
        QCOMPARE(h0_shown, QStringLiteral("0,001"));
        QCOMPARE(Problem_Settings.Func, std::string("-2 * x * y"));
        QCOMPARE(result.Message, std::string());
        QCOMPARE(result.Rows.size(), size_t(4));
        for (std::size_t i = 1; i < result.Rows.size(); ++i) {
            QVERIFY(result.Rows[i].Done && result.Rows[i].Order);
            QVERIFY2(std::fabs(*result.Rows[i].Order - 2) < 0.15,
                     qPrintable(QString::number(*result.Rows[i].Order)));
            if (i >= 2) QVERIFY(std::fabs(*result.Rows[i].Runge_Order - 2) < 0.15);
        }
    }

    // The first book problem chosen from the menu: Y(Xn) is left empty, so
    // the check computes the reference, 1,35E-9 off; the study takes Y(x) at
    // Xn in its place and reads the order 2 at every halving. A value typed
    // into the field comes first again.
    void a_book_problems_study_takes_y_of_x_over_the_reference() {
        Item(0)->trigger();
        QCOMPARE(Exact_Solution, std::string(Problem_Book[0].Exact));
        // The default RK2 study of the window, made from «Решение».
        const auto study = [](Study_Result& result, QString& note) {
            Modal_Watch watch({[&](QWidget* window) {
                auto* form = qobject_cast<TStudy_Form*>(window);
                QVERIFY(form);
                form->Method_Box->setCurrentIndex(0);
                form->Order_Box->setCurrentIndex(0);
                form->Halvings_Edit->setText(QStringLiteral("6"));
                form->Work_Button->click();
                result = form->Result();
                note = form->Table_Note->text();
            }});
            Main_Form->Study_Menu->trigger();
            QVERIFY(!watch.Timed_Out);
            QVERIFY(watch.Message_Boxes().empty());
        };
        Study_Result result;
        QString note;
        study(result, note);
        QCOMPARE(result.Yn.Source, Study_Yn_Source::Exact);
        QCOMPARE(note, QString::fromUtf8(Note_Yn_From_Exact));
        QCOMPARE(result.Rows.size(), size_t(7));
        for (std::size_t i = 1; i < result.Rows.size(); ++i) {
            QVERIFY(result.Rows[i].Order);
            QVERIFY2(std::fabs(*result.Rows[i].Order - 2) < 0.01,
                     qPrintable(QString::number(*result.Rows[i].Order)));
        }

        Main_Form->Yn_Edit->setText(QStringLiteral("1,11414069710481"));
        study(result, note);
        QCOMPARE(result.Yn.Source, Study_Yn_Source::Typed);
        QVERIFY(result.Yn.Value == static_cast<long double>(1.11414069710481));
        QCOMPARE(note, QString::fromUtf8(Note_Yn_From_Field));
        Main_Form->Yn_Edit->clear();
    }
};

QTEST_MAIN(Examples_Menu_Test)
#include "Examples_Menu_Test.moc"
