#pragma once

// A chart inside a QTextDocument: an object character whose format names one
// of the charts; the document's layout asks this handler for its size and has
// it draw the chart's scene into the painter. Drawn so into a PDF, the chart
// stays a vector drawing with real text.

#include <QObject>
#include <QSizeF>
#include <QTextObjectInterface>
#include <vector>

class QChart;
class QTextCursor;

class Report_Chart : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    static constexpr int Object_Type = QTextFormat::UserObject + 1;

    // width, height: the largest size a chart may take in the document's units.
    Report_Chart(std::vector<QChart*> charts, QSizeF room, QObject* parent = nullptr);

    // Inserts chart index at the cursor.
    static void Insert(QTextCursor& cursor, int index);

    QSizeF intrinsicSize(QTextDocument* document, int position, const QTextFormat& format) override;
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* document, int position,
                    const QTextFormat& format) override;

private:
    QChart* Chart(const QTextFormat& format) const;

    std::vector<QChart*> charts_;
    QSizeF room_;
};
