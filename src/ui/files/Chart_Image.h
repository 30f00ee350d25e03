#pragma once

// A chart window as a picture file: PNG at the window's size or at twice its
// size (drawn anew at the higher resolution, not enlarged), or SVG, a vector
// drawing of the same size. The picture shows the window as it is on the
// screen: its whole client area with the chart as the window shows it. The
// file is written through a temporary file that replaces the target only when
// it is whole.

#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>

class QWidget;

enum class Image_Kind { Png, Png_Double, Svg };

// The file dialog's filters, one per kind in the order of Image_Kind.
QStringList Image_Filters();
// The kind a chosen filter stands for; Png for an unknown one.
Image_Kind Image_Kind_Of_Filter(const QString& filter);
// The extension the kind's files get when the name has none (".png", ".svg").
QString Image_Extension(Image_Kind kind);

// The window drawn at scale times its size (in device-independent pixels).
// With an area, only that part of the window, at scale times the area's size.
QImage Window_Image(QWidget& window, int scale, QRect area = QRect());

// False with error set (naming the file and the cause) when the file could
// not be written. With an area, the picture is that part of the window.
bool Save_Window_Image(QWidget& window, const QString& path, Image_Kind kind, QString& error,
                       QRect area = QRect());
