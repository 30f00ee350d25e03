#include "ui/results/Result_Form.h"

#include <array>

#include "runs/Method_Table.h"
#include "ui/results/Adams_Form.h"
#include "ui/results/Adams_PK_Form.h"
#include "ui/results/Eiler_Form.h"
#include "ui/results/RK_Form.h"
#include "ui/results/Result_Window.h"

TRK_Form* RK_Form = nullptr;
TAdams_Form* Adams_Form = nullptr;
TAdams_PK_Form* Adams_PK_Form = nullptr;
TEiler_Form* Eiler_Form = nullptr;

namespace {

// Each method's window as it was drawn, in the order of the table of methods.
constexpr std::array<Result_Window_Design, Method_Count> Designs{{
    {QSize(532, 531), QRect(8, 8, 508, 449), QPoint(427, 468), false},  // Runge-Kutta
    {QSize(372, 506), QRect(8, 8, 347, 425), QPoint(280, 439), true},   // Adams
    {QSize(371, 505), QRect(8, 8, 347, 424), QPoint(280, 437), false},  // predictor-corrector
    {QSize(373, 511), QRect(8, 8, 345, 425), QPoint(278, 444), false},  // improved Euler
}};

const Result_Window_Design& Design_Of(Table_Kind kind) {
    return Designs[static_cast<std::size_t>(kind)];
}

}  // namespace

TResult_Form::TResult_Form(Table_Kind kind, QWidget* parent)
    : TForm(parent), kind_(kind), window_(new Result_Window(*this, Design_Of(kind))) {}

void TResult_Form::FormShow() { window_->Show_Run(Method_Of(kind_).Run); }
