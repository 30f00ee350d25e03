#pragma once

// Drives the modal windows a test opens: exec() blocks the test, so a timer
// looks at the active modal window, records it, lets the test inspect it and
// closes it. Whatever the test does, nothing stays open past the deadline.

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <vector>

struct Modal_Seen {
    bool Message_Box = false;
    QString Title;
    QString Text;      // a message box's text
    qint64 At_Ms = 0;  // when it was seen, from the driver's start
};

class Modal_Driver : public QObject {
public:
    // inspect sees each modal window other than a message box before it is
    // closed; it returns false to leave the window open (it closes itself).
    using Inspect = std::function<bool(QWidget*)>;

    explicit Modal_Driver(Inspect inspect = {}, int deadline_ms = 20000)
        : inspect_(std::move(inspect)), deadline_ms_(deadline_ms) {
        clock_.start();
        connect(&timer_, &QTimer::timeout, this, [this] { Poll(); });
        timer_.start(10);
    }

    std::vector<Modal_Seen> Seen;

private:
    void Poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (clock_.elapsed() > deadline_ms_) {  // a failing test must not hang the suite
            if (modal) modal->close();
            return;
        }
        if (!modal || !modal->isVisible()) return;
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            Seen.push_back({true, box->windowTitle(), box->text(), clock_.elapsed()});
            box->done(QMessageBox::Ok);
            return;
        }
        if (modal == waiting_) return;
        Seen.push_back({false, modal->windowTitle(), {}, clock_.elapsed()});
        if (!inspect_ || inspect_(modal)) {
            modal->close();
        } else {
            waiting_ = modal;
        }
    }

    Inspect inspect_;
    int deadline_ms_;
    QWidget* waiting_ = nullptr;
    QTimer timer_;
    QElapsedTimer clock_;
};
