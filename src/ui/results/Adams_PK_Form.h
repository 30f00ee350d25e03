#pragma once

// The predictor-corrector result window: the run on the Adams formulas of order 2 or 3.

#include "ui/results/Result_Form.h"

class TAdams_PK_Form : public TResult_Form {
    Q_OBJECT
public:
    explicit TAdams_PK_Form(QWidget* parent = nullptr)
        : TResult_Form(Table_Kind::Adams_PK, parent) {}
};

extern TAdams_PK_Form* Adams_PK_Form;
