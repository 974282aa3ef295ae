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

    int space() const { return space_; }
    void setSpace(int value);
    int vertMargin() const { return vertMargin_; }
    void setVertMargin(int value);
    int horizMargin() const { return horizMargin_; }
    void setHorizMargin(int value);
    std::uint16_t interval() const { return interval_; }
    void setInterval(std::uint16_t value);
    bool showDate() const { return showDate_; }
    void setShowDate(bool value);
    bool showTime() const { return showTime_; }
    void setShowTime(bool value);
    TFormatDate formatDate() const { return formatDate_; }
    void setFormatDate(TFormatDate value);
    TFormatTime formatTime() const { return formatTime_; }
    void setFormatTime(TFormatTime value);
    // Reading gives the caption pane's text, including the blank that setting puts first.
    QString caption() const;
    void setCaption(const QString& text);

    int TicksLeft() const { return ticksLeft_; }
    int TicksPerRun() const { return ticksPerRun_; }
    bool NeedsMeasure() const { return needsMeasure_; }
    QLabel* ClockPane() const { return clockPane_; }
    QLabel* ProgressPane() const { return progressPane_; }
    QLabel* CaptionPane() const { return captionPane_; }
    QProgressBar* ProgressBar() const { return progressBar_; }
    QTimer* ClockTimer() const { return clockTimer_; }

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

    int space_ = 5;
    int horizMargin_ = 3;
    int vertMargin_ = 3;
    bool showDate_ = true;
    bool showTime_ = true;
    std::uint16_t interval_ = 1000;
    TFormatDate formatDate_ = fdShort;
    TFormatTime formatTime_ = ftFull;
    int ticksLeft_ = 1;
    int ticksPerRun_ = 0;
    QLabel* clockPane_ = nullptr;
    QLabel* progressPane_ = nullptr;
    QLabel* captionPane_ = nullptr;
    bool needsMeasure_ = false;
    QProgressBar* progressBar_ = nullptr;
    QTimer* clockTimer_ = nullptr;
    bool slowTicking_ = false;
};

} // namespace quorbel
