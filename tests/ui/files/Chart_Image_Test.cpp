// Chart windows as pictures: the PNG is the window as it shows (all of it but
// the bar of «Сохранить изображение…»), at its size and drawn anew at twice
// its size; the SVG is a vector drawing of that size.

#include "ui/files/Chart_Image.h"

#include <QChart>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>

#include "Sample_Tables.h"
#include "ui/charts/Plot_Window.h"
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

}  // namespace

class Chart_Image_Test : public QObject {
    Q_OBJECT

    Result_Table table_;
    std::unique_ptr<Plot_Window> window_;
    QTemporaryDir dir_;
    QRect area_;  // what the picture shows: the window above the button's bar
    QSize size_;

private slots:
    void initTestCase() {
        Sample_Run(table_, ',');
        window_ = std::make_unique<Plot_Window>(table_, 2, 1.11414069710481,
                                                QStringLiteral("Метод Рунге-Кутта 2 порядка"));
        window_->resize(720, 450);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        area_ = Image_Area(*window_);
        size_ = area_.size();
        QCOMPARE(area_.topLeft(), QPoint(0, 0));
        QCOMPARE(size_.width(), 720);
        QVERIFY(size_.height() > 380 && size_.height() < 450);  // less the bar
    }
    void cleanupTestCase() {
        window_.reset();
        Set_Decimal_Separator('.');
    }

    void png_is_what_the_window_shows() {
        const QString path = dir_.filePath(QStringLiteral("plot.png"));
        QString error;
        QVERIFY2(Save_Window_Image(*window_, path, Image_Kind::Png, error, area_),
                 qPrintable(error));
        const QImage saved(path);
        QCOMPARE(saved.size(), size_);
        const QImage shown = window_->grab(area_).toImage().convertToFormat(saved.format());
        QCOMPARE(shown.size(), saved.size());
        QVERIFY(saved == shown);
    }

    void double_png_is_drawn_anew() {
        const QString path = dir_.filePath(QStringLiteral("plot@2x.png"));
        QString error;
        QVERIFY2(Save_Window_Image(*window_, path, Image_Kind::Png_Double, error, area_),
                 qPrintable(error));
        const QImage saved(path);
        QCOMPARE(saved.size(), size_ * 2);
        QVERIFY(Drawn_Anew(saved));
        // The same picture: scaled back down it is close to the window's own.
        const QImage small = saved.scaled(size_, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                 .convertToFormat(QImage::Format_RGB32);
        const QImage shown = window_->grab(area_).toImage().convertToFormat(QImage::Format_RGB32);
        long long difference = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                difference += std::abs(qGray(small.pixel(x, y)) - qGray(shown.pixel(x, y)));
        const double pixels = double(size_.width()) * size_.height();
        const double per_pixel = double(difference) / pixels;
        QVERIFY2(per_pixel < 12, qPrintable(QString::number(per_pixel)));
    }

    void svg_is_a_vector_drawing_of_the_window() {
        const QString path = dir_.filePath(QStringLiteral("plot.svg"));
        QString error;
        QVERIFY2(Save_Window_Image(*window_, path, Image_Kind::Svg, error, area_),
                 qPrintable(error));
        QSvgRenderer svg(path);
        QVERIFY(svg.isValid());
        QCOMPARE(svg.viewBox(), QRect(QPoint(0, 0), size_));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        // Width and height in millimetres, the window's pixels at 96 per inch.
        const QRegularExpressionMatch size =
            QRegularExpression(
                QStringLiteral("<svg[^>]* width=\"([0-9.]+)mm\" height=\"([0-9.]+)mm\""))
                .match(QString::fromUtf8(text));
        QVERIFY(size.hasMatch());
        QCOMPARE(qRound(size.captured(1).toDouble() / 25.4 * 96), size_.width());
        QCOMPARE(qRound(size.captured(2).toDouble() / 25.4 * 96), size_.height());
        QVERIFY(text.contains("<path") || text.contains("<polyline"));
        // The charts are drawn as vectors; only the style's bevels of the
        // controls under them (a list, buttons) come as small pictures.
        const QRegularExpression image(
            QStringLiteral("<image[^>]* width=\"([0-9]+)\" height=\"([0-9]+)\""));
        for (auto it = image.globalMatch(QString::fromUtf8(text)); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            QVERIFY2(m.captured(1).toInt() <= 320 && m.captured(2).toInt() <= 40,
                     qPrintable(m.captured(0)));
        }
        QVERIFY(text.contains(">y(x)<"));  // the legend, as text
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
        QVERIFY(!Save_Window_Image(*window_, path, Image_Kind::Png, error));
        QVERIFY2(error.startsWith(QStringLiteral("Не удалось сохранить изображение в файл «")),
                 qPrintable(error));
    }
};

QTEST_MAIN(Chart_Image_Test)
#include "Chart_Image_Test.moc"
