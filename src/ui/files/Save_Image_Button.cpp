/*
 * Puts a bar with a button at the end of a window's layout and saves a picture when it is pressed.
 * The click handler set up by Add_Save_Image_Button chooses what to picture and runs
 * Save_Image_Command, which asks for a path, settles the image kind and writes the file.
 * Image_Area finds the bar again by its object name, so the name must be the same in both places.
 */
#include "ui/files/Save_Image_Button.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include "ui/files/Chart_Image.h"
#include "ui/files/File_Dialogs.h"
#include "ui/toolkit/Error_Display.h"

namespace {

constexpr int Button_Height = 25;
constexpr int Least_Button_Width = 75;

}  // namespace

QRect Image_Area(const QWidget& window) {
    // Direct children only, so a bar belonging to a nested widget does not cut this window's
    // picture.
    const auto* bar =
        window.findChild<QWidget*>(QStringLiteral("Save_Image_Bar"), Qt::FindDirectChildrenOnly);
    if (bar == nullptr || bar->isHidden()) return window.rect();
    // Rests on the bar being at the foot: with the bar at y 500 in a window 640 wide, the area is
    // 640 by 500.
    return QRect(0, 0, window.width(), bar->y());
}

bool Save_Image_Command(QWidget& what, QRect area, const QString& caption) {
    const QStringList filters = Image_Filters();
    const QString dialog_caption =
        QCoreApplication::translate("Save_Image_Button", "Сохранить изображение");
    const QString name = QCoreApplication::translate("Save_Image_Button", "график");
    const Save_Choice choice =
        Choose_File_To_Save(what.window(), dialog_caption,
                            File_Name_Of(what.window()->windowTitle(), name), filters,
                            Image_Extension(Image_Kind::Png));
    // No path means no file was chosen: nothing is written and no message is shown.
    if (choice.Path.isEmpty()) return false;
    Image_Kind kind = Image_Kind_Of_Filter(choice.Filter);
    // A name's own extension wins over the filter: "plot.svg" is an SVG.
    if (choice.Path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
        kind = Image_Kind::Svg;
    } else if (choice.Path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive) &&
               kind == Image_Kind::Svg) {
        // Only a clash with the SVG filter is settled here. A .png name under a PNG filter keeps
        // that filter's own kind, which may be the one at twice the size.
        kind = Image_Kind::Png;
    }
    QString error;
    if (Save_Window_Image(what, choice.Path, kind, error, area, caption)) return true;
    Show_Error_Message(error, what.window());
    return false;
}

QPushButton* Add_Save_Image_Button(QWidget* window, QWidget* what, Image_Caption caption) {
    // Checked before anything is created, so a window without a box layout is left as it was.
    auto* layout = qobject_cast<QBoxLayout*>(window->layout());
    if (layout == nullptr) return nullptr;
    auto* bar = new QWidget(window);
    bar->setObjectName(QStringLiteral("Save_Image_Bar"));
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(8, 4, 8, 8);
    row->addStretch(1);
    auto* button =
        new QPushButton(QCoreApplication::translate("Save_Image_Button", Save_Image_Text), bar);
    button->setObjectName(QStringLiteral("Save_Image_Button"));
    // Enter in the chart must not open the file dialog.
    button->setAutoDefault(false);
    button->setDefault(false);
    button->setFixedSize(qMax(Least_Button_Width, button->sizeHint().width()), Button_Height);
    row->addWidget(button);
    layout->addWidget(bar);

    // At the click a null pointer alone could mean either that no widget was given or that the
    // widget has since been destroyed. This flag tells them apart: the first pictures the window,
    // the second does nothing.
    const bool whole_window = what == nullptr;
    const bool titled = caption == Image_Caption::Window_Title;
    // With window as the context object the connection ends when the window is destroyed, so the
    // captured pointer is not used after that.
    QObject::connect(button, &QPushButton::clicked, window,
                     [window, whole_window, titled, pictured = QPointer<QWidget>(what)] {
                         Guarded([&] {
                             const QString title = titled ? window->windowTitle() : QString();
                             if (whole_window) {
                                 // The area is measured at the click, so it follows a window
                                 // resized since the button was added.
                                 Save_Image_Command(*window, Image_Area(*window), title);
                             } else if (pictured) {
                                 Save_Image_Command(*pictured, QRect(), title);
                             }
                         });
                     });
    return button;
}
