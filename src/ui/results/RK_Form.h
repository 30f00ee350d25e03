#pragma once

// The Runge-Kutta result window: the run of order 2 or 3, constant or automatic step.

#include "ui/results/Result_Form.h"

class TRK_Form : public TResult_Form {
    Q_OBJECT
public:
    // The window as it was drawn.
    static constexpr Result_Window_Design Design{QSize(532, 531), QRect(8, 8, 508, 449),
                                                 QPoint(427, 468), false};

    explicit TRK_Form(QWidget* parent = nullptr) : TResult_Form(Table_Kind::RK, Design, parent) {}
};

inline TRK_Form* RK_Form = nullptr;
