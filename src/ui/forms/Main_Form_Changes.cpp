// The main window's changes not saved yet: the «*» of the caption, set and
// cleared by comparing what a save would write with the problem last opened
// or saved, and the question «Сохранить изменения?» before closing the
// program, opening a file or choosing an example.

#include <QCloseEvent>
#include <QLineEdit>

#include "ui/files/Save_Question.h"
#include "ui/forms/Main_Form.h"
#include "ui/toolkit/Error_Display.h"

void TMain_Form::Watch_Changes() {
    for (QLineEdit* field : {Func_Edit, X0_Edit, Y0_Edit, Xn_Edit, Precision_Edit, Yn_Edit})
        connect(field, &QLineEdit::textChanged, this, &TMain_Form::Note_Change);
    Take_As_Unchanged();
}

void TMain_Form::Take_As_Unchanged() {
    unchanged_ = Current_Document();
    setWindowModified(false);
}

void TMain_Form::Note_Change() { setWindowModified(!(Current_Document() == unchanged_)); }

bool TMain_Form::Changes_Settled() {
    // Y(x) and the dialogs' choices are also set where no signal tells of it.
    Note_Change();
    if (!isWindowModified()) return true;
    switch (Ask_Save_Changes(this, current_file_)) {
        case Save_Answer::Save:
            return Save_Into_File();
        case Save_Answer::Discard:
            return true;
        case Save_Answer::Cancel:
            break;
    }
    return false;
}

void TMain_Form::closeEvent(QCloseEvent* event) {
    bool settled = false;
    Guarded([&] { settled = Changes_Settled(); });
    if (!settled) {
        event->ignore();
        return;
    }
    TForm::closeEvent(event);
}
