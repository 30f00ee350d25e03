// Adams and predictor-corrector routines: the starts, the formulas with their
// history shifts, the step rules of the automatic variants and the final
// correction.

#include "Method_Test_Support.h"

namespace {

const std::string F = "2 * x - 3 * y";

// The point after one RK2_Step of the full length h.
void Heun_Point(Extended& x, Extended& y, double h) {
    Extended k1, k2;
    RK2_Step(F, k1, k2, x, y, h, 1e9);
}

TEST(Multistep_Start, OrderTwoStoresTwoPoints) {
    // h = 1 passes Xn of any run: the start steps the full length all the same.
    const double h = 1;
    Extended bx = 0.5L, by = 2;
    Heun_Point(bx, by, h);
    {
        SCOPED_TRACE("Adams2_Start");
        Adams_History = {};
        Extended x = 0.5L, y = 2, fxy;
        Adams2_Start(F, x, y, h, fxy);
        EXPECT_SAME(Extended(0.5L), Adams_History.xA);
        EXPECT_SAME(Extended(2), Adams_History.yA);
        EXPECT_SAME(bx, Adams_History.xB);
        EXPECT_SAME(by, Adams_History.yB);
        EXPECT_SAME(bx, x);
        EXPECT_SAME(by, y);
        EXPECT_SAME(F_Of(F, bx, by), fxy);
    }
    {
        SCOPED_TRACE("PK2_Start");
        Adams_History = {};
        Extended x = 0.5L, y = 2;
        PK2_Start(F, x, y, h);
        EXPECT_SAME(Extended(0.5L), Adams_History.xA);
        EXPECT_SAME(bx, Adams_History.xB);
        EXPECT_SAME(by, Adams_History.yB);
        EXPECT_SAME(by, y);
    }
}

TEST(Multistep_Start, OrderThreeStoresThreePoints) {
    const double h = 0.75;
    Extended bx = 0.5L, by = 2;
    Heun_Point(bx, by, h);
    Extended cx = bx, cy = by;
    Heun_Point(cx, cy, h);
    for (bool pk : {false, true}) {
        SCOPED_TRACE(pk ? "PK3_Start" : "Adams3_Start");
        Adams_History = {};
        Extended x = 0.5L, y = 2, x1 = 0, y1 = 0;
        if (pk)
            PK3_Start(F, x1, y1, x, y, h);
        else
            Adams3_Start(F, x, y, h);
        EXPECT_SAME(Extended(0.5L), Adams_History.xA);
        EXPECT_SAME(Extended(2), Adams_History.yA);
        EXPECT_SAME(bx, Adams_History.xB);
        EXPECT_SAME(by, Adams_History.yB);
        EXPECT_SAME(cx, Adams_History.xC);
        EXPECT_SAME(cy, Adams_History.yC);
        EXPECT_SAME(cx, x);
        EXPECT_SAME(cy, y);
        if (pk) {
            EXPECT_SAME(bx, x1);
            EXPECT_SAME(by, y1);
        }
    }
}

// A history of distinct points, A the oldest.
const TAdams_History Some_History = {0.25L, 1.5L, 0.375L, 1.25L, 0.5L, 1.125L};

TEST(Adams, ConstantStepsToTheBitWithTheirShifts) {
    const double h0 = 0.125;
    const Extended h = h0;
    const TAdams_History s = Some_History;
    {
        SCOPED_TRACE("order 2");
        Adams_History = s;
        const Extended fA = F_Of(F, s.xA, s.yA), fB = F_Of(F, s.xB, s.yB);
        const Extended y_new = s.yB + (3 * fB - fA) * (h / 2);
        Extended x = s.xB, y = s.yB, fxy;
        double step = h0;
        EXPECT_TRUE(Adams2_Step(F, x, y, step, fxy, 10, 1e-6));
        EXPECT_SAME(s.xB + h, x);
        EXPECT_SAME(y_new, y);
        EXPECT_SAME(F_Of(F, x, y), fxy);
        EXPECT_SAME(s.xB, Adams_History.xA);
        EXPECT_SAME(s.yB, Adams_History.yA);
        EXPECT_SAME(x, Adams_History.xB);
        EXPECT_SAME(y, Adams_History.yB);
        EXPECT_SAME(s.yC, Adams_History.yC);  // order 2 leaves C alone
    }
    {
        SCOPED_TRACE("order 3");
        Adams_History = s;
        const Extended fA = F_Of(F, s.xA, s.yA), fB = F_Of(F, s.xB, s.yB),
                       fC = F_Of(F, s.xC, s.yC);
        const Extended y_new = s.yC + ((23 * fC - 16 * fB) + 5 * fA) * (h / 12);
        Extended x = s.xC, y = s.yC, fxy;
        double step = h0;
        EXPECT_TRUE(Adams3_Step(F, x, y, step, fxy, 10, 1e-6));
        EXPECT_SAME(s.xC + h, x);
        EXPECT_SAME(y_new, y);
        EXPECT_SAME(F_Of(F, x, y), fxy);
        EXPECT_SAME(s.yB, Adams_History.yA);
        EXPECT_SAME(s.yC, Adams_History.yB);
        EXPECT_SAME(y, Adams_History.yC);
    }
}

// f ≡ 2: the step adds 2h and the half step h, so |yh - y| = h = 0.75 in both
// orders (h/2, h/12 and h/24 are exact there).
struct Adams_Auto_Case {
    const char* what;
    bool order_3;
    double eps, h_after;
};

const Adams_Auto_Case Adams_Auto_Cases[] = {
    {"difference equal to eps keeps h", false, 0.75, 0.75},
    {"difference equal to eps keeps h", true, 0.75, 0.75},
    {"difference above eps keeps h", false, 0.5, 0.75},
    {"difference below eps doubles h", false, 0.7500001, 1.5},
    {"difference below eps doubles h", true, 0.7500001, 1.5},
};

TEST(Adams, AutomaticStepNeverShrinks) {
    for (const Adams_Auto_Case& c : Adams_Auto_Cases) {
        SCOPED_TRACE(std::string(c.what) + (c.order_3 ? ", order 3" : ", order 2"));
        Flat_History(0, 1);
        Extended x = 0, y = 1, fxy;
        double h = 0.75;
        const bool flag = c.order_3 ? Adams3_Auto_Step("2", x, y, h, fxy, 100, c.eps)
                                    : Adams2_Auto_Step("2", x, y, h, fxy, 100, c.eps);
        EXPECT_TRUE(flag);
        EXPECT_SAME(Extended(2.5L), y);
        EXPECT_SAME(Extended(0.75L), x);
        EXPECT_EQ(c.h_after, h);
        EXPECT_SAME(Extended(2), fxy);
    }
}

// With f ≡ c the Adams and predictor-corrector steps add c·h; the corrector
// agrees with the predictor, so nothing is halved nor corrected at the end.
TEST(Multistep, ConstantSlopeAddsCTimesH) {
    for (const Step_Routine& r : All_Step_Routines()) {
        if (!r.tolerant_end || std::string(r.name).rfind("Eiler", 0) == 0) continue;
        SCOPED_TRACE(r.name);
        Extended x = 0, y = 1;
        double h = 0.1;
        int steps = 0;
        while (r.step("-1.5", x, y, h, 1, 1e-9) && steps < 100) ++steps;
        EXPECT_NEAR(1.0, static_cast<double>(x.Value()), 1e-10);
        EXPECT_NEAR(-0.5, static_cast<double>(y.Value()), 1e-15);
    }
}

// The corrector of each order, and the final correction by (ycorr - ypred)/D
// on the call that ends the run only; the history keeps ycorr.
TEST(Predictor_Corrector, StepsAndTheFinalCorrection) {
    const double h0 = 0.125;
    const Extended h = h0;
    for (bool order_3 : {false, true}) {
        for (bool last : {false, true}) {
            SCOPED_TRACE(std::string(order_3 ? "order 3" : "order 2") +
                         (last ? ", last step" : ", inner step"));
            const TAdams_History s = Some_History;
            Adams_History = s;
            const Extended x0 = order_3 ? s.xC : s.xB;
            const Extended fA = F_Of(F, s.xA, s.yA), fB = F_Of(F, s.xB, s.yB),
                           fC = F_Of(F, s.xC, s.yC);
            Extended ypred, ycorr;
            if (order_3) {
                ypred = s.yC + ((23 * fC - 16 * fB) + 5 * fA) * (h / 12);
                const Extended fP = F_Of(F, x0 + h, ypred);
                ycorr = s.yC + ((8 * fC + 5 * fP) - fB) * (h / 12);
            } else {
                ypred = s.yB + (3 * fB - fA) * (h / 2);
                const Extended fP = F_Of(F, x0 + h, ypred);
                ycorr = s.yB + (fB + fP) * (h / 2);
            }
            const double Xn = last ? To_Double(x0 + h) : 10;
            Extended x = x0, y = 0;
            double step = h0;
            const bool flag = order_3 ? PK3_Step(F, x, y, step, Xn, 1e-6)
                                      : PK2_Step(F, x, y, step, Xn, 1e-6);
            EXPECT_EQ(!last, flag);
            EXPECT_SAME(x0 + h, x);
            EXPECT_SAME(last ? ycorr - (ycorr - ypred) / (order_3 ? 10 : 6) : ycorr, y);
            EXPECT_SAME(order_3 ? Adams_History.yC : Adams_History.yB, ycorr);
            EXPECT_SAME(s.yB, Adams_History.yA);
        }
    }
}

// f = 6x from points one apart at x = 0, 1 (order 2) or -1, 0, 1 (order 3):
// the estimate after a try of length t is (t - 1)·t/2 for order 2 and
// about (t - 1)·t/4 for order 3. Every try starts from the entry point.
struct PK_Auto_Case {
    const char* what;
    bool order_3;
    double hs, eps, advance;
};

const PK_Auto_Case PK_Auto_Cases[] = {
    {"first try accepted", false, 2, 1.5, 2},
    {"estimate equal to eps is rejected", false, 2, 1, 1},
    {"two tries rejected: a quarter step", false, 4, 0.5, 1},
    {"two tries rejected: a quarter step", true, 4, 0.25, 1},
    {"first try accepted", true, 2, 1, 2},
};

TEST(Predictor_Corrector, AutomaticStepHalvesUntilAccepted) {
    for (const PK_Auto_Case& c : PK_Auto_Cases) {
        SCOPED_TRACE(std::string(c.what) + (c.order_3 ? ", order 3" : ", order 2"));
        if (c.order_3)
            Adams_History = {-1, 0, 0, 0, 1, 0};
        else
            Adams_History = {0, 0, 1, 0, 0, 0};
        Extended x = 1, y = 0;
        double h = c.hs;
        const bool flag = c.order_3 ? PK3_Auto_Step("6*x", x, y, h, 100, c.eps)
                                    : PK2_Auto_Step("6*x", x, y, h, 100, c.eps);
        EXPECT_TRUE(flag);
        EXPECT_SAME(Extended(1 + c.advance), x);
        EXPECT_EQ(c.hs, h);
        EXPECT_SAME(x, c.order_3 ? Adams_History.xC : Adams_History.xB);
    }
}

}  // namespace
