#pragma once

// The improved Euler result window.

#include "ui/results/Result_Form.h"

class TEiler_Form : public TResult_Form {
    Q_OBJECT
public:
    // The window as it was drawn.
    static constexpr Result_Window_Design Design{QSize(373, 511), QRect(8, 8, 345, 425),
                                                 QPoint(278, 444), false};

    explicit TEiler_Form(QWidget* parent = nullptr)
        : TResult_Form(Table_Kind::Eiler, Design, parent) {}
};

inline TEiler_Form* Eiler_Form = nullptr;
