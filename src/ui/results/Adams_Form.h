#pragma once

// The Adams result window: the explicit Adams run of order 2 or 3.

#include "ui/toolkit/Form.h"

class Result_Window;

class TAdams_Form : public TForm {
    Q_OBJECT
public:
    explicit TAdams_Form(QWidget* parent = nullptr);

    Result_Window& Window() { return *window_; }

protected:
    void FormShow() override;

private:
    Result_Window* window_;
};

extern TAdams_Form* Adams_Form;
