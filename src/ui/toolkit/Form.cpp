#include "ui/toolkit/Form.h"

#include <QApplication>
#include <QFont>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QShowEvent>

#include "ui/toolkit/Error_Display.h"

TForm::TForm(QWidget* parent) : QDialog(parent) {
    // Every window uses the system font at 8 points, the size its layout was
    // drawn for.
    QFont font = QApplication::font();
    font.setPointSize(8);
    setFont(font);
    setModal(true);
    Set_Border(Border_Style::Fixed, false, false);
    setAttribute(Qt::WA_DeleteOnClose, false);
}

int TForm::ShowModal() {
    Prepare_Showing();
    return exec();
}

void TForm::Show() {
    Prepare_Showing();
    show();
}

void TForm::Prepare_Showing() {
    Guarded([this] { FormShow(); });
    if (!shown_once_) {
        shown_once_ = true;
        Centre_On_Screen();
    }
}

void TForm::Set_Border(Border_Style style, bool minimise_box, bool maximise_box) {
    border_ = style;
    Qt::WindowFlags flags = minimise_box ? Qt::Window : Qt::Dialog;
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
             Qt::WindowCloseButtonHint;
    if (minimise_box) flags |= Qt::WindowMinimizeButtonHint;
    if (maximise_box) flags |= Qt::WindowMaximizeButtonHint;
    setWindowFlags(flags);
    setSizeGripEnabled(false);
    if (style == Border_Style::Fixed) {
        setFixedSize(size());
    } else {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
}

void TForm::Set_Client_Size(QSize size) {
    window_size_ = QSize();
    if (border_ == Border_Style::Fixed) {
        setFixedSize(size);
    } else {
        resize(size);
    }
}

void TForm::Set_Window_Size(QSize size) {
    window_size_ = size;
    window_size_fitted_ = false;
    Set_Client_Size(size);
    window_size_ = size;
}

void TForm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (window_size_.isValid() && !window_size_fitted_) {
        const QSize frame = frameGeometry().size() - geometry().size();
        if (!frame.isEmpty()) {
            window_size_fitted_ = true;
            const QSize client = window_size_ - frame;
            if (border_ == Border_Style::Fixed) {
                setFixedSize(client);
            } else {
                resize(client);
            }
        }
    }
}

void TForm::Centre_On_Screen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    const QRect area = screen->availableGeometry();
    move(area.center() - QPoint(width() / 2, height() / 2));
}
