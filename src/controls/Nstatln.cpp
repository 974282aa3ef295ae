#include "Nstatln.h"

#include "Fonts.h"
#include "RegionalState.h"

#include <QAccessibleWidget>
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
    // Read afresh on each call, so a change of the regional settings shows at the next clock
    // update.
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

// What a screen reader finds in a pane: its text without the blanks that set it off, and
// for the clock a fixed name with the date and time as its description, read when asked for:
// the clock changes its text every second, and a name that changed would be said each time.
class PaneAccessible : public QAccessibleWidget {
public:
    PaneAccessible(QLabel* pane, bool clock)
        : QAccessibleWidget(pane, QAccessible::StaticText), clock_(clock) {}

    QString text(QAccessible::Text which) const override {
        const QString shown = static_cast<const QLabel*>(widget())->text().trimmed();
        if (which == QAccessible::Name && !clock_)
            return shown;
        if (which == QAccessible::Description && clock_)
            return shown;
        return QAccessibleWidget::text(which);
    }

private:
    bool clock_;
};

QAccessibleInterface* StatusPaneAccessible(const QString& key, QObject* object) {
    auto* line = object ? qobject_cast<TNStatusLine*>(object->parent()) : nullptr;
    if (!line || key != QLatin1String("QLabel"))
        return nullptr;
    auto* pane = static_cast<QLabel*>(object);
    return new PaneAccessible(pane, pane == line->ClockPane());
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

    static const bool panesRead = (QAccessible::installFactory(StatusPaneAccessible), true);
    Q_UNUSED(panesRead);
    clockPane_ = MakePane();
    clockPane_->setAlignment(Qt::AlignCenter);
    // With a name of its own, a new text is no news for a screen reader.
    clockPane_->setAccessibleName(tr("Date and time"));
    clockPane_->setText(DateText() + QLatin1Char(' ') + TimeText());
    progressPane_ = MakePane();
    captionPane_ = MakePane();
    // A screen reader reads the other panes' text as their name and says what the pane is
    // after it.
    //: What a screen reader says of the status line's progress pane.
    progressPane_->setAccessibleDescription(tr("Progress"));
    //: What a screen reader says of the status line's pane with the hint of the control
    //: under the pointer.
    captionPane_->setAccessibleDescription(tr("Hint"));
    captionPane_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    const StatusPanes panes =
        PlaceStatusPanes(Metrics(), QFontMetrics(font()).horizontalAdvance(clockPane_->text()));
    clockPane_->setGeometry(ToRect(panes.clock));
    progressPane_->setGeometry(ToRect(panes.progress));
    progressPane_->hide();
    captionPane_->setGeometry(ToRect(panes.caption));

    progressBar_ = new QProgressBar(progressPane_);
    auto* fill = new QHBoxLayout(progressPane_);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->setSizeConstraint(QLayout::SetNoConstraint);
    fill->addWidget(progressBar_);
    progressBar_->setRange(0, 100);
    progressBar_->setValue(0);
    progressBar_->hide();

    needsMeasure_ = true;

    clockTimer_ = new QTimer(this);
    connect(clockTimer_, &QTimer::timeout, this, &TNStatusLine::TimerFired);
    clockTimer_->start(interval_);

    hintReceiver = this;
    qApp->installEventFilter(this);
}

TNStatusLine::~TNStatusLine() {
    if (hintReceiver == this)
        hintReceiver = nullptr;
    // The application object may already be gone when the widget is destroyed.
    if (qApp)
        qApp->removeEventFilter(this);
    delete clockTimer_;
    // The bar goes before the pane that is its parent. A deleted child leaves its parent's list,
    // so nothing is deleted twice.
    delete progressBar_;
    delete progressPane_;
    delete captionPane_;
    delete clockPane_;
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
    return {width(), height(), space_, horizMargin_, vertMargin_};
}

// The panes do not move here; the new space takes effect at the next clock update or resize.
void TNStatusLine::setSpace(int value) {
    if (value == space_)
        return;
    space_ = value;
    needsMeasure_ = true;
}

void TNStatusLine::setVertMargin(int value) {
    if (value == vertMargin_)
        return;
    vertMargin_ = value;
    update();
    needsMeasure_ = true;
}

void TNStatusLine::setHorizMargin(int value) {
    if (value == horizMargin_)
        return;
    horizMargin_ = value;
    needsMeasure_ = true;
}

void TNStatusLine::setInterval(std::uint16_t value) {
    // No plan means that there is nothing to change, and the running timer is left undisturbed.
    const std::optional<TimerPlan> plan = PlanInterval(interval_, value);
    if (!plan)
        return;
    clockTimer_->stop();
    interval_ = value;
    slowTicking_ = plan->slowTick;
    clockTimer_->setInterval(plan->period);
    // A slow plan starts with a full count of ticks. Without one the counters keep their old
    // values, which TimerFired's normal path does not read.
    if (plan->slowTick) {
        ticksLeft_ = plan->ticksPerRun;
        ticksPerRun_ = plan->ticksPerRun;
    }
    clockTimer_->start();
}

void TNStatusLine::setShowDate(bool value) {
    showDate_ = value;
    needsMeasure_ = true;
    // Switching the date on or off shows at once, while a new date format waits for the next tick.
    UpdateClock();
}

void TNStatusLine::setShowTime(bool value) {
    showTime_ = value;
    needsMeasure_ = true;
    UpdateClock();
}

void TNStatusLine::setFormatDate(TFormatDate value) {
    if (value == formatDate_)
        return;
    formatDate_ = value;
    needsMeasure_ = true;
}

void TNStatusLine::setFormatTime(TFormatTime value) {
    if (value == formatTime_)
        return;
    formatTime_ = value;
    needsMeasure_ = true;
}

QString TNStatusLine::caption() const {
    return captionPane_->text();
}

void TNStatusLine::setCaption(const QString& text) {
    // The space sets the text off from the pane's edge and becomes part of it: after
    // setCaption("Ready"), caption() returns " Ready". Hints from ShowAppHint get no such space.
    captionPane_->setText(QLatin1Char(' ') + text);
}

QSize TNStatusLine::sizeHint() const {
    return {QFrame::sizeHint().width(), height()};
}

QString TNStatusLine::DateText() const {
    return QLocale().toString(QDate::currentDate(), DatePattern(formatDate_));
}

QString TNStatusLine::TimeText() const {
    return QLocale().toString(QTime::currentTime(), TimePattern(formatTime_));
}

void TNStatusLine::UpdateClock() {
    const std::string clockText =
        ComposeClockText(showDate_, showTime_, showDate_ ? DateText().toStdString() : "",
                         showTime_ ? TimeText().toStdString() : "");
    clockPane_->setText(QString::fromStdString(clockText));
    // Measuring just on request keeps the pane's width steady while the digits change from tick to
    // tick. The resize has to come before Relayout, which takes the clock's width from the pane.
    if (needsMeasure_) {
        const QString measured =
            QString::fromStdString(ClockMeasureText(showDate_, showTime_, clockText));
        clockPane_->resize(QFontMetrics(font()).horizontalAdvance(measured), clockPane_->height());
    }
    needsMeasure_ = false;
    Relayout();
}

void TNStatusLine::Relayout() {
    const StatusPanes panes =
        RelayoutStatusPanes(Metrics(), clockPane_->width(), !progressPane_->isHidden(),
                            ToPane(progressPane_->geometry()));
    clockPane_->setGeometry(ToRect(panes.clock));
    progressPane_->setGeometry(ToRect(panes.progress));
    captionPane_->setGeometry(ToRect(panes.caption));
}

void TNStatusLine::ShowAppHint(const QString& hint) {
    captionPane_->setText(hint);
}

void TNStatusLine::ClockTick() {
    UpdateClock();
    // Emitted after the update, so receivers find the new time in the clock pane.
    emit timerRun();
}

void TNStatusLine::SlowClockTick() {
    UpdateClock();
    // The clock is refreshed on each slow tick, but timerRun goes out just on those where SlowTick
    // asks for it.
    const SlowTickStep step = SlowTick(ticksLeft_, ticksPerRun_);
    if (step.runEvent)
        emit timerRun();
    ticksLeft_ = step.ticksLeft;
}

void TNStatusLine::TimerFired() {
    if (slowTicking_)
        SlowClockTick();
    else
        ClockTick();
}

void TNStatusLine::changeEvent(QEvent* event) {
    QFrame::changeEvent(event);
    // The constructor's setFont already leads here, before the panes exist, so this may set the
    // flag but not touch a pane.
    if (event->type() == QEvent::FontChange)
        needsMeasure_ = true;
}

void TNStatusLine::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    // A new bar size moves the panes but does not change the clock text's width, so no measuring
    // is needed.
    Relayout();
}

bool TNStatusLine::eventFilter(QObject* watched, QEvent* event) {
    // A status tip travels from the widget under the pointer up to its window; taking it
    // at the first stop makes this the application's one hint handler.
    if (event->type() == QEvent::StatusTip && hintReceiver == this) {
        // An empty tip clears the pane; the caption that stood there before is not restored.
        ShowAppHint(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QFrame::eventFilter(watched, event);
}

} // namespace quorbel
