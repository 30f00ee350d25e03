// «Справка → Методы»: the item opens one window that is not modal and can be
// resized, Escape and «Закрыть» close it, the item raises it again; the page
// in each language holds every method's section and the facts where the
// program departs from the textbook, with the language's decimal separator,
// and the two pages have the same sections; the formula language's examples
// are what the evaluator computes.

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>

#include "formula/Func_Value.h"
#include "platform/Errors.h"
#include "ui/forms/Main_Form.h"
#include "ui/forms/Methods_Help_Window.h"
#include "ui/forms/Start_Up.h"
#include "ui/toolkit/Language.h"

namespace {

QAction* Help_Item() { return Main_Form->findChild<QAction*>(QStringLiteral("Methods_Help_Menu")); }

// The text a reader sees: the page as laid out, without its markup.
QString Shown_Text(const TMethods_Help_Window& window) {
    return window.Page->document()->toPlainText();
}

// The names the page's anchors give, and those its links go to.
QSet<QString> Captured(const QString& html, const char* pattern) {
    QSet<QString> names;
    QRegularExpressionMatchIterator it =
        QRegularExpression(QString::fromLatin1(pattern)).globalMatch(html);
    while (it.hasNext()) names.insert(it.next().captured(1));
    return names;
}

}  // namespace

class Methods_Help_Test : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void the_item_opens_one_window_that_is_not_modal();
    void escape_and_the_button_close_it();
    void the_page_tells_data();
    void the_page_tells();
    void the_numbers_take_the_languages_separator();
    void the_formula_examples_hold_data();
    void the_formula_examples_hold();
    void the_pages_have_the_same_sections_and_nothing_from_outside();
};

void Methods_Help_Test::initTestCase() {
    QVERIFY(Set_Language(Language::Russian));
    Create_Forms();
}

void Methods_Help_Test::cleanup() {
    QVERIFY(Set_Language(Language::Russian));
    if (TMethods_Help_Window* window = Methods_Help_Window()) window->hide();
}

void Methods_Help_Test::the_item_opens_one_window_that_is_not_modal() {
    // In the Help menu, first, with an access letter of its own there.
    const QList<QAction*> help =
        Main_Form->findChild<QMenu*>(QStringLiteral("Help_Menu"))->actions();
    QCOMPARE(help.front(), Help_Item());
    QCOMPARE(Help_Item()->text(), QString::fromUtf8("&Методы"));

    QVERIFY(!Methods_Help_Window());
    Main_Form->Show();
    Help_Item()->trigger();
    TMethods_Help_Window* window = Methods_Help_Window();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QVERIFY(!window->isModal());
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(window->windowTitle(), QString::fromUtf8("Справка: методы"));
    // Sizeable, and the page follows the window's size.
    QVERIFY(window->minimumSize() != window->maximumSize());
    const int page_width = window->Page->width();
    window->resize(window->width() + 120, window->height() + 80);
    QApplication::sendPostedEvents();
    QCOMPARE(window->Page->width(), page_width + 120);
    // The main window stays usable beside it.
    QVERIFY(Main_Form->isEnabled());

    // Again: the same window, raised; there is never a second one.
    Help_Item()->trigger();
    QCOMPARE(Methods_Help_Window(), window);
    QVERIFY(window->isVisible());
    QCOMPARE(Main_Form->findChildren<TMethods_Help_Window*>().size(), 1);
    // Closed and asked for again: the same window, where it was.
    const QPoint place = window->pos();
    window->close();
    Help_Item()->trigger();
    QCOMPARE(Methods_Help_Window(), window);
    QVERIFY(window->isVisible());
    QCOMPARE(window->pos(), place);
    Main_Form->hide();
}

void Methods_Help_Test::escape_and_the_button_close_it() {
    TMethods_Help_Window* window = Show_Methods_Help(Main_Form);
    QVERIFY(window->isVisible());
    // Escape in the page, where the reader's keyboard is.
    window->Page->setFocus();
    QTest::keyClick(window->Page, Qt::Key_Escape);
    QVERIFY(!window->isVisible());

    Show_Methods_Help(Main_Form);
    QVERIFY(window->isVisible());
    QCOMPARE(window->Close_Button->text(), QString::fromUtf8("Закрыть"));
    window->Close_Button->click();
    QVERIFY(!window->isVisible());
}

void Methods_Help_Test::the_page_tells_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("fact");
    const auto ru = [](const char* name, const char* fact) {
        QTest::addRow("ru: %s", name) << int(Language::Russian) << QString::fromUtf8(fact);
    };
    const auto en = [](const char* name, const char* fact) {
        QTest::addRow("en: %s", name) << int(Language::English) << QString::fromUtf8(fact);
    };
    // A section for each method and for the rest of the program's arithmetic.
    ru("Runge-Kutta", "Метод Рунге–Кутта");
    ru("Adams", "Метод Адамса");
    ru("predictor-corrector", "Метод прогноза и коррекции");
    ru("improved Euler", "Усовершенствованный метод Эйлера");
    ru("reference", "Эталонное значение Y(Xn)");
    ru("comparison", "Сравнение методов");
    ru("order study", "Порядок сходимости");
    ru("formulas", "Язык формул");
    en("Runge-Kutta", "Runge–Kutta method");
    en("Adams", "Adams method");
    en("predictor-corrector", "Predictor–corrector method");
    en("improved Euler", "Improved Euler method");
    en("reference", "Reference value Y(Xn)");
    en("comparison", "Comparison of methods");
    en("order study", "Order of convergence");
    en("formulas", "Formula language");
    // Where the program departs from the textbook.
    ru("the PC3 start", "два шага Хойна длины 0,01 при любом h");
    en("the PC3 start", "two Heun steps of length 0.01, whatever h is");
    ru("the Adams-3 start", "четыре шага Хойна длины h");
    en("the Adams-3 start", "four Heun steps of length h");
    ru("the hidden start rows", "x0 + 2h и x0 + 4h");
    en("the hidden start rows", "x0 + 2h and x0 + 4h");
    ru("the Euler passes", "«2» — два прохода, «3» — три");
    en("the Euler passes", "«2» makes two passes, «3» three");
    ru("the Euler order", "оба выбора показывают p ≈ 2");
    en("the Euler order", "both choices show p ≈ 2");
    ru("the final correction", "Только в последней точке прогона значение поправляется");
    en("the final correction", "Only at the last point of a run is the value corrected");
    ru("its divisors", "D = 6 для порядка 2, D = 10 для порядка 3");
    en("its divisors", "D = 6 for order 2, D = 10 for order 3");
    ru("the RK step rule", "d < eps/1000: следующий шаг 2h; d > 1000·eps: h/2; иначе h");
    en("the RK step rule", "d < eps/1000: the next step is 2h; d > 1000·eps: h/2; otherwise h");
    ru("the one half step", "один шаг длины h/2");
    en("the one half step", "one step of length h/2");
    ru("the Adams step rule", "≥ eps: следующий шаг h; иначе 2h");
    en("the Adams step rule", "≥ eps: the next step is h; otherwise 2h");
    ru("the PC halving", "шаг не растёт и не запоминается уменьшенным");
    en("the PC halving", "the step neither grows nor stays smaller");
    ru("the reference's Runge rule", "|/15 < eps");
    en("the reference's Runge rule", "|/15 < eps");
    ru("the PC3 order", "до 3 не доходит, а при малых h стремится к 0");
    en("the PC3 order", "does not reach 3, and for small h it tends to 0");
    ru("the comparison's PC3 starts", "по 0,01 (постоянный шаг) или по 0,001 (автоматический)");
    en("the comparison's PC3 starts", "of 0.01 (constant step) or 0.001 (automatic)");
    // The formula language (its examples: the_formula_examples_hold).
    ru("^ first", "сначала ^, затем * и /, затем + и -");
    en("^ first", "^ first, then * and /, then + and -");
    ru("left to right", "действия одного уровня выполняются слева направо");
    en("left to right", "operations of one level are applied from left to right");
    ru("a sign before a parenthesis", "знак перед скобкой даёт скобку с обратным знаком");
    en("a sign before a parenthesis",
       "a sign before a parenthesis gives the parenthesis with its sign reversed");
}

void Methods_Help_Test::the_page_tells() {
    QFETCH(int, language);
    QFETCH(QString, fact);
    QVERIFY(Set_Language(Language(language)));
    // A window made in the language, as the program makes it after start-up.
    TMethods_Help_Window window;
    QCOMPARE(window.windowTitle(), language == int(Language::English)
                                       ? QStringLiteral("Help: methods")
                                       : QString::fromUtf8("Справка: методы"));
    QVERIFY2(Shown_Text(window).contains(fact), qPrintable(fact));
}

void Methods_Help_Test::the_numbers_take_the_languages_separator() {
    for (const Language language : {Language::Russian, Language::English}) {
        // The formulas' examples may show the other one, which a formula takes too.
        QString prose = Methods_Help_Html(language);
        prose.remove(QRegularExpression(QStringLiteral("<code>.*?</code>"),
                                        QRegularExpression::DotMatchesEverythingOption));
        QTextDocument document;
        document.setHtml(prose);
        const QString text = document.toPlainText();
        QVERIFY(text.contains(language == Language::English ? QStringLiteral("0.01")
                                                            : QStringLiteral("0,01")));
        const QRegularExpression other(language == Language::English ? QStringLiteral("\\d,\\d")
                                                                     : QStringLiteral("\\d\\.\\d"));
        QVERIFY2(!text.contains(other), qPrintable(other.match(text).captured()));
    }
}

void Methods_Help_Test::the_formula_examples_hold_data() {
    QTest::addColumn<int>("language");
    QTest::newRow("ru") << int(Language::Russian);
    QTest::newRow("en") << int(Language::English);
}

// Each row of the examples' table, evaluated as f(x, y) with the x and y of
// its row: the value it states, or an error where it says so.
void Methods_Help_Test::the_formula_examples_hold() {
    QFETCH(int, language);
    const bool english = language == int(Language::English);
    const QString html = Methods_Help_Html(Language(language));
    const QRegularExpression row(
        QStringLiteral("<tr><td><code>([^<]+)</code></td><td>([^<]*)</td><td>(.*?)</td>"));
    const auto plain = [](QString text) {
        text.remove(QRegularExpression(QStringLiteral("<[^>]+>")));
        return text.replace(QString::fromUtf8("−"), QStringLiteral("-"));
    };
    const auto value_of = [&](const QString& text, const char* name) {
        const QRegularExpressionMatch m =
            QRegularExpression(QString::fromLatin1(name) + QStringLiteral(" = (-?\\d+)"))
                .match(plain(text));
        return m.hasMatch() ? m.captured(1).toDouble() : 0.0;
    };
    int examples = 0, errors = 0;
    for (QRegularExpressionMatchIterator it = row.globalMatch(html); it.hasNext(); ++examples) {
        const QRegularExpressionMatch m = it.next();
        const std::string formula = plain(m.captured(1)).toStdString();
        const double x = value_of(m.captured(2), "x"), y = value_of(m.captured(2), "y");
        QString stated = plain(m.captured(3));
        stated = stated.mid(stated.lastIndexOf(u'=') + 1).trimmed();
        const QByteArray what = QByteArray::fromStdString(formula) + " at " +
                                m.captured(2).toUtf8() + ": " + stated.toUtf8();
        if (stated == (english ? QStringLiteral("error") : QString::fromUtf8("ошибка"))) {
            bool failed = false;
            try {
                Func_Value(formula, x, y);
            } catch (const Error&) {
                failed = true;
            }
            QVERIFY2(failed, what.constData());
            ++errors;
            continue;
        }
        bool number = false;
        const double value = stated.replace(u',', u'.').toDouble(&number);
        QVERIFY2(number, what.constData());
        QVERIFY2(static_cast<double>(Func_Value(formula, x, y).Value()) == value, what.constData());
    }
    QCOMPARE(examples, 15);
    QCOMPARE(errors, 3);
}

void Methods_Help_Test::the_pages_have_the_same_sections_and_nothing_from_outside() {
    const QString russian = Methods_Help_Html(Language::Russian);
    const QString english = Methods_Help_Html(Language::English);
    QVERIFY(!russian.isEmpty());
    QVERIFY(!english.isEmpty());
    const char* anchors = "<a name=\"([^\"]+)\">";
    const char* links = "href=\"#([^\"]+)\"";
    QCOMPARE(Captured(russian, anchors), Captured(english, anchors));
    QVERIFY(Captured(russian, anchors).size() >= 10);
    for (const QString& page : {russian, english}) {
        // Every link goes to a place on the page.
        QVERIFY(Captured(page, anchors).contains(Captured(page, links)));
        // Nothing from the net or from files beside the program.
        for (const char* outside : {"src=", "http", "url(", "<img", "file:"})
            QVERIFY2(!page.contains(QLatin1String(outside)), outside);
    }
}

QTEST_MAIN(Methods_Help_Test)
#include "Methods_Help_Test.moc"
