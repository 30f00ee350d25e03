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
    // The method runs with eps^(1/2) for either order, and the box shows the
    // step it uses.
    Extended Root_For_Order(const QString& order_text) const override;
};

extern TParameters_Eiler_Form* Parameters_Eiler_Form;
