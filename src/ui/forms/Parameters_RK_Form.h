#pragma once

// The parameter dialog of the Runge-Kutta method.

#include "ui/forms/Parameters_Form.h"

class TParameters_RK_Form : public TParameters_Form {
    Q_OBJECT
public:
    explicit TParameters_RK_Form(QWidget* parent = nullptr);

protected:
    TForm* Result_Window() const override;
};

extern TParameters_RK_Form* Parameters_RK_Form;
