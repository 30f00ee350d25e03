/*
 * Runs the parameter dialog shared by the methods: it turns an order and a step mode into the
 * order and step of Problem_Settings, then opens the method's result window. FormShow restores the
 * last choices, the radio handlers keep Const_Step in line with the buttons, and Work_ButtonClick
 * stores, remembers and runs. Problem_Settings is shared by the dialogs, so each showing must set
 * Const_Step again.
 */
#include "ui/forms/Parameters_Form.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cstdint>

#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "problem/Parameters.h"
#include "runs/Method_Table.h"
#include "ui/files/Program_Settings.h"
#include "ui/files/Settings_Store.h"
#include "ui/toolkit/Core_Text.h"
#include "ui/toolkit/Error_Display.h"
#include "ui/toolkit/Text_Fields.h"

TParameters_Form::TParameters_Form(QWidget* parent, Dialog_Method method, bool step_choice,
                                   Label_Rule label_rule)
    : TForm(parent), method_(method), step_choice_(step_choice), label_rule_(label_rule) {
    setWindowTitle(Core_Text(Method_Of(method).Dialog_Caption));
    Label2 = new QLabel(tr("Порядок точности:"), this);
    Label2->setObjectName(QStringLiteral("Label2"));

    Precision_Type = new QComboBox(this);
    Precision_Type->setObjectName(QStringLiteral("Precision_Type"));
    // The order can also be typed; NoInsert keeps typed text out of the list.
    Precision_Type->setEditable(true);
    Precision_Type->setInsertPolicy(QComboBox::NoInsert);
    Precision_Type->addItems({QStringLiteral("2"), QStringLiteral("3")});
    Precision_Type->setCurrentText(QStringLiteral("2"));

    // They stay null in a dialog without a step choice, so code that uses them must test
    // step_choice_ first.
    Step_RadioButton = nullptr;
    NoStep_RadioButton = nullptr;
    if (step_choice) {
        Step_RadioButton = new QRadioButton(tr("с автоматическим выбором шага"), this);
        Step_RadioButton->setObjectName(QStringLiteral("Step_RadioButton"));
        NoStep_RadioButton = new QRadioButton(tr("с постоянным шагом"), this);
        NoStep_RadioButton->setObjectName(QStringLiteral("NoStep_RadioButton"));
        // Checked before the signals are connected, so building a dialog does not touch
        // Problem_Settings.
        NoStep_RadioButton->setChecked(true);
    }

    Label1 = new QLabel(QStringLiteral("h = "), this);
    Label1->setObjectName(QStringLiteral("Label1"));

    Step_Edit = new QLineEdit(this);
    Step_Edit->setObjectName(QStringLiteral("Step_Edit"));
    Take_Whole_Text(Step_Edit);

    Work_Button = new QPushButton(tr("Посчитать"), this);
    Work_Button->setObjectName(QStringLiteral("Work_Button"));
    // Enter in the step box must not start the run.
    Work_Button->setAutoDefault(false);
    Work_Button->setDefault(false);

    connect(Precision_Type, &QComboBox::currentTextChanged, this,
            &TParameters_Form::Precision_TypeChange);
    if (step_choice) {
        // Switching toggles both buttons, one on and one off; the test lets only the one switched
        // on act. Unlike clicked, toggled also reports a change made by setChecked.
        connect(Step_RadioButton, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked) Step_RadioButtonClick();
        });
        connect(NoStep_RadioButton, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked) NoStep_RadioButtonClick();
        });
    }
    connect(Work_Button, &QPushButton::clicked, this, &TParameters_Form::Work_ButtonClick);
}

Extended TParameters_Form::Root_For_Order(const QString& order_text) const {
    // Text other than "2" counts as order 3: "3", "4" and an empty box alike.
    const int order = order_text == QStringLiteral("2") ? 2 : 3;
    return Eps_Root_Step(Eps_Root_Of(method_, order), Problem_Settings.Precision);
}

void TParameters_Form::Show_Root_For_Order(const QString& order_text) {
    Step_Edit->setText(QString::fromStdString(FloatToStr(Root_For_Order(order_text))));
}

void TParameters_Form::FormShow() {
    const Method_Choices& last = last_choices_;
    Precision_Type->setCurrentText(last.Order);
    // Called even though setCurrentText may have done it: an unchanged order sends no signal, yet
    // the precision may have changed since the last showing.
    Show_Root_For_Order(last.Order);
    if (step_choice_ && !last.Constant_Step) {
        // The automatic step as last chosen: the step box holds the typed step.
        Step_RadioButton->setChecked(true);
        // Repeats the work of Step_RadioButtonClick, which does not run when the button was
        // already checked.
        Step_Edit->setEnabled(true);
        Set_Label_For_Mode(true);
        // Must follow Show_Root_For_Order, which has just put the computed root into the same box.
        Step_Edit->setText(last.Step);
        Problem_Settings.Const_Step = false;
        return;
    }
    if (step_choice_) NoStep_RadioButton->setChecked(true);
    Step_Edit->setEnabled(false);
    if (label_rule_ != Label_Rule::With_Constant_Step) Label1->setEnabled(false);
    Problem_Settings.Const_Step = true;
}

void TParameters_Form::Precision_TypeChange() {
    // Runs in both modes, so a new order also replaces a step typed for the automatic mode.
    Guarded([this] { Show_Root_For_Order(Precision_Type->currentText()); });
}

// For automatic = true, With_Constant_Step greys the label, With_Automatic_Step enables it and
// Never greys it; for false the first two swap.
void TParameters_Form::Set_Label_For_Mode(bool automatic) {
    switch (label_rule_) {
        case Label_Rule::With_Constant_Step:
            Label1->setEnabled(!automatic);
            break;
        case Label_Rule::With_Automatic_Step:
            Label1->setEnabled(automatic);
            break;
        case Label_Rule::Never:
            Label1->setEnabled(false);
            break;
    }
}

void TParameters_Form::Step_RadioButtonClick() {
    Step_Edit->setEnabled(true);
    Problem_Settings.Const_Step = false;
    Set_Label_For_Mode(true);
}

void TParameters_Form::NoStep_RadioButtonClick() {
    Step_Edit->setEnabled(false);
    Problem_Settings.Const_Step = true;
    Set_Label_For_Mode(false);
}

// True means that order and step are stored. False stops the run without storing either, and a
// step text that cannot be converted leaves by an exception.
bool TParameters_Form::Store_Choices() {
    const QString order_text = Precision_Type->currentText();
    const std::uint8_t order = order_text == QStringLiteral("2") ? 2 : 3;
    // Without a step choice the mode is always the constant step.
    if (!step_choice_ || Problem_Settings.Const_Step) {
        Problem_Settings.Order = order;
        // Computed anew instead of read back from Step_Edit, so the rounding of the displayed text
        // does not enter the run.
        Problem_Settings.Step = To_Double(Root_For_Order(order_text));
        return true;
    }
    if (!Field_Text_Fits(Step_Edit, QStringLiteral("h"))) return false;
    Extended typed;
    try {
        typed = StrToFloat(Step_Edit->text().toStdString());
    } catch (const EConvertError&) {
        Problem_Settings.Order = order;  // taken even when the step text is no number
        throw;
    }
    // The step is judged as it will be stored: a text such as 1E-400 is above
    // zero but becomes 0 in the double, a step that could never move x.
    double step = 0;
    try {
        // A number that Extended can hold may still be too large for the double, and that ends in
        // EOverflow.
        step = To_Double(typed);
    } catch (const EOverflow&) {
        Problem_Settings.Order = order;  // as for a text that is no number
        throw;
    }
    if (step <= 0) {
        Show_Warning(tr(Warning_Step_Not_Positive));
        return false;
    }
    // Written only after the step has passed, so the warning above leaves the former order and
    // step in place.
    Problem_Settings.Order = order;
    Problem_Settings.Step = step;
    return true;
}

void TParameters_Form::Work_ButtonClick() {
    Guarded([this] {
        if (!Store_Choices()) return;
        // Reached only with accepted values, so a refused step is never remembered. In the
        // constant mode the third item is the root's text as displayed.
        last_choices_ = {Precision_Type->currentText(),
                         !step_choice_ || Problem_Settings.Const_Step, Step_Edit->text()};
        // Saved before the result window opens, so the choices are kept even if the run fails.
        Program_Settings().Set_Choices(method_, last_choices_, Decimal_Separator());
        Result_Window()->ShowModal();
        // ShowModal returns when the result window is closed, and only then does the dialog go; a
        // refusal or an exception before this leaves it open for correction.
        close();
    });
}
