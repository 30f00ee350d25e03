#pragma once

// The main window: the problem's input fields and the menu of commands.

#include "ui/toolkit/Form.h"

class QAction;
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
    QAction* Exit_Menu;
    QAction* RungeKutta_Menu;
    QAction* Adams_Menu;
    QAction* Adams_PK_Menu;
    QAction* Eiler_Menu;
    QAction* N2;
    QAction* Study_Menu;  // «Порядок сходимости…»
    QMenu* Examples_Menu;  // «Примеры»: the problems of the book
    QAction* About_Menu;

protected:
    void FormCreate() override;

private:
    void Func_EditChange();
    void Exit_MenuClick();
    void RungeKutta_MenuClick();
    void Adams_MenuClick();
    void Adams_PK_MenuClick();
    void Eiler_MenuClick();
    void N2Click();
    void Study_MenuClick();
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

    void Build_Menu();
    void Build_Fields();
};

extern TMain_Form* Main_Form;
