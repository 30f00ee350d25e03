#pragma once

// The Adams result window: the explicit Adams run of order 2 or 3.

#include "ui/results/Result_Form.h"

class TAdams_Form : public TResult_Form {
    Q_OBJECT
public:
    explicit TAdams_Form(QWidget* parent = nullptr) : TResult_Form(Table_Kind::Adams, parent) {}
};

extern TAdams_Form* Adams_Form;
