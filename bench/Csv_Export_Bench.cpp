// The CSV export of the longest table a run may write: 4,000,000 data rows of
// six columns (i, x, y, k1, k2, k3 of an order-3 Runge-Kutta run) with 14
// significant digits, the header and the error row, written with a decimal
// comma (';' between cells) to a file in a temporary folder, with a progress
// sink that hears every block as the progress window would.

#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QTemporaryDir>
#include <cmath>

#include "platform/Numbers.h"
#include "runs/Result_Table.h"
#include "runs/Runs.h"
#include "ui/files/Csv_Export.h"

namespace {

constexpr int Rows = static_cast<int>(Max_Run_Rows);

// A table shaped as the run of y' = 2x - 3y from (0, 1) to 2 with h = 2 / Rows
// leaves it: the exact solution and its slopes.
const Result_Table& Long_Table() {
    static const Result_Table table = [] {
        Result_Table t;
        t.Set_Format(Table_Kind::RK, 14, true);
        t.Set_Col_Count(6);
        t.Set_Row_Count(Rows + 1);
        const char* headers[] = {"i", "x", "y", "k1", "k2", "k3"};
        for (int c = 0; c < 6; ++c) t.Set_Text(c, 0, headers[c]);
        const long double h = 2.0L / Rows;
        for (int r = 1; r <= Rows; ++r) {
            const long double x = (r - 1) * h;
            const long double y = 2 * x / 3 - 2.0L / 9 + 11.0L / 9 * expl(-3 * x);
            t.Set_Index(r);
            t.Set_Number(1, r, Extended(x));
            t.Set_Number(2, r, Extended(y));
            t.Set_Number(3, r, Extended(2 * x - 3 * y));
            t.Set_Number(4, r, Extended(2 * (x + h / 2) - 3 * y));
            t.Set_Number(5, r, Extended(2 * (x + h) - 3 * y));
        }
        t.Add_Summary("Yn - Y = ", Extended(-3.5e-13L));
        return t;
    }();
    return table;
}

class Counting_Sink : public Progress_Sink {
public:
    void Report(double fraction) override {
        ++reports;
        last = fraction;
    }
    long reports = 0;
    double last = 0;
};

void BM_Csv_Export_4M(benchmark::State& state) {
    Set_Decimal_Separator(',');
    const Result_Table& table = Long_Table();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("table.csv"));
    double bytes = 0;
    Counting_Sink sink;
    for (auto _ : state) {
        QString error;
        if (Export_Csv({Csv_Part{&table, {}, {}}}, path, ',', &sink, error) !=
            Export_Outcome::Saved) {
            state.SkipWithError(error.toStdString().c_str());
            break;
        }
        bytes = static_cast<double>(QFileInfo(path).size());
    }
    state.counters["rows"] = Rows;
    state.counters["file_MB"] = bytes / 1e6;
    state.counters["threads"] = Csv_Threads();
    state.counters["reports"] =
        static_cast<double>(sink.reports) / std::max(1.0, static_cast<double>(state.iterations()));
    Set_Decimal_Separator('.');
}
BENCHMARK(BM_Csv_Export_4M)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
