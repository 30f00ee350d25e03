#pragma once

// The improved Euler result window.

#include "ui/toolkit/Form.h"

class Result_Window;

class TEiler_Form : public TForm {
    Q_OBJECT
public:
    explicit TEiler_Form(QWidget* parent = nullptr);

    Result_Window& Window() { return *window_; }

protected:
    void FormShow() override;

private:
    Result_Window* window_;
};

extern TEiler_Form* Eiler_Form;
