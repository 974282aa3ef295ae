#pragma once
#include "StatusLayout.h"

#include <QFrame>
#include <QString>

#include <cstdint>

class QLabel;
class QProgressBar;
class QTimer;

namespace quorbel {

// The bar along the bottom of a window: caption and application hints on the left, a
// live clock on the right, a hidden progress pane between them, and a timer that can
// also raise `timerRun()` for the owner.
class TNStatusLine : public QFrame {
    Q_OBJECT

public:
    explicit TNStatusLine(QWidget* parent = nullptr);
    ~TNStatusLine() override;

    int Space() const { return Space_; }
    void setSpace(int value);
    int VertMargin() const { return VertMargin_; }
    void setVertMargin(int value);
    int HorizMargin() const { return HorizMargin_; }
    void setHorizMargin(int value);
    std::uint16_t Interval() const { return Interval_; }
    void setInterval(std::uint16_t value);
    bool ShowDate() const { return ShowDate_; }
    void setShowDate(bool value);
    bool ShowTime() const { return ShowTime_; }
    void setShowTime(bool value);
    TFormatDate FormatDate() const { return FormatDate_; }
    void setFormatDate(TFormatDate value);
    TFormatTime FormatTime() const { return FormatTime_; }
    void setFormatTime(TFormatTime value);
    // Reading gives the caption pane's text, including the blank that setting puts first.
    QString Caption() const;
    void setCaption(const QString& text);

    int TicksLeft() const { return TicksLeft_; }
    int TicksPerRun() const { return TicksPerRun_; }
    bool NeedsMeasure() const { return NeedsMeasure_; }
    QLabel* ClockPane() const { return ClockPane_; }
    QLabel* ProgressPane() const { return ProgressPane_; }
    QLabel* CaptionPane() const { return CaptionPane_; }
    QProgressBar* ProgressBar() const { return ProgressBar_; }
    QTimer* ClockTimer() const { return ClockTimer_; }

    QSize sizeHint() const override;

    void UpdateClock();
    void Relayout();
    // Shows an application hint as it is; an empty hint empties the caption pane.
    void ShowAppHint(const QString& hint);
    void ClockTick();
    void SlowClockTick();

    // The status line that application hints go to: the one built last, while it lives.
    static TNStatusLine* HintReceiver();

signals:
    void timerRun();

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* MakePane();
    QString DateText() const;
    QString TimeText() const;
    StatusBarMetrics Metrics() const;
    void TimerFired();

    int Space_ = 5;
    int HorizMargin_ = 3;
    int VertMargin_ = 3;
    bool ShowDate_ = true;
    bool ShowTime_ = true;
    std::uint16_t Interval_ = 1000;
    TFormatDate FormatDate_ = fdShort;
    TFormatTime FormatTime_ = ftFull;
    int TicksLeft_ = 1;
    int TicksPerRun_ = 0;
    QLabel* ClockPane_ = nullptr;
    QLabel* ProgressPane_ = nullptr;
    QLabel* CaptionPane_ = nullptr;
    bool NeedsMeasure_ = false;
    QProgressBar* ProgressBar_ = nullptr;
    QTimer* ClockTimer_ = nullptr;
    bool SlowTicking_ = false;
};

} // namespace quorbel
