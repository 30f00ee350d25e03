/*
 * Holds one language and at most one translator for the whole process. Set_Language replaces both
 * together, and a text looked up through Qt afterwards comes from the translator installed at that
 * moment.
 */
#include "ui/toolkit/Language.h"

#include <QCoreApplication>
#include <QTranslator>

namespace {

Language Current = Language::Russian;
QTranslator* Installed = nullptr;

}  // namespace

QString Language_Code(Language language) {
    return language == Language::English ? QStringLiteral("en") : QStringLiteral("ru");
}

std::optional<Language> Language_Of_Code(const QString& code) {
    const QString lower = code.toLower();
    if (lower == QLatin1String("ru")) return Language::Russian;
    if (lower == QLatin1String("en")) return Language::English;
    return std::nullopt;
}

bool Set_Language(Language language) {
    if (Installed != nullptr) {
        QCoreApplication::removeTranslator(Installed);
        delete Installed;
        Installed = nullptr;
    }
    // Set before the English file is tried, so a failed load leaves a matching state: no
    // translator, Current Russian, and false returned.
    Current = Language::Russian;
    if (language == Language::Russian) return true;
    // Built into the library by qt_add_translations, under this prefix.
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QStringLiteral(":/i18n/ode-methods_en.qm"))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    Installed = translator;
    Current = language;
    return true;
}

Language Current_Language() { return Current; }
