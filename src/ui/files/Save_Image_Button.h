#pragma once

// «Сохранить изображение…» of every chart window: a bar at the foot of the
// window with the button, which asks for a file (PNG at the window's size or
// at twice it, or SVG: the filters of Chart_Image) and writes the picture.
//
// A chart window adds it with one call at the end of its constructor:
//
//     Add_Save_Image_Button(this);           // pictures the window above the bar
//     Add_Save_Image_Button(this, content);  // pictures the widget content whole
//     Add_Save_Image_Button(this, charts, Image_Caption::Window_Title);
//                                            // the charts alone, the title above
//
// The picture shows what the window shows, without the bar itself. The
// window's layout must be a vertical QBoxLayout: the bar goes to its end.

#include <QRect>
#include <QString>

class QPushButton;
class QWidget;

// The caption, shown in the windows' language.
inline constexpr const char* Save_Image_Text =
    QT_TRANSLATE_NOOP("Save_Image_Button", "Сохранить изображение…");

// What the picture has above what it shows: nothing, or the window's title
// (as it is when the button is pressed) as its caption.
enum class Image_Caption { None, Window_Title };

// The button, named "Save_Image_Button" (its bar "Save_Image_Bar"); nullptr
// when the window has no box layout to take the bar.
QPushButton* Add_Save_Image_Button(QWidget* window, QWidget* what = nullptr,
                                   Image_Caption caption = Image_Caption::None);

// The part of a chart window its picture shows when the window itself is
// pictured: all above the bar of the button; the whole window without one.
QRect Image_Area(const QWidget& window);

// The command the button runs: asks for the file and writes the picture of
// the area of what (all of it when the area is empty), under the caption when
// one is given; a failure is shown in a message box that says why. True when
// a file was written.
bool Save_Image_Command(QWidget& what, QRect area = QRect(), const QString& caption = QString());
