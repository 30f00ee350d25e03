#pragma once

// While a Progress_Seam lives, every progress window shows at its first
// report or stage, however quick the work, and the reports and stages are
// counted (over the seam's life: one work, in the tests). Given a report or
// stage number, it clicks "Отмена" in the window at that one, as a user
// would, so the work stops at a known point and the test knows how many rows
// or runs it must find.

#include <QDialog>
#include <QPointer>
#include <QPushButton>

#include "ui/results/Progress_Window.h"

class Progress_Seam {
public:
    using Call = Progress_Window::Call;

    Progress_Seam() : Progress_Seam(Call::Report, 0) {}
    // Clicks "Отмена" at the number-th call of that kind, from 1 (0: never).
    Progress_Seam(Call cancel_at, long long number) : cancel_at_(cancel_at), number_(number) {
        seam_.Look = [this](Progress_Window& progress, Call call) { Look(progress, call); };
        Progress_Window::Set_Test_Seam(&seam_);
    }
    ~Progress_Seam() { Progress_Window::Set_Test_Seam(nullptr); }
    Progress_Seam(const Progress_Seam&) = delete;
    Progress_Seam& operator=(const Progress_Seam&) = delete;

    // The delays, before the first window is made: shown after an hour is
    // never shown in a test; events at every report keep the window up to date.
    void Show_After(int ms) { seam_.Show_After_Ms = ms; }
    void Events_Every(int ms) { seam_.Events_Every_Ms = ms; }

    long long Reports = 0;
    long long Stages = 0;
    int Windows_Shown = 0;  // the windows that calls found shown and modal
    long long Unshown = 0;  // the calls that found none
    bool Cancel_Clicked = false;
    QPointer<QDialog> Window;  // the last one shown; null once it is gone

private:
    void Look(Progress_Window& progress, Call call) {
        long long& count = call == Call::Report ? Reports : Stages;
        ++count;
        QDialog* window = progress.Window();
        if (!window || !window->isVisible() || !window->isModal()) {
            ++Unshown;
            return;
        }
        if (window != Window) {
            ++Windows_Shown;
            Window = window;
        }
        if (call == cancel_at_ && count == number_) {
            window->findChild<QPushButton*>(QStringLiteral("Cancel_Button"))->click();
            Cancel_Clicked = true;
        }
    }

    Progress_Window::Test_Seam seam_;
    Call cancel_at_;
    long long number_;
};
