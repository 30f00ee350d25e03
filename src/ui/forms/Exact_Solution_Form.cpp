/*
 * Lets the user edit the formula of the exact solution and stores it only once it is accepted. The
 * constructor shows the current Exact_Solution; OK_ButtonClick then checks the length, looks for
 * y, reads x0 and hands both to Set_Exact_Solution. A refusal returns before accept(), which
 * leaves the dialog open with the typed text for correction.
 */
#include "ui/forms/Exact_Solution_Form.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <utility>

#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "problem/Check_Input.h"
#include "problem/Exact_Solution.h"
#include "ui/toolkit/Decimal_Key_Filter.h"
#include "ui/toolkit/Error_Display.h"
#include "ui/toolkit/Text_Fields.h"

namespace {

// A text of blanks alone says as little as an empty one.
bool Blank(const QString& text) { return text.trimmed().isEmpty(); }

}  // namespace

// x0_text is a copy from the moment the dialog opens. It is not read as a number until OK, so a
// bad x0 does not keep the dialog from opening.
TExact_Solution_Form::TExact_Solution_Form(std::string x0_text, QWidget* parent)
    : TForm(parent), x0_text_(std::move(x0_text)) {
    setObjectName(QStringLiteral("Exact_Solution_Form"));
    setWindowTitle(tr("Точное решение"));

    Label1 = new QLabel(QStringLiteral("Y(x) ="), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->move(16, 19);
    Label1->adjustSize();

    Exact_Edit = new QLineEdit(QString::fromStdString(Exact_Solution), this);
    Exact_Edit->setObjectName(QStringLiteral("Exact_Edit"));
    Exact_Edit->setGeometry(64, 16, 336, 21);
    Exact_Edit->setToolTip(
        tr("формула точного решения от x; пусто — точное решение неизвестно"));
    Take_Whole_Text(Exact_Edit);
    Install_Decimal_Key_Filter(Exact_Edit);

    OK_Button = new QPushButton(QStringLiteral("OK"), this);
    OK_Button->setObjectName(QStringLiteral("OK_Button"));
    OK_Button->setGeometry(244, 52, 75, 25);
    OK_Button->setAutoDefault(false);
    connect(OK_Button, &QPushButton::clicked, this, &TExact_Solution_Form::OK_ButtonClick);

    Cancel_Button = new QPushButton(tr("Отмена"), this);
    Cancel_Button->setObjectName(QStringLiteral("Cancel_Button"));
    Cancel_Button->setGeometry(325, 52, 75, 25);
    Cancel_Button->setAutoDefault(false);
    connect(Cancel_Button, &QPushButton::clicked, this, &QDialog::reject);

    Exact_Edit->setFocus();
    // Selected whole, so that typing replaces the old formula at once.
    Exact_Edit->selectAll();
    Set_Border(Border_Style::Fixed, false, false);
    Set_Client_Size(QSize(416, 89));
}

void TExact_Solution_Form::OK_ButtonClick() {
    if (!Field_Text_Fits(Exact_Edit, QStringLiteral("Y(x)"))) return;
    // Blanks alone become an empty string, so they clear the solution instead of being checked as
    // a formula.
    const std::string text =
        Blank(Exact_Edit->text()) ? std::string() : Exact_Edit->text().toStdString();
    std::string message;
    if (!text.empty()) {
        // Tested before x0 is read, so a formula with y gets this warning even when x0 is bad as
        // well.
        if (Depends_On_Y(text)) {
            Show_Warning(QString::fromUtf8(Message_Exact_Depends_On_Y));
            return;
        }
        // Y(x) must evaluate at x0, which the main window's field gives.
        double x0 = 0;
        // The copy of x0 cannot change while the dialog is open, so a bad number has to be mended
        // in the main window afterwards. An empty formula skips this step and can be stored
        // whatever x0 holds.
        try {
            x0 = To_Double(StrToFloat(x0_text_));
        } catch (const Error&) {
            Show_Warning(QString::fromUtf8(Warning_Bad_Field));
            return;
        }
        if (!Set_Exact_Solution(text, x0, message)) {
            Show_Warning(QString::fromStdString(message));
            return;
        }
    } else {
        Set_Exact_Solution(text, 0, message);  // not known: always taken
    }
    accept();
}
