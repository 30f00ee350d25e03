/*
 * Builds a form around a Result_Window with fixed geometry; each show passes Run_RK to that
 * window.
 */
#include "ui/results/RK_Form.h"

#include "runs/Runs.h"
#include "ui/results/Result_Window.h"

TRK_Form* RK_Form = nullptr;

TRK_Form::TRK_Form(QWidget* parent)
    : TForm(parent),
      window_(new Result_Window(
          *this, {QSize(532, 531), QRect(8, 8, 508, 449), QPoint(427, 468), false})) {}

void TRK_Form::FormShow() { window_->Show_Run(Run_RK); }
