#include "Nstatln.h"

#include "Fonts.h"
#include "RegionalState.h"

#include <QApplication>
#include <QDateTime>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QStatusTipEvent>
#include <QTimer>

namespace quorbel {

namespace {

// Application hints have one handler at a time: the status line built last.
TNStatusLine* hintReceiver = nullptr;

// The regional short and long date and time formats.
QString DatePattern(TFormatDate format) {
    const RegionalSettings& regional = Regional();
    return QString::fromStdString(format == fdFull ? regional.longDateFormat
                                                   : regional.shortDateFormat);
}

QString TimePattern(TFormatTime format) {
    const RegionalSettings& regional = Regional();
    return QString::fromStdString(format == ftFull ? regional.longTimeFormat
                                                   : regional.shortTimeFormat);
}

QRect ToRect(const PaneRect& pane) {
    return {pane.left, pane.top, pane.width, pane.height};
}

PaneRect ToPane(const QRect& rect) {
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

} // namespace

TNStatusLine::TNStatusLine(QWidget* parent) : QFrame(parent) {
    // Docked along the bottom of the parent until the parent's layout takes over.
    const int barHeight = 25;
    if (parent)
        setGeometry(0, parent->height() - barHeight, parent->width(), barHeight);
    else
        resize(width(), barHeight);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);
    // 8 points at 96 per inch.
    setFont(DesignFont(QStringLiteral("MS Sans Serif"), 11));

    ClockPane_ = MakePane();
    ClockPane_->setAlignment(Qt::AlignCenter);
    ClockPane_->setText(DateText() + QLatin1Char(' ') + TimeText());
    ProgressPane_ = MakePane();
    CaptionPane_ = MakePane();
    CaptionPane_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    const StatusPanes panes =
        PlaceStatusPanes(Metrics(), QFontMetrics(font()).horizontalAdvance(ClockPane_->text()));
    ClockPane_->setGeometry(ToRect(panes.clock));
    ProgressPane_->setGeometry(ToRect(panes.progress));
    ProgressPane_->hide();
    CaptionPane_->setGeometry(ToRect(panes.caption));

    ProgressBar_ = new QProgressBar(ProgressPane_);
    auto* fill = new QHBoxLayout(ProgressPane_);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->setSizeConstraint(QLayout::SetNoConstraint);
    fill->addWidget(ProgressBar_);
    ProgressBar_->setRange(0, 100);
    ProgressBar_->setValue(0);
    ProgressBar_->hide();

    NeedsMeasure_ = true;

    ClockTimer_ = new QTimer(this);
    connect(ClockTimer_, &QTimer::timeout, this, &TNStatusLine::TimerFired);
    ClockTimer_->start(Interval_);

    hintReceiver = this;
    qApp->installEventFilter(this);
}

TNStatusLine::~TNStatusLine() {
    if (hintReceiver == this)
        hintReceiver = nullptr;
    if (qApp)
        qApp->removeEventFilter(this);
    delete ClockTimer_;
    delete ProgressBar_;
    delete ProgressPane_;
    delete CaptionPane_;
    delete ClockPane_;
}

TNStatusLine* TNStatusLine::HintReceiver() {
    return hintReceiver;
}

QLabel* TNStatusLine::MakePane() {
    auto* pane = new QLabel(this);
    pane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pane->setLineWidth(1);
    pane->setTextFormat(Qt::PlainText);
    return pane;
}

StatusBarMetrics TNStatusLine::Metrics() const {
    return {width(), height(), Space_, HorizMargin_, VertMargin_};
}

void TNStatusLine::setSpace(int value) {
    if (value == Space_)
        return;
    Space_ = value;
    NeedsMeasure_ = true;
}

void TNStatusLine::setVertMargin(int value) {
    if (value == VertMargin_)
        return;
    VertMargin_ = value;
    update();
    NeedsMeasure_ = true;
}

void TNStatusLine::setHorizMargin(int value) {
    if (value == HorizMargin_)
        return;
    HorizMargin_ = value;
    NeedsMeasure_ = true;
}

void TNStatusLine::setInterval(std::uint16_t value) {
    const std::optional<TimerPlan> plan = PlanInterval(Interval_, value);
    if (!plan)
        return;
    ClockTimer_->stop();
    Interval_ = value;
    SlowTicking_ = plan->slowTick;
    ClockTimer_->setInterval(plan->period);
    if (plan->slowTick) {
        TicksLeft_ = plan->ticksPerRun;
        TicksPerRun_ = plan->ticksPerRun;
    }
    ClockTimer_->start();
}

void TNStatusLine::setShowDate(bool value) {
    ShowDate_ = value;
    NeedsMeasure_ = true;
    UpdateClock();
}

void TNStatusLine::setShowTime(bool value) {
    ShowTime_ = value;
    NeedsMeasure_ = true;
    UpdateClock();
}

void TNStatusLine::setFormatDate(TFormatDate value) {
    if (value == FormatDate_)
        return;
    FormatDate_ = value;
    NeedsMeasure_ = true;
}

void TNStatusLine::setFormatTime(TFormatTime value) {
    if (value == FormatTime_)
        return;
    FormatTime_ = value;
    NeedsMeasure_ = true;
}

QString TNStatusLine::Caption() const {
    return CaptionPane_->text();
}

void TNStatusLine::setCaption(const QString& text) {
    CaptionPane_->setText(QLatin1Char(' ') + text);
}

QSize TNStatusLine::sizeHint() const {
    return {QFrame::sizeHint().width(), height()};
}

QString TNStatusLine::DateText() const {
    return QLocale().toString(QDate::currentDate(), DatePattern(FormatDate_));
}

QString TNStatusLine::TimeText() const {
    return QLocale().toString(QTime::currentTime(), TimePattern(FormatTime_));
}

void TNStatusLine::UpdateClock() {
    const std::string clockText =
        ComposeClockText(ShowDate_, ShowTime_, ShowDate_ ? DateText().toStdString() : "",
                         ShowTime_ ? TimeText().toStdString() : "");
    ClockPane_->setText(QString::fromStdString(clockText));
    if (NeedsMeasure_) {
        const QString measured =
            QString::fromStdString(ClockMeasureText(ShowDate_, ShowTime_, clockText));
        ClockPane_->resize(QFontMetrics(font()).horizontalAdvance(measured), ClockPane_->height());
    }
    NeedsMeasure_ = false;
    Relayout();
}

void TNStatusLine::Relayout() {
    const StatusPanes panes =
        RelayoutStatusPanes(Metrics(), ClockPane_->width(), !ProgressPane_->isHidden(),
                            ToPane(ProgressPane_->geometry()));
    ClockPane_->setGeometry(ToRect(panes.clock));
    ProgressPane_->setGeometry(ToRect(panes.progress));
    CaptionPane_->setGeometry(ToRect(panes.caption));
}

void TNStatusLine::ShowAppHint(const QString& hint) {
    CaptionPane_->setText(hint);
}

void TNStatusLine::ClockTick() {
    UpdateClock();
    emit timerRun();
}

void TNStatusLine::SlowClockTick() {
    UpdateClock();
    const SlowTickStep step = SlowTick(TicksLeft_, TicksPerRun_);
    if (step.runEvent)
        emit timerRun();
    TicksLeft_ = step.ticksLeft;
}

void TNStatusLine::TimerFired() {
    if (SlowTicking_)
        SlowClockTick();
    else
        ClockTick();
}

void TNStatusLine::changeEvent(QEvent* event) {
    QFrame::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        NeedsMeasure_ = true;
}

void TNStatusLine::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    Relayout();
}

bool TNStatusLine::eventFilter(QObject* watched, QEvent* event) {
    // A status tip travels from the widget under the pointer up to its window; taking it
    // at the first stop makes this the application's one hint handler.
    if (event->type() == QEvent::StatusTip && hintReceiver == this) {
        ShowAppHint(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QFrame::eventFilter(watched, event);
}

} // namespace quorbel
