#include "ui/forms/Parameters_Adams_Form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "ui/results/Adams_Form.h"

TParameters_Adams_Form* Parameters_Adams_Form = nullptr;

TParameters_Adams_Form::TParameters_Adams_Form(QWidget* parent)
    : TParameters_Form(parent, Dialog_Method::Adams, true, Label_Rule::With_Step_Box) {
    setObjectName(QStringLiteral("Parameters_Adams_Form"));
    // Laid out to fit the client area that a usual frame leaves of the
    // window's 240 x 244.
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
    Work_Button->setGeometry(74, 164, 75, 25);
    Set_Border(Border_Style::Sizeable, false, false);
    Set_Window_Size(QSize(240, 244));
}

// Read at call time, so the result window may be created after this dialog.
TForm* TParameters_Adams_Form::Result_Window() const { return Adams_Form; }
