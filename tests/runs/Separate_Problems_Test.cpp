// A comparison and studies of one problem, interleaved with single runs of
// another, give each the tables it gives alone: on one thread, and on two
// threads at once. Every run takes its problem and its choices as
// arguments, and none of them writes anything another reads.

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "Runs_Test_Support.h"
#include "runs/Convergence_Study.h"

namespace {

using Cells = std::vector<std::vector<std::string>>;

const Ode_Problem Compared{"2 * x - 3 * y", 0, 1, 2, 1e-4, 1.11414069710481, 8};
const Ode_Problem Single{"x * y + 1", 0.5, 2, 1.5, 1e-3, No_Exact_Value, 6};

// The studies of the compared problem: a multistep method among them.
const Study_Request Studies[] = {
    {Table_Kind::Adams, 3, 0.05, 4},
    {Table_Kind::Adams_PK, 2, 0.05, 4},
    {Table_Kind::RK, 2, 0.1, 3},
};

struct Single_Run {
    Table_Kind method;
    Run_Choices choices;
};

// Every method in every order and mode, each with its dialog's step.
std::vector<Single_Run> Single_Runs() {
    std::vector<Single_Run> runs;
    for (const Method& m : Methods)
        for (const int order : {2, 3})
            for (const Step_Mode mode : {Step_Mode::Constant, Step_Mode::Automatic})
                if (m.Offers(mode))
                    runs.push_back({m.Kind,
                                    {static_cast<std::uint8_t>(order), mode,
                                     Default_Step(m.Kind, order, Single.Eps)}});
    return runs;
}

// Every cell's text; of the comparison's grids the precision and the count,
// not the time.
Cells Cells_Of(const Result_Table& t, int columns) {
    Cells cells;
    for (int row = 0; row < t.Row_Count(); ++row) {
        cells.emplace_back();
        for (int col = 0; col < columns; ++col) cells.back().push_back(t.Cell(col, row));
    }
    return cells;
}

Cells Comparison(Progress_Sink* progress = nullptr) {
    Result_Table t2, t3;
    Run_Benchmark(Compared, t2, t3, progress);
    Cells cells = Cells_Of(t2, 2);
    const Cells order_3 = Cells_Of(t3, 2);
    cells.insert(cells.end(), order_3.begin(), order_3.end());
    return cells;
}

Cells Study(const Study_Request& request, Progress_Sink* progress = nullptr) {
    const Study_Result result = Run_Convergence_Study(Compared, request, progress);
    Result_Table t;
    Fill_Study_Table(result, Compared.Digits, t);
    return Cells_Of(t, t.Col_Count());
}

Cells Run_Single(const Single_Run& run) {
    Result_Table t;
    Run_Choices choices = run.choices;
    Method_Of(run.method).Run(Single, choices, t, nullptr);
    return Cells_Of(t, t.Col_Count());
}

struct Outcome {
    Cells comparison;
    std::vector<Cells> studies;
    std::vector<Cells> singles;
};

Outcome Alone() {
    Outcome alone;
    alone.comparison = Comparison();
    for (const Study_Request& request : Studies) alone.studies.push_back(Study(request));
    for (const Single_Run& run : Single_Runs()) alone.singles.push_back(Run_Single(run));
    return alone;
}

// Makes the next single run at each stage: in the comparison after a run's
// start (a multistep run has its history then) and before its march, in a
// study between its runs.
class Single_At_Stages : public Progress_Sink {
public:
    explicit Single_At_Stages(std::vector<Cells>& made) : made_(made) {}
    void Stage(int, double) override {
        const std::vector<Single_Run> runs = Single_Runs();
        made_.push_back(Run_Single(runs[made_.size() % runs.size()]));
    }
    void Report(double) override {}

private:
    std::vector<Cells>& made_;
};

void Expect_Same(const Outcome& alone, const Outcome& got) {
    EXPECT_EQ(got.comparison, alone.comparison);
    ASSERT_EQ(got.studies.size(), alone.studies.size());
    for (std::size_t k = 0; k < alone.studies.size(); ++k)
        EXPECT_EQ(got.studies[k], alone.studies[k]) << "study " << k;
    ASSERT_FALSE(got.singles.empty());
    for (std::size_t k = 0; k < got.singles.size(); ++k)
        EXPECT_EQ(got.singles[k], alone.singles[k % alone.singles.size()]) << "single run " << k;
}

class Separate_Problems_Test : public Runs_Test {};

TEST_F(Separate_Problems_Test, InterleavedOnOneThreadEachGivesItsOwnTables) {
    const Outcome alone = Alone();
    // The store holds a third problem and choices of a dialog; nothing reads it.
    Pose("y", 0, 1, 0.1, 1e-2, 0.05, No_Exact_Value, 2, 3, false);

    Outcome got;
    const std::vector<Single_Run> runs = Single_Runs();
    got.singles.push_back(Run_Single(runs[0]));
    {
        Single_At_Stages inside(got.singles);
        got.comparison = Comparison(&inside);
    }
    for (const Study_Request& request : Studies) {
        Single_At_Stages between(got.singles);
        got.studies.push_back(Study(request, &between));
    }
    while (got.singles.size() < 2 * runs.size())
        got.singles.push_back(Run_Single(runs[got.singles.size() % runs.size()]));
    Expect_Same(alone, got);

    EXPECT_EQ(Problem_Settings.Func, "y");
    EXPECT_EQ(Problem_Settings.Step, 0.05);
    EXPECT_EQ(Problem_Settings.Order, 3);
    EXPECT_FALSE(Problem_Settings.Const_Step);
}

TEST_F(Separate_Problems_Test, OnTwoThreadsAtOnceEachGivesItsOwnTables) {
    const Outcome alone = Alone();
    const std::vector<Single_Run> runs = Single_Runs();

    // The single runs go on until the comparison and the studies are done
    // (and twice through the list at least), so that the two overlap
    // however the threads are scheduled.
    Outcome got;
    std::atomic<bool> compared{false};
    std::thread singles([&] {
        while (!compared.load() || got.singles.size() < 2 * runs.size())
            got.singles.push_back(Run_Single(runs[got.singles.size() % runs.size()]));
    });
    std::thread comparison([&] {
        got.comparison = Comparison();
        for (const Study_Request& request : Studies) got.studies.push_back(Study(request));
        compared.store(true);
    });
    comparison.join();
    singles.join();
    Expect_Same(alone, got);
}

}  // namespace
