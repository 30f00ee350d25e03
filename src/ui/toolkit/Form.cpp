#include "ui/toolkit/Form.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

#include "ui/toolkit/Error_Display.h"

namespace {

// The font of every window: the system font at 8 points, the size the layouts
// were drawn for. Their places were measured with a narrower face than many
// systems have, so a wide face is condensed until a sample caption takes the
// width it had there: labels then stay clear of the fields beside them.
QFont Form_Font() {
    static const QFont form_font = [] {
        QFont font = QApplication::font();
        font.setPointSize(8);
        const QString sample = QStringLiteral("Начальное условие:");
        constexpr int sample_width = 106;
        for (const int stretch : {int(QFont::Unstretched), int(QFont::SemiCondensed),
                                  int(QFont::Condensed), int(QFont::ExtraCondensed)}) {
            font.setStretch(stretch);
            if (QFontMetrics(font).horizontalAdvance(sample) <= sample_width) break;
        }
        return font;
    }();
    return form_font;
}

}  // namespace

TForm::TForm(QWidget* parent) : QDialog(parent) {
    setFont(Form_Font());
    Set_Border(Border_Style::Fixed, false, false);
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
    Apply_Client_Size(size);
}

void TForm::Set_Window_Size(QSize size) {
    window_size_ = size;
    window_size_fitted_ = false;
    Apply_Client_Size(size);  // until the frame is known
}

void TForm::Apply_Client_Size(QSize size) {
    if (border_ == Border_Style::Fixed) {
        setFixedSize(size);
    } else {
        resize(size);
    }
}

void TForm::keyPressEvent(QKeyEvent* event) {
    // The key reaches the window when the focused control did not take it.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        auto* button = qobject_cast<QPushButton*>(focusWidget());
        if (button && button->isVisible() && button->isEnabled()) {
            event->accept();
            button->click();
            return;
        }
    }
    if (plain && event->key() == Qt::Key_Escape) {
        event->accept();
        if (closes_on_escape_) close();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (window_size_.isValid() && !window_size_fitted_) {
        const QSize frame = frameGeometry().size() - geometry().size();
        if (frame.width() > 0 || frame.height() > 0) {
            window_size_fitted_ = true;
            Apply_Client_Size(window_size_ - frame);
        }
    }
}

void TForm::Centre_On_Screen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    const QRect area = screen->availableGeometry();
    move(area.center() - QPoint(width() / 2, height() / 2));
}
