/*
 * At each showing, hands Run_Adams to the Result_Window the constructor built with this window's
 * sizes and places.
 */
#include "ui/results/Adams_Form.h"

#include "runs/Runs.h"
#include "ui/results/Result_Window.h"

TAdams_Form* Adams_Form = nullptr;

TAdams_Form::TAdams_Form(QWidget* parent)
    : TForm(parent),
      window_(new Result_Window(
          *this, {QSize(372, 506), QRect(8, 8, 347, 425), QPoint(280, 439), true})) {}

void TAdams_Form::FormShow() { window_->Show_Run(Run_Adams); }
