#include "runs/March.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Runs_Test_Support.h"

namespace {

class March_Test : public Runs_Test {};

// Hears every point; counts its rows from `made`, as a table counts the
// rows its start wrote.
struct Listener {
    long made = 0;
    std::vector<long double> xs;

    long Made() const { return made; }
    void Point(const Step_State& st) {
        ++made;
        xs.push_back(st.x.Value());
    }
};

Ode_Problem Span(double x0, double xn) {
    Ode_Problem p;
    p.Formula = "x";
    p.X0 = x0;
    p.Xn = xn;
    p.Eps = 1e-3;
    return p;
}

// x moves by h and the march ends at Xn; an automatic step doubles h each time.
auto Stepper(const Ode_Problem& p, bool doubling) {
    return [&p, doubling](Step_State& st, double& h) {
        st.x = Extended(st.x.Value() + h);
        if (doubling) h *= 2;
        return st.x.Value() < p.Xn;
    };
}

// Each step's point is heard once, the last one (where the step says stop)
// too; the step the routine changes is the run's.
TEST_F(March_Test, EveryPointIsHeardAndTheStepIsTheRuns) {
    const Ode_Problem p = Span(0, 1);
    for (const bool automatic : {false, true}) {
        SCOPED_TRACE(automatic);
        Listener seen;
        Step_State st;
        double h = 0.25;
        run_march::March(Stepper(p, automatic),
                         automatic ? Step_Mode::Automatic : Step_Mode::Constant, p, h, st, seen);
        const std::vector<long double> want =
            automatic ? std::vector<long double>{0.25L, 0.75L, 1.75L}
                      : std::vector<long double>{0.25L, 0.5L, 0.75L, 1.0L};
        EXPECT_EQ(seen.xs, want);
        EXPECT_EQ(h, automatic ? 2.0 : 0.25);
    }
}

// The guards count what the observer has made: a constant step that
// certainly overruns the bound is refused before the first step, only in
// the constant mode; the bound stops a march at the observer's count.
TEST_F(March_Test, TheGuardsCountTheObserversRows) {
    run_guard::Set_Row_Limit(10);
    const Ode_Problem p = Span(0, 1);
    {
        Listener seen;
        seen.made = 5;  // rows a start has written
        Step_State st;
        double h = 0.1;
        EXPECT_THROW(
            {
                try {
                    run_march::March(Stepper(p, false), Step_Mode::Constant, p, h, st, seen);
                } catch (const Error& e) {
                    EXPECT_EQ(std::string(e.what()), Message_Too_Many_Steps);
                    throw;
                }
            },
            Error);
        EXPECT_TRUE(seen.xs.empty());
    }
    {
        Listener seen;
        seen.made = 5;
        Step_State st;
        double h = 0.1;
        EXPECT_THROW(run_march::March(Stepper(p, false), Step_Mode::Automatic, p, h, st, seen),
                     Error);
        EXPECT_EQ(seen.xs.size(), 5u);  // rows 6 to 10; the 11th has no room
    }
}

// A step that asks to go on without moving x ends the march with the
// guard's message; the point it left is not heard.
TEST_F(March_Test, AStepThatDoesNotMoveXStopsTheMarch) {
    const Ode_Problem p = Span(0, 1);
    Listener seen;
    Step_State st;
    double h = 0.5;
    int calls = 0;
    const auto stuck = [&](Step_State& s, double& step) {
        if (++calls == 1) s.x = Extended(step);
        return true;
    };
    try {
        run_march::March(stuck, Step_Mode::Automatic, p, h, st, seen);
        ADD_FAILURE() << "the march did not stop";
    } catch (const Error& e) {
        EXPECT_EQ(std::string(e.what()), Message_Step_Too_Small);
    }
    EXPECT_EQ(seen.xs, std::vector<long double>{0.5L});
}

}  // namespace
