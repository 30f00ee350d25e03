// The decimal separator the program takes from the locale, and what a
// formula then reads as a decimal point: '.' always, ',' only under a locale
// whose separator it is. In the main window's fields a typed ',' or '.' is
// the locale's separator, so typing "-1,5*x" gives -1.5 x under every locale;
// the same text pasted is a syntax error where ',' is no separator. The
// start-up runs once per process, so CTest runs the test under each locale in
// a process of its own (LANG, LC_NUMERIC and LC_ALL set for it).

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <string>

#include "Key_Typing.h"
#include "formula/Func_Value.h"
#include "formula/Parsing.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "ui/forms/Main_Form.h"
#include "ui/forms/Start_Up.h"

namespace {

// The locale of numbers in force: LC_ALL, else LC_NUMERIC, else LANG.
QString Numeric_Locale() {
    for (const char* name : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const QString value = qEnvironmentVariable(name);
        if (!value.isEmpty()) return value;
    }
    return QStringLiteral("C");
}

// The separator each locale the test runs under has.
char Separator_Of(const QString& locale) {
    if (locale == QStringLiteral("ru_RU.UTF-8")) return ',';
    if (locale == QStringLiteral("C.UTF-8") || locale == QStringLiteral("en_US.UTF-8")) return '.';
    return 0;
}

// f(2, 0) of a formula text: its value, or the evaluator's message.
QString Value_At_2(const QString& formula) {
    try {
        return QString::number(
            static_cast<double>(Func_Value(formula.toStdString(), 2, 0).Value()));
    } catch (const Error& e) {
        return QString::fromUtf8(e.what());
    }
}

}  // namespace

class Locale_Separator_Test : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void separator_follows_the_locale();
    void formulas_typed_and_pasted_data();
    void formulas_typed_and_pasted();

private:
    QTemporaryDir config_;
    char expected_ = 0;
};

void Locale_Separator_Test::initTestCase() {
    QVERIFY(config_.isValid());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config_.path());
    expected_ = Separator_Of(Numeric_Locale());
    QVERIFY2(expected_ != 0, qPrintable(QStringLiteral("no case for ") + Numeric_Locale()));
    // Not the one expected, so that the start-up has to set it.
    Set_Decimal_Separator(expected_ == ',' ? '.' : ',');
    Start_Up();
}

void Locale_Separator_Test::separator_follows_the_locale() {
    QCOMPARE(Decimal_Separator(), expected_);
    QCOMPARE(Main_Form->Precision_Edit->text(),
             QStringLiteral("0") + QLatin1Char(expected_) + QStringLiteral("000001"));
}

void Locale_Separator_Test::formulas_typed_and_pasted_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("typed");        // what the field shows when it is typed
    QTest::addColumn<QString>("typed_value");  // f(2, 0) of that
    QTest::addColumn<QString>("pasted_value");
    const bool comma = Separator_Of(Numeric_Locale()) == ',';
    const QString syntax = QString::fromUtf8(Message_Syntax_Error);
    QTest::newRow("comma") << "-1,5*x" << (comma ? "-1,5*x" : "-1.5*x") << "-3"
                           << (comma ? "-3" : syntax);
    QTest::newRow("point") << "-1.5*x" << (comma ? "-1,5*x" : "-1.5*x") << "-3"
                           << "-3";
    QTest::newRow("both") << "0.25+1,5" << (comma ? "0,25+1,5" : "0.25+1.5") << "1.75"
                          << (comma ? "1.75" : syntax);
    QTest::newRow("exponent") << "2,5E1*x" << (comma ? "2,5E1*x" : "2.5E1*x") << "50"
                              << (comma ? "50" : syntax);
}

void Locale_Separator_Test::formulas_typed_and_pasted() {
    QFETCH(QString, text);
    QFETCH(QString, typed);
    QFETCH(QString, typed_value);
    QFETCH(QString, pasted_value);
    QLineEdit* field = Main_Form->Func_Edit;
    field->clear();
    Type_Text(field, text);
    QCOMPARE(field->text(), typed);
    QCOMPARE(Value_At_2(field->text()), typed_value);
    field->clear();
    QApplication::clipboard()->setText(text);
    field->paste();
    QCOMPARE(field->text(), text);
    QCOMPARE(Value_At_2(field->text()), pasted_value);
}

QTEST_MAIN(Locale_Separator_Test)
#include "Locale_Separator_Test.moc"
