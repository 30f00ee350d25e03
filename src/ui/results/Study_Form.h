#pragma once

// The convergence-order study window: one method and order, the first step h0
// and the number of halvings k; «Посчитать» makes the method's constant-step
// runs at h0, h0/2, ..., h0/2^k and shows them in a grid (one row per run,
// the study's cell texts and colours, Ctrl+C copies) and in a log-log chart of
// the error against h with the reference slopes 2 and 3. «Отчёт…» writes
// both into a PDF lab report. The main window's input check has settled the
// problem and Yn before the window opens.

#include <QString>

#include "runs/Convergence_Study.h"
#include "ui/toolkit/Form.h"

class Grid_View;
class QChart;
class QChartView;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class Result_Model;
class Result_Table;
struct Report_Author;

// Under the chart when Yn is the program's reference value, not a typed one.
// Shown in the windows' language.
inline constexpr const char* Note_Computed_Yn = QT_TRANSLATE_NOOP(
    "TStudy_Form",
    "Yn вычислено программой с заданной точностью: где погрешности сравнимы с погрешностью "
    "этого значения, p показывает её, а не порядок метода; оценке Рунге p* Yn не нужно.");

class TStudy_Form : public TForm {
    Q_OBJECT
public:
    explicit TStudy_Form(QWidget* parent = nullptr);

    QComboBox* Method_Box;
    QComboBox* Order_Box;
    QLineEdit* H0_Edit;
    QLineEdit* Halvings_Edit;
    QPushButton* Work_Button;  // «Посчитать»
    Grid_View* Study_Grid;
    QChartView* Chart_View;
    QLabel* Chart_Note;          // under the chart: errors that cannot be drawn
    QLabel* Study_Note;          // why the study stopped early
    QPushButton* Report_Button;  // «Отчёт…»
    QPushButton* Close_Button;

    // The names of the methods in the choice, in the order of Table_Kind.
    static QString Method_Name(Table_Kind method);

    // Whether Yn came from the main window's field (the report says so).
    void Set_Yn_Typed(bool typed) { yn_typed_ = typed; }

    const Study_Result& Result() const { return result_; }
    const Result_Table& Table() const;
    QChart* Chart() const;

    // «Посчитать»: reads the choices, runs the study with a progress window
    // and shows it; a refused choice gets its warning and changes nothing.
    void Work_ButtonClick();
    // The report of the last study into path, made by author; false with error set.
    bool Write_Report(const QString& path, const Report_Author& author, QString& error) const;

protected:
    void FormShow() override;

private:
    Table_Kind Chosen_Method() const;
    int Chosen_Order() const;
    void Show_Default_Step();
    void Show_Result();
    void Report_ButtonClick();

    Result_Model* model_;
    Study_Result result_;
    Study_Request request_;  // of the study shown
    QString h0_text_;        // as it was typed for it
    QString default_text_;   // the text the default first step is shown as
    double default_h0_ = 0;  // and its value, exactly the dialog's
    bool yn_typed_ = false;
};

// Created by the main window when the study is first asked for.
extern TStudy_Form* Study_Form;
