// Problem files: what is saved comes back field by field and choice by choice
// under either decimal separator with the same values; a formula means the
// same under both; bad files are refused with their message and change
// nothing; a file an earlier build wrote opens, without a method's block
// too, and a method this build does not have changes nothing; a failed save
// keeps the old file. And what QSettings keeps between sessions: the recent
// files and the dialogs' choices.

#include "ui/files/Problem_File.h"

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstring>
#include <functional>
#include <iterator>
#include <string>

#include "File_Size_Limit.h"
#include "formula/Func_Value.h"
#include "methods/Mathematics.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "ui/files/File_Numbers.h"
#include "ui/files/Settings_Store.h"

namespace {

// A number text written with the separator (the texts below use ',').
QString With(char separator, const char* text) {
    QString t = QString::fromUtf8(text);
    if (separator == '.') t.replace(QLatin1Char(','), QLatin1Char('.'));
    return t;
}

// Every field and every choice different from its neighbours and from the
// defaults, with the separator where the texts have decimal points.
Problem_Document Sample(char separator) {
    Problem_Document d;
    d.Func = separator == ',' ? QStringLiteral("2,5 * x - sin(y) / 0,75")
                              : QStringLiteral("2.5 * x - sin(y) / 0.75");
    d.X0 = With(separator, "-0,25");
    d.Y0 = With(separator, "1,5E-3");
    d.Xn = With(separator, "2,125");
    d.Precision = With(separator, "0,000001");
    d.Yn = With(separator, "1,11414069710481");
    d.Exact_Solution = separator == ',' ? QStringLiteral("exp(-3*x) * 1,5 + x/3")
                                        : QStringLiteral("exp(-3*x) * 1.5 + x/3");
    d.Choices(Dialog_Method::RK) = {QStringLiteral("3"), false, With(separator, "0,0125")};
    d.Choices(Dialog_Method::Adams) = {QStringLiteral(" 2"), true, With(separator, "0,2"), true};
    d.Choices(Dialog_Method::Adams_PK) = {QStringLiteral("четыре"), false, With(separator, "1E-4")};
    d.Choices(Dialog_Method::Eiler) = {QStringLiteral("2"), true, With(separator, "0,01")};
    return d;
}

QString Number_Texts(const Problem_Document& d) {
    return QStringList{d.X0, d.Y0, d.Xn, d.Precision, d.Yn}.join(QLatin1Char('|'));
}

// f(x, y) to the last bit, or the message of the error it ends with.
std::string Outcome(const std::string& formula, double x, double y) {
    try {
        const long double v = Func_Value(formula, x, y).Value();
        unsigned char bytes[10];
        std::memcpy(bytes, &v, sizeof bytes);
        std::string text = "value ";
        for (unsigned char b : bytes) text += std::to_string(b) + ' ';
        return text;
    } catch (const std::exception& e) {
        return std::string("error ") + e.what();
    }
}

QByteArray Json_With(const std::function<void(QJsonObject&)>& change) {
    QJsonObject root = QJsonDocument::fromJson(problem_file::To_Json(Sample(','), ',')).object();
    change(root);
    return QJsonDocument(root).toJson();
}

// Sets a member at a dotted path ("problem.x0"); an invalid value removes it.
void Set_Member(QJsonObject& root, const QString& path, const QJsonValue& value) {
    const QStringList keys = path.split(QLatin1Char('.'));
    std::function<void(QJsonObject&, int)> walk = [&](QJsonObject& object, int i) {
        if (i == keys.size() - 1) {
            if (value.isUndefined())
                object.remove(keys[i]);
            else
                object.insert(keys[i], value);
            return;
        }
        QJsonObject inner = object.value(keys[i]).toObject();
        walk(inner, i + 1);
        object.insert(keys[i], inner);
    };
    walk(root, 0);
}

QByteArray Read_All(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A problem file written by the program's own save when the methods were the
// four below and the constant step could be given, kept as it was: the files
// users have must keep opening whatever the methods become. A problem unlike
// the main window's first one and each method's choices unlike its dialog's
// first ones, as the dialogs store them (the improved Euler one has no step
// mode: the root it showed).
const QString Fixture_Path = QStringLiteral(FIXTURES_DIR "/today.odeproblem");

// What the fixture holds, with the separator, per method it has a block for.
Problem_Document Fixture_Document(char separator) {
    Problem_Document d;
    d.Func = With(separator, "0,5 * x + y");
    d.X0 = With(separator, "-0,5");
    d.Y0 = With(separator, "1,25");
    d.Xn = With(separator, "1,5");
    d.Precision = With(separator, "1E-5");
    d.Yn = With(separator, "9,83358414839598");
    d.Exact_Solution = With(separator, "1,5 * exp(x + 0,5) - 0,5 * x - 0,5");
    d.Choices(Dialog_Method::RK) = {QStringLiteral("3"), false, With(separator, "0,05"), false};
    d.Choices(Dialog_Method::Adams) = {QStringLiteral("2"), true, With(separator, "0,02"), true};
    d.Choices(Dialog_Method::Adams_PK) = {QStringLiteral("3"), false, With(separator, "1E-4"),
                                          true};
    d.Choices(Dialog_Method::Eiler) = {QStringLiteral("3"), true,
                                       With(separator, "0,0215443469003188"), false};
    return d;
}

// The methods the fixture has a block for; every other method of the table
// opens with its dialog's first choices.
const Dialog_Method Fixture_Methods[] = {Dialog_Method::RK, Dialog_Method::Adams,
                                         Dialog_Method::Adams_PK, Dialog_Method::Eiler};

bool In_Fixture(Dialog_Method m) {
    return std::find(std::begin(Fixture_Methods), std::end(Fixture_Methods), m) !=
           std::end(Fixture_Methods);
}

// What opening the fixture gives under the separator, whatever the table of
// methods holds, with the blocks of the methods named by key removed.
Problem_Document Fixture_Expected(char separator, const QStringList& removed = {}) {
    Problem_Document d = Fixture_Document(separator);
    for (Dialog_Method m : Dialog_Methods)
        if (!In_Fixture(m) || removed.contains(QLatin1String(problem_file::Method_Key(m))))
            d.Choices(m) = Method_Choices{};
    return d;
}

QByteArray Fixture_With(const std::function<void(QJsonObject&)>& change) {
    QJsonObject root = QJsonDocument::fromJson(Read_All(Fixture_Path)).object();
    change(root);
    return QJsonDocument(root).toJson();
}

// A method's choices as one line that names the method.
QString Choices_Text(Dialog_Method m, const Method_Choices& c) {
    return QStringLiteral("%1: order «%2», %3 step «%4», %5")
        .arg(QLatin1String(problem_file::Method_Key(m)), c.Order,
             c.Constant_Step ? QStringLiteral("constant") : QStringLiteral("automatic"), c.Step,
             c.Given_Step ? QStringLiteral("given") : QStringLiteral("not given"));
}

}  // namespace

class Problem_File_Test : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString Path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }

private slots:
    void cleanup() { Set_Decimal_Separator('.'); }

    // Saved under one separator and opened under the other: every text comes
    // back with the opener's separator, every number field has the same value,
    // and the file itself writes its points as '.'.
    void round_trip_across_separators_data() {
        QTest::addColumn<char>("saved");
        QTest::addColumn<char>("opened");
        QTest::newRow(", to ,") << ',' << ',';
        QTest::newRow(", to .") << ',' << '.';
        QTest::newRow(". to ,") << '.' << ',';
        QTest::newRow(". to .") << '.' << '.';
    }
    void round_trip_across_separators() {
        QFETCH(char, saved);
        QFETCH(char, opened);
        const QString path = Path("problem.odeproblem");
        QString error;
        QVERIFY2(problem_file::Save(Sample(saved), path, saved, error), qPrintable(error));

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.contains("\"format\": \"ode-methods-problem\""));
        QVERIFY(bytes.contains("\"version\": 1"));
        QVERIFY(bytes.contains("\"precision\": \"0.000001\""));
        QVERIFY(bytes.contains("\"function\": \"2.5 * x - sin(y) / 0.75\""));
        QVERIFY(bytes.contains("\"order\": \"четыре\""));  // UTF-8, unescaped
        QVERIFY(!bytes.contains("0,"));
        // Laid out as QJsonDocument's indented form.
        QCOMPARE(bytes, QJsonDocument::fromJson(bytes).toJson(QJsonDocument::Indented));

        Problem_Document opened_document;
        QVERIFY2(problem_file::Open(path, opened, opened_document, error), qPrintable(error));
        const Problem_Document expected = Sample(opened);
        QCOMPARE(opened_document.Func, expected.Func);
        QCOMPARE(Number_Texts(opened_document), Number_Texts(expected));
        QCOMPARE(opened_document.Exact_Solution, expected.Exact_Solution);
        for (Dialog_Method m : Dialog_Methods) {
            QCOMPARE(opened_document.Choices(m).Order, expected.Choices(m).Order);
            QCOMPARE(opened_document.Choices(m).Constant_Step, expected.Choices(m).Constant_Step);
            QCOMPARE(opened_document.Choices(m).Step, expected.Choices(m).Step);
            QCOMPARE(opened_document.Choices(m).Given_Step, expected.Choices(m).Given_Step);
        }
        QVERIFY(opened_document == expected);

        // The values the fields stand for, read as the input check reads them.
        const Problem_Document original = Sample(saved);
        const auto value = [](char separator, const QString& text) {
            Set_Decimal_Separator(separator);
            return StrToFloat(text.toStdString());
        };
        const QStringList before = Number_Texts(original).split(QLatin1Char('|')) +
                                   QStringList{original.Choices(Dialog_Method::RK).Step};
        const QStringList after = Number_Texts(opened_document).split(QLatin1Char('|')) +
                                  QStringList{opened_document.Choices(Dialog_Method::RK).Step};
        for (int i = 0; i < before.size(); ++i)
            QVERIFY2(value(saved, before[i]) == value(opened, after[i]), qPrintable(after[i]));
    }

    // The formula means the same to the evaluator under a ',' separator as its
    // file text under a '.' separator, and the other way round, errors
    // included; and ordinary formulas come back as they were typed.
    void formula_means_the_same_under_both_separators_data() {
        QTest::addColumn<QString>("comma");  // as typed under a ',' separator
        QTest::addColumn<QString>("file");
        QTest::newRow("decimal commas") << "2,5*x - 0,5*y"
                                        << "2.5*x - 0.5*y";
        QTest::newRow("leading comma") << ",5*x"
                                       << ".5*x";
        QTest::newRow("blank before comma") << "2 ,5*x"
                                            << "2 .5*x";
        QTest::newRow("exponent") << "1,5E-1*y"
                                  << "1.5E-1*y";
        QTest::newRow("function argument") << "sin(0,5*x)+sqr(y)"
                                           << "sin(0.5*x)+sqr(y)";
        QTest::newRow("comma after bracket ends reading") << "(x+1),5"
                                                          << "(x+1),5";
        QTest::newRow("blank between bracket and comma") << "(y) ,25"
                                                         << "(y) ,25";
        QTest::newRow("point after bracket") << "(x).5"
                                             << "(x).5";
        QTest::newRow("two separators in a number") << "1,2,3+x"
                                                    << "1.2.3+x";
        QTest::newRow("comma after a letter") << "x,5"
                                              << "x.5";
        QTest::newRow("comma after constant") << "pi,5"
                                              << "pi.5";
    }
    void formula_means_the_same_under_both_separators() {
        QFETCH(QString, comma);
        QFETCH(QString, file);
        QCOMPARE(Formula_To_File(comma, ','), file);
        QCOMPARE(Formula_To_File(file, '.'), file);
        QCOMPARE(Formula_From_File(file, '.'), file);
        for (double x : {0.5, -1.25}) {
            Set_Decimal_Separator(',');
            const std::string under_comma = Outcome(comma.toStdString(), x, 2);
            const std::string back_under_comma =
                Outcome(Formula_From_File(file, ',').toStdString(), x, 2);
            Set_Decimal_Separator('.');
            const std::string under_point = Outcome(file.toStdString(), x, 2);
            QCOMPARE(under_point, under_comma);
            QCOMPARE(back_under_comma, under_comma);
        }
    }

    void typed_formulas_come_back_as_typed() {
        for (const char* typed : {"2,5*x - 0,5*y", "(x+1),5", "sin(0,5*x)", ",5"}) {
            const QString text = QString::fromLatin1(typed);
            QCOMPARE(Formula_From_File(Formula_To_File(text, ','), ','), text);
        }
        QCOMPARE(Number_From_File(Number_To_File(QStringLiteral("-1,5E-3"), ','), ','),
                 QStringLiteral("-1,5E-3"));
        QCOMPARE(Number_To_File(QStringLiteral("0,5"), '.'), QStringLiteral("0,5"));
    }

    // Each bad file is refused with its message, naming the file, and the
    // document the program holds stays as it was.
    void bad_files_change_nothing_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        const QString not_ours = QStringLiteral("не является задачей этой программы.");
        QTest::newRow("not JSON") << QByteArray("{\"format\": \"ode-methods-problem\",")
                                  << not_ours;
        QTest::newRow("empty file") << QByteArray() << not_ours;
        QTest::newRow("an array") << QByteArray("[1, 2]") << not_ours;
        QTest::newRow("another format")
            << Json_With([](QJsonObject& r) { r.insert("format", "spreadsheet"); }) << not_ours;
        QTest::newRow("no format")
            << Json_With([](QJsonObject& r) { r.remove("format"); }) << not_ours;
        QTest::newRow("newer version") << Json_With([](QJsonObject& r) { r.insert("version", 2); })
                                       << QStringLiteral("создан более новой версией программы.");
        QTest::newRow("far newer version")
            << Json_With([](QJsonObject& r) { r.insert("version", 1e300); })
            << QStringLiteral("создан более новой версией программы.");
        QTest::newRow("no version") << Json_With([](QJsonObject& r) { r.remove("version"); })
                                    << QStringLiteral("повреждён: нет поля «version».");
        QTest::newRow("version as text")
            << Json_With([](QJsonObject& r) { r.insert("version", "1"); })
            << QStringLiteral("повреждён: поле «version» должно быть целым числом.");
        QTest::newRow("version zero") << Json_With([](QJsonObject& r) { r.insert("version", 0); })
                                      << QStringLiteral("повреждён: неизвестная версия 0.");
        QTest::newRow("no problem") << Json_With([](QJsonObject& r) { r.remove("problem"); })
                                    << QStringLiteral("повреждён: нет поля «problem».");
        QTest::newRow("no end point")
            << Json_With([](QJsonObject& r) { Set_Member(r, "problem.xn", QJsonValue::Undefined); })
            << QStringLiteral("повреждён: нет поля «problem.xn».");
        QTest::newRow("no exact solution") << Json_With([](QJsonObject& r) {
            Set_Member(r, "problem.exact_solution", QJsonValue::Undefined);
        }) << QStringLiteral("повреждён: нет поля «problem.exact_solution».");
        QTest::newRow("x0 as a number")
            << Json_With([](QJsonObject& r) { Set_Member(r, "problem.x0", 0); })
            << QStringLiteral("повреждён: поле «problem.x0» должно быть текстом.");
        QTest::newRow("methods as a list")
            << Json_With([](QJsonObject& r) { r.insert("methods", QJsonArray()); })
            << QStringLiteral("повреждён: поле «methods» должно быть объектом JSON.");
        QTest::newRow("no methods") << Json_With([](QJsonObject& r) { r.remove("methods"); })
                                    << QStringLiteral("повреждён: нет поля «methods».");
        // A method's block that is there is checked as a whole.
        QTest::newRow("Euler choices as a list")
            << Json_With([](QJsonObject& r) { Set_Member(r, "methods.euler", QJsonArray()); })
            << QStringLiteral("повреждён: поле «methods.euler» должно быть объектом JSON.");
        QTest::newRow("Euler choices empty")
            << Json_With([](QJsonObject& r) { Set_Member(r, "methods.euler", QJsonObject()); })
            << QStringLiteral("повреждён: нет поля «methods.euler.order».");
        QTest::newRow("no Runge-Kutta step") << Json_With([](QJsonObject& r) {
            Set_Member(r, "methods.runge_kutta.step", QJsonValue::Undefined);
        }) << QStringLiteral("повреждён: нет поля «methods.runge_kutta.step».");
        QTest::newRow("step mode as text") << Json_With([](QJsonObject& r) {
            Set_Member(r, "methods.adams.constant_step", "yes");
        })
                                           << QStringLiteral(
                                                  "повреждён: поле «methods.adams.constant_step» "
                                                  "должно быть значением true или false.");
        QTest::newRow("given step as text") << Json_With([](QJsonObject& r) {
            Set_Member(r, "methods.adams.given_step", "yes");
        })
                                            << QStringLiteral(
                                                   "повреждён: поле «methods.adams.given_step» "
                                                   "должно быть значением true или false.");
        QTest::newRow("order as a number")
            << Json_With([](QJsonObject& r) { Set_Member(r, "methods.adams_pk.order", 3); })
            << QStringLiteral("повреждён: поле «methods.adams_pk.order» должно быть текстом.");
        QTest::newRow("formula too long") << Json_With([](QJsonObject& r) {
            Set_Member(r, "problem.function", QString(1000001, QLatin1Char('x')));
        }) << QStringLiteral("повреждён: текст поля «problem.function» длиннее 1000000 знаков.");
        QTest::newRow("step too long")
            << Json_With([](QJsonObject& r) {
                   Set_Member(r, "methods.runge_kutta.step", QString(1200000, QLatin1Char('1')));
               })
            << QStringLiteral(
                   "повреждён: текст поля «methods.runge_kutta.step» длиннее 1000000 знаков.");
    }
    void bad_files_change_nothing() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        const QString path = Path("bad.odeproblem");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();

        Problem_Document held = Sample(',');
        QString error;
        QVERIFY(!problem_file::Open(path, ',', held, error));
        QCOMPARE(error, QStringLiteral("Файл «%1» ").arg(QDir::toNativeSeparators(path)) + message);
        QVERIFY(held == Sample(','));
    }

    // A file written before the constant step could be given has no
    // "given_step": each choice opens unchecked, the rest as it was.
    void file_without_given_step_opens_unchecked() {
        const QByteArray bytes = Json_With([](QJsonObject& r) {
            for (Dialog_Method m : Dialog_Methods)
                Set_Member(r, QStringLiteral("methods.") + QLatin1String(problem_file::Method_Key(m)) +
                                  QStringLiteral(".given_step"),
                           QJsonValue::Undefined);
        });
        QVERIFY(!bytes.contains("given_step"));
        Problem_Document opened;
        QString error;
        QVERIFY2(problem_file::From_Json(bytes, "older", ',', opened, error), qPrintable(error));
        Problem_Document expected = Sample(',');
        for (Dialog_Method m : Dialog_Methods) expected.Choices(m).Given_Step = false;
        QVERIFY(opened == expected);
        // Saved again, the file has it.
        QVERIFY(problem_file::To_Json(opened, ',').contains("\"given_step\": false"));
    }

    // The file today's program wrote opens under either separator with every
    // field and every choice it holds; a method added since opens with its
    // dialog's first choices.
    void todays_file_opens_data() {
        QTest::addColumn<char>("separator");
        QTest::newRow(",") << ',';
        QTest::newRow(".") << '.';
    }
    void todays_file_opens() {
        QFETCH(char, separator);
        Problem_Document opened;
        QString error;
        QVERIFY2(problem_file::Open(Fixture_Path, separator, opened, error), qPrintable(error));
        const Problem_Document expected = Fixture_Expected(separator);
        QCOMPARE(opened.Func, expected.Func);
        QCOMPARE(opened.X0, expected.X0);
        QCOMPARE(opened.Y0, expected.Y0);
        QCOMPARE(opened.Xn, expected.Xn);
        QCOMPARE(opened.Precision, expected.Precision);
        QCOMPARE(opened.Yn, expected.Yn);
        QCOMPARE(opened.Exact_Solution, expected.Exact_Solution);
        for (Dialog_Method m : Dialog_Methods)
            QCOMPARE(Choices_Text(m, opened.Choices(m)), Choices_Text(m, expected.Choices(m)));
        QVERIFY(opened.Unknown == Unknown_Members{});
        QVERIFY(opened == expected);
        // Every choice unlike a dialog's first ones, the given step checked
        // and not, so that a choice read as its default shows.
        for (Dialog_Method m : Fixture_Methods) QVERIFY(!(opened.Choices(m) == Method_Choices{}));
        QVERIFY(opened.Choices(Dialog_Method::Adams).Given_Step);
        QVERIFY(!opened.Choices(Dialog_Method::RK).Given_Step);
    }

    // A file without the block of a method (written before the method was
    // added) opens with that method's first choices and the rest as it was;
    // saved again, it has the block.
    void method_block_missing_opens_with_its_defaults_data() {
        QTest::addColumn<QStringList>("removed");  // the methods' keys
        QStringList every;
        for (Dialog_Method m : Dialog_Methods) {
            const char* key = problem_file::Method_Key(m);
            every << QLatin1String(key);
            if (In_Fixture(m)) QTest::newRow(key) << QStringList{QLatin1String(key)};
        }
        QTest::newRow("every method") << every;
    }
    void method_block_missing_opens_with_its_defaults() {
        QFETCH(QStringList, removed);
        const QByteArray bytes = Fixture_With([&](QJsonObject& r) {
            for (const QString& key : removed)
                Set_Member(r, QStringLiteral("methods.") + key, QJsonValue::Undefined);
        });
        for (const QString& key : removed) QVERIFY(!bytes.contains('"' + key.toLatin1() + '"'));
        Problem_Document opened = Sample(',');
        QString error;
        QVERIFY2(problem_file::From_Json(bytes, "older", ',', opened, error), qPrintable(error));
        QVERIFY(opened == Fixture_Expected(',', removed));

        const QByteArray saved = problem_file::To_Json(opened, ',');
        for (const QString& key : removed)
            QVERIFY(saved.contains("\n        \"" + key.toLatin1() + "\": {"));
        Problem_Document again;
        QVERIFY2(problem_file::From_Json(saved, "again", ',', again, error), qPrintable(error));
        QVERIFY(again == opened);
    }

    // The block of a method this program does not have, whatever it holds,
    // changes no field and no choice: it is only kept for the next save.
    void unknown_method_block_is_ignored_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QJsonValue>("block");
        const QJsonObject like_ours{
            {"order", "3"}, {"constant_step", false}, {"step", "0.5"}, {"given_step", true}};
        QTest::newRow("like a known one") << QStringLiteral("midpoint") << QJsonValue(like_ours);
        QTest::newRow("a known key in capitals")
            << QStringLiteral("ADAMS") << QJsonValue(like_ours);
        QTest::newRow("not an object") << QStringLiteral("midpoint") << QJsonValue(4);
        QTest::newRow("wrong types")
            << QStringLiteral("midpoint") << QJsonValue(QJsonObject{{"order", 3}, {"step", true}});
    }
    void unknown_method_block_is_ignored() {
        QFETCH(QString, key);
        QFETCH(QJsonValue, block);
        const QByteArray bytes =
            Fixture_With([&](QJsonObject& r) { Set_Member(r, "methods." + key, block); });
        Problem_Document opened;
        QString error;
        QVERIFY2(problem_file::From_Json(bytes, "newer", ',', opened, error), qPrintable(error));
        Problem_Document known = opened;
        known.Unknown = {};
        QVERIFY(known == Fixture_Expected(','));
        QCOMPARE(opened.Unknown.Methods, (QJsonObject{{key, block}}));
        for (const QJsonObject& beside : opened.Unknown.Method) QVERIFY(beside.isEmpty());
        QCOMPARE(QJsonDocument::fromJson(problem_file::To_Json(opened, ','))
                     .object()
                     .value("methods")
                     .toObject()
                     .value(key),
                 block);
    }

    // The longest text a field takes whole is taken: what can be saved opens again.
    void longest_text_is_taken() {
        QCOMPARE(problem_file::Max_Text_Length, Field_Text_Limit);
        Problem_Document d = Sample('.');
        d.Func = QString(problem_file::Max_Text_Length, QLatin1Char('x'));
        Problem_Document opened;
        QString error;
        QVERIFY2(problem_file::From_Json(problem_file::To_Json(d, '.'), "long", '.', opened, error),
                 qPrintable(error));
        QCOMPARE(opened.Func, d.Func);
    }

    // The largest file this version writes is within the bound it opens: each
    // text at its longest, every unit written as the longest escape, takes
    // what the bound gives the texts and opens again; the rest of the file
    // takes less than the frame's share; and unknown members take what is
    // counted for them, at every depth.
    void largest_file_is_within_the_bound() {
        using namespace problem_file;
        Problem_Document empty;
        for (Dialog_Method m : Dialog_Methods) empty.Choices(m) = {QString(), false, QString()};
        const qint64 frame = To_Json(empty, '.').size();
        QVERIFY2(frame <= Max_Frame_Bytes, qPrintable(QString::number(frame)));

        Problem_Document longest = empty;
        const QString text(Max_Text_Length, QChar(1));  // written as \u0001
        for (QString* t : {&longest.Func, &longest.X0, &longest.Y0, &longest.Xn, &longest.Precision,
                           &longest.Yn, &longest.Exact_Solution})
            *t = text;
        for (Dialog_Method m : Dialog_Methods) longest.Choices(m) = {text, false, text};
        const QByteArray bytes = To_Json(longest, '.');
        QCOMPARE(bytes.size() - frame, Max_Text_Bytes);
        Problem_Document opened;
        QString error;
        QVERIFY2(From_Json(bytes, "longest", '.', opened, error), qPrintable(error));
        QVERIFY(opened == longest);

        Problem_Document with_unknown = Sample('.');
        with_unknown.Unknown.Top.insert("plot", QJsonObject{{"deep", QJsonArray{QJsonArray{1}}}});
        with_unknown.Unknown.Top.insert("note", QStringLiteral("\u0001 «ё»"));
        with_unknown.Unknown.Problem.insert("kind", "relative");
        with_unknown.Unknown.Methods.insert("midpoint", QJsonObject{{"order", "2"}});
        with_unknown.Unknown.Method[0].insert("start", 4);
        const qint64 unknown = Unknown_Bytes(with_unknown.Unknown);
        QCOMPARE(To_Json(with_unknown, '.').size() - To_Json(Sample('.'), '.').size(), unknown);
        QCOMPARE(Max_File_Bytes, Max_Text_Bytes + Max_Frame_Bytes + Max_Unknown_Bytes);
    }

    // What a newer version adds, at the top, in the problem, in a method and
    // as a method of its own, comes through open and save as it was, beside
    // the known members; the file is otherwise the one it was.
    void unknown_members_are_kept() {
        const QByteArray bytes = Json_With([](QJsonObject& r) {
            r.insert("plot", QJsonObject{{"colour", "red"}, {"deep", QJsonArray{QJsonArray{1.5}}}});
            r.insert("note", QStringLiteral("строка \u0001 \"в кавычках\""));
            Set_Member(r, "problem.kind", "relative");
            Set_Member(r, "problem.limits", QJsonArray{0, 1e300, true, QJsonValue::Null});
            Set_Member(r, "methods.midpoint", QJsonObject{{"order", "2"}, {"step", "0.1"}});
            Set_Member(r, "methods.adams.start", QJsonObject{{"method", "rk4"}});
        });
        const QString path = Path("newer.odeproblem");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();

        Problem_Document opened;
        QString error;
        QVERIFY2(problem_file::Open(path, ',', opened, error), qPrintable(error));
        Problem_Document known = opened;
        known.Unknown = {};
        QVERIFY(known == Sample(','));
        QCOMPARE(opened.Unknown.Top.keys(), (QStringList{"note", "plot"}));
        QCOMPARE(opened.Unknown.Problem.keys(), (QStringList{"kind", "limits"}));
        QCOMPARE(opened.Unknown.Methods.keys(), QStringList{"midpoint"});
        QCOMPARE(opened.Unknown.Method[static_cast<int>(Dialog_Method::Adams)].keys(),
                 QStringList{"start"});

        const QString saved = Path("saved.odeproblem");
        QVERIFY2(problem_file::Save(opened, saved, ',', error), qPrintable(error));
        const QByteArray written = Read_All(saved);
        QCOMPARE(QJsonDocument::fromJson(written).object(),
                 QJsonDocument::fromJson(bytes).object());
        // Each on one line, as compact JSON.
        QVERIFY2(written.contains("\n    \"plot\": {\"colour\":\"red\",\"deep\":[[1.5]]},\n"),
                 written.constData());
        Problem_Document again;
        QVERIFY2(problem_file::Open(saved, ',', again, error), qPrintable(error));
        QVERIFY(again == opened);

        // A known member wins over an unknown one of its name, wherever it stands.
        Problem_Document clash = Sample('.');
        clash.Unknown.Top.insert("version", 7);
        clash.Unknown.Top.insert("problem", "none");
        clash.Unknown.Problem.insert("x0", "999");
        clash.Unknown.Methods.insert("euler", QJsonObject{{"order", "9"}});
        clash.Unknown.Method[0].insert("step", "bad");
        const QByteArray clash_bytes = problem_file::To_Json(clash, '.');
        QCOMPARE(clash_bytes.count("\"x0\""), 1);
        QCOMPARE(clash_bytes.count("\"version\""), 1);
        Problem_Document clash_opened;
        QVERIFY2(problem_file::From_Json(clash_bytes, "clash", '.', clash_opened, error),
                 qPrintable(error));
        Problem_Document plain = clash_opened;
        plain.Unknown = {};
        QVERIFY(plain == Sample('.'));
    }

    // Unknown members that would take more than their room in the file the
    // program writes are refused: else a save could write a file it cannot open.
    void unknown_members_beyond_their_room_are_refused() {
        QJsonObject root =
            QJsonDocument::fromJson(problem_file::To_Json(Sample('.'), '.')).object();
        root.insert("newer", QString(problem_file::Max_Unknown_Bytes, QLatin1Char('a')));
        Problem_Document held = Sample('.');
        QString error;
        QVERIFY(!problem_file::From_Json(QJsonDocument(root).toJson(), "big", '.', held, error));
        QCOMPARE(error, QStringLiteral("Файл «big» повреждён: поля, которых эта версия программы "
                                       "не знает, занимают больше %1 байт.")
                            .arg(problem_file::Max_Unknown_Bytes));
        QVERIFY(held == Sample('.'));
    }

    // Only a regular file is read: a device that never ends and a folder are
    // refused at once, naming the file; a link to a problem file opens it.
    void only_regular_files_are_read_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("endless device") << QStringLiteral("/dev/zero");
        QTest::newRow("folder") << dir_.path();
        QTest::newRow("link to a folder") << Path("folder link");
    }
    void only_regular_files_are_read() {
        QFETCH(QString, path);
        QFile::link(dir_.path(), Path("folder link"));
        Problem_Document held = Sample('.');
        QString error;
        QVERIFY(!problem_file::Open(path, '.', held, error));
        QCOMPARE(error, QStringLiteral("Не удалось открыть файл «%1»: это не обычный файл, а "
                                       "папка, устройство или канал.")
                            .arg(QDir::toNativeSeparators(path)));
        QVERIFY(held == Sample('.'));

        const QString file = Path("linked.odeproblem");
        QVERIFY2(problem_file::Save(Sample(','), file, ',', error), qPrintable(error));
        QFile::link(file, Path("file link"));
        QVERIFY2(problem_file::Open(Path("file link"), ',', held, error), qPrintable(error));
        QVERIFY(held == Sample(','));
    }

    // A file beyond the largest the program writes is refused before it is
    // read (this one is sparse: it takes no room on the disk).
    void file_beyond_the_bound_is_refused() {
        const QString path = Path("huge.odeproblem");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QVERIFY(file.resize(problem_file::Max_File_Bytes + 1));
        file.close();
        Problem_Document held = Sample('.');
        QString error;
        QVERIFY(!problem_file::Open(path, '.', held, error));
        QCOMPARE(error, QStringLiteral("Файл «%1» слишком велик для задачи этой программы: в нём "
                                       "больше %2 байт.")
                            .arg(QDir::toNativeSeparators(path))
                            .arg(problem_file::Max_File_Bytes));
        QVERIFY(held == Sample('.'));
        QVERIFY(file.remove());
    }

    void missing_file_is_named() {
        const QString path = Path("no such file.odeproblem");
        Problem_Document held = Sample('.');
        QString error;
        QVERIFY(!problem_file::Open(path, '.', held, error));
        QVERIFY2(error.startsWith(QStringLiteral("Не удалось открыть файл «%1»: ")
                                      .arg(QDir::toNativeSeparators(path))),
                 qPrintable(error));
        QVERIFY(held == Sample('.'));
    }

    // A save that cannot be made says why and leaves the old file as it was.
    // Root writes into read-only files and folders, so the cases that fail for
    // everyone come first: a folder that is a file (the temporary file cannot
    // be made) and a target that is a folder (it cannot be replaced).
    void failed_save_keeps_the_old_file() {
        QTemporaryDir here;
        const auto Path = [&](const char* name) {
            return here.filePath(QString::fromLatin1(name));
        };
        QString error;
        const QString plain = Path("plain");
        QFile(plain).open(QIODevice::WriteOnly);
        const QString under_file = plain + QStringLiteral("/problem.odeproblem");
        QVERIFY(!problem_file::Save(Sample(','), under_file, ',', error));
        QVERIFY2(error.startsWith(QStringLiteral("Не удалось сохранить файл «%1»: ")
                                      .arg(QDir::toNativeSeparators(under_file))),
                 qPrintable(error));
        QVERIFY(QFileInfo(plain).isFile());

        const QString folder = Path("folder.odeproblem");
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/inside")));
        error.clear();
        QVERIFY(!problem_file::Save(Sample(','), folder, ',', error));
        QVERIFY(!error.isEmpty());
        QVERIFY(QFileInfo(folder + QStringLiteral("/inside")).isDir());
        QCOMPARE(QDir(here.path()).entryList(QDir::Files), QStringList{QStringLiteral("plain")});
    }

    // A disk that fills up during the save (a file size limit stands in for
    // it; it holds for root too): the save fails, says why and the old file
    // keeps its bytes.
    void save_on_a_full_disk_keeps_the_old_file() {
        QTemporaryDir here;
        const QString path = here.filePath(QStringLiteral("old.odeproblem"));
        QString error;
        QVERIFY(problem_file::Save(Sample('.'), path, '.', error));
        const QByteArray old_bytes = Read_All(path);
        {
            const File_Size_Limit limit(64);
            QVERIFY(!problem_file::Save(Sample(','), path, ',', error));
        }
        QVERIFY2(error.startsWith(QStringLiteral("Не удалось сохранить файл «%1»: ")
                                      .arg(QDir::toNativeSeparators(path))),
                 qPrintable(error));
        QCOMPARE(Read_All(path), old_bytes);
        QCOMPARE(QDir(here.path()).entryList(QDir::Files),
                 QStringList{QStringLiteral("old.odeproblem")});
    }

    // A file the user may not write: refused before anything is written. Root
    // may write every file, so this holds for other users only.
    void read_only_file_is_refused() {
        if (geteuid() == 0) QSKIP("root may write over a read-only file");
        QTemporaryDir here;
        const QString path = here.filePath(QStringLiteral("old.odeproblem"));
        QString error;
        QVERIFY(problem_file::Save(Sample('.'), path, '.', error));
        const QByteArray old_bytes = Read_All(path);
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner));
        QVERIFY(!problem_file::Save(Sample(','), path, ',', error));
        QVERIFY(error.startsWith(QStringLiteral("Не удалось сохранить файл «")));
        QCOMPARE(Read_All(path), old_bytes);
    }

    // The recent files: most recent first, no file twice, at most five, and
    // kept by the settings file from one session to the next.
    void recent_files_persist() {
        const QString ini = Path("settings.ini");
        {
            QSettings settings(ini, QSettings::IniFormat);
            Settings_Store store(settings);
            QVERIFY(store.Recent_Files().isEmpty());
            for (int i = 1; i <= 7; ++i) store.Add_Recent_File(Path("f%1").arg(i));
            store.Add_Recent_File(Path("f4"));
            store.Remove_Recent_File(Path("f6"));
        }
        QSettings settings(ini, QSettings::IniFormat);
        Settings_Store store(settings);
        QCOMPARE(store.Recent_Files(),
                 (QStringList{Path("f4"), Path("f7"), Path("f5"), Path("f3")}));
        for (int i = 8; i <= 9; ++i) store.Add_Recent_File(Path("f%1").arg(i));
        QCOMPARE(store.Recent_Files().size(), Settings_Store::Max_Recent_Files);
        QCOMPARE(store.Recent_Files().first(), Path("f9"));
        QCOMPARE(store.Recent_Files().last(), Path("f5"));
    }

    // The dialogs' choices: kept between sessions, and a step saved under one
    // separator shows with the other's.
    void method_choices_persist() {
        const QString ini = Path("choices.ini");
        {
            QSettings settings(ini, QSettings::IniFormat);
            Settings_Store store(settings);
            QVERIFY(!store.Choices(Dialog_Method::Adams, ',').has_value());
            for (Dialog_Method m : Dialog_Methods)
                store.Set_Choices(m, Sample(',').Choices(m), ',');
        }
        QSettings settings(ini, QSettings::IniFormat);
        Settings_Store store(settings);
        for (Dialog_Method m : Dialog_Methods) {
            QVERIFY(store.Choices(m, ',') == Sample(',').Choices(m));
            QVERIFY(store.Choices(m, '.') == Sample('.').Choices(m));
        }
        // Kept before the constant step could be given: unchecked.
        settings.remove("methods/adams/given_step");
        Method_Choices older = Sample(',').Choices(Dialog_Method::Adams);
        older.Given_Step = false;
        QVERIFY(store.Choices(Dialog_Method::Adams, ',') == older);
        settings.setValue("methods/adams/given_step", "perhaps");
        QVERIFY(!store.Choices(Dialog_Method::Adams, ',').has_value());
        settings.setValue("methods/adams/given_step", "true");
        settings.setValue("methods/adams/constant_step", "perhaps");
        QVERIFY(!store.Choices(Dialog_Method::Adams, ',').has_value());
    }
};

QTEST_MAIN(Problem_File_Test)
#include "Problem_File_Test.moc"
