#pragma once

// The dialog of the exact solution: one line edit "Y(x) =", "OK" and
// "Отмена". "OK" takes the text as Exact_Solution when it can be taken (an
// empty text: not known) and closes; a text that depends on y, or one that
// fails at x0, is refused with a warning and the dialog stays open with
// nothing stored.

#include <string>

#include "ui/toolkit/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;

class TExact_Solution_Form : public TForm {
    Q_OBJECT
public:
    // x0_text: the main window's x0 field, where a given Y(x) must evaluate.
    explicit TExact_Solution_Form(std::string x0_text, QWidget* parent = nullptr);

    QLabel* Label1;
    QLineEdit* Exact_Edit;
    QPushButton* OK_Button;
    QPushButton* Cancel_Button;

private:
    void OK_ButtonClick();

    std::string x0_text_;
};
