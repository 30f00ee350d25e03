/*
 * Lays out and draws charts as objects in a text document. Insert stores a figure's index and size
 * in the format of one character; the layout later passes that format to intrinsicSize and
 * drawObject, which find the charts again through Figure. For that the handler must be registered
 * with the document's layout under Object_Type. The figures are plain pointers, not owned here, so
 * the charts must live as long as the document is laid out or drawn.
 */
#include "ui/files/Report_Chart.h"

#include <QChart>
#include <QGraphicsScene>
#include <QPainter>
#include <QTextCharFormat>
#include <QTextCursor>
#include <algorithm>

namespace {

// Taken from the range Qt leaves to applications, so they do not clash with its own properties.
// Insert writes them; Figure and intrinsicSize read them.
constexpr int Figure_Index = QTextFormat::UserProperty + 1;
constexpr int Figure_Size = QTextFormat::UserProperty + 2;

// The charts' shown size stacked: the widest width, the heights added up.
QSizeF Stacked_Size(const std::vector<QChart*>& charts) {
    // Charts of 400 by 300 and 500 by 200 give 500 by 500. A null chart or one without a size adds
    // nothing.
    QSizeF size(0, 0);
    for (const QChart* chart : charts) {
        if (chart == nullptr || chart->size().isEmpty()) continue;
        size.setWidth(std::max(size.width(), chart->size().width()));
        size.rheight() += chart->size().height();
    }
    return size;
}

}  // namespace

Report_Chart::Report_Chart(std::vector<std::vector<QChart*>> figures, QObject* parent)
    : QObject(parent), figures_(std::move(figures)) {}

QSizeF Report_Chart::Shown_Size(int index) const {
    if (index < 0 || index >= static_cast<int>(figures_.size())) return {};
    return Stacked_Size(figures_[static_cast<std::size_t>(index)]);
}

QSizeF Report_Chart::Fitted_Size(int index, QSizeF room) const {
    const QSizeF size = Shown_Size(index);
    if (size.isEmpty()) return {};
    // Enlarges as well as shrinks: 500 by 500 in a room of 300 by 800 becomes 300 by 300, and in a
    // room of 900 by 800 it becomes 800 by 800.
    return size.scaled(room, Qt::KeepAspectRatio);
}

void Report_Chart::Insert(QTextCursor& cursor, int index, QSizeF size) {
    QTextCharFormat format;
    format.setObjectType(Object_Type);
    // The index is not checked here; one outside the figures takes no room and draws nothing
    // later.
    format.setProperty(Figure_Index, index);
    format.setProperty(Figure_Size, size);
    cursor.insertText(QString(QChar::ObjectReplacementCharacter), format);
}

const std::vector<QChart*>* Report_Chart::Figure(const QTextFormat& format) const {
    const int index = format.property(Figure_Index).toInt();
    if (index < 0 || index >= static_cast<int>(figures_.size())) return nullptr;
    return &figures_[static_cast<std::size_t>(index)];
}

QSizeF Report_Chart::intrinsicSize(QTextDocument*, int, const QTextFormat& format) {
    if (Figure(format) == nullptr) return {};
    // The size fixed by Insert, not the charts' present one, so resizing a chart on screen does
    // not move the text.
    return format.property(Figure_Size).toSizeF();
}

// Each chart keeps its proportions: the figure's rectangle is cut into bands
// by the charts' heights, and the charts, as wide as the widest, fill them.
void Report_Chart::drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int,
                              const QTextFormat& format) {
    const std::vector<QChart*>* figure = Figure(format);
    if (figure == nullptr) return;
    const QSizeF whole = Stacked_Size(*figure);
    if (whole.isEmpty() || rect.isEmpty()) return;
    // The smaller ratio fits both ways: a stack of 500 by 500 in a rectangle of 250 by 300 is
    // drawn at 0.5, leaving 50 empty at the bottom.
    const qreal scale = std::min(rect.width() / whole.width(), rect.height() / whole.height());
    qreal top = rect.top();
    // The painter is shared with the rest of the document, so the hint set here must not outlast
    // the figure.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    for (QChart* chart : *figure) {
        if (chart == nullptr || chart->size().isEmpty() || chart->scene() == nullptr) continue;
        const QRectF band(rect.left(), top, chart->size().width() * scale,
                          chart->size().height() * scale);
        // The source rectangle keeps the drawing to the chart's own part of its scene.
        chart->scene()->render(painter, band, chart->sceneBoundingRect(), Qt::KeepAspectRatio);
        top += band.height();
    }
    painter->restore();
}
