#include "runs/Run_Guard.h"

#include "platform/Errors.h"
#include "runs/Runs.h"

namespace run_guard {

namespace {
long row_limit = Max_Run_Rows;
}

long Row_Limit() { return row_limit; }
void Set_Row_Limit(long limit) { row_limit = limit; }

void Check_Step(double step) {
    if (!(step > 0)) throw Error(Message_Step_Too_Small);
}

void Check_Room(long rows_so_far) {
    if (rows_so_far >= row_limit) throw Error(Message_Too_Many_Steps);
}

void Check_Moved(Extended x_before, Extended x_after) {
    if (x_after == x_before) throw Error(Message_Step_Too_Small);
}

}  // namespace run_guard
