#include "ui/files/Lab_Report.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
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

QString Html(const QString& text) { return text.toHtmlEscaped(); }
// A table's cell as the grid shows it, headers in the language of the windows.
QString Html(const std::string& text) { return Core_Text(text).toHtmlEscaped(); }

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

// Where a report's text is laid out: the page's device, the type and the width.
struct Layout {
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
            const QString text = labels && c == 0
                                     ? part.Row_Labels.value(row)
                                     : Core_Text(table.Cell(c - (labels ? 1 : 0), row));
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
            html += cell.arg(Html(table.Cell(col, row)));
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

QString Failure(const QString& path, const QString& why) {
    return QCoreApplication::translate("Lab_Report", "Не удалось сохранить отчёт в файл «%1»: %2.")
        .arg(QDir::toNativeSeparators(path), why);
}

// The charts under their heading on a new page, each in a block of its own.
void Append_Charts(QTextDocument& document, int count) {
    if (count == 0) return;
    QTextCursor cursor(&document);
    cursor.movePosition(QTextCursor::End);
    QTextBlockFormat heading;
    heading.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    heading.setBottomMargin(12);
    QTextCharFormat heading_text;
    heading_text.setFontWeight(QFont::Bold);
    heading_text.setFontPointSize(Font_Points * 1.2);
    cursor.insertBlock(heading, heading_text);
    cursor.insertText(count == 1 ? QCoreApplication::translate("Lab_Report", "График")
                                 : QCoreApplication::translate("Lab_Report", "Графики"));
    for (int i = 0; i < count; ++i) {
        QTextBlockFormat block;
        block.setAlignment(Qt::AlignHCenter);
        block.setTopMargin(i == 0 ? 0 : 24);
        cursor.insertBlock(block, QTextCharFormat());
        Report_Chart::Insert(cursor, i);
    }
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

std::vector<int> Report_Rows(const Result_Table& table, bool whole) {
    const int rows = table.Row_Count();
    std::vector<int> shown;
    const int summary = rows > 1 && table.Cell(0, rows - 1).empty() ? rows - 1 : -1;
    const int last_data = summary >= 0 ? rows - 2 : rows - 1;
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

// The report's text as HTML: what the pages hold before the charts.
QString Report_Html(const Report_Content& content, const Layout& layout) {
    QString html = QStringLiteral("<html><body>");
    html += QStringLiteral("<h2>%1</h2>").arg(Html(content.Title));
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
        // Two charts to a page.
        Report_Chart charts(content.Charts, QSizeF(page.width(), page.height() / 2 - 60));
        document.documentLayout()->registerHandler(Report_Chart::Object_Type, &charts);
        document.setHtml(Report_Html(content, Layout{&writer, font, page.width()}));
        Append_Charts(document, static_cast<int>(content.Charts.size()));

        pages = document.pageCount();
        QPainter painter;
        drawn = painter.begin(&writer);
        QFont footer_font = font;
        footer_font.setPointSize(Font_Points - 1);
        for (int p = 0; drawn && p < pages; ++p) {
            if (p > 0) drawn = writer.newPage();
            painter.save();
            painter.translate(0, -p * page.height());
            document.drawContents(&painter, QRectF(QPointF(0, p * page.height()), page));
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
