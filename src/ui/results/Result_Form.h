#pragma once

// The result window of a method: its grid and buttons (Result_Window) laid
// out by its design, and its show step, which runs the method of its row of
// the table of methods into the grid. Each method's window is this class
// under a name of its own that gives the kind and the design (RK_Form.h,
// Adams_Form.h, Adams_PK_Form.h, Eiler_Form.h).

#include "runs/Table_Kind.h"
#include "ui/results/Result_Window.h"
#include "ui/toolkit/Form.h"

class TResult_Form : public TForm {
    Q_OBJECT
public:
    // kind: one of the methods (Table_Kind::RK .. Table_Kind::Eiler).
    TResult_Form(Table_Kind kind, const Result_Window_Design& design, QWidget* parent = nullptr);

    Result_Window& Window() { return *window_; }
    Table_Kind Kind() const { return kind_; }

protected:
    void FormShow() override;

private:
    const Table_Kind kind_;
    Result_Window* window_;
};
