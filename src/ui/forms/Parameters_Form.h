#pragma once

// What the four method parameter dialogs share: the order of accuracy, the
// step mode and the step, stored into Problem_Settings before the method's
// result window opens. Each dialog sets its caption, size, border and the
// places of the controls, and says where it departs from the common rules.
//
// The order is 2 or 3, typed or chosen; any other text is refused. In the
// constant-step mode the step follows from eps (its root for the order),
// unless «задать шаг h» is checked: then the step box is open and its number
// is the run's step (eps still sets the digits the tables show).

#include <QString>

#include "platform/Extended.h"
#include "ui/files/Problem_File.h"
#include "ui/toolkit/Form.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The refusal of a typed step that is zero or below.
inline constexpr const char* Warning_Step_Not_Positive =
    QT_TRANSLATE_NOOP("TParameters_Form", "Ошибка. Шаг должен быть положительным числом.");
// The refusal of an order text other than "2" and "3".
inline constexpr const char* Warning_Bad_Order =
    QT_TRANSLATE_NOOP("TParameters_Form", "Ошибка. Порядок точности должен быть 2 или 3.");

// The order an order text stands for: 2 for "2", 3 for "3", 0 for any other text.
int Order_Of_Text(const QString& order_text);

class TParameters_Form : public TForm {
    Q_OBJECT
public:
    QLabel* Label2;
    QComboBox* Precision_Type;
    QRadioButton* Step_RadioButton;    // nullptr where the step mode is not offered
    QRadioButton* NoStep_RadioButton;  // likewise
    QCheckBox* Given_Step_CheckBox;    // likewise: the constant step typed, not from eps
    QLabel* Label1;
    QLineEdit* Step_Edit;
    QPushButton* Work_Button;

    Dialog_Method Method() const { return method_; }
    // The choices the dialog opens with: the last ones its button stored, or
    // those a problem file brought; order "2" and constant step until then.
    // Storing them by the button also keeps them in the program's settings.
    const Method_Choices& Last_Choices() const { return last_choices_; }
    void Set_Last_Choices(const Method_Choices& choices) { last_choices_ = choices; }

protected:
    // When the "h = " label is enabled.
    enum class Label_Rule {
        With_Constant_Step,  // in the constant-step mode
        With_Step_Box,       // together with the step box
        Never,
    };

    TParameters_Form(QWidget* parent, Dialog_Method method, bool step_choice,
                     Label_Rule label_rule);

    void FormShow() override;

    // The window that shows the run.
    virtual TForm* Result_Window() const = 0;
    // The step of the order (2 or 3), from Precision: the method's root of
    // eps for it (Eps_Root_Step). The box shows it, and the constant step
    // mode stores it unless the step is given.
    Extended Root_For_Order(int order) const;

private:
    void Precision_TypeChange();
    void Step_RadioButtonClick();
    void NoStep_RadioButtonClick();
    void Given_Step_CheckBoxClick();
    void Work_ButtonClick();

    // Order and Step from the controls; false when the order text or the
    // typed step is refused. A step text that is no number throws, with
    // Order already stored.
    bool Store_Choices();
    // Whether the step box holds the run's step: automatic mode, or the
    // constant step given.
    bool Step_Is_Typed() const;
    // Whether the constant step is the one typed into the box.
    bool Step_Is_Given() const;

    // The root for the order text in the box; an empty box for a text that
    // is no order.
    void Show_Root_For_Order(const QString& order_text);
    // The step box, the "h = " label and the check box as the mode and the
    // check box have them.
    void Enable_For_Mode();

    const Dialog_Method method_;
    const bool step_choice_;
    const Label_Rule label_rule_;
    Method_Choices last_choices_;
};
