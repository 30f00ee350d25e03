#pragma once

// «Справка → Методы»: each method's formulas as the program computes them and
// where they depart from the textbook's, the reference value, the steps of
// the comparison and of the order study, and the formula language. The page
// is a rich text of its own for each language (data/help/methods.ru.html and
// methods.en.html, compiled into the program), shown in the language of the
// windows. The window is not modal and can be resized; Escape or «Закрыть»
// closes it, and the menu item raises the same window again.

#include <QString>

#include "ui/toolkit/Form.h"
#include "ui/toolkit/Language.h"

class QPushButton;
class QTextBrowser;

class TMethods_Help_Window : public TForm {
    Q_OBJECT
public:
    explicit TMethods_Help_Window(QWidget* parent = nullptr);

    QTextBrowser* Page;
    QPushButton* Close_Button;
};

// The page of a language, as HTML; empty when its resource is missing.
QString Methods_Help_Html(Language language);

// Shows the window over parent, made on the first call; later calls show the
// same window again, or raise it when it is open.
TMethods_Help_Window* Show_Methods_Help(QWidget* parent);

// The window once made; nullptr before the first Show_Methods_Help.
TMethods_Help_Window* Methods_Help_Window();
