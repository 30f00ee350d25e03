#include "ui/files/Chart_Image.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QSvgGenerator>
#include <QWidget>

#include "ui/files/Save_File.h"

namespace {

// The width and height of the drawing are written in millimetres; at the 96
// pixels per inch of CSS, which browsers and office programs use, they are the
// window's size in pixels.
constexpr int Svg_Dpi = 96;

// Both values go into one arg call, so a path that itself contains "%2" is not substituted again.
QString Failure(const QString& path, const QString& why) {
    return QCoreApplication::translate("Chart_Image",
                                       "Не удалось сохранить изображение в файл «%1»: %2.")
        .arg(QDir::toNativeSeparators(path), why);
}

// The whole window when no area is given.
QRect Drawn_Area(const QWidget& window, QRect area) {
    // A default QRect is invalid, which is how callers ask for the whole window.
    return area.isValid() ? area : window.rect();
}

// The caption's line: the window's type, bold and a little larger.
QFont Caption_Font(const QWidget& window) {
    QFont font = window.font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.15);
    return font;
}

constexpr int Caption_Padding = 6;  // above and below the caption's line

// The height of the caption's strip above the area; 0 without a caption.
int Caption_Height(const QWidget& window, const QString& caption) {
    if (caption.isEmpty()) return 0;
    return QFontMetrics(Caption_Font(window)).height() + 2 * Caption_Padding;
}

// The caption centred in its strip on the window's base colour (cut with an
// ellipsis when it is wider than the picture), then the area under it.
void Draw_Picture(QPainter& painter, QWidget& window, QRect area, const QString& caption) {
    const int strip = Caption_Height(window, caption);
    if (strip > 0) {
        const QRect place(0, 0, area.width(), strip);
        painter.fillRect(place, window.palette().color(QPalette::Base));
        painter.setFont(Caption_Font(window));
        painter.setPen(window.palette().color(QPalette::Text));
        const QRect line = place.adjusted(Caption_Padding, 0, -Caption_Padding, 0);
        painter.drawText(line, Qt::AlignCenter,
                         painter.fontMetrics().elidedText(caption, Qt::ElideRight, line.width()));
    }
    window.render(&painter, QPoint(0, strip), QRegion(area));
}

// The file's bytes, drawn into memory (where a writer's writes cannot fail
// unseen); empty when they could not be made.
QByteArray Png_Bytes(QWidget& window, int scale, QRect area, const QString& caption) {
    QImage image = Window_Image(window, scale, area, caption);
    image.setDevicePixelRatio(1);  // the file holds the pixels, no ratio
    QBuffer buffer;
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) return {};
    return buffer.data();
}

QByteArray Svg_Bytes(QWidget& window, QRect area, const QString& caption) {
    area = Drawn_Area(window, area);
    const QSize size = Picture_Size(window, area, caption);
    QBuffer buffer;
    if (!buffer.open(QIODevice::WriteOnly)) return {};
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setResolution(Svg_Dpi);
    svg.setTitle(caption.isEmpty() ? window.windowTitle() : caption);
    QPainter painter;
    if (!painter.begin(&svg)) return {};
    Draw_Picture(painter, window, area, caption);
    if (!painter.end()) return {};
    return buffer.data();
}

}  // namespace

QStringList Image_Filters() {
    return {QCoreApplication::translate("Chart_Image", "Изображение PNG (*.png)"),
            QCoreApplication::translate("Chart_Image", "Изображение PNG двойного размера (*.png)"),
            QCoreApplication::translate("Chart_Image", "Векторное изображение SVG (*.svg)")};
}

Image_Kind Image_Kind_Of_Filter(const QString& filter) {
    // Compares with the translated texts, so the filter must have been produced in the same
    // language as the current one.
    const QStringList filters = Image_Filters();
    if (filter == filters[1]) return Image_Kind::Png_Double;
    if (filter == filters[2]) return Image_Kind::Svg;
    return Image_Kind::Png;
}

QString Image_Extension(Image_Kind kind) {
    return kind == Image_Kind::Svg ? QStringLiteral(".svg") : QStringLiteral(".png");
}

QSize Picture_Size(const QWidget& window, QRect area, const QString& caption) {
    area = Drawn_Area(window, area);
    return {area.width(), area.height() + Caption_Height(window, caption)};
}

QImage Window_Image(QWidget& window, int scale, QRect area, const QString& caption) {
    area = Drawn_Area(window, area);
    QImage image(Picture_Size(window, area, caption) * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(window.palette().window().color());
    QPainter painter(&image);
    Draw_Picture(painter, window, area, caption);
    painter.end();
    return image;
}

bool Save_Window_Image(QWidget& window, const QString& path, Image_Kind kind, QString& error,
                       QRect area, const QString& caption) {
    const QByteArray bytes =
        kind == Image_Kind::Svg ? Svg_Bytes(window, area, caption)
                                : Png_Bytes(window, kind == Image_Kind::Png ? 1 : 2, area, caption);
    QString why;
    if (bytes.isEmpty()) {
        why = Bytes_Not_Made();
    } else if (Save_Bytes(path, bytes, why)) {
        return true;
    }
    error = Failure(path, why);
    return false;
}
