#pragma once

// The improved Euler result window.

#include "ui/results/Result_Form.h"

class TEiler_Form : public TResult_Form {
    Q_OBJECT
public:
    explicit TEiler_Form(QWidget* parent = nullptr) : TResult_Form(Table_Kind::Eiler, parent) {}
};

extern TEiler_Form* Eiler_Form;
