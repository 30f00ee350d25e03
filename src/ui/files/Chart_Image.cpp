/*
 * Renders a widget, or a part of it, to a PNG or SVG file. Save_Window_Image opens a QSaveFile,
 * lets Write_Png or Write_Svg fill it according to the kind, and commits only if drawing
 * succeeded, so the target is untouched until the last step. Both formats draw through
 * QWidget::render with the same area rule; PNG goes by way of the in-memory picture of
 * Window_Image.
 */
#include "ui/files/Chart_Image.h"

#include <QCoreApplication>
#include <QDir>
#include <QPainter>
#include <QSaveFile>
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

bool Write_Png(QWidget& window, QSaveFile& file, int scale, QRect area) {
    QImage image = Window_Image(window, scale, area);
    image.setDevicePixelRatio(1);  // the file holds the pixels, no ratio
    return image.save(&file, "PNG");
}

bool Write_Svg(QWidget& window, QSaveFile& file, QRect area) {
    area = Drawn_Area(window, area);
    QSvgGenerator svg;
    svg.setOutputDevice(&file);
    // Size and view box agree and start at 0, 0, since render puts the top left corner of the area
    // at the origin, wherever it lies in the window.
    svg.setSize(area.size());
    svg.setViewBox(QRect(QPoint(0, 0), area.size()));
    // Must be set before painting begins. At 96 per inch, an area 960 pixels wide is written as 10
    // inches, 254 mm.
    svg.setResolution(Svg_Dpi);
    svg.setTitle(window.windowTitle());
    QPainter painter;
    if (!painter.begin(&svg)) return false;
    window.render(&painter, QPoint(), QRegion(area));
    // The painter has to end first, as that completes the document; only then does the file's
    // error state cover all the output.
    return painter.end() && file.error() == QFileDevice::NoError;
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

QImage Window_Image(QWidget& window, int scale, QRect area) {
    area = Drawn_Area(window, area);
    // An 800 by 600 area at scale 2 gets 1600 by 1200 pixels; with the ratio set, the painter
    // still works in 800 by 600 units and text and lines gain real detail.
    QImage image(area.size() * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    // A new QImage has undefined pixels, so it is filled before anything is drawn.
    image.fill(window.palette().window().color());
    window.render(&image, QPoint(), QRegion(area));
    return image;
}

bool Save_Window_Image(QWidget& window, const QString& path, Image_Kind kind, QString& error,
                       QRect area) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        error = Failure(path, file.errorString());
        return false;
    }
    const bool drawn = kind == Image_Kind::Svg
                           ? Write_Svg(window, file, area)
                           : Write_Png(window, file, kind == Image_Kind::Png ? 1 : 2, area);
    if (!drawn) {
        // The cause is read before the writing is cancelled, while the file still holds the error
        // of the failed drawing.
        error = Failure(path, file.errorString());
        file.cancelWriting();
        return false;
    }
    QString why;
    if (!Commit_Whole(file, why)) {
        error = Failure(path, why);
        return false;
    }
    return true;
}
