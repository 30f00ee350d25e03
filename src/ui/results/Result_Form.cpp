/*
 * Ties a form to one method: each show looks up its kind's run and hands it to Result_Window.
 */
#include "ui/results/Result_Form.h"

#include "runs/Method_Table.h"
#include "ui/results/Result_Window.h"

TResult_Form::TResult_Form(Table_Kind kind, const Result_Window_Design& design, QWidget* parent)
    : TForm(parent), kind_(kind), window_(new Result_Window(*this, design)) {}

void TResult_Form::FormShow() { window_->Show_Run(Method_Of(kind_).Run); }
