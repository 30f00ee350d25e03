#pragma once

// The result window of a method: its grid and buttons (Result_Window), its
// design, and its show step, which runs the method of its row of the table of
// methods into the grid. The four windows of the program are this class under
// their own names (RK_Form.h, Adams_Form.h, Adams_PK_Form.h, Eiler_Form.h).

#include "runs/Table_Kind.h"
#include "ui/toolkit/Form.h"

class Result_Window;

class TResult_Form : public TForm {
    Q_OBJECT
public:
    // kind: one of the methods (Table_Kind::RK .. Table_Kind::Eiler).
    explicit TResult_Form(Table_Kind kind, QWidget* parent = nullptr);

    Result_Window& Window() { return *window_; }
    Table_Kind Kind() const { return kind_; }

protected:
    void FormShow() override;

private:
    const Table_Kind kind_;
    Result_Window* window_;
};
