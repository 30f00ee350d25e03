#pragma once

// A run's end without its table: what the order study reads of each of its
// runs. A run writes into an End_Point_Sheet as into a result table (the
// same calls, in the same order, so every value it evaluates, every guard
// and every progress report stays), and the sheet keeps only the count of
// rows and the y of the latest point.

#include "platform/Extended.h"
#include "runs/Table_Kind.h"

struct Run_End {
    Extended Y;   // y of the last point
    int Row = 1;  // its data row in the run's table (1: x0)
};

class End_Point_Sheet {
public:
    const char* Title = nullptr;

    void Set_Format(Table_Kind, int, bool) {}
    void Clear() {}
    int Row_Count() const { return rows_; }
    void Set_Row_Count(int rows) { rows_ = rows; }
    void Set_Col_Count(int) {}
    void Set_Text(int, int, const char*) {}
    void Set_Index(int) {}
    void Set_Number(int col, int row, Extended value) {
        if (col == 2 && row >= y_row_) {
            y_row_ = row;
            y_ = value;
        }
    }
    void Add_Summary(const char*, Extended) {}

    // After a run that reached its end: the last data row is the last one
    // counted (a summary row is never counted here).
    Run_End End() const { return {y_, rows_ - 1}; }

private:
    int rows_ = 0;
    int y_row_ = 0;
    Extended y_;
};
