/*
 * Turns a result table into plain arrays of doubles for plotting, and cuts such arrays down to
 * what a view can show. Line_Of_Table shares the rows among threads, each filling its own Block,
 * then joins the blocks in row order and adds the steps across their edges. For drawing, the
 * points whose segments touch the view's x range are picked and thinned to the lowest and highest
 * of each pixel column, and values outside a band can be moved onto its edges. NaN marks an error
 * value that cannot be drawn; it keeps the arrays parallel, and the reducing functions skip it.
 */
#include "ui/charts/Lab_Data.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <thread>

#include "platform/Errors.h"
#include "problem/Exact_Solution.h"
#include "runs/Result_Table.h"
#include "ui/charts/Point_Reduction.h"

namespace {

constexpr double Not_A_Number = std::numeric_limits<double>::quiet_NaN();

// Below this many rows one thread does it all.
constexpr int Rows_Per_Thread = 32'768;

// Tests the value after narrowing, since the chart takes doubles: where long double is wider,
// 1e400 is finite as a long double but fails here.
bool Finite(long double v) { return std::isfinite(static_cast<double>(v)); }

// The rows [from, to) of a table, as one thread reads them.
struct Block {
    Lab_Line Line;
    // The outermost x values stay in long double, so the step across two blocks is computed with
    // the same precision as a step inside one.
    long double First_X = 0, Last_X = 0;
    bool Any_X = false;
    int Left_Out = 0, Failures = 0, Out_Of_Range = 0, Exact_Out_Of_Range = 0, Both_Out_Of_Range = 0;
    std::optional<double> First_Failure;
    std::string Message;
};

// Appends to the block alone and only reads the table, so several calls can run at once on
// separate ranges. X and Y grow together, and so do Error and Log_Error when there is an exact
// solution; Step_X and Step form a pair with its own length.
void Read_Rows(const Result_Table& table, const std::string& exact, int from, int to,
               Block& block) {
    Lab_Line& line = block.Line;
    line.X.reserve(static_cast<std::size_t>(to - from));
    line.Y.reserve(static_cast<std::size_t>(to - from));
    if (!exact.empty()) {
        line.Error.reserve(static_cast<std::size_t>(to - from));
        line.Log_Error.reserve(static_cast<std::size_t>(to - from));
    }
    line.Step_X.reserve(static_cast<std::size_t>(to - from));
    line.Step.reserve(static_cast<std::size_t>(to - from));
    for (int row = from; row < to; ++row) {
        // A row without both numbers leaves no trace, not even in Last_X, so the next step spans
        // it: x of 1, a blank row and 3 give a step of 2 at x = 3.
        const auto x = table.Number(1, row);
        const auto y = table.Number(2, row);
        if (!x || !y) continue;
        // The step to this row from the one before, in this block.
        if (block.Any_X) {
            const long double h = *x - block.Last_X;
            if (Finite(h) && Finite(*x)) {
                line.Step_X.push_back(static_cast<double>(*x));
                line.Step.push_back(static_cast<double>(h));
            }
        } else {
            block.First_X = *x;
            block.Any_X = true;
        }
        // Set before the range check on purpose: a row whose y is no finite double is not plotted,
        // but its x still ends one step and begins the next. That is why Step can have entries for
        // rows that X lacks.
        block.Last_X = *x;
        if (!Finite(*x) || !Finite(*y)) {
            ++block.Left_Out;
            continue;
        }
        const double px = static_cast<double>(*x);
        line.X.push_back(px);
        line.Y.push_back(static_cast<double>(*y));
        if (exact.empty()) continue;
        long double exact_y = 0;
        try {
            // Y is evaluated at the rounded x that is plotted, while the subtraction below still
            // uses y in full precision.
            exact_y = Exact_Value(exact, px).Value();
        } catch (const Error& e) {
            // Keeps the message of the least x, which need not be the first row when x runs
            // downwards. The count is tested first, so the empty optional is never read; on equal
            // x the earlier row stays.
            if (block.Failures++ == 0 || px < *block.First_Failure) {
                block.First_Failure = px;
                block.Message = e.what();
            }
            // The placeholders keep Error[i] and Log_Error[i] at the same row as X[i]; leaving
            // them out would shift every later error onto a wrong x.
            line.Error.push_back(Not_A_Number);
            line.Log_Error.push_back(Not_A_Number);
            continue;
        }
        const long double error = exact_y - *y;
        // Y(x) can exceed the double range while the difference fits: where long double is wider,
        // Y = 2e308 and y = 1.5e308 give 5e307, which is drawn and counted under
        // Exact_Out_Of_Range alone.
        if (!Finite(exact_y))
            ++(Finite(error) ? block.Exact_Out_Of_Range : block.Both_Out_Of_Range);
        if (!Finite(error)) {
            // The opposite case, such as Y = 1.5e308 and y = -1.5e308, whose difference of 3e308
            // fits no double. The test on exact_y keeps a row already counted as both from being
            // counted again.
            if (Finite(exact_y)) ++block.Out_Of_Range;
            line.Error.push_back(Not_A_Number);
            line.Log_Error.push_back(Not_A_Number);
            continue;
        }
        line.Error.push_back(static_cast<double>(error));
        // Taken from the long double, so an error too small for a double, stored as 0 in Error,
        // can still have a logarithm.
        line.Log_Error.push_back(Log_Modulus(error));
    }
}

template <class T>
void Append(std::vector<T>& to, const std::vector<T>& from) {
    to.insert(to.end(), from.begin(), from.end());
}

}  // namespace

double Log_Modulus(long double v) {
    // Zero has no logarithm, so an exact hit becomes a gap in the logarithmic line rather than
    // minus infinity.
    if (v == 0 || !std::isfinite(v)) return Not_A_Number;
    return static_cast<double>(std::log10(std::fabs(v)));
}

int Lab_Threads() {
    const unsigned cores = std::thread::hardware_concurrency();
    // hardware_concurrency may return 0 when the count is unknown; the lower bound turns that into
    // one thread.
    return static_cast<int>(std::clamp(cores, 1u, 16u));
}

Table_Line Line_Of_Table(const Result_Table& table, const std::string& exact_text) {
    const int rows = table.Row_Count();
    // Row 0 is not read as data, so the data rows are 1 to rows - 1; the maximum covers an empty
    // table.
    const int data = std::max(0, rows - 1);
    const int threads = std::clamp(data / Rows_Per_Thread, 1, Lab_Threads());
    std::vector<Block> blocks(static_cast<std::size_t>(threads));
    // First row of block t; the end of one block is the start of the next, so no row is lost or
    // read twice. With 100000 data rows and 3 threads the bounds are 1, 33334, 66667 and 100001.
    // The product is taken in long long because it could overflow an int.
    const auto bounds = [&](int t) {
        return 1 + static_cast<int>(static_cast<long long>(data) * t / threads);
    };
    if (threads == 1) {
        Read_Rows(table, exact_text, 1, rows, blocks[0]);
    } else {
        std::vector<std::thread> workers;
        // An exception leaving a thread function would end the program, so each worker stores its
        // own in a separate slot. They are rethrown after all the joins, because destroying a
        // thread that is still joinable also terminates.
        std::vector<std::exception_ptr> failures(static_cast<std::size_t>(threads));
        for (int t = 0; t < threads; ++t)
            workers.emplace_back([&, t] {
                try {
                    Read_Rows(table, exact_text, bounds(t), bounds(t + 1), blocks[t]);
                } catch (...) {
                    failures[t] = std::current_exception();
                }
            });
        for (std::thread& worker : workers) worker.join();
        for (const std::exception_ptr& failure : failures)
            if (failure) std::rethrow_exception(failure);
    }

    Table_Line result;
    Lab_Line& line = result.Line;
    std::size_t points = 0, steps = 0;
    for (const Block& b : blocks) {
        points += b.Line.X.size();
        // One more than the block holds, as room for the step that may join it to the block
        // before.
        steps += b.Line.Step.size() + 1;
    }
    line.X.reserve(points);
    line.Y.reserve(points);
    if (!exact_text.empty()) {
        line.Error.reserve(points);
        line.Log_Error.reserve(points);
    }
    line.Step_X.reserve(steps);
    line.Step.reserve(steps);
    bool any_x = false;
    long double last_x = 0;
    for (const Block& b : blocks) {
        Append(line.X, b.Line.X);
        Append(line.Y, b.Line.Y);
        Append(line.Error, b.Line.Error);
        Append(line.Log_Error, b.Line.Log_Error);
        // The step across the edge of two blocks.
        if (any_x && b.Any_X) {
            // Must be appended before the block's own steps to keep Step_X in row order.
            const long double h = b.First_X - last_x;
            if (Finite(h) && Finite(b.First_X)) {
                line.Step_X.push_back(static_cast<double>(b.First_X));
                line.Step.push_back(static_cast<double>(h));
            }
        }
        Append(line.Step_X, b.Line.Step_X);
        Append(line.Step, b.Line.Step);
        // A block without any numeric row leaves last_x alone, so the next step reaches back over
        // it, just as it would within one block.
        if (b.Any_X) {
            any_x = true;
            last_x = b.Last_X;
        }
        result.Left_Out += b.Left_Out;
        result.Error_Out_Of_Range += b.Out_Of_Range;
        result.Exact_Out_Of_Range += b.Exact_Out_Of_Range;
        result.Both_Out_Of_Range += b.Both_Out_Of_Range;
        // Compared before Error_Failures is increased below, since a zero total is what says that
        // First_Failure is still empty. On equal x the earlier block wins.
        if (b.Failures > 0 &&
            (result.Error_Failures == 0 || *b.First_Failure < *result.First_Failure)) {
            result.First_Failure = b.First_Failure;
            result.Failure_Message = b.Message;
        }
        result.Error_Failures += b.Failures;
    }
    return result;
}

namespace {

// Calls visit(i) for each point of [begin, end) that Visible_Reduced takes,
// in order: the finite points inside the range, and those whose segment to
// the finite point before or after reaches into it.
template <class Visit>
void For_Each_Visible(const std::vector<double>& x, const std::vector<double>& y, std::size_t begin,
                      std::size_t end, double x_low, double x_high, Visit&& visit) {
    auto reaches = [&](double a, double b) {
        return std::min(a, b) <= x_high && std::max(a, b) >= x_low;
    };
    constexpr std::size_t None = std::numeric_limits<std::size_t>::max();
    std::size_t previous = None, current = None;
    // Runs one past the end because a point is decided only once its next finite neighbour is
    // known; the extra turn, with next set to None, handles the last point.
    for (std::size_t i = begin; i <= end; ++i) {
        if (i < end && (!std::isfinite(y[i]) || !std::isfinite(x[i]))) continue;
        const std::size_t next = i < end ? i : None;
        if (current != None) {
            const double c = x[current];
            // Neighbours count so that a line crossing the view is drawn even with no point
            // inside: for x of 0, 5, 10 and the range 6 to 7, the points 5 and 10 are taken and 0
            // is not.
            const bool taken = reaches(c, c) || (previous != None && reaches(x[previous], c)) ||
                               (next != None && reaches(c, x[next]));
            if (taken) visit(current);
        }
        previous = current;
        current = next;
    }
}

bool Usable(const std::vector<double>& x, const std::vector<double>& y, std::size_t i) {
    return std::isfinite(x[i]) && std::isfinite(y[i]);
}

// The indices to look at: all of them, or, when x never decreases, those in
// the range with the last usable point before it and the first after it,
// each when its segment to a neighbour reaches into the range (there is a
// usable point on its other side).
std::pair<std::size_t, std::size_t> Window(const std::vector<double>& x,
                                           const std::vector<double>& y, double x_low,
                                           double x_high, bool ascending) {
    // The shorter length rules, so an empty Error list gives an empty window.
    const std::size_t n = std::min(x.size(), y.size());
    if (!ascending) return {0, n};
    const auto from = x.begin(), to = x.begin() + static_cast<std::ptrdiff_t>(n);
    const auto lb = static_cast<std::size_t>(std::lower_bound(from, to, x_low) - from);
    const auto ub = static_cast<std::size_t>(std::upper_bound(from, to, x_high) - from);
    bool inside = false;
    for (std::size_t i = lb; i < ub && !inside; ++i) inside = Usable(x, y, i);
    std::size_t before = lb, after = ub;
    bool has_before = false, has_after = false;
    while (before > 0 && !has_before) has_before = Usable(x, y, --before);
    while (after < n && !(has_after = Usable(x, y, after))) ++after;
    // An outside point matters only as the end of a segment into the range. For x of 0, 5, 10 the
    // range 6 to 7 gives the indices 1 and 2, but 11 to 12 gives nothing, as no point follows 10.
    const bool take_before = has_before && (inside || has_after);
    const bool take_after = has_after && (inside || has_before);
    return {take_before ? before : lb, take_after ? after + 1 : ub};
}

// Visible_Reduced where x never decreases: the points it takes are the usable
// ones of the window, and the columns come one after the other, so one pass
// over the window does it.
QList<QPointF> Ascending_Reduced(const std::vector<double>& x, const std::vector<double>& y,
                                 std::size_t begin, std::size_t end, int columns) {
    QList<QPointF> result;
    auto all = [&] {
        result.clear();
        for (std::size_t i = begin; i < end; ++i)
            if (Usable(x, y, i)) result.append({x[i], y[i]});
        return result;
    };
    // The most points the reduction can return: two per column plus the first and the last. A
    // window no larger gains nothing from it.
    const std::size_t most = 2 * static_cast<std::size_t>(std::max(columns, 0)) + 2;
    if (columns < 1 || end - begin <= most) return all();
    std::size_t first = begin, last = end - 1;
    while (first < end && !Usable(x, y, first)) ++first;
    while (last > first && !Usable(x, y, last)) --last;
    if (first == end) return result;
    const double x_min = x[first], x_max = x[last];
    // Zero when all usable points share one x, which puts them all in column 0 and avoids dividing
    // by zero.
    const double scale = x_max > x_min ? columns / (x_max - x_min) : 0;
    result.reserve(static_cast<qsizetype>(most));
    // The kept points come in the order of their indices: the first, the
    // lowest and highest of each column in turn, the last; none twice.
    std::size_t kept = end;
    auto keep = [&](std::size_t i) {
        if (i == kept) return;
        result.append({x[i], y[i]});
        kept = i;
    };
    keep(first);
    std::size_t count = 0, low = first, high = first;
    double low_y = y[first], high_y = y[first];
    int column = -1;
    for (std::size_t i = first; i <= last; ++i) {
        const double yi = y[i];
        if (!std::isfinite(yi) || !std::isfinite(x[i])) continue;
        ++count;
        // The largest x maps to columns itself and is pulled back into the last column: with 4
        // columns over 0 to 8, x = 8 gives 4 and becomes 3.
        const int c = std::min(columns - 1, static_cast<int>((x[i] - x_min) * scale));
        if (c != column) {
            if (column >= 0) {
                // Flushed in index order, not lowest first, so the line runs through the extremes
                // in the order of the data. A column with a single point passes the same index
                // twice, and keep drops the second.
                keep(std::min(low, high));
                keep(std::max(low, high));
            }
            column = c;
            low = high = i;
            low_y = high_y = yi;
        } else if (yi < low_y) {
            low = i;
            low_y = yi;
        } else if (yi > high_y) {
            high = i;
            high_y = yi;
        }
    }
    keep(std::min(low, high));
    keep(std::max(low, high));
    keep(last);
    // Few usable points among many that are not: all of them, as for any few.
    return count <= most ? all() : result;
}

}  // namespace

QList<QPointF> Visible_Reduced(const std::vector<double>& x, const std::vector<double>& y,
                               double x_low, double x_high, int columns, bool ascending) {
    const auto [begin, end] = Window(x, y, x_low, x_high, ascending);
    // Without ascending x a column can be visited again later, so the single pass does not apply
    // and the extremes are gathered over all the points.
    if (ascending) return Ascending_Reduced(x, y, begin, end, columns);
    // First pass: how many, and their x range.
    std::size_t count = 0;
    double x_min = 0, x_max = 0;
    For_Each_Visible(x, y, begin, end, x_low, x_high, [&](std::size_t i) {
        if (count++ == 0) x_min = x_max = x[i];
        x_min = std::min(x_min, x[i]);
        x_max = std::max(x_max, x[i]);
    });
    QList<QPointF> result;
    if (columns < 1 || count <= 2 * static_cast<std::size_t>(columns) + 2) {
        result.reserve(static_cast<qsizetype>(count));
        For_Each_Visible(x, y, begin, end, x_low, x_high, [&](std::size_t i) {
            result.append({x[i], y[i]});
        });
        return result;
    }

    // Second pass: the lowest and highest of each column, as Reduce_To_Columns.
    const std::vector<std::size_t> order =
        Column_Extremes([&](auto keep) { For_Each_Visible(x, y, begin, end, x_low, x_high, keep); },
                        [&](std::size_t i) { return x[i]; }, [&](std::size_t i) { return y[i]; },
                        columns, x_min, x_max);
    result.reserve(static_cast<qsizetype>(order.size()));
    for (std::size_t i : order) result.append({x[i], y[i]});
    return result;
}

// Range of the y values at points inside the x range and not below min_y. When there are none it
// returns false and leaves low and high as they were.
bool Visible_Extent(const std::vector<double>& x, const std::vector<double>& y, double x_low,
                    double x_high, double min_y, double& low, double& high, bool ascending) {
    bool any = false;
    const auto [begin, end] = Window(x, y, x_low, x_high, ascending);
    for (std::size_t i = begin; i < end; ++i) {
        // The window can include a neighbour on either side, so x is tested again; such a point
        // must not stretch the axis.
        if (!(x[i] >= x_low && x[i] <= x_high) || !std::isfinite(y[i]) || !(y[i] >= min_y))
            continue;
        if (!any) low = high = y[i];
        low = std::min(low, y[i]);
        high = std::max(high, y[i]);
        any = true;
    }
    return any;
}

QList<QPointF> Clamp_To_Band(const QList<QPointF>& points, double low, double high,
                             bool logarithmic) {
    if (!(high > low)) return points;
    // Crossings are found in the scale of the axis, because a segment that is straight on a
    // logarithmic axis is linear in log10 y. That mode relies on positive values and edges.
    auto value = [logarithmic](double y) -> long double {
        return logarithmic ? std::log10(static_cast<long double>(y)) : y;
    };
    const long double band_low = value(low), band_high = value(high);
    QList<QPointF> result;
    result.reserve(points.size() + points.size() / 4);
    for (qsizetype i = 0; i < points.size(); ++i) {
        const QPointF q = points[i];
        const long double vq = value(q.y());
        if (i > 0) {
            // Where the segment from the point before crosses an edge, in order.
            const QPointF p = points[i - 1];
            const long double vp = value(p.y());
            long double crossings[2][2];  // t, edge
            int n = 0;
            for (const long double edge : {band_low, band_high})
                if ((vp - edge) * (vq - edge) < 0) {
                    crossings[n][0] = (edge - vp) / (vq - vp);
                    crossings[n][1] = edge;
                    ++n;
                }
            // Edges are tried low first, but a falling segment meets the high one first: from y =
            // 20 to -10 with a band of 0 to 10, t is 2/3 for the low edge and 1/3 for the high
            // one, so they are swapped.
            if (n == 2 && crossings[1][0] < crossings[0][0]) {
                std::swap(crossings[0][0], crossings[1][0]);
                std::swap(crossings[0][1], crossings[1][1]);
            }
            for (int k = 0; k < n; ++k) {
                const long double t = crossings[k][0];
                const double cx =
                    static_cast<double>(p.x() + (static_cast<long double>(q.x()) - p.x()) * t);
                result.append({cx, crossings[k][1] == band_low ? low : high});
            }
        }
        result.append({q.x(), vq < band_low ? low : vq > band_high ? high : q.y()});
    }
    return result;
}

// Equal neighbours are allowed, and an empty or one-element list counts as ascending. The binary
// searches in Window depend on this property.
bool Ascending(const std::vector<double>& values) {
    // NaN compares false both ways: such a list is not ascending.
    for (std::size_t i = 1; i < values.size(); ++i)
        if (!(values[i - 1] <= values[i])) return false;
    return true;
}

// Splits the samples of a curve into separately drawn lines, so that no stroke bridges a missing
// stretch or a jump. The first point opens a piece, so pieces.back() exists from then on; a piece
// may hold a single point.
std::vector<QList<QPointF>> Exact_Pieces(const std::vector<Plot_Point>& points, double spacing,
                                         double max_jump) {
    std::vector<QList<QPointF>> pieces;
    // Halfway between one spacing and two: with a spacing of 0.1 the limit is 0.15, so rounding
    // does not cut neighbours, but one missing sample, a distance of 0.2, does. A spacing of 0
    // turns this test off.
    const double gap = spacing * 1.5;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Plot_Point& q = points[i];
        bool cut = i == 0;
        if (i > 0) {
            const Plot_Point& p = points[i - 1];
            cut = (spacing > 0 && q.X - p.X > gap) ||
                  std::fabs(static_cast<long double>(q.Y) - p.Y) > max_jump;
        }
        if (cut) pieces.emplace_back();
        pieces.back().append({q.X, q.Y});
    }
    return pieces;
}
