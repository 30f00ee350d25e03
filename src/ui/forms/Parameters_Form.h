#pragma once

// What the four method parameter dialogs share: the order of accuracy, the
// step mode and the step, stored into Problem_Settings before the method's
// result window opens. Each dialog sets its caption, size, border and the
// places of the controls, and says where it departs from the common rules.

#include <QString>

#include "platform/Extended.h"
#include "ui/files/Problem_File.h"
#include "ui/toolkit/Form.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The refusal of a step typed in automatic mode that is zero or below.
inline constexpr const char* Warning_Step_Not_Positive =
    QT_TRANSLATE_NOOP("TParameters_Form", "Ошибка. Шаг должен быть положительным числом.");

class TParameters_Form : public TForm {
    Q_OBJECT
public:
    QLabel* Label2;
    QComboBox* Precision_Type;
    QRadioButton* Step_RadioButton;    // nullptr where the step mode is not offered
    QRadioButton* NoStep_RadioButton;  // likewise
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
        With_Constant_Step,   // while the step box is disabled
        With_Automatic_Step,  // together with the step box
        Never,
    };

    TParameters_Form(QWidget* parent, Dialog_Method method, bool step_choice,
                     Label_Rule label_rule);

    void FormShow() override;

    // The window that shows the run.
    virtual TForm* Result_Window() const = 0;
    // The step the order text stands for, from Precision: the method's root
    // of eps for order 2 for the text "2", for order 3 for any other text
    // (Eps_Root_Step). The box shows it, and constant step mode stores it.
    Extended Root_For_Order(const QString& order_text) const;

private:
    void Precision_TypeChange();
    void Step_RadioButtonClick();
    void NoStep_RadioButtonClick();
    void Work_ButtonClick();

    // Order and Step from the controls; false when the typed step is refused.
    // A step text that is no number throws, with Order already stored.
    bool Store_Choices();

    void Show_Root_For_Order(const QString& order_text);
    void Set_Label_For_Mode(bool automatic);

    const Dialog_Method method_;
    const bool step_choice_;
    const Label_Rule label_rule_;
    Method_Choices last_choices_;
};
