#pragma once

// The two panes of a plot lab as a user drives them, and whether they settle:
// the wheel turned at a point of a pane, and a watch on the layouts of both
// panes that tells when the event loop has nothing more to do for them. A
// cycle of layouts that would never end is cut and reported, so that a test
// fails where the window would hang.

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QString>
#include <QTest>
#include <QWheelEvent>
#include <cmath>

#include "ui/charts/Lab_Chart.h"

// Notches of the wheel at a point of a viewport, one event each, as a mouse
// sends them: away from the user (positive) zooms in.
inline void Turn_Wheel(QWidget* viewport, QPoint at, int notch) {
    const QPoint delta(0, notch > 0 ? 120 : -120);
    QWheelEvent event(at, viewport->mapToGlobal(at), QPoint(), delta, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &event);
}

class Pane_Layout_Watch {
public:
    // More changes of the plot areas than this while the events of one step
    // are handled are a cycle: a step lays each pane out a few times (not ten
    // in these tests). A cycle keeps processEvents from ever returning, so the
    // watch cuts it from inside, taking the lab's own answers to the changes.
    static constexpr int Cycle = 400;

    explicit Pane_Layout_Watch(Lab_Chart* lab) : lab_(lab) {
        for (QChart* chart : {lab->Upper(), lab->Lower()})
            QObject::connect(chart, &QChart::plotAreaChanged, &context_, [this] { Changed(); });
    }

    // Lets the event loop handle what a step left it; false when the panes
    // went on changing (the lab's own answers to them are then cut).
    [[nodiscard]] bool Settle() {
        step_changes_ = 0;
        for (int i = 0; i < 10 && !cut_; ++i) QApplication::processEvents();
        return !cut_;
    }
    // Settled, the event loop changes neither plot area any more.
    [[nodiscard]] bool Idle() {
        if (!Settle()) return false;
        const int before = changes_;
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
        return changes_ == before;
    }

private:
    void Changed() {
        ++changes_;
        if (++step_changes_ <= Cycle || cut_) return;
        cut_ = true;
        for (QChart* chart : {lab_->Upper(), lab_->Lower()})
            QObject::disconnect(chart, &QChart::plotAreaChanged, lab_, nullptr);
    }

    Lab_Chart* lab_;
    QObject context_;
    int changes_ = 0, step_changes_ = 0;
    bool cut_ = false;
};

// The plot areas of both panes start and end at the same x, to the pixel
// their margins are set in, and the panes' views stand one above the other.
inline QString Misalignment(const Lab_Chart* lab) {
    const QRectF upper = lab->Upper()->mapRectToScene(lab->Upper()->plotArea());
    const QRectF lower = lab->Lower()->mapRectToScene(lab->Lower()->plotArea());
    const QWidget* window = lab->window();
    const int upper_x = lab->Upper_View()->viewport()->mapTo(window, QPoint()).x();
    const int lower_x = lab->Lower_View()->viewport()->mapTo(window, QPoint()).x();
    if (!upper.isEmpty() && std::fabs(upper.left() - lower.left()) <= 0.5 &&
        std::fabs(upper.right() - lower.right()) <= 0.5 && upper_x == lower_x)
        return {};
    return QStringLiteral("upper %1..%2 at %3, lower %4..%5 at %6")
        .arg(upper.left())
        .arg(upper.right())
        .arg(upper_x)
        .arg(lower.left())
        .arg(lower.right())
        .arg(lower_x);
}

// The events of a step handled: the panes settled, their plot areas aligned.
// What went wrong, if anything, goes to the test's log under the step's name.
inline bool Settled_Aligned(Pane_Layout_Watch& watch, const Lab_Chart* lab, const QString& step) {
    if (!watch.Settle()) {
        qWarning("%s: the panes are laid out again and again", qPrintable(step));
        return false;
    }
    const QString off = Misalignment(lab);
    if (!off.isEmpty()) qWarning("%s: %s", qPrintable(step), qPrintable(off));
    return off.isEmpty();
}
