// The steps over a state of two components: the same formulas as the single
// equation's, instantiated on stepper::State<2>. Two uncoupled
// equations give each component exactly what the scalar routine gives it;
// a coupled pair (y' = z, z' = -y) takes each stage's other component.

#include <array>
#include <bit>
#include <cstdint>

#include "Method_Test_Support.h"
#include "methods/Adams_Steps.h"
#include "methods/Eiler_Steps.h"
#include "methods/Predictor_Corrector_Steps.h"
#include "methods/Runge_Kutta_Steps.h"

namespace {

using stepper::State;
using Pair = State<2>;
using Bits2 = std::array<std::uint64_t, 2>;

const std::string F1 = "2 * x - 3 * y";
const std::string F2 = "sin(x)*y + x^2";

// y' = F1(x, y), z' = F2(x, z): each component through the formula, as the
// scalar routines evaluate it.
Pair Uncoupled(std::uint64_t x, const Bits2& y) {
    return Pair{{Func_Value_Of_Bits(F1, x, y[0]), Func_Value_Of_Bits(F2, x, y[1])}};
}

// y' = z, z' = -y, in C++.
Pair Rotation(std::uint64_t, const Bits2& y) {
    return Pair{
        {std::bit_cast<double>(y[1]), -static_cast<long double>(std::bit_cast<double>(y[0]))}};
}

// The scalar routine of a method and its instantiation on the pair, behind
// one shape: k's, x, y, h.
struct Stepper {
    const char* name;
    bool automatic;
    bool (*scalar)(const std::string& F, Extended (&k)[3], Extended& x, Extended& y, double& h);
    bool (*pair)(stepper::State_Traits<Pair>::Handed& handed, Pair (&k)[3], Extended& x, Pair& y,
                 double& h);
};

constexpr double Xn = 10;
constexpr double Eps = 1e-9;

const auto Uncoupled_F = [](std::uint64_t x, const Bits2& y) { return Uncoupled(x, y); };

const Stepper Steppers[] = {
    {"RK2", false,
     [](const std::string& F, Extended (&k)[3], Extended& x, Extended& y, double& h) {
         return RK2_Step(F, k[0], k[1], x, y, h, Xn);
     },
     [](auto& handed, Pair (&k)[3], Extended& x, Pair& y, double& h) {
         return stepper::RK2_Step_Of<Pair>(Uncoupled_F, handed, k[0], k[1], x, y, h, Xn);
     }},
    {"RK2 automatic", true,
     [](const std::string& F, Extended (&k)[3], Extended& x, Extended& y, double& h) {
         return RK2_Auto_Step(F, k[0], k[1], x, y, h, Xn, Eps);
     },
     [](auto& handed, Pair (&k)[3], Extended& x, Pair& y, double& h) {
         return stepper::RK2_Auto_Step_Of<Pair>(Uncoupled_F, handed, k[0], k[1], x, y, h, Xn, Eps);
     }},
    {"RK3", false,
     [](const std::string& F, Extended (&k)[3], Extended& x, Extended& y, double& h) {
         return RK3_Step(F, k[0], k[1], k[2], x, y, h, Xn);
     },
     [](auto& handed, Pair (&k)[3], Extended& x, Pair& y, double& h) {
         return stepper::RK3_Step_Of<Pair>(Uncoupled_F, handed, k[0], k[1], k[2], x, y, h, Xn);
     }},
    {"RK3 automatic", true,
     [](const std::string& F, Extended (&k)[3], Extended& x, Extended& y, double& h) {
         return RK3_Auto_Step(F, k[0], k[1], k[2], x, y, h, Xn, Eps);
     },
     [](auto& handed, Pair (&k)[3], Extended& x, Pair& y, double& h) {
         return stepper::RK3_Auto_Step_Of<Pair>(Uncoupled_F, handed, k[0], k[1], k[2], x, y, h, Xn,
                                                Eps);
     }},
};

// Steps of the pair against each component's scalar steps, bit for bit: the
// k's, x and y after every step, over a few steps so that the point handed on
// is taken too. The automatic step's h follows the larger of the two
// differences, so it is the smaller of the two scalar steps' h; each scalar
// run is given the pair's h before each step.
TEST(State_Steps, UncoupledPairIsTheScalarStepPerComponent) {
    for (const Stepper& s : Steppers) {
        SCOPED_TRACE(s.name);
        stepper::State_Traits<Pair>::Handed handed;
        Pair k[3], y{{1.1L, -0.7L}};
        Extended x = 0.125L;
        Extended sx[2] = {x, x}, sy[2] = {y[0], y[1]}, sk[2][3];
        double h = s.automatic ? 0.01 : 0.1;
        for (int step = 0; step < 6; ++step) {
            SCOPED_TRACE(step);
            double sh[2] = {h, h};
            const bool go = s.pair(handed, k, x, y, h);
            EXPECT_EQ(s.scalar(F1, sk[0], sx[0], sy[0], sh[0]), go);
            EXPECT_EQ(s.scalar(F2, sk[1], sx[1], sy[1], sh[1]), go);
            for (int c = 0; c < 2; ++c) {
                EXPECT_SAME(sx[c], x);
                EXPECT_SAME(sy[c], y[c]);
                for (int j = 0; j < (s.name[2] == '2' ? 2 : 3); ++j) EXPECT_SAME(sk[c][j], k[j][c]);
            }
            EXPECT_EQ(std::min(sh[0], sh[1]), h);
        }
    }
}

// The improved Euler step likewise, for each number of corrector passes.
TEST(State_Steps, UncoupledPairIsTheScalarEulerStepPerComponent) {
    for (const std::uint8_t passes : {std::uint8_t{1}, std::uint8_t{2}, std::uint8_t{3}}) {
        SCOPED_TRACE(int(passes));
        stepper::State_Traits<Pair>::Handed handed;
        Pair y{{1.1L, -0.7L}};
        Extended x = 0.125L;
        Extended sx[2] = {x, x}, sy[2] = {y[0], y[1]};
        double h = 0.1, sh[2] = {h, h};
        for (int step = 0; step < 6; ++step) {
            SCOPED_TRACE(step);
            const bool go =
                stepper::Eiler_Step_Of<Pair>(Uncoupled_F, handed, x, y, h, Xn, Eps, passes);
            EXPECT_EQ(Eiler_Step(F1, sx[0], sy[0], sh[0], Xn, Eps, passes), go);
            EXPECT_EQ(Eiler_Step(F2, sx[1], sy[1], sh[1], Xn, Eps, passes), go);
            for (int c = 0; c < 2; ++c) {
                EXPECT_SAME(sx[c], x);
                EXPECT_SAME(sy[c], y[c]);
            }
        }
    }
}

// The multistep methods likewise, start included, each component's scalar
// run on a history of its own. The predictor-corrector's automatic step is
// taken with an eps that accepts its first try (otherwise the pair halves as
// often as its worse component needs).
struct Multistep {
    const char* name;
    double eps;
    void (*scalar_start)(TAdams_History& hist, const std::string& F, Extended& x, Extended& y,
                         double h);
    bool (*scalar_step)(TAdams_History& hist, const std::string& F, Extended& x, Extended& y,
                        double& h, double eps);
    void (*pair_start)(stepper::Multistep_History<Pair>& hist, Extended& x, Pair& y, double h);
    bool (*pair_step)(stepper::Multistep_History<Pair>& hist, Extended& x, Pair& y, double& h,
                      double eps);
};

const Multistep Multisteps[] = {
    {"Adams2", Eps,
     [](TAdams_History& s, const std::string& F, Extended& x, Extended& y, double h) {
         Extended fxy;
         stepper::Adams2_Start(s, F, x, y, h, fxy);
     },
     [](TAdams_History& s, const std::string& F, Extended& x, Extended& y, double& h, double e) {
         Extended fxy;
         return stepper::Adams2_Step(s, F, x, y, h, fxy, Xn, e);
     },
     [](stepper::Multistep_History<Pair>& s, Extended& x, Pair& y, double h) {
         Pair fxy;
         stepper::Adams2_Start_Of<Pair>(Uncoupled_F, s, x, y, h, fxy);
     },
     [](stepper::Multistep_History<Pair>& s, Extended& x, Pair& y, double& h, double e) {
         Pair fxy;
         return stepper::Adams2_Step_Of<Pair>(Uncoupled_F, s, x, y, h, fxy, Xn, e);
     }},
    {"Adams3 automatic", Eps,
     [](TAdams_History& s, const std::string& F, Extended& x, Extended& y, double h) {
         stepper::Adams3_Start(s, F, x, y, h);
     },
     [](TAdams_History& s, const std::string& F, Extended& x, Extended& y, double& h, double e) {
         Extended fxy;
         return stepper::Adams3_Auto_Step(s, F, x, y, h, fxy, Xn, e);
     },
     [](stepper::Multistep_History<Pair>& s, Extended& x, Pair& y, double h) {
         stepper::Adams3_Start_Of<Pair>(Uncoupled_F, s, x, y, h);
     },
     [](stepper::Multistep_History<Pair>& s, Extended& x, Pair& y, double& h, double e) {
         Pair fxy;
         return stepper::Adams3_Auto_Step_Of<Pair>(Uncoupled_F, s, x, y, h, fxy, Xn, e);
     }},
    {"PK3", Eps,
     [](TAdams_History& s, const std::string& F, Extended& x, Extended& y, double h) {
         Extended x1, y1;
         stepper::PK3_Start(s, F, x1, y1, x, y, h);
     },
     [](TAdams_History& s, const std::string& F, Extended& x, Extended& y, double& h, double e) {
         return stepper::PK3_Step(s, F, x, y, h, Xn, e);
     },
     [](stepper::Multistep_History<Pair>& s, Extended& x, Pair& y, double h) {
         Extended x1;
         Pair y1;
         stepper::PK3_Start_Of<Pair>(Uncoupled_F, s, x1, y1, x, y, h);
     },
     [](stepper::Multistep_History<Pair>& s, Extended& x, Pair& y, double& h, double e) {
         return stepper::PK3_Step_Of<Pair>(Uncoupled_F, s, x, y, h, Xn, e);
     }},
    {"PK2 automatic", 1,
     [](TAdams_History& s, const std::string& F, Extended& x, Extended& y, double h) {
         stepper::PK2_Start(s, F, x, y, h);
     },
     [](TAdams_History& s, const std::string& F, Extended& x, Extended& y, double& h, double e) {
         return stepper::PK2_Auto_Step(s, F, x, y, h, Xn, e);
     },
     [](stepper::Multistep_History<Pair>& s, Extended& x, Pair& y, double h) {
         stepper::PK2_Start_Of<Pair>(Uncoupled_F, s, x, y, h);
     },
     [](stepper::Multistep_History<Pair>& s, Extended& x, Pair& y, double& h, double e) {
         return stepper::PK2_Auto_Step_Of<Pair>(Uncoupled_F, s, x, y, h, Xn, e);
     }},
};

TEST(State_Steps, UncoupledPairIsTheScalarMultistepPerComponent) {
    for (const Multistep& m : Multisteps) {
        SCOPED_TRACE(m.name);
        stepper::Multistep_History<Pair> hist;
        TAdams_History shist[2];
        Pair y{{1.1L, -0.7L}};
        Extended x = 0.125L;
        Extended sx[2] = {x, x}, sy[2] = {y[0], y[1]};
        double h = 0.01;
        m.pair_start(hist, x, y, h);
        m.scalar_start(shist[0], F1, sx[0], sy[0], h);
        m.scalar_start(shist[1], F2, sx[1], sy[1], h);
        for (int step = 0; step < 6; ++step) {
            SCOPED_TRACE(step);
            double sh[2] = {h, h};
            const bool go = m.pair_step(hist, x, y, h, m.eps);
            EXPECT_EQ(m.scalar_step(shist[0], F1, sx[0], sy[0], sh[0], m.eps), go);
            EXPECT_EQ(m.scalar_step(shist[1], F2, sx[1], sy[1], sh[1], m.eps), go);
            for (int c = 0; c < 2; ++c) {
                EXPECT_SAME(sx[c], x);
                EXPECT_SAME(sy[c], y[c]);
                EXPECT_SAME(shist[c].yA, hist.yA[c]);
                EXPECT_SAME(shist[c].yB, hist.yB[c]);
            }
            EXPECT_EQ(std::min(sh[0], sh[1]), h);
        }
    }
}

// One step of y' = z, z' = -y from (1, 0) with h = 1/2: each stage reads the
// other component. The order-2 step is exact in binary; the order-3 step's
// z rounds once, in (s / 6).
TEST(State_Steps, CoupledPairTakesTheOtherComponent) {
    {
        SCOPED_TRACE("order 2");
        stepper::State_Traits<Pair>::Handed handed;
        Pair k1, k2, y{{1, 0}};
        Extended x = 0;
        double h = 0.5;
        EXPECT_TRUE(stepper::RK2_Step_Of<Pair>(Rotation, handed, k1, k2, x, y, h, Xn));
        EXPECT_SAME(Extended(0.5L), x);
        EXPECT_SAME(Extended(-1), k1[1]);
        EXPECT_SAME(Extended(-0.5L), k2[0]);
        EXPECT_SAME(Extended(0.875L), y[0]);  // 1 - h^2/2
        EXPECT_SAME(Extended(-0.5L), y[1]);   // -h
    }
    {
        SCOPED_TRACE("order 3");
        stepper::State_Traits<Pair>::Handed handed;
        Pair k1, k2, k3, y{{1, 0}};
        Extended x = 0;
        double h = 0.5;
        EXPECT_TRUE(stepper::RK3_Step_Of<Pair>(Rotation, handed, k1, k2, k3, x, y, h, Xn));
        EXPECT_SAME(Extended(-0.25L), k2[0]);
        EXPECT_SAME(Extended(-0.5L), k3[0]);
        EXPECT_SAME(Extended(-0.75L), k3[1]);
        EXPECT_SAME(Extended(0.875L), y[0]);
        EXPECT_SAME(Extended(-5.75L) * (Extended(0.5L) / 6), y[1]);  // -h + h^3/6
    }
}

// An overflow in one component fails the step with EOverflow and leaves the
// whole point where it was.
TEST(State_Steps, OverflowInOneComponentLeavesThePoint) {
    const auto f = [](std::uint64_t, const Bits2& y) {
        return Pair{{1, 1e300L * std::bit_cast<double>(y[1])}};
    };
    for (int order : {2, 3}) {
        SCOPED_TRACE(order);
        stepper::State_Traits<Pair>::Handed handed;
        Pair k1, k2, k3, y{{1, 1}};
        Extended x = 0;
        double h = 1e300;
        if (order == 2)
            EXPECT_THROW(stepper::RK2_Step_Of<Pair>(f, handed, k1, k2, x, y, h, Xn), EOverflow);
        else
            EXPECT_THROW(stepper::RK3_Step_Of<Pair>(f, handed, k1, k2, k3, x, y, h, Xn), EOverflow);
        EXPECT_SAME(Extended(0), x);
        EXPECT_SAME(Extended(1), y[0]);
        EXPECT_SAME(Extended(1), y[1]);
    }
}

}  // namespace
