#pragma once

// The parameter dialog of the improved Euler method: order only, always a
// constant step.

#include "ui/forms/Parameters_Form.h"

class TParameters_Eiler_Form : public TParameters_Form {
    Q_OBJECT
public:
    explicit TParameters_Eiler_Form(QWidget* parent = nullptr);

protected:
    TForm* Result_Window() const override;
};

extern TParameters_Eiler_Form* Parameters_Eiler_Form;
