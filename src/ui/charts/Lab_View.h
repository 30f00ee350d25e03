#pragma once

// The chart view of a pane of the plot lab: a rubber band or the wheel zooms,
// Ctrl+click on the upper pane adds an integral curve, and the coordinates
// under the mouse go to the status line. Clicks outside the plot area go to
// the chart (its legend). Resized, it has the lab align both panes again.

#include <QChartView>
#include <QPoint>

class Lab_Chart;
class QRubberBand;

class Lab_View : public QChartView {
public:
    Lab_View(QChart* chart, Lab_Chart* lab, int pane, QWidget* parent);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    Lab_Chart* lab_;
    int pane_;
    QRubberBand* band_;
    QPoint origin_;
    bool banding_ = false;
};
