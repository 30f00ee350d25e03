// Runs the benchmarks as Google Benchmark does, collects the median of each
// (the median of the repetitions with --benchmark_repetitions=N, else the one
// measurement) and then prints the ratios against the peers and the goals.
// The machines are shared and noisy: a ratio of two medians taken in the same
// run says more than either time alone.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Bench_Formulas.h"

namespace {

// The library hands finished runs to Median_Reporter, which files them in one Measured per
// benchmark name. After the run, main passes the reporter to the four Print_ functions, which
// fetch times and counters by name string. A result that is absent travels as an empty optional
// through Ratio, Fixed and Verdict and comes out as a dash, so a renamed benchmark shows up as a
// dash and not as an error. Times are stored in nanoseconds and turned into milliseconds where a
// table needs them.
struct Measured {
    std::vector<double> Samples_Ns;   // real time per iteration of each repetition
    std::optional<double> Median_Ns;  // the library's median aggregate, when reported
    std::map<std::string, double> Counters;
};

// Passes every report on to the display reporter that the command line chose
// (--benchmark_format) and keeps the times for the summary.
class Median_Reporter : public benchmark::BenchmarkReporter {
public:
    // The display reporter is created from the parsed flags, so this object must be constructed
    // after benchmark::Initialize.
    Median_Reporter() : display_(benchmark::CreateDefaultDisplayReporter()) {}

    // The library goes on to run the benchmarks only if this returns true, so the display
    // reporter's answer is handed back unchanged.
    bool ReportContext(const Context& context) override {
        return display_->ReportContext(context);
    }
    // Must be forwarded: the JSON reporter writes its closing brackets here.
    void Finalize() override { display_->Finalize(); }

    void ReportRuns(const std::vector<Run>& reports) override {
        for (const Run& run : reports) {
            // A failed run has no usable time, so it makes no entry in measured_; the display
            // reporter still gets it below and shows the error.
            if (run.error_occurred) continue;
            // The adjusted time is per iteration in the run's own unit, and the multiplier is how
            // many of those units make a second. A run of 250 ms gives 250 * 1e9 / 1e3 = 2.5e8 ns.
            const double ns = run.GetAdjustedRealTime() * 1e9 /
                              benchmark::GetTimeUnitMultiplier(run.time_unit);
            // function_name leaves out suffixes such as "/real_time", so the summaries can look up
            // the plain name. Captured cases keep theirs, as in "BM_Formula_Ours/F1".
            Measured& m = measured_[run.run_name.function_name];
            if (run.run_type == Run::RT_Iteration) {
                m.Samples_Ns.push_back(ns);
                // Until a median aggregate arrives, the counters of the latest repetition stand;
                // after it, no single repetition may overwrite them.
                if (!m.Median_Ns) Copy_Counters(run, m);
            } else if (run.aggregate_name == "median") {
                m.Median_Ns = ns;
                Copy_Counters(run, m);
            }
        }
        display_->ReportRuns(reports);
    }

    // Median real time in ns of a benchmark, when it ran.
    std::optional<double> Median(const std::string& name) const {
        const auto it = measured_.find(name);
        if (it == measured_.end()) return std::nullopt;
        const Measured& m = it->second;
        // The library's own median wins. The samples are used only without it, and they can be
        // empty when only other aggregates were reported under this name.
        if (m.Median_Ns) return m.Median_Ns;
        if (m.Samples_Ns.empty()) return std::nullopt;
        // Sorting a copy leaves the stored samples in the order of the repetitions and lets the
        // method stay const.
        std::vector<double> s = m.Samples_Ns;
        std::sort(s.begin(), s.end());
        const std::size_t n = s.size();
        // An odd count takes the middle sample, an even one the mean of the middle two: 10, 20,
        // 30, 40 gives (20 + 30) / 2 = 25. A single sample is its own median.
        return n % 2 ? s[n / 2] : (s[n / 2 - 1] + s[n / 2]) / 2;
    }

    bool Empty() const { return measured_.empty(); }

    // Empty both when the benchmark did not run and when it ran without setting this counter.
    std::optional<double> Counter(const std::string& name, const std::string& counter) const {
        const auto it = measured_.find(name);
        if (it == measured_.end()) return std::nullopt;
        const auto c = it->second.Counters.find(counter);
        if (c == it->second.Counters.end()) return std::nullopt;
        return c->second;
    }

private:
    // Overwrites equal keys and keeps keys that this run does not carry.
    static void Copy_Counters(const Run& run, Measured& m) {
        for (const auto& [key, counter] : run.counters) m.Counters[key] = counter.value;
    }

    std::unique_ptr<benchmark::BenchmarkReporter> display_;
    std::map<std::string, Measured> measured_;
};

using Value = std::optional<double>;

// The format must consume exactly one double; text beyond 63 characters is cut off by snprintf.
std::string Fixed(Value v, const char* format) {
    if (!v) return "-";
    char text[64];
    std::snprintf(text, sizeof text, format, *v);
    return text;
}

// A zero divisor counts as no ratio, so the table shows a dash instead of "inf".
Value Ratio(Value a, Value b) {
    if (!a || !b || *b == 0) return std::nullopt;
    return *a / *b;
}

// v only tells whether there is anything to judge. Callers test it again inside met because that
// argument is evaluated before the call, and an empty optional must not be dereferenced.
std::string Verdict(Value v, bool met) { return v ? (met ? "met" : "MISSED") : "-"; }

void Print_Formula_Summary(const Median_Reporter& r, std::FILE* out) {
    std::fprintf(out, "\n## Formula evaluation per call (median ns)\n\n");
    std::fprintf(out, "| formula | ours | text road | muparser parse | muparser compiled | native | "
                "text / ours | ours / compiled | ours / native |\n");
    std::fprintf(out, "|---|---:|---:|---:|---:|---:|---:|---:|---:|\n");
    // The goals are collected while the rows are printed, so that they can follow the finished
    // table.
    std::string goals;
    for (int i = 0; i < bench::Formula_Count; ++i) {
        const std::string f = bench::Formulas[i].Name;
        const Value ours = r.Median("BM_Formula_Ours/" + f);
        const Value text = r.Median("BM_Formula_Text/" + f);
        const Value parse = r.Median("BM_Formula_Muparser_Parse/" + f);
        const Value compiled = r.Median("BM_Formula_Muparser_Compiled/" + f);
        const Value native = r.Median("BM_Formula_Native/" + f);
        // Above 1 means ours is the slower one, whereas in the "text / ours" column above 1 means
        // ours is faster.
        const Value over_compiled = Ratio(ours, compiled);
        const Value over_native = Ratio(ours, native);
        std::fprintf(out, "| %s | %s | %s | %s | %s | %s | %s× | %s× | %s× |\n", f.c_str(),
                    Fixed(ours, "%.1f").c_str(), Fixed(text, "%.0f").c_str(),
                    Fixed(parse, "%.0f").c_str(), Fixed(compiled, "%.1f").c_str(),
                    Fixed(native, "%.1f").c_str(), Fixed(Ratio(text, ours), "%.1f").c_str(),
                    Fixed(over_compiled, "%.2f").c_str(), Fixed(over_native, "%.2f").c_str());
        // Index 0 must stay F1, whose name is written into these lines. It has a wider limit
        // against native and is the only formula judged against compiled muparser: 30 ns over a
        // native 4 ns is 7.5, which meets the limit of 10.
        if (i == 0) {
            goals += "- F1 within 10x of native: " +
                     Verdict(over_native, over_native && *over_native <= 10) + "\n";
            goals += "- F1 within 2x of muparser compiled: " +
                     Verdict(over_compiled, over_compiled && *over_compiled <= 2) + "\n";
        } else {
            goals += "- " + f + " within 1.5x of native: " +
                     Verdict(over_native, over_native && *over_native <= 1.5) + "\n";
        }
    }
    std::fprintf(out, "\nGoals:\n%s", goals.c_str());
}

void Print_Run_Summary(const Median_Reporter& r, std::FILE* out) {
    const double ms = 1e-6;
    // The whole long run is the numerator of the "ours / this" column, so its own row carries a
    // fixed 1.0×.
    const Value rk = r.Median("BM_Run_RK2_Long");
    const Value per_row = r.Counter("BM_Run_RK2_Long", "peak_bytes_per_row");
    const Value odeint_mu = r.Median("BM_Odeint_Heun_Muparser");
    const Value odeint_native = r.Median("BM_Odeint_Heun_Native");
    // Keeps an empty value empty; 250,000,000 ns becomes 250 ms.
    auto in_ms = [&](Value v) { return v ? Value(*v * ms) : std::nullopt; };

    std::fprintf(out, "\n## Whole runs on the default problem (median ms)\n\n");
    std::fprintf(out, "| run | ms | text road ms | text / ours | ours / this | notes |\n"
                      "|---|---:|---:|---:|---:|---|\n");
    // A row of ours with the same run by the text road beside it.
    const auto with_text = [&](const char* what, const std::string& name, const char* format,
                               const std::string& ratio, const std::string& notes) {
        const Value ours = r.Median(name);
        // The text road's counterpart is found by the suffix "_Text"; without it, its time and the
        // ratio are dashes.
        const Value text = r.Median(name + "_Text");
        std::fprintf(out, "| %s | %s | %s | %s | %s | %s |\n", what, Fixed(in_ms(ours), format).c_str(),
                     Fixed(in_ms(text), format).c_str(), Fixed(Ratio(text, ours), "%.1f").c_str(),
                     ratio.c_str(), notes.c_str());
    };
    with_text("Run_RK order 2, constant h = 1e-6, 2,000,001 rows", "BM_Run_RK2_Long", "%.0f", "1.0×",
              "peak heap " + Fixed(per_row, "%.3f") + " bytes per row (table storage " +
                  Fixed(r.Counter("BM_Run_RK2_Long", "storage_bytes_per_row"), "%.1f") + ")");
    // The ratio shows what the run costs beyond its steps: 300 ms for the run over 200 ms for the
    // steps would print 1.50×.
    with_text("of which the 2,000,000 RK2_Step calls alone, no table", "BM_RK2_Steps_Only", "%.0f",
              Fixed(Ratio(rk, r.Median("BM_RK2_Steps_Only")), "%.2f") + "×", "");
    // Two ratios share this row: the whole run over Odeint in the ratio column, and the step calls
    // alone over Odeint in the notes.
    std::fprintf(out, "| Odeint Heun, f compiled by muparser, 2,000,000 steps | %s | | | %s× | "
                "the RK2_Step calls: %s× |\n",
                Fixed(in_ms(odeint_mu), "%.0f").c_str(), Fixed(Ratio(rk, odeint_mu), "%.1f").c_str(),
                Fixed(Ratio(r.Median("BM_RK2_Steps_Only"), odeint_mu), "%.2f").c_str());
    std::fprintf(out, "| Odeint Heun, f native, 2,000,000 steps | %s | | | %s× | |\n",
                Fixed(in_ms(odeint_native), "%.1f").c_str(),
                Fixed(Ratio(rk, odeint_native), "%.0f").c_str());
    with_text("Run_Benchmark, eps = 1e-6", "BM_Run_Benchmark_Default", "%.1f", "",
              "the 14 runs of the comparison");
    with_text("Reference_Yn, eps = 1e-10", "BM_Reference_Yn", "%.2f", "", "");

    const Value steps = r.Median("BM_RK2_Steps_Only");
    // The Odeint goal is judged on the step calls alone, not on rk, which includes the table.
    const Value over_odeint = Ratio(steps, odeint_mu);
    const Value study = r.Median("BM_Study_Default");
    std::fprintf(out, "| convergence study, RK order 2, h0 = 0.001, 6 halvings | %s | | | | "
                "7 runs, 254,000 steps |\n",
                Fixed(in_ms(study), "%.0f").c_str());
    std::fprintf(out, "| direction field, 25 x 20 | %s | | | | |\n",
                Fixed(in_ms(r.Median("BM_Direction_Field")), "%.2f").c_str());
    std::fprintf(out, "| integral curve through (1, 0.5), eps = 1e-6 | %s | | | | both directions |\n",
                Fixed(in_ms(r.Median("BM_Integral_Curve")), "%.1f").c_str());

    std::fprintf(out, "\nGoals:\n");
    // study is still in nanoseconds, so it is scaled before the comparison with 200 ms.
    std::fprintf(out, "- the default convergence study under 0.2 s: %s\n",
                Verdict(study, study && *study * ms < 200).c_str());
    std::fprintf(out, "- the 2,000,000 RK2 steps within 1.5x of Odeint with f compiled by muparser: %s\n",
                Verdict(over_odeint, over_odeint && *over_odeint <= 1.5).c_str());
    std::fprintf(out, "- the 2,000,001-row run under 400 ms with its table: %s\n",
                Verdict(rk, rk && *rk * ms < 400).c_str());
    // The packed row is 41 bytes; the list of chunks and the allocator's
    // rounding add a few thousandths.
    std::fprintf(out, "- at most 41 bytes per row (to one decimal): %s\n",
                Verdict(per_row, per_row && *per_row < 41.05).c_str());
}

// Only when the benchmark program was built with the Qt layer.
void Print_File_Summary(const Median_Reporter& r, std::FILE* out) {
    const Value csv = r.Median("BM_Csv_Export_4M");
    // Without this benchmark the whole section is dropped, and the code below may dereference csv
    // without testing it. The counters are still optional and print a dash when absent.
    if (!csv) return;
    const double ms = 1e-6;
    std::fprintf(out, "\n## File export (median ms)\n\n");
    std::fprintf(out, "| export | ms | notes |\n|---|---:|---|\n");
    std::fprintf(out, "| CSV of a 4,000,000-row table, six columns | %s | %s MB, %s threads |\n",
                 Fixed(Value(*csv * ms), "%.0f").c_str(),
                 Fixed(r.Counter("BM_Csv_Export_4M", "file_MB"), "%.0f").c_str(),
                 Fixed(r.Counter("BM_Csv_Export_4M", "threads"), "%.0f").c_str());
    std::fprintf(out, "\nGoals:\n- the 4,000,000-row CSV under 3 s: %s\n",
                 Verdict(csv, *csv * ms < 3000).c_str());
}

// The plot lab: only when the benchmark program was built with the Qt layer.
void Print_Lab_Summary(const Median_Reporter& r, std::FILE* out) {
    const double ms = 1e-6;
    auto in_ms = [&](Value v) { return v ? Value(*v * ms) : std::nullopt; };
    // Unlike in the run summary, the values are converted on reading, so the limits below compare
    // milliseconds directly.
    const Value plot = in_ms(r.Median("BM_Plot_Open_4M_Error"));
    const Value plot_step = in_ms(r.Median("BM_Plot_Open_4M_Step"));
    const Value chart = in_ms(r.Median("BM_Runs_Chart_Open_1e9"));
    const Value field = in_ms(r.Median("BM_Field_Redraw_Default"));
    const Value field_long = in_ms(r.Median("BM_Field_Redraw_4M"));
    const Value plain = in_ms(r.Median("BM_Comparison_Plain"));
    const Value keeping = in_ms(r.Median("BM_Comparison_Keeping_Points"));
    // One of these four is enough to print the section; rows without a result then show dashes.
    if (!plot && !chart && !field && !plain) return;
    std::fprintf(out, "\n## Plot lab (median ms)\n\n| what | ms |\n|---|---:|\n");
    std::fprintf(out,
                 "| plot of a 4,000,000-row run, Y(x) known: error pane, opened and drawn | %s |\n",
                 Fixed(plot, "%.0f").c_str());
    std::fprintf(out, "| the same without Y(x): step pane | %s |\n",
                 Fixed(plot_step, "%.0f").c_str());
    std::fprintf(
        out, "| chart of the fourteen runs at eps = 1e-9, Y(x) known, opened and drawn | %s |\n",
        Fixed(chart, "%.0f").c_str());
    std::fprintf(out, "| a zoom step with the direction field, redrawn (2,001 rows) | %s |\n",
                 Fixed(field, "%.1f").c_str());
    std::fprintf(out, "| the same for the 4,000,000-row run | %s |\n",
                 Fixed(field_long, "%.1f").c_str());
    std::fprintf(out, "| comparison at eps = 1e-8, plain / keeping the points | %s / %s |\n",
                 Fixed(plain, "%.0f").c_str(), Fixed(keeping, "%.0f").c_str());
    // The runs_ms counter is already in milliseconds, so it bypasses in_ms.
    std::fprintf(out,
                 "| the runs' own times (the time cells) in those: plain / keeping | %s / %s |\n",
                 Fixed(r.Counter("BM_Comparison_Plain", "runs_ms"), "%.0f").c_str(),
                 Fixed(r.Counter("BM_Comparison_Keeping_Points", "runs_ms"), "%.0f").c_str());
    std::fprintf(out, "\nGoals:\n");
    std::fprintf(out, "- the 4,000,000-row plot, both panes, within 1 s: %s\n",
                 Verdict(plot, plot && *plot < 1000).c_str());
    std::fprintf(out, "- the fourteen-run chart at eps = 1e-9 within 1 s: %s\n",
                 Verdict(chart, chart && *chart < 1000).c_str());
    // Both redraws must be under the limit: 20 ms for the short run and 130 ms for the long one is
    // a miss.
    std::fprintf(
        out, "- the direction field redrawn within 100 ms: %s\n",
        Verdict(field_long, field && field_long && *field < 100 && *field_long < 100).c_str());
}

}  // namespace

int main(int argc, char** argv) {
    // With a machine-readable format on standard output the summary goes to
    // standard error, so that the output stays parseable.
    bool console = true;
    // Read before Initialize, which removes the flags it recognises from argv. The prefix is 19
    // characters long, so argv[i] + 19 is the value; if the flag is repeated, the last one
    // decides.
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--benchmark_format=", 19) == 0)
            console = std::strcmp(argv[i] + 19, "console") == 0;
    benchmark::Initialize(&argc, argv);
    // Whatever Initialize left in argv is unknown to the library; it is reported and nothing is
    // run.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Median_Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (reporter.Empty()) return 0;  // e.g. --benchmark_list_tests
    std::FILE* const out = console ? stdout : stderr;
    Print_Formula_Summary(reporter, out);
    Print_Run_Summary(reporter, out);
    Print_File_Summary(reporter, out);
    Print_Lab_Summary(reporter, out);
    std::fflush(out);
    return 0;
}
