#include "ui/files/Chart_Image.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QPainter>
#include <QSvgGenerator>
#include <QWidget>

#include "ui/files/Save_File.h"

namespace {

// The width and height of the drawing are written in millimetres; at the 96
// pixels per inch of CSS, which browsers and office programs use, they are the
// window's size in pixels.
constexpr int Svg_Dpi = 96;

QString Failure(const QString& path, const QString& why) {
    return QCoreApplication::translate("Chart_Image",
                                       "Не удалось сохранить изображение в файл «%1»: %2.")
        .arg(QDir::toNativeSeparators(path), why);
}

// The whole window when no area is given.
QRect Drawn_Area(const QWidget& window, QRect area) {
    return area.isValid() ? area : window.rect();
}

// The file's bytes, drawn into memory (where a writer's writes cannot fail
// unseen); empty when they could not be made.
QByteArray Png_Bytes(QWidget& window, int scale, QRect area) {
    QImage image = Window_Image(window, scale, area);
    image.setDevicePixelRatio(1);  // the file holds the pixels, no ratio
    QBuffer buffer;
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) return {};
    return buffer.data();
}

QByteArray Svg_Bytes(QWidget& window, QRect area) {
    area = Drawn_Area(window, area);
    QBuffer buffer;
    if (!buffer.open(QIODevice::WriteOnly)) return {};
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(area.size());
    svg.setViewBox(QRect(QPoint(0, 0), area.size()));
    svg.setResolution(Svg_Dpi);
    svg.setTitle(window.windowTitle());
    QPainter painter;
    if (!painter.begin(&svg)) return {};
    window.render(&painter, QPoint(), QRegion(area));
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
    const QStringList filters = Image_Filters();
    if (filter == filters[1]) return Image_Kind::Png_Double;
    if (filter == filters[2]) return Image_Kind::Svg;
    return Image_Kind::Png;
}

QString Image_Extension(Image_Kind kind) {
    return kind == Image_Kind::Svg ? QStringLiteral(".svg") : QStringLiteral(".png");
}

QImage Window_Image(QWidget& window, int scale, QRect area) {
    area = Drawn_Area(window, area);
    QImage image(area.size() * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(window.palette().window().color());
    window.render(&image, QPoint(), QRegion(area));
    return image;
}

bool Save_Window_Image(QWidget& window, const QString& path, Image_Kind kind, QString& error,
                       QRect area) {
    const QByteArray bytes = kind == Image_Kind::Svg
                                 ? Svg_Bytes(window, area)
                                 : Png_Bytes(window, kind == Image_Kind::Png ? 1 : 2, area);
    QString why;
    if (bytes.isEmpty()) {
        why = Bytes_Not_Made();
    } else if (Save_Bytes(path, bytes, why)) {
        return true;
    }
    error = Failure(path, why);
    return false;
}
