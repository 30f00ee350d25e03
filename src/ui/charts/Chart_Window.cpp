/*
 * Lays out a dialog around a chart that the derived window hands over through Set_Chart or
 * Set_Lab. Both install a layout on the dialog itself, so a window calls just one of them, once,
 * with the save button added after the chart. note_ stays null unless Set_Chart got a note name,
 * and Note_Line reads it back.
 */
#include "ui/charts/Chart_Window.h"

#include <QLabel>
#include <QScatterSeries>
#include <QVBoxLayout>

#include "ui/charts/Lab_Chart.h"
#include "ui/files/Save_Image_Button.h"

Chart_Window::Chart_Window(const char* name, const QString& title, QSize size, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(title);
    // CustomizeWindowHint turns off the default title bar hints, so the title, the system menu and
    // both buttons have to be listed.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    resize(size);
}

void Chart_Window::Set_Chart(QWidget* chart, const QStringList& notes, const char* note_name) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(chart, 1);
    // The name decides whether there is a label, the list only whether it shows: a name without
    // notes gives a hidden, empty label.
    if (note_name != nullptr) {
        note_ = new QLabel(notes.join(QLatin1Char(' ')), this);
        note_->setObjectName(QString::fromLatin1(note_name));
        note_->setTextFormat(Qt::PlainText);
        note_->setWordWrap(true);
        note_->setContentsMargins(8, 2, 8, 6);
        note_->setVisible(!notes.isEmpty());
        layout->addWidget(note_);
    }
    Add_Save_Image_Button(this);
}

void Chart_Window::Set_Lab(Lab_Chart* lab) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(lab, 1);
    Add_Save_Image_Button(this, lab->Panes(), Image_Caption::Window_Title);
}

QString Chart_Window::Note_Line() const { return note_ != nullptr ? note_->text() : QString(); }

QScatterSeries* Chart_Window::Exact_Value_Marker() {
    auto* marker = new QScatterSeries;
    marker->setName(QStringLiteral("Y(Xn)"));
    marker->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
    marker->setMarkerSize(11);
    marker->setColor(QColor(0xD0, 0x20, 0x20));
    marker->setBorderColor(Qt::black);
    return marker;
}

QString Chart_Window::Left_Out_Points_Note(int count) {
    return tr("Не показано точек: %1 — их значения вне диапазона чисел double.").arg(count);
}
