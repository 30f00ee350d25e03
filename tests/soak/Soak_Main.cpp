// The soak: many random problems, each made from its own seed and checked by
// Check_Problem. Prints every broken promise with the seed and the problem, so
// that `ode-soak --first <seed> --problems 1 --show` makes it again.
//
//   ode-soak [--problems N] [--first SEED] [--rows N] [--reference-reports N]
//            [--slow SECONDS] [--show] [--tally]
//
// Exit status 1 when any problem broke a promise. Runs over the time cap are
// listed apart and do not fail the soak: the row bound is what bounds a run.

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

#include "Soak_Check.h"
#include "Soak_Random.h"

namespace {

struct Options {
    long Problems = 300;
    std::uint64_t First = 1;
    soak::Limits Limits;
    bool Show = false;
    bool Tally = false;
};

[[noreturn]] void Usage() {
    std::fprintf(stderr,
                 "usage: ode-soak [--problems N] [--first SEED] [--rows N] "
                 "[--reference-reports N] [--slow SECONDS] [--show] [--tally]\n");
    std::exit(2);
}

Options Parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&]() -> const char* {
            if (i + 1 >= argc) Usage();
            return argv[++i];
        };
        if (arg == "--problems")
            o.Problems = std::atol(value());
        else if (arg == "--first")
            o.First = std::strtoull(value(), nullptr, 10);
        else if (arg == "--rows")
            o.Limits.Rows = std::atol(value());
        else if (arg == "--reference-reports")
            o.Limits.Reference_Reports = std::atol(value());
        else if (arg == "--slow")
            o.Limits.Slow_Seconds = std::atof(value());
        else if (arg == "--show")
            o.Show = true;
        else if (arg == "--tally")
            o.Tally = true;
        else
            Usage();
    }
    if (o.Problems < 0 || o.Limits.Rows < 10) Usage();
    return o;
}

// "RK: Syntax error" is counted under that text; a long message (one that
// quotes a field) is cut, at a character's start.
std::string Tally_Key(const std::string& outcome) {
    std::size_t cut = 100;
    if (outcome.size() <= cut) return outcome;
    while (cut > 0 && (static_cast<unsigned char>(outcome[cut]) & 0xC0) == 0x80) --cut;
    return outcome.substr(0, cut) + "...";
}

}  // namespace

int main(int argc, char** argv) {
    const Options o = Parse(argc, argv);
    const auto start = std::chrono::steady_clock::now();
    long failed = 0, slow = 0;
    std::map<std::string, long> tally;

    for (long k = 0; k < o.Problems; ++k) {
        const soak::Problem problem =
            soak::Draw_Problem(o.First + static_cast<std::uint64_t>(k), 1000);
        if (o.Show) std::printf("%s\n", soak::Describe(problem).c_str());
        soak::Problem_Report report = soak::Check_Problem(problem, o.Limits);
        // One problem in five once more: nothing of the first pass may change
        // the second.
        if (problem.Seed % 5 == 0) {
            const soak::Problem_Report again = soak::Check_Problem(problem, o.Limits);
            if (again.Digest != report.Digest || again.Outcomes != report.Outcomes)
                report.Failures.push_back("the problem made again gave other tables");
        }
        for (const std::string& outcome : report.Outcomes) {
            ++tally[Tally_Key(outcome)];
            if (o.Show) std::printf("  %s\n", outcome.c_str());
        }
        if (!report.Failures.empty()) {
            ++failed;
            std::printf("FAILED %s\n", soak::Describe(problem).c_str());
            for (const std::string& f : report.Failures) std::printf("  %s\n", f.c_str());
        }
        if (!report.Slow.empty()) {
            ++slow;
            std::printf("SLOW %s\n", soak::Describe(problem).c_str());
            for (const std::string& s : report.Slow) std::printf("  %s\n", s.c_str());
        }
        std::fflush(stdout);
    }

    if (o.Tally)
        for (const auto& [outcome, count] : tally)
            std::printf("%8ld  %s\n", count, outcome.c_str());
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%ld problems from seed %llu in %.1f s: %ld failed, %ld slow (over %.0f s)\n",
                o.Problems, static_cast<unsigned long long>(o.First), seconds, failed, slow,
                o.Limits.Slow_Seconds);
    return failed == 0 ? 0 : 1;
}
