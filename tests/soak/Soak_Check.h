#pragma once

// Runs one random problem as the program would (the input check, then each
// method's run with its dialog's choices, then the comparison) and checks what
// the core promises for any input: every run ends within the row bound, an
// error is always one of the program's own with a known message, and a table
// that ended without error has the summary row its rules call for.

#include <string>
#include <vector>

#include "Soak_Random.h"

namespace soak {

struct Limits {
    long Rows = 2000;                 // the row bound the runs are held to
    long Reference_Reports = 200000;  // the reference value is stopped past this
    double Slow_Seconds = 5;          // a run slower than this is reported
};

struct Problem_Report {
    std::vector<std::string> Failures;  // broken promises
    std::vector<std::string> Slow;      // runs over the time cap (reported, not failed)
    // What happened, for the tally: "check: ...", "RK: ...", ...
    std::vector<std::string> Outcomes;
    // The texts of the tables' last rows (times left out): a problem made
    // again from its seed must give the same.
    std::string Digest;
};

Problem_Report Check_Problem(const Problem& problem, const Limits& limits);

}  // namespace soak
