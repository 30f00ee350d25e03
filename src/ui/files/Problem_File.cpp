#include "ui/files/Problem_File.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QSaveFile>
#include <cmath>

#include "ui/files/File_Numbers.h"
#include "ui/files/Save_File.h"

namespace problem_file {

namespace {

// No problem file comes near this: fifteen texts of at most Max_Text_Length
// characters, each written as six-byte escapes at worst.
constexpr qint64 Max_File_Bytes = 16LL * 6 * Max_Text_Length;

QString Shown(const QString& path) { return QDir::toNativeSeparators(path); }

QString Not_Ours(const QString& file) {
    return QCoreApplication::translate("Problem_File",
                                       "Файл «%1» не является задачей этой программы.")
        .arg(Shown(file));
}

// What is wrong inside a file that is ours: thrown while reading, caught at the top.
struct Damage {
    QString What;
};

class Reader {
public:
    explicit Reader(char separator) : separator_(separator) {}

    QJsonObject Object(const QJsonObject& parent, const QString& key, const QString& path) const {
        const QJsonValue value = Member(parent, key, path);
        if (!value.isObject())
            throw Damage{Wrong_Type(path, QT_TRANSLATE_NOOP("Problem_File", "объектом JSON"))};
        return value.toObject();
    }

    QString Text(const QJsonObject& parent, const QString& key, const QString& path) const {
        const QJsonValue value = Member(parent, key, path);
        if (!value.isString())
            throw Damage{Wrong_Type(path, QT_TRANSLATE_NOOP("Problem_File", "текстом"))};
        QString text = value.toString();
        if (text.size() > Max_Text_Length)
            throw Damage{
                QCoreApplication::translate("Problem_File", "текст поля «%1» длиннее %2 знаков")
                    .arg(path)
                    .arg(Max_Text_Length)};
        return text;
    }

    bool Flag(const QJsonObject& parent, const QString& key, const QString& path) const {
        const QJsonValue value = Member(parent, key, path);
        if (!value.isBool())
            throw Damage{
                Wrong_Type(path, QT_TRANSLATE_NOOP("Problem_File", "значением true или false"))};
        return value.toBool();
    }

    QString Number(const QJsonObject& parent, const QString& key, const QString& path) const {
        return Number_From_File(Text(parent, key, path), separator_);
    }
    QString Formula(const QJsonObject& parent, const QString& key, const QString& path) const {
        return Formula_From_File(Text(parent, key, path), separator_);
    }

private:
    static QJsonValue Member(const QJsonObject& parent, const QString& key, const QString& path) {
        const auto it = parent.constFind(key);
        if (it == parent.constEnd())
            throw Damage{QCoreApplication::translate("Problem_File", "нет поля «%1»").arg(path)};
        return it.value();
    }
    static QString Wrong_Type(const QString& path, const char* kind) {
        return QCoreApplication::translate("Problem_File", "поле «%1» должно быть %2")
            .arg(path, QCoreApplication::translate("Problem_File", kind));
    }

    char separator_;
};

void Read_Problem(const Reader& read, const QJsonObject& root, Problem_Document& d) {
    const QString p = QStringLiteral("problem");
    const QJsonObject problem = read.Object(root, p, p);
    auto path = [&](const char* key) { return p + QLatin1Char('.') + QLatin1String(key); };
    d.Func = read.Formula(problem, QStringLiteral("function"), path("function"));
    d.X0 = read.Number(problem, QStringLiteral("x0"), path("x0"));
    d.Y0 = read.Number(problem, QStringLiteral("y0"), path("y0"));
    d.Xn = read.Number(problem, QStringLiteral("xn"), path("xn"));
    d.Precision = read.Number(problem, QStringLiteral("precision"), path("precision"));
    d.Yn = read.Number(problem, QStringLiteral("yn"), path("yn"));
    d.Exact_Solution =
        read.Formula(problem, QStringLiteral("exact_solution"), path("exact_solution"));
}

void Read_Methods(const Reader& read, const QJsonObject& root, Problem_Document& d) {
    const QString m = QStringLiteral("methods");
    const QJsonObject methods = read.Object(root, m, m);
    for (Dialog_Method method : Dialog_Methods) {
        const QString key = QLatin1String(Method_Key(method));
        const QString at = m + QLatin1Char('.') + key;
        const QJsonObject choices = read.Object(methods, key, at);
        Method_Choices& c = d.Choices(method);
        c.Order = read.Text(choices, QStringLiteral("order"), at + QStringLiteral(".order"));
        c.Constant_Step = read.Flag(choices, QStringLiteral("constant_step"),
                                    at + QStringLiteral(".constant_step"));
        c.Step = read.Number(choices, QStringLiteral("step"), at + QStringLiteral(".step"));
        const QString given = QStringLiteral("given_step");
        c.Given_Step = choices.contains(given) &&
                       read.Flag(choices, given, at + QStringLiteral(".given_step"));
    }
}

// The version as a whole number (kept as double: a newer program may have
// written any number).
double Read_Version(const QJsonObject& root) {
    const auto it = root.constFind(QStringLiteral("version"));
    if (it == root.constEnd())
        throw Damage{QCoreApplication::translate("Problem_File", "нет поля «version»")};
    const double v = it.value().toDouble();
    if (!it.value().isDouble() || v != std::floor(v))
        throw Damage{
            QCoreApplication::translate("Problem_File", "поле «version» должно быть целым числом")};
    if (v < 1)
        throw Damage{QCoreApplication::translate("Problem_File", "неизвестная версия %1").arg(v)};
    return v;
}

}  // namespace

const char* Method_Key(Dialog_Method method) { return Method_Of(method).File_Key; }

QByteArray To_Json(const Problem_Document& d, char separator) {
    QJsonObject problem;
    problem.insert(QStringLiteral("function"), Formula_To_File(d.Func, separator));
    problem.insert(QStringLiteral("x0"), Number_To_File(d.X0, separator));
    problem.insert(QStringLiteral("y0"), Number_To_File(d.Y0, separator));
    problem.insert(QStringLiteral("xn"), Number_To_File(d.Xn, separator));
    problem.insert(QStringLiteral("precision"), Number_To_File(d.Precision, separator));
    problem.insert(QStringLiteral("yn"), Number_To_File(d.Yn, separator));
    problem.insert(QStringLiteral("exact_solution"), Formula_To_File(d.Exact_Solution, separator));

    QJsonObject methods;
    for (Dialog_Method method : Dialog_Methods) {
        const Method_Choices& c = d.Choices(method);
        QJsonObject choices;
        choices.insert(QStringLiteral("order"), c.Order);
        choices.insert(QStringLiteral("constant_step"), c.Constant_Step);
        choices.insert(QStringLiteral("step"), Number_To_File(c.Step, separator));
        choices.insert(QStringLiteral("given_step"), c.Given_Step);
        methods.insert(QLatin1String(Method_Key(method)), choices);
    }

    QJsonObject root;
    root.insert(QStringLiteral("format"), QLatin1String(Format_Name));
    root.insert(QStringLiteral("version"), Version);
    root.insert(QStringLiteral("problem"), problem);
    root.insert(QStringLiteral("methods"), methods);
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

bool From_Json(const QByteArray& bytes, const QString& file_name, char separator,
               Problem_Document& document, QString& error) {
    QJsonParseError parse_error;
    const QJsonDocument json = QJsonDocument::fromJson(bytes, &parse_error);
    if (parse_error.error != QJsonParseError::NoError || !json.isObject()) {
        error = Not_Ours(file_name);
        return false;
    }
    const QJsonObject root = json.object();
    if (root.value(QStringLiteral("format")).toString() != QLatin1String(Format_Name)) {
        error = Not_Ours(file_name);
        return false;
    }
    try {
        if (Read_Version(root) > Version) {
            error = QCoreApplication::translate("Problem_File",
                                                "Файл «%1» создан более новой версией программы.")
                        .arg(Shown(file_name));
            return false;
        }
        const Reader read(separator);
        Problem_Document d;
        Read_Problem(read, root, d);
        Read_Methods(read, root, d);
        document = d;
        return true;
    } catch (const Damage& damage) {
        error = QCoreApplication::translate("Problem_File", "Файл «%1» повреждён: %2.")
                    .arg(Shown(file_name), damage.What);
        return false;
    }
}

bool Save(const Problem_Document& document, const QString& path, char separator, QString& error) {
    QSaveFile file(path);
    const QByteArray bytes = To_Json(document, separator);
    QString why;
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        why = file.errorString();
    } else if (Commit_Whole(file, why)) {
        return true;
    }
    error = QCoreApplication::translate("Problem_File", "Не удалось сохранить файл «%1»: %2.")
                .arg(Shown(path), why);
    return false;
}

bool Open(const QString& path, char separator, Problem_Document& document, QString& error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QCoreApplication::translate("Problem_File", "Не удалось открыть файл «%1»: %2.")
                    .arg(Shown(path), file.errorString());
        return false;
    }
    if (file.size() > Max_File_Bytes) {
        error = Not_Ours(path);
        return false;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        error = QCoreApplication::translate("Problem_File", "Не удалось прочитать файл «%1»: %2.")
                    .arg(Shown(path), file.errorString());
        return false;
    }
    return From_Json(bytes, path, separator, document, error);
}

}  // namespace problem_file
