#pragma once

// The convergence-order study window: one method and order, the first step h0
// and the number of halvings k; «Посчитать» makes the method's constant-step
// runs at h0, h0/2, ..., h0/2^k and shows them in a grid (one row per run,
// the study's cell texts and colours, Ctrl+C copies) and in a log-log chart of
// the error against h with the reference slopes 2 and 3. The note under the
// grid says where Y(Xn) came from and when the method's start keeps it from
// its order. «Отчёт…» writes all of it into a PDF lab report. The main
// window's input check has settled the problem and Yn before the window opens.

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

// Under the grid: where the study's Y(Xn) came from (Choose_Study_Yn), the
// failure of Y(x) at Xn first when it had to be passed over.
inline constexpr const char* Note_Yn_From_Field = QT_TRANSLATE_NOOP(
    "TStudy_Form", "Y(Xn) взято из поля «Точное значение Y(Xn)» главного окна.");
inline constexpr const char* Note_Yn_From_Exact =
    QT_TRANSLATE_NOOP("TStudy_Form", "Y(Xn) взято из точного решения Y(x) при x = Xn.");
inline constexpr const char* Note_Yn_From_Reference = QT_TRANSLATE_NOOP(
    "TStudy_Form", "Y(Xn) взято из значения, которое программа вычислила с заданной точностью.");
inline constexpr const char* Note_Exact_Failed =
    QT_TRANSLATE_NOOP("TStudy_Form", "Точное решение Y(x) не вычисляется при x = Xn: %1");
// And for a method whose start does not scale with h (Fixed_Start_Step of its
// order in the table of methods): %1 the start's step, %2 the order as an
// exponent, %3 the order.
inline constexpr const char* Note_Fixed_Start = QT_TRANSLATE_NOOP(
    "TStudy_Form",
    "Разгон этого метода идёт шагами %1 при любом h, поэтому его погрешность не убывает как "
    "h%2 и наблюдаемый порядок не достигает %3.");

// The note under the grid for this study of this request, in the windows'
// language, a sentence a line; "" before any run.
QString Study_Table_Note(const Study_Request& request, const Study_Result& result);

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
    QLabel* Table_Note;          // under the grid: Study_Table_Note
    QChartView* Chart_View;
    QLabel* Chart_Note;          // under the chart: errors that cannot be drawn
    QLabel* Study_Note;          // why the study stopped early
    QPushButton* Report_Button;  // «Отчёт…»
    QPushButton* Close_Button;

    // The names of the methods in the choice, in the order of Table_Kind.
    static QString Method_Name(Table_Kind method);

    // Whether Yn came from the main window's field: the study then takes it
    // before Y(x) (Choose_Study_Yn), and the report says so.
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
    // A new method or order: the old study's table and chart go.
    void Forget_Result();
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
