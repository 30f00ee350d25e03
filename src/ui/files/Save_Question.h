#pragma once

// The question asked before a command drops changes of the problem that no
// file holds yet (closing the program, opening a file, choosing an example):
// «Сохранить изменения?» in a modal box with the question icon, the
// application title as caption, a line below that names the file, and the
// standard buttons Save (the default), Discard and Cancel (also Escape),
// which Qt's translation gives in the language of the windows. A test can
// put a function of its own in place of the box and answer at once.

#include <QString>
#include <functional>

class QWidget;

enum class Save_Answer { Save, Discard, Cancel };

// parent, the question, the line below it: the user's answer.
using Save_Question = std::function<Save_Answer(QWidget*, const QString&, const QString&)>;

// Asks about the problem of the file at path ("" while the problem has no
// file) over parent.
Save_Answer Ask_Save_Changes(QWidget* parent, const QString& path);

// Puts a function of the caller's in place of the box; an empty function
// brings the box back.
void Set_Save_Question(Save_Question question);
