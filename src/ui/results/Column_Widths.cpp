/*
 * Measures each column's sample texts in the grid's own font and sets the widest result as its
 * width, so the cost depends on the samples and not on the number of rows.
 */
#include "ui/results/Column_Widths.h"

#include <QString>
#include <algorithm>

#include "runs/Result_Table.h"
#include "ui/results/Cell_Delegate.h"
#include "ui/results/Grid_View.h"
#include "ui/toolkit/Core_Text.h"

namespace {

// The text margin at the left, the grid line and one pixel of air.
constexpr int Cell_Room = Cell_Text_Inset + 2;

// Digits can differ in width in a proportional font; on a tie the lower digit stays.
QChar Widest_Digit(const QFontMetrics& metrics) {
    QChar widest = u'0';
    for (char16_t digit = u'1'; digit <= u'9'; ++digit)
        if (metrics.horizontalAdvance(QChar(digit)) > metrics.horizontalAdvance(widest))
            widest = QChar(digit);
    return widest;
}

}  // namespace

int Column_Width(const QFontMetrics& metrics, const std::vector<std::string>& samples,
                 int minimum) {
    const QChar digit = Widest_Digit(metrics);
    // Starting here keeps the minimum when there are no samples.
    int width = minimum;
    for (const std::string& sample : samples) {
        QString text = Core_Text(sample);  // as the grid shows it
        // If 8 were the widest digit, "-1.25" would be measured as "-8.88", so other digits in the
        // same places fit too.
        for (QChar& c : text)
            if (c.isDigit()) c = digit;
        width = std::max(width, metrics.horizontalAdvance(text) + Cell_Room);
    }
    return width;
}

int Fit_Columns(Grid_View& grid, const Result_Table& table, int minimum) {
    const QFontMetrics metrics(grid.font());
    int total = 0;
    for (int col = 0; col < table.Col_Count(); ++col) {
        const int width = Column_Width(metrics, table.Column_Samples(col), minimum);
        grid.setColumnWidth(col, width);
        total += width;
    }
    return total;
}
