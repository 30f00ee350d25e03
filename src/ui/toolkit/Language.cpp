#include "ui/toolkit/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

Language Current = Language::Russian;
QTranslator* Installed = nullptr;     // the program's English
QTranslator* Qt_Installed = nullptr;  // Qt's own texts in Russian

void Take_Out(QTranslator*& translator) {
    if (translator == nullptr) return;
    QCoreApplication::removeTranslator(translator);
    delete translator;
    translator = nullptr;
}

// Qt's own translation of its texts into the language of the code, from
// where Qt keeps its translations; none when it is not installed there.
QTranslator* Qt_Translation(const QString& code) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QStringLiteral("qtbase_") + code,
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator);
        return translator;
    }
    delete translator;
    return nullptr;
}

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
    Take_Out(Installed);
    Take_Out(Qt_Installed);
    Current = Language::Russian;
    if (language == Language::Russian) {
        Qt_Installed = Qt_Translation(Language_Code(language));
        return true;
    }
    // Built into the library by qt_add_translations, under this prefix.
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QStringLiteral(":/i18n/ode-methods_en.qm"))) {
        delete translator;
        // The windows stay Russian, and so do Qt's texts.
        Qt_Installed = Qt_Translation(Language_Code(Language::Russian));
        return false;
    }
    QCoreApplication::installTranslator(translator);
    Installed = translator;
    Current = language;
    return true;
}

Language Current_Language() { return Current; }

bool Qt_Texts_Translated() { return Current == Language::English || Qt_Installed != nullptr; }
