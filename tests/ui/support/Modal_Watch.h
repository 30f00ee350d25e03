#pragma once

// Drives the modal windows that a test opens. exec() blocks the test, so a
// timer looks for the active modal window and hands each new one to the test,
// which may work it as a user would (and open further modal windows from it)
// before it is closed. Message boxes are recorded and closed at once by their
// first button. After the deadline every modal window is closed, so a failing
// test cannot hang the suite; it is far beyond what any test takes on a slow
// or loaded machine, as it is there only against a hang.
//
// Two ways to drive: a list of steps, one for each window in the order they
// open (windows beyond the list are closed); or one inspection for every
// window, which returns false to leave the window open (it closes itself, as
// a progress window does). A watch made while another one lives (in a step,
// for the windows that step opens) drives alone until it is gone.
//
// Progress windows are left alone (they close themselves when their work
// ends): whether one shows depends on how long the work takes, so they take
// no step, are not inspected and are not in Seen. A tool that pictures them
// asks to see them; a test looks at them through a Progress_Seam.

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <deque>
#include <functional>
#include <utility>
#include <vector>

struct Modal_Seen {
    QWidget* Window = nullptr;
    bool Message_Box = false;
    QString Title;
    QString Text;                          // a message box's text
    Qt::TextFormat Format = Qt::AutoText;  // and how it is read
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
    QStringList Buttons;  // a message box's button texts
};

class Modal_Watch : public QObject {
public:
    using Step = std::function<void(QWidget*)>;
    // Sees each modal window other than a message box; false leaves it open.
    using Inspect = std::function<bool(QWidget*)>;

    // Each step works one window, in the order they open; it is closed after.
    explicit Modal_Watch(std::vector<Step> steps = {}, int deadline_ms = 120000)
        : deadline_ms_(deadline_ms) {
        for (Step& step : steps)
            steps_.push_back([step = std::move(step)](QWidget* window) {
                step(window);
                return true;
            });
        Start();
    }
    // The inspection sees every window (none: each is closed at once).
    explicit Modal_Watch(Inspect inspect, int deadline_ms = 120000)
        : inspect_(std::move(inspect)), deadline_ms_(deadline_ms) {
        Start();
    }
    ~Modal_Watch() override {
        stopped_ = true;
        Watches().erase(std::remove(Watches().begin(), Watches().end(), this), Watches().end());
    }
    Modal_Watch(const Modal_Watch&) = delete;
    Modal_Watch& operator=(const Modal_Watch&) = delete;

    std::vector<Modal_Seen> Seen;
    bool Timed_Out = false;

    // Progress windows are seen, taken by steps and inspected as any other.
    void See_Progress_Windows() { leave_progress_ = false; }

    // The windows other than message boxes, in the order they opened.
    std::vector<QWidget*> Windows() const {
        std::vector<QWidget*> windows;
        for (const Modal_Seen& seen : Seen)
            if (!seen.Message_Box) windows.push_back(seen.Window);
        return windows;
    }
    std::vector<Modal_Seen> Message_Boxes() const {
        std::vector<Modal_Seen> boxes;
        for (const Modal_Seen& seen : Seen)
            if (seen.Message_Box) boxes.push_back(seen);
        return boxes;
    }

private:
    // The live watches, the latest last: only the latest one drives.
    static std::vector<Modal_Watch*>& Watches() {
        static std::vector<Modal_Watch*> watches;
        return watches;
    }

    void Start() {
        clock_.start();
        Watches().push_back(this);
        Arm();
    }

    // A fresh single-shot timer for each look, so that looking goes on inside
    // the event loop of a modal window that a step opened.
    void Arm() {
        QTimer::singleShot(5, this, [this] {
            if (stopped_) return;
            Arm();
            if (Watches().back() == this) Look();
        });
    }

    static bool Among(const std::vector<QPointer<QWidget>>& windows, const QWidget* window) {
        return std::any_of(windows.begin(), windows.end(),
                           [window](const QPointer<QWidget>& w) { return w == window; });
    }

    void Look() {
        QWidget* modal = QApplication::activeModalWidget();
        if (clock_.elapsed() > deadline_ms_) {
            Timed_Out = true;
            if (modal) modal->close();
            return;
        }
        if (!modal || !modal->isVisible()) return;
        if (Among(busy_, modal) || Among(left_open_, modal)) return;

        Modal_Seen seen;
        seen.Window = modal;
        seen.Title = modal->windowTitle();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            seen.Message_Box = true;
            seen.Text = box->text();
            seen.Format = box->textFormat();
            seen.Icon = box->icon();
            for (QAbstractButton* button : box->buttons()) seen.Buttons << button->text();
            Seen.push_back(seen);
            if (!box->buttons().isEmpty()) {
                box->buttons().front()->click();
            } else {
                box->close();
            }
            return;
        }
        if (leave_progress_ && modal->objectName() == QStringLiteral("Progress_Window")) {
            left_open_.push_back(QPointer<QWidget>(modal));
            return;
        }
        Seen.push_back(seen);
        Inspect step = inspect_;
        if (!step) {
            if (steps_.empty()) {
                modal->close();
                return;
            }
            step = std::move(steps_.front());
            steps_.pop_front();
        }
        QPointer<QWidget> guard = modal;
        busy_.push_back(guard);
        const bool close = step(modal);
        busy_.pop_back();
        if (!guard || !guard->isVisible()) return;
        if (close)
            guard->close();  // a step always leaves it closed
        else
            left_open_.push_back(guard);
    }

    std::deque<Inspect> steps_;
    Inspect inspect_;
    int deadline_ms_;
    std::vector<QPointer<QWidget>> busy_;       // windows whose steps are running
    std::vector<QPointer<QWidget>> left_open_;  // to close themselves
    QElapsedTimer clock_;
    bool stopped_ = false;
    bool leave_progress_ = true;
};
