/*
 * Turns a Problem_Document into the JSON text of a problem file and back, and moves that text to
 * and from the disk. Reading runs from Open, which bounds what it takes in, to From_Json, which
 * tells a foreign file from a newer or a damaged one and fills a fresh document through
 * Read_Problem and Read_Methods. The reading helpers report a fault by throwing Damage, and
 * From_Json turns it into a false result and a message. Writing runs from Save to To_Json, which
 * gathers members as finished JSON text in sorted maps and lays them out itself. Members outside
 * the key lists travel in the document's Unknown part in both directions.
 */
#include "ui/files/Problem_File.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <map>

#include "ui/files/File_Numbers.h"
#include "ui/files/Save_File.h"

namespace problem_file {

namespace {

// The members this version knows, by where they stand.
const std::initializer_list<const char*> Top_Keys = {"format", "version", "problem", "methods"};
// These must be the names Read_Problem reads and To_Json writes: a name left out here would also
// be kept as an unknown member and count against Max_Unknown_Bytes.
const std::initializer_list<const char*> Problem_Keys = {
    "function", "x0", "y0", "xn", "precision", "yn", "exact_solution"};
// given_step is listed although a file may lack it; the list says what is known, not what is
// required.
const std::initializer_list<const char*> Choice_Keys = {"order", "constant_step", "step",
                                                        "given_step"};

// The members of object not named in known.
QJsonObject Others(const QJsonObject& object, std::initializer_list<const char*> known) {
    // A copy is stripped, so the caller can go on reading the known members from object. Removing
    // a name that is not there does nothing.
    QJsonObject others = object;
    for (const char* key : known) others.remove(QLatin1String(key));
    return others;
}

QString Shown(const QString& path) { return QDir::toNativeSeparators(path); }

QString Not_Ours(const QString& file) {
    return QCoreApplication::translate("Problem_File",
                                       "Файл «%1» не является задачей этой программы.")
        .arg(Shown(file));
}

// What is wrong inside a file that is ours: thrown while reading, caught at the top.
struct Damage {
    // A phrase without a capital or a full stop, since From_Json sets it after a colon inside its
    // own sentence.
    QString What;
};

// Fetches one member at a time and throws Damage when it is missing or of the wrong type. The key
// is what is looked up in parent; the path is the full dotted name and serves only the messages.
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
        // Counted in UTF-16 units, on the text as it stands in the file, before any separator is
        // converted. A text of exactly Max_Text_Length passes.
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

    // Numbers are held in the file as JSON strings, so the digits the user typed are kept as they
    // are; a bare JSON number here is refused by Text as the wrong type.
    QString Number(const QJsonObject& parent, const QString& key, const QString& path) const {
        return Number_From_File(Text(parent, key, path), separator_);
    }
    QString Formula(const QJsonObject& parent, const QString& key, const QString& path) const {
        return Formula_From_File(Text(parent, key, path), separator_);
    }

private:
    // Looked up with constFind rather than value(), so that a missing member is reported as
    // missing, while one that is there as null goes on to the caller's type check.
    static QJsonValue Member(const QJsonObject& parent, const QString& key, const QString& path) {
        const auto it = parent.constFind(key);
        if (it == parent.constEnd())
            throw Damage{QCoreApplication::translate("Problem_File", "нет поля «%1»").arg(path)};
        return it.value();
    }
    // kind is the source text, marked by the caller with QT_TRANSLATE_NOOP and translated only
    // here, so both places must use the same context.
    static QString Wrong_Type(const QString& path, const char* kind) {
        return QCoreApplication::translate("Problem_File", "поле «%1» должно быть %2")
            .arg(path, QCoreApplication::translate("Problem_File", kind));
    }

    char separator_;
};

// The first bad member ends the reading by a throw, so the order of the calls decides which fault
// the user is told of.
void Read_Problem(const Reader& read, const QJsonObject& root, Problem_Document& d) {
    const QString p = QStringLiteral("problem");
    const QJsonObject problem = read.Object(root, p, p);
    d.Unknown.Problem = Others(problem, Problem_Keys);
    // Builds the name for messages: path("x0") gives "problem.x0".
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
    // Starts with every method as unknown and takes out each one the table knows; what is left
    // after the loop are the methods this version does not have.
    d.Unknown.Methods = methods;
    for (Dialog_Method method : Dialog_Methods) {
        const QString key = QLatin1String(Method_Key(method));
        // A file written before the method was added: its dialog's first choices.
        if (!methods.contains(key)) continue;
        d.Unknown.Methods.remove(key);
        const QString at = m + QLatin1Char('.') + key;
        const QJsonObject choices = read.Object(methods, key, at);
        // The enum's value is the index here, in Choices and in To_Json, so the kinds must stay
        // within 0 to Method_Count - 1.
        d.Unknown.Method[static_cast<std::size_t>(method)] = Others(choices, Choice_Keys);
        Method_Choices& c = d.Choices(method);
        c.Order = read.Text(choices, QStringLiteral("order"), at + QStringLiteral(".order"));
        c.Constant_Step = read.Flag(choices, QStringLiteral("constant_step"),
                                    at + QStringLiteral(".constant_step"));
        c.Step = read.Number(choices, QStringLiteral("step"), at + QStringLiteral(".step"));
        const QString given = QStringLiteral("given_step");
        // Asked for first because Flag throws on a missing member. One that is present but not a
        // boolean is still damage.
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

// The file's text is written here rather than by QJsonDocument: laid out as
// its indented form, but with each unknown member on one line as compact
// JSON, so that what it adds to the file is its line however deeply it
// nests (indented, a value nested a thousand deep would take megabytes for
// every few kilobytes read).

// Member names and their values as JSON text, in the order of the names.
using Members = std::map<QString, QByteArray>;

// Wraps the value in an array because a QJsonDocument holds only an object or an array at its top.
// The text x0 becomes ["x0"], and cutting one character from each end leaves "x0" with its quotes
// and escapes.
QByteArray Json_Text(const QJsonValue& value) {
    const QByteArray text = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return text.mid(1, text.size() - 2);  // without the array's brackets
}

// A member's line in an object at depth (0 for the file's own object).
QByteArray Member_Line(const QString& key, const QByteArray& value, int depth) {
    // Four spaces for each level, the members standing one level inside their object: at depth 1
    // the line begins with eight.
    return QByteArray(4 * (depth + 1), ' ') + Json_Text(key) + ": " + value;
}

// The opening brace gets no indent because it follows the member's name on the same line; the
// closing one stands at the object's own depth. Nested values must already be laid out for depth +
// 1.
QByteArray Object_Text(const Members& members, int depth) {
    QByteArray text = "{\n";
    for (auto it = members.begin(); it != members.end(); ++it) {
        if (it != members.begin()) text += ",\n";
        text += Member_Line(it->first, it->second, depth);
    }
    return text + '\n' + QByteArray(4 * depth, ' ') + '}';
}

Members Texts_Of(const QJsonObject& object) {
    Members members;
    for (auto it = object.begin(); it != object.end(); ++it)
        members[it.key()] = Json_Text(it.value());
    return members;
}

// What the members at depth add to an object that has others: each its line
// and a separator.
qint64 Line_Bytes(const QJsonObject& object, int depth) {
    // The 2 is the comma and the line break. At depth 0 a member a with the value 1 takes 4
    // spaces, 3 bytes of name, 2 of colon and space and 1 of value, so 10 + 2 = 12.
    qint64 bytes = 0;
    for (auto it = object.begin(); it != object.end(); ++it)
        bytes += Member_Line(it.key(), Json_Text(it.value()), depth).size() + 2;
    return bytes;
}

}  // namespace

// Reading and writing both take the name from here. If a row's File_Key changed, choices in
// existing files would be kept as an unknown method's and the dialog would get its defaults.
const char* Method_Key(Dialog_Method method) { return Method_Of(method).File_Key; }

// The depths must match those To_Json passes to Object_Text, or the count would differ from what a
// save really writes.
qint64 Unknown_Bytes(const Unknown_Members& unknown) {
    qint64 bytes = Line_Bytes(unknown.Top, 0) + Line_Bytes(unknown.Problem, 1) +
                   Line_Bytes(unknown.Methods, 1);
    for (const QJsonObject& method : unknown.Method) bytes += Line_Bytes(method, 2);
    return bytes;
}

// Builds from the inside out, since each finished object is the value of a member one level up.
// The maps sort the names, so equal documents give equal bytes.
QByteArray To_Json(const Problem_Document& d, char separator) {
    // The unknown members first: a known one of the same name takes its place.
    const Unknown_Members& unknown = d.Unknown;
    auto text = [](const QString& t) { return Json_Text(t); };
    Members problem = Texts_Of(unknown.Problem);
    problem[QStringLiteral("function")] = text(Formula_To_File(d.Func, separator));
    problem[QStringLiteral("x0")] = text(Number_To_File(d.X0, separator));
    problem[QStringLiteral("y0")] = text(Number_To_File(d.Y0, separator));
    problem[QStringLiteral("xn")] = text(Number_To_File(d.Xn, separator));
    problem[QStringLiteral("precision")] = text(Number_To_File(d.Precision, separator));
    problem[QStringLiteral("yn")] = text(Number_To_File(d.Yn, separator));
    problem[QStringLiteral("exact_solution")] = text(Formula_To_File(d.Exact_Solution, separator));

    Members methods = Texts_Of(unknown.Methods);
    for (Dialog_Method method : Dialog_Methods) {
        const Method_Choices& c = d.Choices(method);
        Members choices = Texts_Of(unknown.Method[static_cast<std::size_t>(method)]);
        choices[QStringLiteral("order")] = text(c.Order);
        // Set as bare JSON words; through text() they would be quoted, and Reader::Flag would
        // refuse them.
        choices[QStringLiteral("constant_step")] = c.Constant_Step ? "true" : "false";
        choices[QStringLiteral("step")] = text(Number_To_File(c.Step, separator));
        choices[QStringLiteral("given_step")] = c.Given_Step ? "true" : "false";
        // Every method of the table is written, so one that was absent from the file read appears
        // with its default choices after the next save.
        methods[QLatin1String(Method_Key(method))] = Object_Text(choices, 2);
    }

    Members root = Texts_Of(unknown.Top);
    root[QStringLiteral("format")] = text(QLatin1String(Format_Name));
    root[QStringLiteral("version")] = QByteArray::number(Version);
    root[QStringLiteral("problem")] = Object_Text(problem, 1);
    root[QStringLiteral("methods")] = Object_Text(methods, 1);
    return Object_Text(root, 0) + '\n';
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
    // A missing member, or one that is not a string, gives an empty text here, which differs from
    // Format_Name, so such a file is also called foreign rather than damaged.
    if (root.value(QStringLiteral("format")).toString() != QLatin1String(Format_Name)) {
        error = Not_Ours(file_name);
        return false;
    }
    try {
        // Tested before any other member is read: a newer version may have changed them, and its
        // file should be called newer, not damaged.
        if (Read_Version(root) > Version) {
            error = QCoreApplication::translate("Problem_File",
                                                "Файл «%1» создан более новой версией программы.")
                        .arg(Shown(file_name));
            return false;
        }
        const Reader read(separator);
        // Filled apart from the caller's document, which is assigned only after the last check; a
        // throw on the way leaves it untouched.
        Problem_Document d;
        d.Unknown.Top = Others(root, Top_Keys);
        Read_Problem(read, root, d);
        Read_Methods(read, root, d);
        // Measured as a save would lay the members out, not as they stood in the file, so that
        // writing them back keeps within the share Max_File_Bytes allows for them.
        if (Unknown_Bytes(d.Unknown) > Max_Unknown_Bytes)
            throw Damage{QCoreApplication::translate(
                             "Problem_File",
                             "поля, которых эта версия программы не знает, занимают больше %1 байт")
                             .arg(Max_Unknown_Bytes)};
        document = d;
        return true;
    } catch (const Damage& damage) {
        // Both texts go in by one call of arg, which replaces the places in a single pass; a %2 in
        // the file's name is therefore not taken for a place.
        error = QCoreApplication::translate("Problem_File", "Файл «%1» повреждён: %2.")
                    .arg(Shown(file_name), damage.What);
        return false;
    }
}

// error is written only on failure, with the cause that Save_Bytes gives set after the path.
bool Save(const Problem_Document& document, const QString& path, char separator, QString& error) {
    QString why;
    if (Save_Bytes(path, To_Json(document, separator), why)) return true;
    error = QCoreApplication::translate("Problem_File", "Не удалось сохранить файл «%1»: %2.")
                .arg(Shown(path), why);
    return false;
}

bool Open(const QString& path, char separator, Problem_Document& document, QString& error) {
    // Anything but a regular file is refused before it is opened: a pipe
    // would wait for a writer, a device such as /dev/zero never ends.
    const QFileInfo info(path);
    // A path that does not exist passes this test, so that open() below fails and its errorString
    // names the cause.
    if (info.exists() && !info.isFile()) {
        error = QCoreApplication::translate(
                    "Problem_File",
                    "Не удалось открыть файл «%1»: это не обычный файл, а папка, устройство или "
                    "канал.")
                    .arg(Shown(path));
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QCoreApplication::translate("Problem_File", "Не удалось открыть файл «%1»: %2.")
                    .arg(Shown(path), file.errorString());
        return false;
    }
    // Returns false so that both size checks, before and after the reading, can set the message
    // and leave in one statement.
    const auto too_large = [&] {
        error = QCoreApplication::translate(
                    "Problem_File",
                    "Файл «%1» слишком велик для задачи этой программы: в нём больше %2 байт.")
                    .arg(Shown(path))
                    .arg(Max_File_Bytes);
        return false;
    };
    if (file.size() > Max_File_Bytes) return too_large();
    // Read by blocks up to one byte past the bound: the file may have grown.
    QByteArray bytes;
    // The size was checked just above, so this reserves no more than Max_File_Bytes.
    bytes.reserve(file.size());
    QByteArray block(1 << 20, Qt::Uninitialized);
    // got starts at 1 only to let the first round run. The loop ends when a read gives 0 bytes or
    // when one byte more than the bound is held.
    for (qint64 got = 1; got > 0 && bytes.size() <= Max_File_Bytes;) {
        // Never asks for more than is needed to prove the file too large: with bytes one short of
        // the bound, the request is for 2.
        got = file.read(block.data(),
                        std::min<qint64>(block.size(), Max_File_Bytes + 1 - bytes.size()));
        // Must come before the append, which would otherwise be given a negative length.
        if (got < 0) {
            error =
                QCoreApplication::translate("Problem_File", "Не удалось прочитать файл «%1»: %2.")
                    .arg(Shown(path), file.errorString());
            return false;
        }
        bytes.append(block.constData(), got);
    }
    // A file of exactly Max_File_Bytes goes on to be parsed; the one extra byte the loop may take
    // is what tells a larger one.
    if (bytes.size() > Max_File_Bytes) return too_large();
    return From_Json(bytes, path, separator, document, error);
}

}  // namespace problem_file
