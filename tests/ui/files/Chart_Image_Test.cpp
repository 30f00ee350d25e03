// Chart windows as pictures, as «Сохранить изображение…» of the plot writes
// them: the plot's two panes as the window shows them (without its controls,
// its status line and the bar of the button), under the window's title; PNG
// at that size and drawn anew at twice it; SVG, a vector drawing of that size
// whose words are text.

#include "ui/files/Chart_Image.h"

#include <QChart>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPushButton>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>

#include "Sample_Tables.h"
#include "ui/charts/Plot_Window.h"
#include "ui/files/File_Dialogs.h"
#include "ui/files/Save_Image_Button.h"

namespace {

// An enlarged picture repeats each pixel in a 2 x 2 block; a picture drawn
// at twice the size has edges that cut through such blocks.
bool Drawn_Anew(const QImage& image) {
    int cut_blocks = 0;
    for (int y = 0; y + 1 < image.height(); y += 2)
        for (int x = 0; x + 1 < image.width(); x += 2) {
            const QRgb p = image.pixel(x, y);
            if (image.pixel(x + 1, y) != p || image.pixel(x, y + 1) != p ||
                image.pixel(x + 1, y + 1) != p)
                ++cut_blocks;
        }
    return cut_blocks > 100;
}

// Pixels of the rows [top, bottom) much darker than the strip's first pixel.
int Dark_Pixels(const QImage& image, int top, int bottom) {
    const int background = qGray(image.pixel(0, top));
    int dark = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < background - 100) ++dark;
    return dark;
}

}  // namespace

class Chart_Image_Test : public QObject {
    Q_OBJECT

    Result_Table table_;
    std::unique_ptr<Plot_Window> window_;
    QTemporaryDir dir_;
    QWidget* panes_ = nullptr;  // what the picture shows under its caption
    QString title_;

    // The plot's button pressed, the file dialog answered with name and the filter.
    QString Save(const QString& name, int filter) {
        const QString path = dir_.filePath(name);
        Set_Save_Dialog([&](QWidget*, const QString&, const QString&, const QStringList&) {
            return Save_Choice{path, Image_Filters()[filter]};
        });
        window_->findChild<QPushButton*>(QStringLiteral("Save_Image_Button"))->click();
        Set_Save_Dialog({});
        return path;
    }

private slots:
    void initTestCase() {
        Sample_Run(table_, ',');
        window_ = std::make_unique<Plot_Window>(table_, 2, 1.11414069710481,
                                                QStringLiteral("Метод Рунге-Кутта 2 порядка"));
        window_->resize(720, 450);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        panes_ = window_->Lab()->Panes();
        title_ = window_->windowTitle();
        QCOMPARE(title_, QStringLiteral("График — Метод Рунге-Кутта 2 порядка"));
        QCOMPARE(panes_->width(), 720);
        QVERIFY(panes_->height() > 250 && panes_->height() < 400);  // less the controls
    }
    void cleanupTestCase() {
        window_.reset();
        Set_Decimal_Separator('.');
    }

    void png_is_the_charts_under_the_title() {
        const QImage saved(Save(QStringLiteral("plot.png"), 0));
        QCOMPARE(saved.width(), 720);
        const int strip = saved.height() - panes_->height();
        QVERIFY2(strip > 12 && strip < 60, qPrintable(QString::number(strip)));
        QVERIFY(saved.height() < window_->height());
        QCOMPARE(saved.size(), Picture_Size(*panes_, QRect(), title_));
        // Under the caption, both panes exactly as the window shows them.
        const QImage shown = panes_->grab().toImage().convertToFormat(saved.format());
        QVERIFY(saved.copy(0, strip, 720, panes_->height()) == shown);
        // The caption's letters are drawn in its strip.
        QVERIFY2(Dark_Pixels(saved, 0, strip) > 150,
                 qPrintable(QString::number(Dark_Pixels(saved, 0, strip))));
    }

    void double_png_is_drawn_anew() {
        const QImage saved(Save(QStringLiteral("plot@2x.png"), 1));
        const QSize size = Picture_Size(*panes_, QRect(), title_);
        QCOMPARE(saved.size(), size * 2);
        QVERIFY(Drawn_Anew(saved));
        // The same picture: scaled back down it is close to the one of the window's size.
        const QImage small = saved.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                 .convertToFormat(QImage::Format_RGB32);
        const QImage single =
            Window_Image(*panes_, 1, QRect(), title_).convertToFormat(QImage::Format_RGB32);
        long long difference = 0;
        for (int y = 0; y < single.height(); ++y)
            for (int x = 0; x < single.width(); ++x)
                difference += std::abs(qGray(small.pixel(x, y)) - qGray(single.pixel(x, y)));
        const double per_pixel = double(difference) / (double(size.width()) * size.height());
        QVERIFY2(per_pixel < 12, qPrintable(QString::number(per_pixel)));
    }

    void svg_is_a_vector_drawing_of_the_charts() {
        const QString path = Save(QStringLiteral("plot.svg"), 2);
        const QSize size = Picture_Size(*panes_, QRect(), title_);
        QSvgRenderer svg(path);
        QVERIFY(svg.isValid());
        QCOMPARE(svg.viewBox(), QRect(QPoint(0, 0), size));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        // Width and height in millimetres, the window's pixels at 96 per inch.
        const QRegularExpressionMatch mm =
            QRegularExpression(
                QStringLiteral("<svg[^>]* width=\"([0-9.]+)mm\" height=\"([0-9.]+)mm\""))
                .match(text);
        QVERIFY(mm.hasMatch());
        QCOMPARE(qRound(mm.captured(1).toDouble() / 25.4 * 96), size.width());
        QCOMPARE(qRound(mm.captured(2).toDouble() / 25.4 * 96), size.height());
        QVERIFY(text.contains(QStringLiteral("<path")) ||
                text.contains(QStringLiteral("<polyline")));
        QVERIFY(!text.contains(QStringLiteral("<image")));  // the charts alone: no controls
        // The caption, the legend and both panes' axis titles as text.
        QVERIFY2(QRegularExpression(QStringLiteral("<text[^>]*>\\s*") +
                                    QRegularExpression::escape(title_) + QStringLiteral("\\s*<"))
                     .match(text)
                     .hasMatch(),
                 qPrintable(text.left(3000)));
        QVERIFY(text.contains(QStringLiteral(">y(x)<")));
        const QString lower_title = window_->Lab()->Lower_Y_Axis()->titleText();
        QVERIFY(
            text.contains(QStringLiteral(">") + lower_title.toHtmlEscaped() + QStringLiteral("<")));
        for (const QString& control :
             {QStringLiteral("Сбросить масштаб"), QStringLiteral("Поле направлений"),
              QStringLiteral("Сохранить изображение")})
            QVERIFY2(!text.contains(control), qPrintable(control));
    }

    // A caption wider than the picture is cut with an ellipsis, not beyond its edge.
    void long_caption_is_cut() {
        QWidget narrow;
        narrow.resize(120, 40);
        const QString caption(200, QLatin1Char('W'));
        const QImage image = Window_Image(narrow, 1, QRect(), caption);
        QCOMPARE(image.width(), 120);
        QCOMPARE(image.size(), Picture_Size(narrow, QRect(), caption));
        QVERIFY(image.height() > 40);
        const int strip = image.height() - 40;
        // Its last columns, inside the padding, stay blank.
        const QImage edge = image.copy(image.width() - 4, 0, 4, strip);
        QCOMPARE(Dark_Pixels(edge, 0, strip), 0);
        QCOMPARE(Picture_Size(narrow), QSize(120, 40));  // no caption, no strip
    }

    void filters_name_the_kinds() {
        const QStringList filters = Image_Filters();
        QCOMPARE(filters.size(), 3);
        QCOMPARE(Image_Kind_Of_Filter(filters[0]), Image_Kind::Png);
        QCOMPARE(Image_Kind_Of_Filter(filters[1]), Image_Kind::Png_Double);
        QCOMPARE(Image_Kind_Of_Filter(filters[2]), Image_Kind::Svg);
        QCOMPARE(Image_Extension(Image_Kind::Svg), QStringLiteral(".svg"));
    }

    void unwritable_place_is_reported() {
        const QString path = dir_.filePath(QStringLiteral("plot.png/inside/plot.png"));
        QString error;
        QVERIFY(!Save_Window_Image(*panes_, path, Image_Kind::Png, error, QRect(), title_));
        QVERIFY2(error.startsWith(QStringLiteral("Не удалось сохранить изображение в файл «")),
                 qPrintable(error));
    }
};

QTEST_MAIN(Chart_Image_Test)
#include "Chart_Image_Test.moc"
