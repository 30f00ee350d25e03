#pragma once

// Drives the modal windows that a test opens. exec() blocks the test, so a
// timer looks for the active modal window and hands each new one to the next
// step of the test, which may work it as a user would (and open further modal
// windows from it) before it closes it. Message boxes are recorded and closed
// at once. After the deadline every modal window is closed, so a failing test
// cannot hang the suite.

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>
#include <vector>

struct Modal_Seen {
    QWidget* Window = nullptr;
    bool Message_Box = false;
    QString Title;
    QString Text;                         // a message box's text
    Qt::TextFormat Format = Qt::AutoText;  // and how it is read
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
    QStringList Buttons;                  // a message box's button texts
};

class Modal_Watch : public QObject {
public:
    using Step = std::function<void(QWidget*)>;

    explicit Modal_Watch(std::vector<Step> steps = {}, int deadline_ms = 10000)
        : steps_(steps.begin(), steps.end()), deadline_ms_(deadline_ms) {
        clock_.start();
        Arm();
    }
    ~Modal_Watch() override { stopped_ = true; }

    std::vector<Modal_Seen> Seen;
    bool Timed_Out = false;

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
    // A fresh single-shot timer for each look, so that looking goes on inside
    // the event loop of a modal window that a step opened.
    void Arm() {
        QTimer::singleShot(5, this, [this] {
            if (stopped_) return;
            Arm();
            Look();
        });
    }

    void Look() {
        QWidget* modal = QApplication::activeModalWidget();
        if (clock_.elapsed() > deadline_ms_) {
            Timed_Out = true;
            if (modal) modal->close();
            return;
        }
        if (!modal || !modal->isVisible()) return;
        for (const auto& busy : busy_)
            if (busy == modal) return;  // a step is working on it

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
        Seen.push_back(seen);
        if (steps_.empty()) {
            modal->close();
            return;
        }
        Step step = std::move(steps_.front());
        steps_.pop_front();
        QPointer<QWidget> guard = modal;
        busy_.push_back(guard);
        step(modal);
        busy_.pop_back();
        if (guard && guard->isVisible()) guard->close();  // a step always leaves it closed
    }

    std::deque<Step> steps_;
    int deadline_ms_;
    std::vector<QPointer<QWidget>> busy_;  // windows whose steps are running
    QElapsedTimer clock_;
    bool stopped_ = false;
};
