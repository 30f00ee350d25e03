#pragma once

// The Runge-Kutta result window: the run of order 2 or 3, constant or automatic step.

#include "ui/results/Result_Form.h"

class TRK_Form : public TResult_Form {
    Q_OBJECT
public:
    explicit TRK_Form(QWidget* parent = nullptr) : TResult_Form(Table_Kind::RK, parent) {}
};

extern TRK_Form* RK_Form;
