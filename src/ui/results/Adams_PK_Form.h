#pragma once

// The predictor-corrector result window: the run on the Adams formulas of order 2 or 3.

#include "ui/toolkit/Form.h"

class Result_Window;

class TAdams_PK_Form : public TForm {
    Q_OBJECT
public:
    explicit TAdams_PK_Form(QWidget* parent = nullptr);

    Result_Window& Window() { return *window_; }

protected:
    void FormShow() override;

private:
    Result_Window* window_;
};

extern TAdams_PK_Form* Adams_PK_Form;
