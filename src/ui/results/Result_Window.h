#pragma once

// What the four result windows share: the grid Work_Table over the window's
// Result_Table, the buttons at the bottom-right (close; left of it the plot of
// the run, the report and the table's CSV file), their anchoring, and the
// show step that runs the method into the table.

#include <QObject>
#include <QRect>
#include <QSize>

#include "platform/Progress.h"
#include "problem/Parameters.h"
#include "runs/Result_Table.h"
#include "runs/Stored_Runs.h"

class Grid_View;
class QPushButton;
class Result_Model;
class TForm;

// A window's design: its whole size, frame included, and where the grid and
// the close button sit in the client area. The grid keeps its distances to all
// four edges when the window is resized, the buttons their distances to the
// right and bottom edges.
struct Result_Window_Design {
    QSize Window;
    QRect Grid;
    QPoint Close_Button;
    bool Button_First = false;  // tab order: the button before the grid
};

// The client area the design was drawn for: the whole size less a classic
// sizeable frame (4 px each side) and caption (19 px).
QSize Design_Client_Size(QSize window);

class Result_Window : public QObject {
    Q_OBJECT
public:
    Result_Window(TForm& form, const Result_Window_Design& design);

    Grid_View* Work_Table = nullptr;
    QPushButton* Close_Form_Button = nullptr;
    QPushButton* Plot_Button = nullptr;    // "График", left of the close button
    QPushButton* Report_Button = nullptr;  // "Отчёт…", left of the plot button
    QPushButton* Save_Table_Button = nullptr;  // "Сохранить таблицу…", left of the report

    Result_Model& Model() { return *model_; }
    const Result_Table& Table() const;

    // The show step: runs the method into the table and sets the caption to the
    // table's title. An error of the run propagates, with the table as it stood.
    using Run = Problem_Run;
    void Show_Run(Run run);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Place(QSize client);
    void Open_Plot();
    void Add_File_Buttons();
    void Save_Table();
    void Report();

    TForm& form_;
    Result_Window_Design design_;
    QSize design_client_;
    int least_width_ = 0;             // of the client area: the row of buttons
    TProblem_Settings run_settings_;  // as the last run started
    Result_Model* model_;
};
