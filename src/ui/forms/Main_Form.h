#pragma once

// The main window: the problem's input fields and the menu of commands.

#include <QString>
#include <array>

#include "ui/files/Problem_File.h"
#include "ui/toolkit/Form.h"

class QAction;
class QCloseEvent;
class QMenu;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
struct Book_Problem;

class TMain_Form : public TForm {
    Q_OBJECT
public:
    explicit TMain_Form(QWidget* parent = nullptr);

    QGroupBox* GroupBox1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLineEdit* Func_Edit;
    QLineEdit* X0_Edit;
    QLineEdit* Y0_Edit;
    QLineEdit* Xn_Edit;
    QLineEdit* Precision_Edit;
    QLineEdit* Yn_Edit;

    QMenuBar* MainMenu1;
    // «Файл»: the problem files (Main_Form_Files.cpp).
    QAction* Open_Menu;
    QAction* Save_Menu;
    QAction* Save_As_Menu;
    // The last files, «&1 name» to «&5 name»; hidden when unused.
    std::array<QAction*, 5> Recent_Menu;
    QAction* Recent_Separator;
    QAction* Exit_Menu;
    QAction* RungeKutta_Menu;
    QAction* Adams_Menu;
    QAction* Adams_PK_Menu;
    QAction* Eiler_Menu;
    QAction* N2;
    QAction* Study_Menu;           // «Порядок сходимости…»
    QAction* Exact_Solution_Menu;  // «Точное решение…»: the dialog of Y(x)
    QMenu* Examples_Menu;          // «Примеры»: the problems of the book
    QAction* About_Menu;

    // The problem file open now (its absolute path); "" when none.
    QString Current_File() const { return current_file_; }
    // Opens the file as «Открыть…» does once the changes are settled: the
    // fields filled as if typed, Y(x) and the dialogs' last choices. A file
    // that does not open changes nothing and a message box names it and the
    // problem. True when it opened.
    bool Open_Problem(const QString& path);
    // Saves the problem into the file; a failure is shown with its cause.
    bool Save_Problem(const QString& path);

    // Changes of the problem (Main_Form_Changes.cpp): whatever a save would
    // write differently from the problem last opened or saved (the six
    // fields, Y(x), the dialogs' last choices), or, before either, from the
    // problem the program started with. The caption shows «*» while there
    // are any (isWindowModified); typing the old text back clears it.
    //
    // The problem as it is now becomes the one compared with: at start-up,
    // once the dialogs have their choices back.
    void Take_As_Unchanged();
    // The file named on the command line: opened as by «Открыть…». When it
    // does not open, the message is returned (for standard error) and shown
    // in a box over this window as soon as the event loop runs.
    QString Open_Start_File(const QString& path);
    // The list of the last files in «Файл», as the settings hold it now.
    void Update_Recent_Files();

    // The method commands: the check, then the method's parameter dialog.
    void RungeKutta_MenuClick();
    void Adams_MenuClick();
    void Adams_PK_MenuClick();
    void Eiler_MenuClick();

protected:
    void FormCreate() override;
    // Closing, by «Выход», the close box or the window system, first settles
    // the changes; a cancelled question or save keeps the window open.
    void closeEvent(QCloseEvent* event) override;

private:
    void Func_EditChange();
    void Exit_MenuClick();
    void N2Click();
    void Study_MenuClick();
    void Exact_Solution_MenuClick();
    void About_MenuClick();

    // «Примеры» in «Файл»; a chosen problem fills the fields as if typed and
    // sets the exact solution.
    void Build_Examples_Menu(QMenu* file);
    void Example_Chosen(const Book_Problem& problem);

    // The check before a method command or the comparison, then the window
    // the command opens.
    void Check_And_Show(TForm* window);
    // Every computation the main window starts goes through here, with a
    // progress window for the reference value.
    bool Input_Checked();

    // False, after its warning, when a field holds more than a field takes.
    bool Fields_Fit() const;

    void Build_Menu();
    void Build_Fields();

    // The problem files (Main_Form_Files.cpp).
    void Build_File_Menu(QMenu* file);
    void Open_MenuClick();
    void Save_MenuClick();
    void Save_As_MenuClick();
    void Recent_MenuClick(int index);
    // «Сохранить»: into the file open now, or through «Сохранить как…»
    // while there is none. True when the problem was saved.
    bool Save_Into_File();
    bool Save_As();
    bool Open_Problem(const QString& path, QString& error);
    bool Apply_Document(const Problem_Document& document, const QString& path, QString& error);
    Problem_Document Current_Document() const;
    void Set_Current_File(const QString& path);
    // The caption, the file's name after it, and the place of «*».
    void Show_Caption();

    // Main_Form_Changes.cpp: the mark set or cleared after anything that may
    // have changed the problem.
    void Watch_Changes();
    void Note_Change();
    // Before a command that drops the problem: true when there are no
    // changes, or the user saved them or gave them up; false when the user
    // cancelled or the save did not happen (the command then does nothing).
    bool Changes_Settled();

    QString caption_;  // the window's own, before a file's name
    QString current_file_;
    Problem_Document unchanged_;  // the problem compared with
    // What the last file opened held that this version does not know: saved
    // back with the problem.
    Unknown_Members unknown_members_;
};

extern TMain_Form* Main_Form;
