#include "ui/files/Lab_Report.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <cmath>

#include "platform/Numbers.h"
#include "problem/Parameters.h"
#include "runs/Result_Table.h"
#include "ui/files/Report_Chart.h"
#include "ui/files/Save_File.h"
#include "ui/toolkit/Core_Text.h"

namespace {

constexpr int Resolution = 300;  // dots per inch of the page's coordinates
constexpr qreal Footer_Mm = 8;
constexpr int Font_Points = 10;
constexpr qreal Min_Table_Points = 5;
constexpr int Cell_Padding = 3;
constexpr qreal Heading_Gap = 48;   // above the charts' heading right under the text
constexpr qreal Layout_Slack = 24;  // 2 mm
// To stay on the text's page, a chart may be shrunk to this part of its own
// size (its type is still legible), or laid out anew as flat as this part of
// its height (its panes still show their curves).
constexpr qreal Least_Under_Text = 0.8;
constexpr qreal Least_Reshaped = 0.5;

QString Html(const QString& text) { return text.toHtmlEscaped(); }

// There is no default label, so a compiler can warn when a new source is added; None falls out of
// the switch to the last return.
QString Source_Text(Yn_Source source) {
    switch (source) {
        case Yn_Source::Typed:
            return QCoreApplication::translate("Lab_Report", "задано пользователем");
        case Yn_Source::Computed:
            return QCoreApplication::translate("Lab_Report",
                                               "вычислено программой как эталонное значение");
        case Yn_Source::None:
            break;
    }
    return QCoreApplication::translate("Lab_Report", "не задано");
}

// Both texts go into one arg() call, which fills the places in a single pass: a "%2" inside the
// name is not taken for a place. Two chained calls would replace it.
QString Pair_Row(const QString& name, const QString& value) {
    return QStringLiteral("<tr><td>%1</td><td><b>%2</b></td></tr>").arg(Html(name), Html(value));
}

QString Problem_Html(const Report_Problem& p) {
    QString html = QStringLiteral("<h3>%1</h3><table cellspacing=\"0\" cellpadding=\"3\">")
                       .arg(Html(QCoreApplication::translate("Lab_Report", "Задача")));
    html +=
        Pair_Row(QCoreApplication::translate("Lab_Report", "Уравнение: y' = f(x, y) ="), p.Func);
    html += Pair_Row(QCoreApplication::translate("Lab_Report", "Начальное условие: x0 ="), p.X0);
    html += Pair_Row(QStringLiteral("y0 ="), p.Y0);
    html += Pair_Row(QCoreApplication::translate("Lab_Report", "Конечная точка: Xn ="), p.Xn);
    html += Pair_Row(QCoreApplication::translate("Lab_Report", "Точность: e ="), p.Precision);
    // Without an exact value p.Yn is not read at all: Report_Problem_Of leaves it empty for this
    // source.
    if (p.Source == Yn_Source::None) {
        html += Pair_Row(QCoreApplication::translate("Lab_Report", "Точное значение Y(Xn):"),
                         Source_Text(p.Source));
    } else {
        html += QStringLiteral("<tr><td>%1</td><td><b>%2</b> (%3)</td></tr>")
                    .arg(Html(QCoreApplication::translate("Lab_Report", "Точное значение Y(Xn) =")),
                         Html(p.Yn), Html(Source_Text(p.Source)));
    }
    if (!p.Exact_Solution.isEmpty())
        html += Pair_Row(QCoreApplication::translate("Lab_Report", "Точное решение: Y(x) ="),
                         p.Exact_Solution);
    return html + QStringLiteral("</table>");
}

// A table's cell as the report shows it: as the grid shows it (headers in the
// language of the windows), a header with its column's unit.
QString Cell_Text(const Report_Table& part, int col, int row) {
    QString text = Core_Text(part.Table->Cell(col, row));
    const QString unit = part.Column_Units.value(col);
    if (row == 0 && !unit.isEmpty()) text += QStringLiteral(", ") + unit;
    return text;
}

// Where a report's text is laid out: the page's device, the type and the width.
struct Layout {
    // The metrics in Table_Points are taken for this device, so its text widths come in the same
    // 300 dpi units as Width.
    QPaintDevice* Device;
    QFont Font;
    qreal Width;
};

// The type size at which the table's widest shown row fits the width, at
// most the text's own size and at least Min_Table_Points.
qreal Table_Points(const Report_Table& part, const std::vector<int>& rows, const Layout& layout) {
    QFont bold = layout.Font;
    bold.setBold(true);
    const QFontMetricsF plain_metrics(layout.Font, layout.Device);
    const QFontMetricsF bold_metrics(bold, layout.Device);
    const Result_Table& table = *part.Table;
    const bool labels = !part.Row_Labels.isEmpty();
    const int cols = table.Col_Count() + (labels ? 1 : 0);
    std::vector<qreal> widest(static_cast<std::size_t>(cols), 0);
    for (int row : rows) {
        if (row < 0) continue;
        const QFontMetricsF& metrics = row == 0 ? bold_metrics : plain_metrics;
        for (int c = 0; c < cols; ++c) {
            const QString text = labels && c == 0 ? part.Row_Labels.value(row)
                                                  : Cell_Text(part, c - (labels ? 1 : 0), row);
            widest[static_cast<std::size_t>(c)] =
                std::max(widest[static_cast<std::size_t>(c)], metrics.horizontalAdvance(text));
        }
    }
    qreal text_width = 0;
    for (qreal w : widest) text_width += w;
    // Per cell: the padding on both sides, a border and a little room.
    const qreal per_cell = 2 * Cell_Padding + 2 + plain_metrics.averageCharWidth();
    const qreal room = layout.Width - cols * per_cell;
    const qreal points = layout.Font.pointSizeF();
    if (text_width <= room || text_width <= 0) return points;
    return std::max(Min_Table_Points, std::floor(points * room / text_width * 2) / 2);
}

QString Table_Html(const Report_Table& part, const Layout& layout) {
    const Result_Table& table = *part.Table;
    const std::vector<int> rows = Report_Rows(table, part.Whole);
    const int cols = table.Col_Count() + (part.Row_Labels.isEmpty() ? 0 : 1);
    QString html;
    if (!part.Heading.isEmpty()) html += QStringLiteral("<h3>%1</h3>").arg(Html(part.Heading));
    if (std::find(rows.begin(), rows.end(), -1) != rows.end()) {
        html += QStringLiteral("<p>%1</p>")
                    .arg(Html(QCoreApplication::translate(
                                  "Lab_Report",
                                  "Показаны первые и последние строки таблицы (всего строк: %1).")
                                  .arg(table.Row_Count())));
    }
    html += QStringLiteral(
                "<table border=\"1\" cellspacing=\"0\" cellpadding=\"%1\" "
                "style=\"font-size: %2pt; white-space: nowrap\">")
                .arg(Cell_Padding)
                .arg(Table_Points(part, rows, layout));
    for (int row : rows) {
        if (row < 0) {
            html += QStringLiteral("<tr><td colspan=\"%1\" align=\"center\">…</td></tr>").arg(cols);
            continue;
        }
        const bool header = row == 0;
        const QString cell = header ? QStringLiteral("<th>%1</th>") : QStringLiteral("<td>%1</td>");
        html += QStringLiteral("<tr>");
        if (!part.Row_Labels.isEmpty())
            html += cell.arg(row < part.Row_Labels.size() ? Html(part.Row_Labels[row]) : QString());
        for (int col = 0; col < table.Col_Count(); ++col)
            html += cell.arg(Html(Cell_Text(part, col, row)));
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

// The reason comes without a full stop, which the sentence adds itself.
QString Failure(const QString& path, const QString& why) {
    return QCoreApplication::translate("Lab_Report", "Не удалось сохранить отчёт в файл «%1»: %2.")
        .arg(QDir::toNativeSeparators(path), why);
}

// The charts under their heading, each in a block of its own, at the sizes
// given: on a new page, or the first of them right under the text.
void Append_Charts(QTextDocument& document, const std::vector<QSizeF>& sizes, bool under_text) {
    if (sizes.empty()) return;
    QTextCursor cursor(&document);
    cursor.movePosition(QTextCursor::End);
    QTextBlockFormat heading;
    if (under_text)
        heading.setTopMargin(Heading_Gap);
    else
        heading.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    heading.setBottomMargin(12);
    QTextCharFormat heading_text;
    heading_text.setFontWeight(QFont::Bold);
    heading_text.setFontPointSize(Font_Points * 1.2);
    cursor.insertBlock(heading, heading_text);
    cursor.insertText(sizes.size() == 1 ? QCoreApplication::translate("Lab_Report", "График")
                                        : QCoreApplication::translate("Lab_Report", "Графики"));
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        QTextBlockFormat block;
        block.setAlignment(Qt::AlignHCenter);
        block.setTopMargin(i == 0 ? 0 : 24);
        cursor.insertBlock(block, QTextCharFormat());
        Report_Chart::Insert(cursor, static_cast<int>(i), sizes[i]);
    }
}

// The document's page that y (in its units) falls on.
int Page_Of(qreal y, qreal page_height) { return static_cast<int>(std::floor(y / page_height)); }

// Lays the charts out after the text that the document holds (html), each as
// large as two to a page allow. The first one goes on the text's last page
// when the room left there holds it: as it is; made flatter, when its window
// can lay it out anew, down to Least_Reshaped of its height; or else shrunk,
// down to Least_Under_Text of its size. Otherwise, or should the layout put
// it on the next page after all, it starts a page of its own as it was.
void Lay_Out_Charts(QTextDocument& document, const QString& html, Report_Chart& charts,
                    const std::vector<Report_Figure>& figures, QSizeF page) {
    if (figures.empty()) return;
    const QSizeF room(page.width(), page.height() / 2 - 60);
    std::vector<QSizeF> sizes;
    for (int i = 0; i < static_cast<int>(figures.size()); ++i)
        sizes.push_back(charts.Fitted_Size(i, room));

    QAbstractTextDocumentLayout* layout = document.documentLayout();
    const qreal text_end = layout->blockBoundingRect(document.lastBlock()).bottom();
    const int text_page = Page_Of(text_end, page.height());
    // What the heading and the chart's line take besides the chart: a chart
    // of a pixel laid out under the text.
    QTextCursor probe(&document);
    probe.movePosition(QTextCursor::End);
    const int text_length = probe.position();
    Append_Charts(document, {QSizeF(1, 1)}, true);
    const qreal probe_end = layout->blockBoundingRect(document.lastBlock()).bottom();
    probe.setPosition(text_length);
    probe.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    probe.removeSelectedText();
    // Less a millimetre or two against the layout's rounding.
    const qreal left =
        (text_page + 1) * page.height() - text_end - (probe_end - text_end - 1) - Layout_Slack;

    const QSizeF first = sizes[0];
    const QSizeF shown = charts.Shown_Size(0);
    const std::function<void(int)>& reshape = figures[0].Reshape;
    bool under_text = !first.isEmpty() && left >= first.height() * Least_Under_Text;
    bool reshaped = false;
    if (!first.isEmpty() && left < first.height() && reshape &&
        left >= first.height() * Least_Reshaped) {
        // As wide as before, as high as the room: in the charts' pixels.
        reshape(static_cast<int>(std::floor(shown.height() * left / first.height())));
        reshaped = under_text = true;
    }
    if (!under_text) {
        Append_Charts(document, sizes, false);
        return;
    }
    if (left < first.height()) sizes[0] = charts.Fitted_Size(0, QSizeF(page.width(), left));
    Append_Charts(document, sizes, true);
    // A line of the layout's own may still push it over: then as on a page of its own.
    QTextBlock chart_block = document.lastBlock();
    for (std::size_t i = 1; i < figures.size(); ++i) chart_block = chart_block.previous();
    if (Page_Of(layout->blockBoundingRect(chart_block).bottom(), page.height()) == text_page)
        return;
    if (reshaped) reshape(static_cast<int>(std::lround(shown.height())));
    document.setHtml(html);
    sizes[0] = charts.Fitted_Size(0, room);
    Append_Charts(document, sizes, false);
}

}  // namespace

Report_Problem Report_Problem_Of(const TProblem_Settings& s, Yn_Source source,
                                 const QString& exact_solution) {
    auto text = [](double value) { return QString::fromStdString(FloatToStr(Extended(value))); };
    Report_Problem p;
    p.Func = QString::fromStdString(s.Func);
    p.X0 = text(s.X0);
    p.Y0 = text(s.Y0);
    p.Xn = text(s.Xn);
    p.Precision = text(s.Precision);
    p.Source = source;
    // For a run with no exact value the record's Yn is ignored and the text stays empty.
    if (source != Yn_Source::None) p.Yn = text(s.Yn);
    p.Exact_Solution = exact_solution;
    return p;
}

std::pair<QString, QString> Report_Order(Table_Kind method, int order) {
    if (method == Table_Kind::Eiler)
        return {QCoreApplication::translate("Lab_Report", "Порядок точности в диалоге:"),
                QCoreApplication::translate("Lab_Report",
                                            "%1 (проходов коррекции: %1; метод второго порядка)")
                    .arg(order)};
    return {QCoreApplication::translate("Lab_Report", "Порядок точности:"), QString::number(order)};
}

// Row 0 is the header, so the index of the last data row is also the number of data rows. With 42
// rows, the last a summary, the data are rows 1 to 40 and the result is 0, 1 to 5, -1, 36 to 40,
// 41.
std::vector<int> Report_Rows(const Result_Table& table, bool whole) {
    const int rows = table.Row_Count();
    std::vector<int> shown;
    // A table of one row has only its header, which must not pass for a summary; the test on rows
    // also keeps an empty table from being asked for row -1.
    const int summary = rows > 1 && table.Cell(0, rows - 1).empty() ? rows - 1 : -1;
    const int last_data = summary >= 0 ? rows - 2 : rows - 1;
    // A cut table has at least 31 data rows, so its first five and last five cannot overlap.
    // Raising Cut_Rows above half of Short_Table_Rows could make rows appear twice.
    if (whole || last_data <= Short_Table_Rows) {
        for (int r = 0; r < rows; ++r) shown.push_back(r);
        return shown;
    }
    shown.push_back(0);
    for (int r = 1; r <= Cut_Rows; ++r) shown.push_back(r);
    shown.push_back(-1);
    for (int r = last_data - Cut_Rows + 1; r <= last_data; ++r) shown.push_back(r);
    if (summary >= 0) shown.push_back(summary);
    return shown;
}

namespace {

// The student and the group on a line under the title; nothing when neither is given.
QString Author_Html(const Report_Author& author) {
    QStringList parts;
    const QString student = author.Student.trimmed(), group = author.Group.trimmed();
    if (!student.isEmpty())
        parts << QCoreApplication::translate("Lab_Report", "Студент: %1")
                     .toHtmlEscaped()
                     .arg(QStringLiteral("<b>%1</b>").arg(Html(student)));
    if (!group.isEmpty())
        parts << QCoreApplication::translate("Lab_Report", "Группа: %1")
                     .toHtmlEscaped()
                     .arg(QStringLiteral("<b>%1</b>").arg(Html(group)));
    if (parts.isEmpty()) return {};
    return QStringLiteral("<p>%1</p>").arg(parts.join(QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp; ")));
}

// The report's text as HTML: what the pages hold before the charts.
QString Report_Html(const Report_Content& content, const Layout& layout) {
    QString html = QStringLiteral("<html><body>");
    html += QStringLiteral("<h2>%1</h2>").arg(Html(content.Title));
    html += Author_Html(content.Author);
    html += QStringLiteral("<p>%1</p>")
                .arg(Html(QCoreApplication::translate("Lab_Report", "Дата: %1")
                              .arg(content.Date.toString(QStringLiteral("dd.MM.yyyy hh:mm")))));
    html += Problem_Html(content.Problem);
    if (!content.Method.empty()) {
        html += QStringLiteral("<h3>%1</h3><table cellspacing=\"0\" cellpadding=\"3\">")
                    .arg(Html(QCoreApplication::translate("Lab_Report", "Метод")));
        for (const auto& [name, value] : content.Method) html += Pair_Row(name, value);
        html += QStringLiteral("</table>");
    }
    for (const Report_Table& table : content.Tables) html += Table_Html(table, layout);
    for (const QString& note : content.Notes) html += QStringLiteral("<p>%1</p>").arg(Html(note));
    return html + QStringLiteral("</body></html>");
}

}  // namespace

int Write_Lab_Report(const Report_Content& content, const QString& path, QString& error) {
    // Drawn into memory, where no write of the PDF writer's can fail unseen.
    QBuffer pdf;
    int pages = 0;
    bool drawn = pdf.open(QIODevice::WriteOnly);
    if (drawn) {
        QPdfWriter writer(&pdf);
        writer.setResolution(Resolution);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(20, 15, 15, 12), QPageLayout::Millimeter);
        writer.setTitle(content.Title);
        writer.setCreator(QCoreApplication::translate("Lab_Report", "Решение ОДУ"));

        const QSizeF paint = writer.pageLayout().paintRectPixels(Resolution).size();
        const qreal footer = Footer_Mm / 25.4 * Resolution;
        const QSizeF page(paint.width(), paint.height() - footer);

        QTextDocument document;
        document.documentLayout()->setPaintDevice(&writer);
        QFont font = document.defaultFont();
        font.setPointSize(Font_Points);
        document.setDefaultFont(font);
        document.setDocumentMargin(0);
        document.setPageSize(page);
        std::vector<std::vector<QChart*>> figures;
        for (const Report_Figure& figure : content.Charts) figures.push_back(figure.Charts);
        Report_Chart charts(std::move(figures));
        document.documentLayout()->registerHandler(Report_Chart::Object_Type, &charts);
        const QString html = Report_Html(content, Layout{&writer, font, page.width()});
        document.setHtml(html);
        Lay_Out_Charts(document, html, charts, content.Charts, page);

        pages = document.pageCount();
        QPainter painter;
        drawn = painter.begin(&writer);
        QFont footer_font = font;
        footer_font.setPointSize(Font_Points - 1);
        for (int p = 0; drawn && p < pages; ++p) {
            if (p > 0) drawn = writer.newPage();
            painter.save();
            painter.translate(0, -p * page.height());
            // The page less its last unit: a block the layout moved to the
            // next page starts right there, and would be drawn (clipped)
            // here as well, text that a PDF reader would find on this page.
            document.drawContents(&painter,
                                  QRectF(QPointF(0, p * page.height()), page - QSizeF(0, 1)));
            painter.restore();
            painter.setFont(footer_font);
            painter.drawText(
                QRectF(0, page.height(), page.width(), footer), Qt::AlignRight | Qt::AlignBottom,
                QCoreApplication::translate("Lab_Report", "стр. %1 из %2").arg(p + 1).arg(pages));
        }
        if (painter.isActive()) drawn = painter.end() && drawn;
    }
    QString why;
    if (!drawn || pdf.data().isEmpty()) {
        why = Bytes_Not_Made();
    } else if (Save_Bytes(path, pdf.data(), why)) {
        return pages;
    }
    error = Failure(path, why);
    return 0;
}
