// The reference value: the Simpson integral of f along the order-3 Runge-Kutta
// trajectory, refined by halving the step until Runge's estimate is below eps.

#include "methods/Reference.h"

#include <cstddef>
#include <vector>

#include "methods/Runge_Kutta.h"
#include "methods/Step_Rules.h"

namespace {

// Progress within one integral: the trajectory costs three evaluations of f per
// point and the sum one, so the trajectory fills the first three quarters.
constexpr double Trajectory_Share = 0.75;

double Share_Of(long double x, double X0, double Xn) {
    const long double span = static_cast<long double>(Xn) - X0;
    if (!(span > 0)) return 1;
    return static_cast<double>((x - X0) / span);
}

// Steps a pass with step h takes: the interval over h, and at least one (a step
// is always taken).
long double Pass_Steps(double X0, double Xn, double h) {
    const long double steps = (static_cast<long double>(Xn) - X0) / h;
    return steps > 1 ? steps : 1;
}

void Check_Pass_Size(double X0, double Xn, double h) {
    if (!(Pass_Steps(X0, Xn, h) <= Reference_Step_Limit)) throw EReference_Not_Reached();
}

// The most steps a trajectory with step h may take: twice its step count,
// with room for the short steps the end-of-interval rule adds. Rounding x + h
// to the extended format can make an advance as short as two thirds of h but
// never shorter, so a trajectory that goes on past this bound does not
// advance as its step says.
long double Step_Bound(double X0, double Xn, double h) { return 2 * Pass_Steps(X0, Xn, h) + 16; }

}  // namespace

Extended Simpson_Integral_From(const std::string& F, double X0, double Y0, double Xn, double h,
                               Progress_Sink* progress) {
    const Extended y0 = Y0;
    std::vector<Extended> A;
    const long double expected = Pass_Steps(X0, Xn, h);
    if (expected <= 2 * Reference_Step_Limit) A.reserve(static_cast<std::size_t>(expected) + 2);
    A.push_back(y0);

    // The trajectory; only the working step is shortened at the end. It must
    // advance on every step that asks to go on, and end within its bound.
    const long double bound = Step_Bound(X0, Xn, h);
    Extended x = X0;
    Extended y = y0;
    Extended k1, k2, k3;
    double hw = h;
    bool more;
    do {
        const Extended x_before = x;
        more = RK3_Step(F, k1, k2, k3, x, y, hw, Xn);
        if (more && (x == x_before || !(static_cast<long double>(A.size()) < bound)))
            throw EReference_Step_Too_Small();
        A.push_back(y);
        if (progress) progress->Report(Trajectory_Share * Share_Of(x.Value(), X0, Xn));
    } while (more);
    const std::size_t n = A.size() - 1;  // at least one step was taken

    // f at the points, on the abscissas j·h + X0 of the step passed in (also for
    // a last step the end rule shortened).
    for (std::size_t j = 0; j <= n; ++j) {
        A[j] = step_rules::F_At(F, Extended(j) * h + X0, A[j]);
        if (progress)
            progress->Report(Trajectory_Share + (1 - Trajectory_Share) * static_cast<double>(j) /
                                                    static_cast<double>(n));
    }

    const Extended E = A[0] + A[n];
    Extended Se = 0;
    for (std::size_t k = 2; k + 2 <= n; k += 2) Se = Se + A[k];
    Extended So = 0;
    for (std::size_t k = 1; k + 1 <= n; k += 2) So = So + A[k];
    return ((2 * Se + E) + 4 * So) * (Extended(h) / 3);
}

// Each pass halves the step; the fine integral of one pass is the coarse one of
// the next (same arguments, same value). The result is the coarser integral of
// the pair that agrees. The search gives up when no estimate can ever be below
// eps (eps not above zero, or the step halved down to zero), when a pass
// would grow past Reference_Step_Limit steps, and when a pass's trajectory
// cannot advance (EReference_Step_Too_Small). So every pass is bounded by
// its step count, and the passes by the doubling of that count up to the
// limit, or by the halvings of h down to zero. It does not give up merely
// because one estimate is larger than the one before: when the interval is no
// multiple of the step, the parity of the step count changes from pass to pass
// and the estimates jump up and down on their way below eps.
Extended Reference_Yn_From(const std::string& F, double X0, double Y0, double Xn, double eps,
                           Progress_Sink* progress) {
    if (!(eps > 0)) throw EReference_Not_Reached();
    double h = 0.001;
    int pass = 1;
    Check_Pass_Size(X0, Xn, h);
    if (progress) progress->Stage(pass, h);
    Extended I1 = Simpson_Integral_From(F, X0, Y0, Xn, h, progress);

    for (;;) {
        h = step_rules::Halved(h);
        if (!(h > 0)) throw EReference_Not_Reached();
        Check_Pass_Size(X0, Xn, h);
        ++pass;
        if (progress) progress->Stage(pass, h);
        const Extended I2 = Simpson_Integral_From(F, X0, Y0, Xn, h, progress);
        if (Abs(I1 - I2) / 15 < Extended(eps)) return I1;
        I1 = I2;
    }
}
