/*
 * Lays out the controls that TParameters_Form has made for Dialog_Method::Adams_PK and names the
 * result window its button opens; the choices are checked and stored in the base.
 */
#include "ui/forms/Parameters_Adams_PK_Form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "ui/results/Adams_PK_Form.h"

TParameters_Adams_PK_Form* Parameters_Adams_PK_Form = nullptr;

TParameters_Adams_PK_Form::TParameters_Adams_PK_Form(QWidget* parent)
    : TParameters_Form(parent, Dialog_Method::Adams_PK, true, Label_Rule::With_Step_Box) {
    setObjectName(QStringLiteral("Parameters_Adams_PK_Form"));
    Label2->move(16, 16);
    Label2->adjustSize();
    Precision_Type->setGeometry(128, 12, 81, 21);
    Step_RadioButton->setGeometry(16, 48, 200, 17);
    NoStep_RadioButton->setGeometry(16, 72, 200, 17);
    // Under the constant step, whose choice it refines.
    Given_Step_CheckBox->setGeometry(32, 96, 184, 17);
    Label1->move(16, 132);
    Label1->adjustSize();
    Step_Edit->setGeometry(48, 128, 161, 21);
    Work_Button->setGeometry(76, 164, 75, 25);
    Set_Border(Border_Style::Fixed, false, true);
    Set_Client_Size(QSize(226, 200));
}

// Read at each call: Create_Forms makes this dialog before its result window, so in the
// constructor the variable would still be null.
TForm* TParameters_Adams_PK_Form::Result_Window() const { return Adams_PK_Form; }
