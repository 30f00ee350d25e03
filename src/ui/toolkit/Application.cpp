#include "ui/toolkit/Application.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QProxyStyle>
#include <QStyle>

#include "ui/toolkit/Error_Display.h"

// The pictures live in a resource compiled into this static library; the
// linker keeps it only when something asks for it by name.
static void Load_Icon_Resource() {
    static const bool loaded = [] {
        Q_INIT_RESOURCE(icons);
        return true;
    }();
    (void)loaded;
}

namespace {

// The style the application had, with the hint delay of our own.
class Hint_Delay_Style : public QProxyStyle {
public:
    Hint_Delay_Style(const QString& base_style, int delay)
        : QProxyStyle(base_style), delay_(delay) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        if (hint == SH_ToolTip_WakeUpDelay) return delay_;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }

private:
    int delay_;
};

}  // namespace

void Set_Up_Application_Identity() {
    QApplication::setApplicationName(Application_Title());
    QGuiApplication::setDesktopFileName(QStringLiteral("org.odemethods.OdeMethods"));
    QApplication::setWindowIcon(Application_Icon());
}

QIcon Application_Icon() {
    Load_Icon_Resource();
    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/ode-methods-16.png"), QSize(16, 16));
    icon.addFile(QStringLiteral(":/icons/ode-methods-32.png"), QSize(32, 32));
    return icon;
}

QPixmap Application_Icon_Picture() {
    Load_Icon_Resource();
    return QPixmap(QStringLiteral(":/icons/ode-methods-32.png"));
}

void Set_Hint_Delay(int milliseconds) {
    // A proxy over a fresh copy of the current style keeps the look; only the
    // one hint changes. The application deletes the style it replaces.
    QStyle* current = QApplication::style();
    if (auto* proxy = dynamic_cast<Hint_Delay_Style*>(current)) current = proxy->baseStyle();
    QApplication::setStyle(new Hint_Delay_Style(current->name(), milliseconds));
}

int Hint_Delay() {
    return QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay);
}

char Decimal_Separator_Of(const QLocale& locale) {
    return locale.decimalPoint() == QStringLiteral(",") ? ',' : '.';
}
