#pragma once

// The comparison window: all fourteen runs of the current problem, the order-2
// runs in Table_2 and the order-3 runs in Table_3, each with its error at the
// end point, its count of routine calls and its time.

#include <QPoint>
#include <QStringList>
#include <memory>
#include <vector>

#include "problem/Parameters.h"
#include "runs/Runs.h"
#include "ui/toolkit/Form.h"

class Grid_View;
class QGroupBox;
class QPushButton;
class Result_Model;
class Run_Points_Keeper;

class TBenchmark_Form : public TForm {
    Q_OBJECT
public:
    explicit TBenchmark_Form(QWidget* parent = nullptr);
    ~TBenchmark_Form() override;

    QGroupBox* GroupBox1;
    Grid_View* Table_2;
    Grid_View* Table_3;
    QPushButton* Close_Button;
    QPushButton* Diagram_Button;  // "Диаграмма": the work-precision diagram of the last showing
    QPushButton* Charts_Button;   // "Графики": y(x) of every run of the last showing
    QPushButton* Save_Table_Button;  // "Сохранить таблицу…": both grids in one CSV file
    QPushButton* Report_Button;  // "Отчёт…": the problem, both grids and the diagram as a PDF

    const Result_Table& Table_2_Data() const;
    const Result_Table& Table_3_Data() const;
    // What the runs of the last showing gave (the finished ones are Done).
    const Benchmark_Results& Results() const { return results_; }
    // The points the runs of the last showing made, as a chart keeps them.
    const Run_Points_Keeper& Points() const { return *points_; }

protected:
    void FormShow() override;

private:
    Grid_View* Make_Grid(Result_Model* model, int left);
    void Make_Labels(int left, const QString& heading);
    void Fit_Layout();
    void Add_File_Buttons();
    void Place_File_Buttons();
    void Save_Table();
    void Report();
    QStringList Row_Labels() const;

    // A label where the layout put it, in the left (0) or right (1) half; a
    // heading stays centred over its half.
    struct Placed {
        QWidget* Widget;
        QPoint Base;
        int Half;
        bool Centred;
    };
    std::vector<Placed> placed_;

    Result_Model* model_2_;
    Result_Model* model_3_;
    Benchmark_Results results_{};
    TProblem_Settings run_settings_;  // as the showing started
    std::unique_ptr<Run_Points_Keeper> points_;
};

extern TBenchmark_Form* Benchmark_Form;
