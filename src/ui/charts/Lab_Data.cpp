#include "ui/charts/Lab_Data.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <thread>

#include "platform/Errors.h"
#include "problem/Exact_Solution.h"
#include "runs/Result_Table.h"

namespace {

constexpr double Not_A_Number = std::numeric_limits<double>::quiet_NaN();

// Below this many rows one thread does it all.
constexpr int Rows_Per_Thread = 32'768;

bool Finite(long double v) { return std::isfinite(static_cast<double>(v)); }

// The rows [from, to) of a table, as one thread reads them.
struct Block {
    Lab_Line Line;
    long double First_X = 0, Last_X = 0;
    bool Any_X = false;
    int Left_Out = 0, Failures = 0, Out_Of_Range = 0;
    std::optional<double> First_Failure;
    std::string Message;
};

void Read_Rows(const Result_Table& table, const std::string& exact, int from, int to,
               Block& block) {
    Lab_Line& line = block.Line;
    line.X.reserve(static_cast<std::size_t>(to - from));
    line.Y.reserve(static_cast<std::size_t>(to - from));
    if (!exact.empty()) line.Error.reserve(static_cast<std::size_t>(to - from));
    line.Step_X.reserve(static_cast<std::size_t>(to - from));
    line.Step.reserve(static_cast<std::size_t>(to - from));
    for (int row = from; row < to; ++row) {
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
        block.Last_X = *x;
        if (!Finite(*x) || !Finite(*y)) {
            ++block.Left_Out;
            continue;
        }
        const double px = static_cast<double>(*x);
        line.X.push_back(px);
        line.Y.push_back(static_cast<double>(*y));
        if (exact.empty()) continue;
        long double error = 0;
        try {
            error = *y - Exact_Value(exact, px).Value();
        } catch (const Error& e) {
            if (block.Failures++ == 0 || px < *block.First_Failure) {
                block.First_Failure = px;
                block.Message = e.what();
            }
            line.Error.push_back(Not_A_Number);
            continue;
        }
        if (!Finite(error)) {
            ++block.Out_Of_Range;
            line.Error.push_back(Not_A_Number);
            continue;
        }
        line.Error.push_back(static_cast<double>(error));
    }
}

template <class T>
void Append(std::vector<T>& to, const std::vector<T>& from) {
    to.insert(to.end(), from.begin(), from.end());
}

}  // namespace

int Lab_Threads() {
    const unsigned cores = std::thread::hardware_concurrency();
    return static_cast<int>(std::clamp(cores, 1u, 16u));
}

Table_Line Line_Of_Table(const Result_Table& table, const std::string& exact_text) {
    const int rows = table.Row_Count();
    const int data = std::max(0, rows - 1);
    const int threads = std::clamp(data / Rows_Per_Thread, 1, Lab_Threads());
    std::vector<Block> blocks(static_cast<std::size_t>(threads));
    const auto bounds = [&](int t) { return 1 + static_cast<int>(static_cast<long long>(data) * t / threads); };
    if (threads == 1) {
        Read_Rows(table, exact_text, 1, rows, blocks[0]);
    } else {
        std::vector<std::thread> workers;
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
        steps += b.Line.Step.size() + 1;
    }
    line.X.reserve(points);
    line.Y.reserve(points);
    if (!exact_text.empty()) line.Error.reserve(points);
    line.Step_X.reserve(steps);
    line.Step.reserve(steps);
    bool any_x = false;
    long double last_x = 0;
    for (const Block& b : blocks) {
        Append(line.X, b.Line.X);
        Append(line.Y, b.Line.Y);
        Append(line.Error, b.Line.Error);
        // The step across the edge of two blocks.
        if (any_x && b.Any_X) {
            const long double h = b.First_X - last_x;
            if (Finite(h) && Finite(b.First_X)) {
                line.Step_X.push_back(static_cast<double>(b.First_X));
                line.Step.push_back(static_cast<double>(h));
            }
        }
        Append(line.Step_X, b.Line.Step_X);
        Append(line.Step, b.Line.Step);
        if (b.Any_X) {
            any_x = true;
            last_x = b.Last_X;
        }
        result.Left_Out += b.Left_Out;
        result.Error_Out_Of_Range += b.Out_Of_Range;
        if (b.Failures > 0 && (result.Error_Failures == 0 || *b.First_Failure < *result.First_Failure)) {
            result.First_Failure = b.First_Failure;
            result.Failure_Message = b.Message;
        }
        result.Error_Failures += b.Failures;
    }
    return result;
}

namespace {

// Calls visit(i) for each point that Visible_Reduced takes, in order: the
// finite points inside the range, and those whose segment to the finite point
// before or after reaches into it.
template <class Visit>
void For_Each_Visible(const std::vector<double>& x, const std::vector<double>& y, double x_low,
                      double x_high, Visit&& visit) {
    const std::size_t n = std::min(x.size(), y.size());
    auto reaches = [&](double a, double b) { return std::min(a, b) <= x_high && std::max(a, b) >= x_low; };
    constexpr std::size_t None = std::numeric_limits<std::size_t>::max();
    std::size_t previous = None, current = None;
    for (std::size_t i = 0; i <= n; ++i) {
        if (i < n && (!std::isfinite(y[i]) || !std::isfinite(x[i]))) continue;
        const std::size_t next = i < n ? i : None;
        if (current != None) {
            const double c = x[current];
            const bool taken = reaches(c, c) ||
                               (previous != None && reaches(x[previous], c)) ||
                               (next != None && reaches(c, x[next]));
            if (taken) visit(current);
        }
        previous = current;
        current = next;
    }
}

}  // namespace

QList<QPointF> Visible_Reduced(const std::vector<double>& x, const std::vector<double>& y,
                               double x_low, double x_high, int columns) {
    // First pass: how many, and their x range.
    std::size_t count = 0;
    double x_min = 0, x_max = 0;
    For_Each_Visible(x, y, x_low, x_high, [&](std::size_t i) {
        if (count++ == 0) x_min = x_max = x[i];
        x_min = std::min(x_min, x[i]);
        x_max = std::max(x_max, x[i]);
    });
    QList<QPointF> result;
    if (columns < 1 || count <= 2 * static_cast<std::size_t>(columns) + 2) {
        result.reserve(static_cast<qsizetype>(count));
        For_Each_Visible(x, y, x_low, x_high, [&](std::size_t i) { result.append({x[i], y[i]}); });
        return result;
    }

    // Second pass: the lowest and highest of each column, as Reduce_To_Columns.
    const double scale = x_max > x_min ? columns / (x_max - x_min) : 0;
    constexpr std::size_t None = std::numeric_limits<std::size_t>::max();
    struct Column {
        std::size_t Low = None, High = None;
    };
    std::vector<Column> kept(static_cast<std::size_t>(columns));
    std::size_t first = None, last = None;
    For_Each_Visible(x, y, x_low, x_high, [&](std::size_t i) {
        if (first == None) first = i;
        last = i;
        const int c = std::min(columns - 1, static_cast<int>((x[i] - x_min) * scale));
        Column& column = kept[static_cast<std::size_t>(c)];
        if (column.Low == None || y[i] < y[column.Low]) column.Low = i;
        if (column.High == None || y[i] > y[column.High]) column.High = i;
    });
    std::vector<std::size_t> order{first, last};
    order.reserve(2 * static_cast<std::size_t>(columns) + 2);
    for (const Column& column : kept) {
        if (column.Low == None) continue;
        order.push_back(column.Low);
        order.push_back(column.High);
    }
    std::sort(order.begin(), order.end());
    order.erase(std::unique(order.begin(), order.end()), order.end());
    result.reserve(static_cast<qsizetype>(order.size()));
    for (std::size_t i : order) result.append({x[i], y[i]});
    return result;
}

bool Visible_Extent(const std::vector<double>& x, const std::vector<double>& y, double x_low,
                    double x_high, double min_y, double& low, double& high) {
    bool any = false;
    const std::size_t n = std::min(x.size(), y.size());
    for (std::size_t i = 0; i < n; ++i) {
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
            if (n == 2 && crossings[1][0] < crossings[0][0]) {
                std::swap(crossings[0][0], crossings[1][0]);
                std::swap(crossings[0][1], crossings[1][1]);
            }
            for (int k = 0; k < n; ++k) {
                const long double t = crossings[k][0];
                const double cx = static_cast<double>(p.x() + (static_cast<long double>(q.x()) - p.x()) * t);
                result.append({cx, crossings[k][1] == band_low ? low : high});
            }
        }
        result.append({q.x(), vq < band_low ? low : vq > band_high ? high : q.y()});
    }
    return result;
}

std::vector<QList<QPointF>> Exact_Pieces(const std::vector<Plot_Point>& points, double spacing,
                                         double max_jump) {
    std::vector<QList<QPointF>> pieces;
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
