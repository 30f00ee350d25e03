// The desktop program: the main window and its event loop.

#include <QApplication>

#include "ui/forms/Main_Form.h"
#include "ui/forms/Start_Up.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    Start_Up();
    Main_Form->Show();
    return application.exec();
}
