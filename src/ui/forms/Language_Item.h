#pragma once

// The item of the Help menu that chooses the language of the windows: in the
// Russian windows «Language: English», in the English ones «Язык: русский».
// Each names the other language in that language itself, so that a user who
// reads only that one finds it. The choice is kept in the user's settings and
// takes effect at the next start (the windows take their texts when they are
// made): the item is checked while the next start is to bring its language,
// and choosing it says so in a message box in that language. Unchecking it
// keeps the language the windows speak now.

class QAction;
class QMenu;

QAction* Add_Language_Item(QMenu* menu);
