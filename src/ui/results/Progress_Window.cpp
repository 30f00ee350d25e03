/*
 * Shows the progress of a long computation that runs on the GUI thread, and lets the user cancel
 * it. The computation calls Report or Stage as it goes, and these store the state and hand over to
 * Keep_Alive once its next check is due. Keep_Alive processes events and opens the dialog only
 * when the work has lasted long enough. Cancelling just sets a shared flag; the next check of it
 * throws ECancelled, which unwinds the computation.
 */
#include "ui/results/Progress_Window.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "ui/toolkit/Error_Display.h"

namespace {

constexpr int Bar_Steps = 1000;

// Null turns the hook off. The pointer is stored without a copy, so the object must outlive its
// use here.
const Progress_Window::Test_Seam* Seam = nullptr;

// Closing the window, by its close box or Escape, is "Отмена" too.
class Progress_Dialog : public QDialog {
public:
    Progress_Dialog(QWidget* parent, bool& cancelled) : QDialog(parent), cancelled_(cancelled) {}
    // The base reject is not called, so the dialog stays visible until the Progress_Window is
    // destroyed.
    void reject() override { cancelled_ = true; }

private:
    bool& cancelled_;
};

}  // namespace

Progress_Window::Progress_Window(const QString& work, QWidget* parent)
    : work_(QCoreApplication::translate("Progress_Window", work.toUtf8().constData())),
      parent_(parent) {
    if (!parent_) parent_ = QApplication::activeModalWidget();
    if (!parent_) parent_ = QApplication::activeWindow();
    clock_.start();
}

Progress_Window::~Progress_Window() {
    if (window_) {
        window_->hide();
        delete window_.data();
    }
}

void Progress_Window::Report(double fraction) {
    fraction_ = fraction;
    if (cancelled_) throw ECancelled();
    // One clock read per report; everything else only every Events_Every_Ms.
    if (clock_.elapsed() >= next_check_ms_) Keep_Alive();
    if (Seam) Let_Test_Look(Call::Report);
}

void Progress_Window::Stage(int pass, double step) {
    stage_ = QCoreApplication::translate("Progress_Window", "Проход %1, шаг %2")
                 .arg(pass)
                 .arg(QString::fromStdString(FloatToStr(step)));
    // The bar starts again from zero for each pass.
    fraction_ = 0;
    if (cancelled_) throw ECancelled();
    if (clock_.elapsed() >= next_check_ms_) Keep_Alive();
    if (Seam) Let_Test_Look(Call::Stage);
}

void Progress_Window::Set_Test_Seam(const Test_Seam* seam) { Seam = seam; }

void Progress_Window::Let_Test_Look(Call call) {
    if (Seam->Look) Seam->Look(*this, call);
    if (cancelled_) throw ECancelled();
}

void Progress_Window::Keep_Alive() {
    const qint64 now = clock_.elapsed();
    // Set before events are processed, so a report made from inside an event handler does not come
    // straight back in here.
    next_check_ms_ = now + (Seam ? Seam->Events_Every_Ms : Events_Every_Ms);
    if (!window_ && now >= (Seam ? Seam->Show_After_Ms : Show_After_Ms)) Open();
    if (window_) {
        Update();
        // The modal progress window keeps the user's input from every other window.
        QCoreApplication::processEvents();
    } else {
        // Before it shows, input waits: nothing may start new work meanwhile.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    // The events just processed may have set the flag, so the work stops now and not at the next
    // report.
    if (cancelled_) throw ECancelled();
}

void Progress_Window::Open() {
    auto* window = new Progress_Dialog(parent_, cancelled_);
    window->setObjectName("Progress_Window");
    window->setWindowTitle(Application_Title());
    window->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint);
    window->setWindowModality(Qt::ApplicationModal);

    auto* work = new QLabel(work_, window);
    work->setObjectName("Work_Label");
    stage_label_ = new QLabel(window);
    stage_label_->setObjectName("Stage_Label");
    bar_ = new QProgressBar(window);
    bar_->setRange(0, Bar_Steps);
    bar_->setTextVisible(true);
    auto* cancel =
        new QPushButton(QCoreApplication::translate("Progress_Window", "Отмена"), window);
    cancel->setObjectName("Cancel_Button");
    // Otherwise Enter in the dialog would press this button and cancel the work.
    cancel->setAutoDefault(false);
    // Only the flag is set, because an exception must not pass through Qt's event loop.
    QObject::connect(cancel, &QPushButton::clicked, window, [this] { cancelled_ = true; });

    auto* layout = new QVBoxLayout(window);
    layout->addWidget(work);
    layout->addWidget(stage_label_);
    layout->addWidget(bar_);
    layout->addWidget(cancel, 0, Qt::AlignHCenter);
    window->setMinimumWidth(320);
    window_ = window;
    Update();
    window->show();
}

void Progress_Window::Update() {
    stage_label_->setText(stage_);
    stage_label_->setVisible(!stage_.isEmpty());
    // Clamped, then truncated: 0.4567 gives 456 of 1000, and 1.2 gives 1000.
    bar_->setValue(static_cast<int>(std::clamp(fraction_, 0.0, 1.0) * Bar_Steps));
}
