#pragma once

// Progress of long work (a run, the comparison, the reference value) with a
// way to stop it. Nothing shows for work that ends within half a second; after
// that a modal window names the work, shows how far it is and offers "Отмена".
// The program keeps repainting meanwhile: every ~30 ms (a cheap clock check
// per report) the pending events are processed. After "Отмена" the next
// report throws ECancelled, so the work ends as on any other error.

#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <functional>

#include "platform/Progress.h"

class QDialog;
class QLabel;
class QProgressBar;
class QWidget;

class Progress_Window : public Progress_Sink {
public:
    // The names of the works, shown in the windows' language.
    static constexpr const char* Work_Run = QT_TRANSLATE_NOOP("Progress_Window", "Вычисление…");
    static constexpr const char* Work_Benchmark =
        QT_TRANSLATE_NOOP("Progress_Window", "Сравнение методов…");
    static constexpr const char* Work_Reference =
        QT_TRANSLATE_NOOP("Progress_Window", "Вычисление точного значения…");

    // work: the name of the work (one of the above, or a text of its own).
    // parent: the window the progress window belongs to; by default the
    // active modal window or else the active window.
    explicit Progress_Window(const QString& work, QWidget* parent = nullptr);
    ~Progress_Window() override;
    Progress_Window(const Progress_Window&) = delete;
    Progress_Window& operator=(const Progress_Window&) = delete;

    void Report(double fraction) override;
    void Stage(int pass, double step) override;

    // The progress window, once it is shown (null before).
    QDialog* Window() const { return window_; }
    bool Cancelled() const { return cancelled_; }

    static constexpr int Show_After_Ms = 500;
    static constexpr int Events_Every_Ms = 30;

    // For tests only; the program sets none. While a seam is set, every
    // progress window takes its delays from it, and its Look sees the window
    // at the end of each report and stage (once the window is shown, as it
    // has been updated), e.g. to click "Отмена" at a chosen one: that report
    // or stage then throws ECancelled.
    enum class Call { Report, Stage };
    struct Test_Seam {
        int Show_After_Ms = 0;
        int Events_Every_Ms = Progress_Window::Events_Every_Ms;
        std::function<void(Progress_Window&, Call)> Look;
    };
    static void Set_Test_Seam(const Test_Seam* seam);  // null: none

private:
    void Let_Test_Look(Call call);
    void Keep_Alive();
    void Open();
    void Update();

    QString work_;
    QPointer<QWidget> parent_;
    QElapsedTimer clock_;
    qint64 next_check_ms_ = 0;
    double fraction_ = 0;
    QString stage_;
    bool cancelled_ = false;
    QPointer<QDialog> window_;
    QLabel* stage_label_ = nullptr;
    QProgressBar* bar_ = nullptr;
};
