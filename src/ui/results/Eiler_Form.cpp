/*
 * Builds a form around a Result_Window with fixed geometry; each show passes Run_Eiler to that
 * window.
 */
#include "ui/results/Eiler_Form.h"

#include "runs/Runs.h"
#include "ui/results/Result_Window.h"

TEiler_Form* Eiler_Form = nullptr;

TEiler_Form::TEiler_Form(QWidget* parent)
    : TForm(parent),
      window_(new Result_Window(
          *this, {QSize(373, 511), QRect(8, 8, 345, 425), QPoint(278, 444), false})) {}

void TEiler_Form::FormShow() { window_->Show_Run(Run_Eiler); }
