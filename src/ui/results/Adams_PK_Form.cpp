/*
 * At each showing, hands Run_Adams_PK to the Result_Window the constructor built with this
 * window's own sizes and places.
 */
#include "ui/results/Adams_PK_Form.h"

#include "runs/Runs.h"
#include "ui/results/Result_Window.h"

TAdams_PK_Form* Adams_PK_Form = nullptr;

TAdams_PK_Form::TAdams_PK_Form(QWidget* parent)
    : TForm(parent),
      window_(new Result_Window(
          *this, {QSize(371, 505), QRect(8, 8, 347, 424), QPoint(280, 437), false})) {}

void TAdams_PK_Form::FormShow() { window_->Show_Run(Run_Adams_PK); }
