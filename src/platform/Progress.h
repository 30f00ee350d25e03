#pragma once

// Long computations (a run, the comparison, the reference value) report how far
// they are through this interface. An observer may throw ECancelled from Report
// to stop the work; the computation then ends as it does on any other error.
// Reporting never changes a computed value.
class Progress_Sink {
public:
    virtual ~Progress_Sink() = default;

    // fraction: share of the work done, 0 to 1 (clamped by the observer).
    // Called about once per step; implementations must be cheap.
    virtual void Report(double fraction) = 0;

    // A new stage of the work begins, e.g. a pass of the reference value with its step.
    virtual void Stage(int pass, double step) { (void)pass; (void)step; }
};
