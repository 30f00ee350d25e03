#pragma once

// The predictor-corrector result window: the run on the Adams formulas of order 2 or 3.

#include "ui/results/Result_Form.h"

class TAdams_PK_Form : public TResult_Form {
    Q_OBJECT
public:
    // The window as it was drawn.
    static constexpr Result_Window_Design Design{QSize(371, 505), QRect(8, 8, 347, 424),
                                                 QPoint(280, 437), false};

    explicit TAdams_PK_Form(QWidget* parent = nullptr)
        : TResult_Form(Table_Kind::Adams_PK, Design, parent) {}
};

inline TAdams_PK_Form* Adams_PK_Form = nullptr;
