#pragma once

// The about box: the name of the work, the credit and the rights notice.

#include "ui/toolkit/Form.h"

class QLabel;
class QPushButton;

class TAbout_Form : public TForm {
    Q_OBJECT
public:
    explicit TAbout_Form(QWidget* parent = nullptr);

    QLabel* Image1;
    QLabel* Label1;
    QLabel* Label2;
    QPushButton* Close_Button;

protected:
    void FormCreate() override;

private:
    void Close_ButtonClick();
};

extern TAbout_Form* About_Form;
