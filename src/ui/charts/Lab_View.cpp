#include "ui/charts/Lab_View.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QRubberBand>
#include <QWheelEvent>
#include <cmath>

#include "ui/charts/Lab_Chart.h"

Lab_View::Lab_View(QChart* chart, Lab_Chart* lab, int pane, QWidget* parent)
    : QChartView(chart, parent),
      lab_(lab),
      pane_(pane),
      band_(new QRubberBand(QRubberBand::Rectangle, viewport())) {
    setMouseTracking(true);
    setRenderHint(QPainter::Antialiasing);
    // Every change repaints the whole pane: a change of the view moves the
    // chart's lines, grid, labels and markers at once, and a repaint of only
    // what the chart reported as changed left pieces of the earlier views
    // behind (dashes of old lines, grid lines and labels).
    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    setRubberBand(QChartView::NoRubberBand);
}

void Lab_View::mousePressEvent(QMouseEvent* event) {
    QPointF value;
    if (event->button() == Qt::LeftButton && lab_->Data_At(pane_, event->pos(), value)) {
        // On the lower pane a Ctrl+click is consumed without any effect.
        if (event->modifiers() & Qt::ControlModifier) {
            if (pane_ == Lab_Chart::Upper_Pane) lab_->Add_Curve_At(value);
        } else {
            origin_ = event->pos();
            band_->setGeometry(QRect(origin_, QSize()));
            band_->show();
            banding_ = true;
        }
        event->accept();
        return;
    }
    // The chart view asks the item under the mouse without looking whether
    // there is one.
    if (itemAt(event->pos()) == nullptr) {
        event->ignore();
        return;
    }
    QChartView::mousePressEvent(event);
}

void Lab_View::mouseMoveEvent(QMouseEvent* event) {
    lab_->Show_Coordinates(pane_, event->pos());
    if (banding_) {
        // Dragging up or left gives a negative size, which normalized() turns round.
        band_->setGeometry(QRect(origin_, event->pos()).normalized());
        event->accept();
        return;
    }
    QChartView::mouseMoveEvent(event);
}

void Lab_View::mouseReleaseEvent(QMouseEvent* event) {
    if (banding_ && event->button() == Qt::LeftButton) {
        banding_ = false;
        band_->hide();
        const QRect area = QRect(origin_, event->pos()).normalized();
        // Less than 4 pixels counts as a click. Height matters only on the upper pane, as the
        // lower one zooms x alone.
        if (area.width() >= 4 && (pane_ != Lab_Chart::Upper_Pane || area.height() >= 4))
            lab_->Zoom_To(pane_, area);
        event->accept();
        return;
    }
    QChartView::mouseReleaseEvent(event);
}

void Lab_View::wheelEvent(QWheelEvent* event) {
    // One wheel notch is 120 units: two notches forward give a factor of 0.64, one back gives
    // 1.25.
    const double steps = event->angleDelta().y() / 120.0;
    if (steps == 0) {
        event->ignore();
        return;
    }
    lab_->Zoom_At(pane_, event->position().toPoint(), std::pow(0.8, steps));
    event->accept();
}

void Lab_View::leaveEvent(QEvent* event) {
    lab_->Clear_Coordinates();
    QChartView::leaveEvent(event);
}

void Lab_View::resizeEvent(QResizeEvent* event) {
    QChartView::resizeEvent(event);  // the chart takes the new size
    lab_->Align_Plot_Areas();
}

void Lab_View::keyPressEvent(QKeyEvent* event) {
    if (banding_ && event->key() == Qt::Key_Escape) {
        banding_ = false;
        band_->hide();
        event->accept();
        return;
    }
    event->ignore();  // Escape closes the window, as everywhere
}
