/*
 * Sets up the shared parameter dialog for the improved Euler method, without a choice of step
 * mode, and supplies its result window.
 */
#include "ui/forms/Parameters_Eiler_Form.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "problem/Parameters.h"
#include "ui/results/Eiler_Form.h"

TParameters_Eiler_Form* Parameters_Eiler_Form = nullptr;

// With false the base creates no radio buttons and treats the step as constant; Label_Rule::Never
// keeps the "h = " label grey.
TParameters_Eiler_Form::TParameters_Eiler_Form(QWidget* parent)
    : TParameters_Form(parent, Dialog_Method::Eiler, false, Label_Rule::Never) {
    setObjectName(QStringLiteral("Parameters_Eiler_Form"));
    setWindowTitle(tr("Усовершенствованный метод Эйлера"));
    Label2->move(16, 20);
    Label2->adjustSize();
    Precision_Type->setGeometry(128, 16, 89, 21);
    Label1->move(16, 60);
    Label1->adjustSize();
    Step_Edit->setGeometry(48, 56, 169, 21);
    // The box only displays the step, which the base computes from the order and the precision.
    Step_Edit->setEnabled(false);
    Label1->setEnabled(false);
    Work_Button->setGeometry(80, 96, 75, 25);
    Set_Border(Border_Style::Fixed, false, false);
    // The width leaves 17 beyond the boxes, which both end at x = 217.
    Set_Client_Size(QSize(234, 131));
}

TForm* TParameters_Eiler_Form::Result_Window() const { return Eiler_Form; }

Extended TParameters_Eiler_Form::Root_For_Order(const QString& order_text) const {
    const Extended eps = Problem_Settings.Precision;
    if (order_text == QStringLiteral("2")) return Sqrt(eps);
    return Power(eps, Extended(0.5L));
}
