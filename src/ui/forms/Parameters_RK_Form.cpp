/*
 * Places the base dialog's controls for Dialog_Method::RK and tells it which result window to
 * open; the handling of the choices is all in TParameters_Form.
 */
#include "ui/forms/Parameters_RK_Form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "ui/results/RK_Form.h"

TParameters_RK_Form* Parameters_RK_Form = nullptr;

// With_Constant_Step keeps the "h = " label enabled in the constant-step mode even while the step
// box is closed for want of the check mark, and greys it in automatic mode, where the box is open.
TParameters_RK_Form::TParameters_RK_Form(QWidget* parent)
    : TParameters_Form(parent, Dialog_Method::RK, true, Label_Rule::With_Constant_Step) {
    setObjectName(QStringLiteral("Parameters_RK_Form"));
    Label2->move(16, 20);
    Label2->adjustSize();
    Precision_Type->setGeometry(128, 16, 89, 21);
    Step_RadioButton->setGeometry(16, 56, 206, 17);
    NoStep_RadioButton->setGeometry(16, 84, 206, 17);
    // Under the constant step, whose choice it refines.
    Given_Step_CheckBox->setGeometry(32, 112, 190, 17);
    Label1->move(16, 156);
    Label1->adjustSize();
    Step_Edit->setGeometry(48, 152, 169, 21);
    Work_Button->setGeometry(82, 196, 75, 25);
    Set_Border(Border_Style::Fixed, false, false);
    Set_Client_Size(QSize(238, 239));
}

TForm* TParameters_RK_Form::Result_Window() const { return RK_Form; }
