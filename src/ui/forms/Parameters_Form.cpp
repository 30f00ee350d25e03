/*
 * Carries a method's order, step mode and step between the dialog's controls, last_choices_ and
 * the shared Problem_Settings. Showing the dialog fills the controls from last_choices_; the mode
 * handlers then write Const_Step at once, while Order and Step wait for the button, which checks
 * them, remembers the choices and opens the result window. Since the dialogs share
 * Problem_Settings, each showing sets Const_Step anew.
 */
#include "ui/forms/Parameters_Form.h"

#include <QCheckBox>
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

// The match is exact: "2.0" or " 2" gives 0, which the callers take as no order.
int Order_Of_Text(const QString& order_text) {
    if (order_text == QLatin1String("2")) return 2;
    if (order_text == QLatin1String("3")) return 3;
    return 0;
}

TParameters_Form::TParameters_Form(QWidget* parent, Dialog_Method method, bool step_choice,
                                   Label_Rule label_rule)
    : TForm(parent), method_(method), step_choice_(step_choice), label_rule_(label_rule) {
    setWindowTitle(Core_Text(Method_Of(method).Dialog_Caption));
    Label2 = new QLabel(tr("Порядок точности:"), this);
    Label2->setObjectName(QStringLiteral("Label2"));

    Precision_Type = new QComboBox(this);
    Precision_Type->setObjectName(QStringLiteral("Precision_Type"));
    Precision_Type->setEditable(true);
    Precision_Type->setInsertPolicy(QComboBox::NoInsert);
    Precision_Type->addItems({QStringLiteral("2"), QStringLiteral("3")});
    Precision_Type->setCurrentText(QStringLiteral("2"));

    // Made in the order of the focus chain: the order, the mode, the check
    // box, the step, the button.
    Step_RadioButton = nullptr;
    NoStep_RadioButton = nullptr;
    Given_Step_CheckBox = nullptr;
    // Without a step choice these three stay null, so the methods below test step_choice_ before
    // touching them.
    if (step_choice) {
        Step_RadioButton = new QRadioButton(tr("с автоматическим выбором шага"), this);
        Step_RadioButton->setObjectName(QStringLiteral("Step_RadioButton"));
        NoStep_RadioButton = new QRadioButton(tr("с постоянным шагом"), this);
        NoStep_RadioButton->setObjectName(QStringLiteral("NoStep_RadioButton"));
        NoStep_RadioButton->setChecked(true);
        Given_Step_CheckBox = new QCheckBox(tr("&задать шаг h"), this);
        Given_Step_CheckBox->setObjectName(QStringLiteral("Given_Step_CheckBox"));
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

    // Connected after the starting values are set, so that building a dialog runs no handler and
    // leaves Problem_Settings as it was.
    connect(Precision_Type, &QComboBox::currentTextChanged, this,
            &TParameters_Form::Precision_TypeChange);
    if (step_choice) {
        // At a switch both radio buttons emit toggled, and setChecked in FormShow causes it as
        // well; the test for checked lets only the newly chosen mode act.
        connect(Step_RadioButton, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked) Step_RadioButtonClick();
        });
        connect(NoStep_RadioButton, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked) NoStep_RadioButtonClick();
        });
        connect(Given_Step_CheckBox, &QCheckBox::toggled, this,
                &TParameters_Form::Given_Step_CheckBoxClick);
    }
    connect(Work_Button, &QPushButton::clicked, this, &TParameters_Form::Work_ButtonClick);
}

Extended TParameters_Form::Root_For_Order(int order) const {
    return Eps_Root_Step(Eps_Root_Of(method_, order), Problem_Settings.Precision);
}

void TParameters_Form::Show_Root_For_Order(const QString& order_text) {
    const int order = Order_Of_Text(order_text);
    Step_Edit->setText(order == 0 ? QString()
                                  : QString::fromStdString(FloatToStr(Root_For_Order(order))));
}

bool TParameters_Form::Step_Is_Given() const {
    return step_choice_ && Problem_Settings.Const_Step && Given_Step_CheckBox->isChecked();
}

// Automatic mode answers true whatever the check box says, as its mark stays while it is disabled;
// the constant step answers true only with the mark.
bool TParameters_Form::Step_Is_Typed() const {
    return step_choice_ && (!Problem_Settings.Const_Step || Given_Step_CheckBox->isChecked());
}

// Edits that the button never stored are dropped here, since the controls are filled again from
// last_choices_. The setters run the change handlers, which may write the root into Step_Edit; the
// step text is therefore set last.
void TParameters_Form::FormShow() {
    const Method_Choices last = last_choices_;
    const bool automatic = step_choice_ && !last.Constant_Step;
    Precision_Type->setCurrentText(last.Order);
    if (step_choice_) {
        (automatic ? Step_RadioButton : NoStep_RadioButton)->setChecked(true);
        Given_Step_CheckBox->setChecked(last.Given_Step);
    }
    // Needed even after setChecked: a button already checked emits nothing, and another dialog may
    // have left Const_Step in the other mode. Without a step choice this is the only line here
    // that sets it.
    Problem_Settings.Const_Step = !automatic;
    Enable_For_Mode();
    // The automatic step or the given one as last typed; otherwise the root.
    if (Step_Is_Typed())
        Step_Edit->setText(last.Step);
    else
        Show_Root_For_Order(last.Order);
}

void TParameters_Form::Precision_TypeChange() {
    // A given step stays as typed; the root follows the order.
    if (Step_Is_Given()) return;
    // Reached in automatic mode too, where a changed order replaces the typed step with the root.
    Guarded([this] { Show_Root_For_Order(Precision_Type->currentText()); });
}

void TParameters_Form::Enable_For_Mode() {
    const bool automatic = step_choice_ && !Problem_Settings.Const_Step;
    if (step_choice_) Given_Step_CheckBox->setEnabled(!automatic);
    const bool box = Step_Is_Typed();
    Step_Edit->setEnabled(box);
    // With the constant step and no check mark the step box is closed: With_Constant_Step still
    // enables the label, With_Step_Box greys it. In automatic mode the box is open and the two
    // rules swap.
    switch (label_rule_) {
        case Label_Rule::With_Constant_Step:
            Label1->setEnabled(!automatic);
            break;
        case Label_Rule::With_Step_Box:
            Label1->setEnabled(box);
            break;
        case Label_Rule::Never:
            Label1->setEnabled(false);
            break;
    }
}

void TParameters_Form::Step_RadioButtonClick() {
    Problem_Settings.Const_Step = false;
    Enable_For_Mode();
}

void TParameters_Form::NoStep_RadioButtonClick() {
    Problem_Settings.Const_Step = true;
    Enable_For_Mode();
}

void TParameters_Form::Given_Step_CheckBoxClick() {
    Enable_For_Mode();
    // Unchecked, the box shows again the step the run will take.
    if (!Step_Is_Typed()) Guarded([this] { Show_Root_For_Order(Precision_Type->currentText()); });
}

// Order and Step are written together once both pass, so a refusal changes neither: order "3" with
// step "0" warns and keeps the old pair. Only the two catch paths store Order alone.
bool TParameters_Form::Store_Choices() {
    const int order_number = Order_Of_Text(Precision_Type->currentText());
    if (order_number == 0) {
        Show_Warning(tr(Warning_Bad_Order));
        return false;
    }
    const auto order = static_cast<std::uint8_t>(order_number);
    // Without a step choice the mode is always the constant step from eps.
    if (!Step_Is_Typed()) {
        Problem_Settings.Order = order;
        // Worked out from eps again and not read back from the box, whose text is only a display
        // of it.
        Problem_Settings.Step = To_Double(Root_For_Order(order));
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
        step = To_Double(typed);
    } catch (const EOverflow&) {
        Problem_Settings.Order = order;  // as for a text that is no number
        throw;
    }
    if (step <= 0) {
        Show_Warning(tr(Warning_Step_Not_Positive));
        return false;
    }
    Problem_Settings.Order = order;
    Problem_Settings.Step = step;
    return true;
}

void TParameters_Form::Work_ButtonClick() {
    Guarded([this] {
        // A refusal or a throw skips all that follows, so neither last_choices_ nor the kept
        // settings take up choices that failed, and the dialog is not closed.
        if (!Store_Choices()) return;
        last_choices_ = {Precision_Type->currentText(), !step_choice_ || Problem_Settings.Const_Step,
                         Step_Edit->text(), step_choice_ && Given_Step_CheckBox->isChecked()};
        Program_Settings().Set_Choices(method_, last_choices_, Decimal_Separator());
        Result_Window()->ShowModal();
        close();
    });
}
