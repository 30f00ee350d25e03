#pragma once

// The parameter dialog of the Adams method.

#include "ui/forms/Parameters_Form.h"

class TParameters_Adams_Form : public TParameters_Form {
    Q_OBJECT
public:
    explicit TParameters_Adams_Form(QWidget* parent = nullptr);

protected:
    TForm* Result_Window() const override;
};

extern TParameters_Adams_Form* Parameters_Adams_Form;
