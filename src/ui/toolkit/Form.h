#pragma once

// A window of the program: created once at start-up, shown modally again and
// again. ShowModal runs the show handler before the window becomes visible; an
// error that leaves the handler goes to the default error display, and the
// window opens all the same with what the handler had done.

#include <QDialog>
#include <QSize>

class QKeyEvent;
class QShowEvent;

class TForm;

// Creates a form and runs its creation handler.
template <class T>
T* Create_Form(QWidget* parent = nullptr);

// Whether the user can resize a window by its border.
enum class Border_Style { Fixed, Sizeable };

class TForm : public QDialog {
    Q_OBJECT
public:
    explicit TForm(QWidget* parent = nullptr);

    // Runs FormShow (errors shown by Show_Error), centres the window on its
    // first showing (later showings keep position and size), then exec().
    int ShowModal();
    // The same for a window that is not modal (the main window): FormShow,
    // centred on its first showing, then shown; returns at once.
    void Show();

    // The border and the boxes of the caption. Every window has a system menu
    // and a close box; a window with a minimise box is an ordinary top-level
    // window, any other one a dialog.
    void Set_Border(Border_Style style, bool minimise_box, bool maximise_box);
    // The size of the client area; with a fixed border the window keeps it.
    void Set_Client_Size(QSize size);
    // The size of the whole window, frame and caption included. The frame is
    // known only once the window is on screen, so the client area is fitted
    // then; where no frame is drawn the client area takes the whole size.
    void Set_Window_Size(QSize size);
    // Whether Escape closes the window as its close box does (the default).
    void Set_Closes_On_Escape(bool closes) { closes_on_escape_ = closes; }

protected:
    // Called once by the creator right after construction (see Create_Form).
    virtual void FormCreate() {}
    // Called by ShowModal every time, before the window becomes visible.
    virtual void FormShow() {}

    // Enter or Return on a focused push button presses it; in any other
    // control it presses nothing, since no button is a default button.
    // Escape closes the window as its close box does, unless the window says
    // otherwise (the main window, whose closing ends the program).
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Prepare_Showing();
    void Apply_Client_Size(QSize size);
    void Centre_On_Screen();

    bool shown_once_ = false;
    bool closes_on_escape_ = true;
    Border_Style border_ = Border_Style::Fixed;
    QSize window_size_;  // valid when the whole window's size was given
    bool window_size_fitted_ = false;
    template <class T>
    friend T* Create_Form(QWidget* parent);
};

template <class T>
T* Create_Form(QWidget* parent) {
    T* form = new T(parent);
    static_cast<TForm*>(form)->FormCreate();
    return form;
}
