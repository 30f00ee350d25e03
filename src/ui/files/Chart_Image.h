#pragma once

// A chart window as a picture file: PNG at the window's size or at twice its
// size (drawn anew at the higher resolution, not enlarged), or SVG, a vector
// drawing of the same size. The picture shows the window as it is on the
// screen: its whole client area, or the part of it that holds the charts,
// then under a caption (the window's title) drawn as text in a strip above
// them. The file is written through a temporary file that replaces the
// target only when it is whole.

#include <QImage>
#include <QRect>
#include <QSize>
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

// The size of the picture (in device-independent pixels): the area (all of
// the window when it is empty) and the strip of the caption when there is one.
QSize Picture_Size(const QWidget& window, QRect area = QRect(), const QString& caption = QString());

// The picture drawn at scale times its size: that area of the window, under
// the caption when one is given.
QImage Window_Image(QWidget& window, int scale, QRect area = QRect(),
                    const QString& caption = QString());

// False with error set (naming the file and the cause) when the file could
// not be written. The picture as Window_Image draws it.
bool Save_Window_Image(QWidget& window, const QString& path, Image_Kind kind, QString& error,
                       QRect area = QRect(), const QString& caption = QString());
