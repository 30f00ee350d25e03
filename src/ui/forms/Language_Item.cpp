/*
 * Adds a checkable menu item that sets the window language for the next start. Its caption follows
 * from the language spoken now, its check mark from the choice stored in Program_Settings. A click
 * stores the new choice and shows a note if that differs from the current language.
 */
#include "ui/forms/Language_Item.h"

#include <QAction>
#include <QMenu>

#include "ui/files/Program_Settings.h"
#include "ui/files/Settings_Store.h"
#include "ui/toolkit/Error_Display.h"
#include "ui/toolkit/Language.h"

namespace {

// The other language than the windows speak: the one the item offers.
Language Offered() {
    return Current_Language() == Language::Russian ? Language::English : Language::Russian;
}

// The item's caption and the note after choosing, in the offered language
// itself; they are never translated.
QString Caption(Language language) {
    return language == Language::English ? QStringLiteral("&Language: English")
                                         : QStringLiteral("&Язык: русский");
}

void Tell_At_Next_Start(Language language) {
    if (language == Language::English) {
        Show_Information(QStringLiteral("Language"),
                         QStringLiteral("The windows will be in English from the next start "
                                        "of the program."));
    } else {
        Show_Information(QStringLiteral("Язык"),
                         QStringLiteral("Окна программы будут на русском языке со следующего "
                                        "её запуска."));
    }
}

}  // namespace

QAction* Add_Language_Item(QMenu* menu) {
    QAction* item = menu->addAction(Caption(Offered()));
    item->setObjectName(QStringLiteral("Language_Menu"));
    item->setCheckable(true);
    // Russian windows with English already stored start with the item checked.
    item->setChecked(Program_Settings().Chosen_Language() == Offered());
    // Qt has switched the check mark before this runs, so checked is the new state.
    QObject::connect(item, &QAction::triggered, item, [](bool checked) {
        const Language next = checked ? Offered() : Current_Language();
        // The store is asked for anew at each click, because a change of settings file replaces
        // it.
        Program_Settings().Set_Chosen_Language(next);
        if (next != Current_Language()) Tell_At_Next_Start(next);
    });
    return item;
}
