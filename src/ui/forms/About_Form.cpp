/*
 * Builds the about box from an icon, two labels and a button that closes it, all at fixed
 * positions. The constructor makes and places the widgets, while FormCreate gives the labels their
 * texts and sizes.
 */
#include "ui/forms/About_Form.h"

#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QToolTip>

#include "ui/toolkit/Application.h"

// Starts null and must be set before the main window's About_MenuClick runs, which uses it without
// a check.
TAbout_Form* About_Form = nullptr;

TAbout_Form::TAbout_Form(QWidget* parent) : TForm(parent) {
    setObjectName(QStringLiteral("About_Form"));
    setWindowTitle(tr("О программе..."));

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(24, 24, 33, 33);
    Image1->setPixmap(Application_Icon_Picture());
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->move(72, 16);

    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->move(72, 72);
    // Font and palette are changed as copies, so the underline and the tool tip's text colour stay
    // on this label alone.
    QFont underlined = font();
    underlined.setUnderline(true);
    Label2->setFont(underlined);
    QPalette palette = Label2->palette();
    palette.setColor(QPalette::WindowText, QToolTip::palette().color(QPalette::ToolTipText));
    Label2->setPalette(palette);

    Close_Button = new QPushButton(QStringLiteral("OK"), this);
    Close_Button->setObjectName(QStringLiteral("Close_Button"));
    Close_Button->setGeometry(112, 104, 75, 25);
    Close_Button->setAutoDefault(false);
    Close_Button->setFocus();
    connect(Close_Button, &QPushButton::clicked, this, &TAbout_Form::Close_ButtonClick);

    Set_Border(Border_Style::Fixed, false, false);
    Set_Client_Size(QSize(313, 137));
}

void TAbout_Form::FormCreate() {
    Label1->setText(tr("Курсовая работа. Решение ОДУ.\n"
                       "Автор: команда ODE Methods\n"
                       "Учебная группа: численные методы"));
    // No layout manages the label, so it has to be fitted to its new text here or the text could
    // be cut off.
    Label1->adjustSize();
    Label2->setText(tr("© 2026 ODE Methods. Все права защищены."));
    Label2->adjustSize();
}

void TAbout_Form::Close_ButtonClick() { close(); }
