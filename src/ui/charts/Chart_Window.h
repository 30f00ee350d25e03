#pragma once

// What every chart window is: a dialog with its own title and size that can be
// maximised; the chart over its whole width, a line of notes under the chart
// where the window has one, and at its foot the bar of «Сохранить
// изображение…» (Save_Image_Button). Esc closes it, as any dialog. The plot of
// a run, the work-precision diagram and the chart of a comparison are made
// of it. The picture shows the window above the bar, or for the plot lab its
// two panes under the window's title.
//
// A window builds its chart, then hands it over with Set_Chart (the plot lab
// with Set_Lab) at the end of its constructor:
//
//     Diagram_Window::Diagram_Window(...)
//         : Chart_Window("Diagram_Window", tr("Точность и число вызовов"), {860, 560}, parent) {
//         ...
//         Set_Chart(view_, notes, "Diagram_Note");
//     }

#include <QDialog>
#include <QPointF>
#include <QSize>
#include <QString>
#include <QStringList>

class Lab_Chart;
class QLabel;
class QScatterSeries;

class Chart_Window : public QDialog {
    Q_OBJECT
protected:
    // name: the window's object name; size: its size as it opens.
    Chart_Window(const char* name, const QString& title, QSize size, QWidget* parent);

    // The chart fills the window above the bar of the button; with a note
    // name, a line of notes (joined by spaces, hidden while there are none)
    // goes between them, named so.
    void Set_Chart(QWidget* chart, const QStringList& notes = {}, const char* note_name = nullptr);
    // The plot lab fills the window above the bar; its picture is the lab's
    // two panes alone (not its controls nor its status line), under the
    // window's title.
    void Set_Lab(Lab_Chart* lab);
    // The text of the note line; "" without one.
    QString Note_Line() const;

    // The marker of the exact value Y(Xn) at the end point, for a chart to add.
    static QScatterSeries* Exact_Value_Marker();
    // The note of points the chart leaves out: beyond the range of doubles.
    static QString Left_Out_Points_Note(int count);

private:
    QLabel* note_ = nullptr;
};
