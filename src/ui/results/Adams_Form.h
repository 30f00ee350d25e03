#pragma once

// The Adams result window: the explicit Adams run of order 2 or 3.

#include "ui/results/Result_Form.h"

class TAdams_Form : public TResult_Form {
    Q_OBJECT
public:
    // The window as it was drawn.
    static constexpr Result_Window_Design Design{QSize(372, 506), QRect(8, 8, 347, 425),
                                                 QPoint(280, 439), true};

    explicit TAdams_Form(QWidget* parent = nullptr)
        : TResult_Form(Table_Kind::Adams, Design, parent) {}
};

inline TAdams_Form* Adams_Form = nullptr;
