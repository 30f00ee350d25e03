#include "runs/Run_Points_Keeper.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// The kept entries, none twice, in the order they were heard.
template <class Entries>
std::vector<Plot_Point> In_Order(Entries& entries) {
    std::sort(entries.begin(), entries.end(),
              [](const auto& a, const auto& b) { return a.Order < b.Order; });
    std::vector<Plot_Point> points;
    points.reserve(entries.size());
    long long last = -1;
    for (const auto& e : entries) {
        if (e.Order < 0 || e.Order == last) continue;
        last = e.Order;
        points.push_back({e.X, e.Value});
    }
    return points;
}

}  // namespace

Run_Points_Keeper::Run_Points_Keeper(double x0, double xn, int columns)
    : x0_(std::min(x0, xn)),
      columns_(std::max(columns, 1)),
      runs_(static_cast<std::size_t>(Run_Count)) {
    const double width = std::max(x0, xn) - x0_;
    scale_ = width > 0 && std::isfinite(width) ? columns_ / width : 0;
    // All the room now, so that a run allocates nothing while it is timed.
    for (Run_State& r : runs_) r.Columns.resize(static_cast<std::size_t>(columns_));
}

int Run_Points_Keeper::Column_Of(double x) const {
    // In double: a conversion of an extended value to an integer costs two
    // switches of the FPU's rounding mode, on every step of every run.
    const double at = (x - x0_) * scale_;
    if (!(at > 0)) return 0;  // NaN too
    return at >= columns_ ? columns_ - 1 : static_cast<int>(at);
}

void Run_Points_Keeper::Point(int run, const Extended& x, const Extended& y) {
    if (run < 0 || run >= Run_Count) return;
    Run_State& r = runs_[static_cast<std::size_t>(run)];
    const long long order = r.Heard++;
    const double px = static_cast<double>(x.Value()), py = static_cast<double>(y.Value());
    // The column of the x a chart gets.
    Column& c = r.Columns[static_cast<std::size_t>(Column_Of(px))];
    if (c.Low.Order < 0 || py < c.Low.Value) c.Low = {order, px, py};
    if (c.High.Order < 0 || py > c.High.Value) c.High = {order, px, py};
    if (order > 0) {
        const double h = px - r.Last_PX;
        if (c.Step_Low.Order < 0 || h < c.Step_Low.Value) c.Step_Low = {order, px, h};
        if (c.Step_High.Order < 0 || h > c.Step_High.Value) c.Step_High = {order, px, h};
    } else {
        r.First = {order, px, py};
    }
    r.Last = {order, px, py};
    r.Last_PX = px;
    // Copied as bytes: an extended load and store per value would cost more
    // than all the rest.
    std::memcpy(static_cast<void*>(&r.Last_X), &x, sizeof x);
    std::memcpy(static_cast<void*>(&r.Last_Y), &y, sizeof y);
}

Run_Points_Keeper::Kept Run_Points_Keeper::Run(int run) const {
    Kept kept;
    if (run < 0 || run >= Run_Count) return kept;
    const Run_State& r = runs_[static_cast<std::size_t>(run)];
    kept.Heard = r.Heard;
    kept.Last_X = r.Last_X.Value();
    kept.Last_Y = r.Last_Y.Value();
    if (r.Heard == 0) return kept;
    std::vector<Entry> points{r.First, r.Last}, steps;
    for (const Column& c : r.Columns) {
        points.push_back(c.Low);
        points.push_back(c.High);
        steps.push_back(c.Step_Low);
        steps.push_back(c.Step_High);
    }
    kept.Points = In_Order(points);
    kept.Steps = In_Order(steps);
    return kept;
}
