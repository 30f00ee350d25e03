#pragma once

// The Runge-Kutta result window: the run of order 2 or 3, constant or automatic step.

#include "ui/toolkit/Form.h"

class Result_Window;

class TRK_Form : public TForm {
    Q_OBJECT
public:
    explicit TRK_Form(QWidget* parent = nullptr);

    Result_Window& Window() { return *window_; }

protected:
    void FormShow() override;

private:
    Result_Window* window_;
};

extern TRK_Form* RK_Form;
