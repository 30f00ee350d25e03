#pragma once

// A window of the program: created once at start-up, shown modally again and
// again. ShowModal runs the show handler before the window becomes visible; an
// error that leaves the handler goes to the default error display, and the
// window opens all the same with what the handler had done.

#include <QDialog>

class TForm : public QDialog {
    Q_OBJECT
public:
    explicit TForm(QWidget* parent = nullptr);

    // Runs FormShow (errors shown by Show_Error), centres the window on its
    // first showing (later showings keep position and size), then exec().
    int ShowModal();

protected:
    // Called once by the creator right after construction (see Create_Form).
    virtual void FormCreate() {}
    // Called by ShowModal every time, before the window becomes visible.
    virtual void FormShow() {}

private:
    bool shown_once_ = false;
    template <class T>
    friend T* Create_Form(QWidget* parent);
};

// Creates a form and runs its creation handler.
template <class T>
T* Create_Form(QWidget* parent = nullptr) {
    T* form = new T(parent);
    static_cast<TForm*>(form)->FormCreate();
    return form;
}
