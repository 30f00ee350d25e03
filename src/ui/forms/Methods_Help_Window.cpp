#include "ui/forms/Methods_Help_Window.h"

#include <QApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

// The pages live in a resource compiled into this static library; the linker
// keeps it only when something asks for it by name.
static void Load_Help_Resource() {
    static const bool loaded = [] {
        Q_INIT_RESOURCE(help);
        return true;
    }();
    (void)loaded;
}

namespace {

QPointer<TMethods_Help_Window> Window;

// The page is read at the size of the system's font, not at the small one
// the windows' controls were laid out for.
QFont Page_Font() {
    QFont font = QApplication::font();
    if (font.pointSizeF() < 10) font.setPointSizeF(10);
    return font;
}

}  // namespace

QString Methods_Help_Html(Language language) {
    Load_Help_Resource();
    QFile page(language == Language::English ? QStringLiteral(":/help/methods.en.html")
                                             : QStringLiteral(":/help/methods.ru.html"));
    if (!page.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(page.readAll());
}

TMethods_Help_Window::TMethods_Help_Window(QWidget* parent) : TForm(parent) {
    setObjectName(QStringLiteral("Methods_Help_Window"));
    setWindowTitle(tr("Справка: методы"));

    Page = new QTextBrowser(this);
    Page->setObjectName(QStringLiteral("Page"));
    Page->setFont(Page_Font());
    Page->setOpenExternalLinks(false);
    Page->setHtml(Methods_Help_Html(Current_Language()));

    Close_Button = new QPushButton(tr("Закрыть"), this);
    Close_Button->setObjectName(QStringLiteral("Close_Button"));
    Close_Button->setAutoDefault(false);
    connect(Close_Button, &QPushButton::clicked, this, &QWidget::close);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Close_Button);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(Page);
    layout->addLayout(buttons);

    Set_Border(Border_Style::Sizeable, true, true);
    setMinimumSize(360, 240);
    Set_Client_Size(QSize(760, 640));
    Page->setFocus();
}

TMethods_Help_Window* Show_Methods_Help(QWidget* parent) {
    if (Window.isNull()) Window = Create_Form<TMethods_Help_Window>(parent);
    if (Window->isVisible()) {
        Window->setWindowState(Window->windowState() & ~Qt::WindowMinimized);
        Window->raise();
        Window->activateWindow();
    } else {
        Window->Show();
    }
    return Window;
}

TMethods_Help_Window* Methods_Help_Window() { return Window; }
