/*
 * Puts charts into a text document as single characters and draws them when the document is laid
 * out and painted. Insert writes a chart's index into the character's format, and intrinsicSize
 * and drawObject read it back through Chart, so the index must match the order of the vector given
 * to the constructor. The charts are held as plain pointers and must outlive their use here.
 */
#include "ui/files/Report_Chart.h"

#include <QChart>
#include <QGraphicsScene>
#include <QPainter>
#include <QTextCharFormat>
#include <QTextCursor>

namespace {
constexpr int Chart_Index = QTextFormat::UserProperty + 1;
}

Report_Chart::Report_Chart(std::vector<QChart*> charts, QSizeF room, QObject* parent)
    : QObject(parent), charts_(std::move(charts)), room_(room) {}

void Report_Chart::Insert(QTextCursor& cursor, int index) {
    QTextCharFormat format;
    format.setObjectType(Object_Type);
    format.setProperty(Chart_Index, index);
    cursor.insertText(QString(QChar::ObjectReplacementCharacter), format);
}

QChart* Report_Chart::Chart(const QTextFormat& format) const {
    const int index = format.property(Chart_Index).toInt();
    if (index < 0 || index >= static_cast<int>(charts_.size())) return nullptr;
    return charts_[static_cast<std::size_t>(index)];
}

// The chart's own proportions, as large as the room lets it be.
QSizeF Report_Chart::intrinsicSize(QTextDocument*, int, const QTextFormat& format) {
    const QChart* chart = Chart(format);
    if (chart == nullptr || chart->size().isEmpty()) return {};
    // In a room of 400 x 300 a chart of 800 x 400 becomes 400 x 200; a small chart is enlarged in
    // the same way.
    return chart->size().scaled(room_, Qt::KeepAspectRatio);
}

void Report_Chart::drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int,
                              const QTextFormat& format) {
    QChart* chart = Chart(format);
    if (chart == nullptr || chart->scene() == nullptr) return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    chart->scene()->render(painter, rect, chart->sceneBoundingRect(), Qt::KeepAspectRatio);
    painter->restore();
}
