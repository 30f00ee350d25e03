#pragma once

// A chart inside a QTextDocument: an object character whose format names one
// of the figures and the size it takes; the document's layout asks this
// handler for that size and has it draw the figure: the scenes of its charts
// one above the other, each at its share of their shown heights. Drawn so
// into a PDF, a chart stays a vector drawing with real text.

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

    // Each figure: its charts from the top down.
    explicit Report_Chart(std::vector<std::vector<QChart*>> figures, QObject* parent = nullptr);

    // The figure's charts as shown, stacked: the widest width, the heights
    // added up (in the charts' pixels); empty when it has nothing shown to draw.
    QSizeF Shown_Size(int index) const;
    // The figure's proportions, as large as room lets it be.
    QSizeF Fitted_Size(int index, QSizeF room) const;

    // Inserts figure index at the cursor, size in the document's units.
    static void Insert(QTextCursor& cursor, int index, QSizeF size);

    QSizeF intrinsicSize(QTextDocument* document, int position, const QTextFormat& format) override;
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* document, int position,
                    const QTextFormat& format) override;

private:
    const std::vector<QChart*>* Figure(const QTextFormat& format) const;

    std::vector<std::vector<QChart*>> figures_;
};
