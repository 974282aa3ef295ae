/*
 * Works out where the panes of a status bar go, how a timer should tick and what the clock text
 * is. Every function computes its result from its arguments alone and keeps no state, so the
 * caller must store what comes back, such as the tick count.
 */
#include "StatusLayout.h"

namespace quorbel {

StatusPanes PlaceStatusPanes(const StatusBarMetrics& bar, int clockTextWidth) {
    const int paneHeight = bar.height - 2 * bar.vertMargin;
    StatusPanes panes;
    panes.clock = {bar.width - bar.horizMargin - clockTextWidth, bar.vertMargin, clockTextWidth,
                   paneHeight};
    // The progress pane starts with no width. With a bar 400 wide, margin 4, space 6 and a clock
    // of 60, the clock begins at 336, progress at 330, and the caption is 330 - 6 - 4 = 320 wide.
    panes.progress = {panes.clock.left - bar.space, bar.vertMargin, 0, paneHeight};
    panes.caption = {bar.horizMargin, bar.vertMargin,
                     panes.progress.left - bar.space - bar.horizMargin, paneHeight};
    return panes;
}

StatusPanes RelayoutStatusPanes(const StatusBarMetrics& bar, int clockWidth, bool progressVisible,
                                const PaneRect& progress) {
    const int paneHeight = bar.height - 2 * bar.vertMargin;
    StatusPanes panes;
    panes.clock = {bar.width - bar.horizMargin - clockWidth, bar.vertMargin, clockWidth,
                   paneHeight};
    panes.progress = progress;
    if (progressVisible) {
        panes.progress = {bar.width - bar.space - bar.horizMargin - clockWidth - progress.width,
                          bar.vertMargin, progress.width, paneHeight};
    }
    // The caption runs up to the leftmost pane in use, or to the right margin when there is none.
    int captionWidth;
    if (progressVisible)
        captionWidth = panes.progress.left - bar.space - bar.horizMargin;
    else if (clockWidth > 0)
        captionWidth = panes.clock.left - bar.space - bar.horizMargin;
    else
        captionWidth = bar.width - 2 * bar.horizMargin;
    panes.caption = {bar.horizMargin, bar.vertMargin, captionWidth, paneHeight};
    return panes;
}

std::optional<TimerPlan> PlanInterval(std::uint16_t current, std::uint16_t requested) {
    // An empty result means the timer stays as it is.
    if (requested == current || requested < 100)
        return std::nullopt;
    TimerPlan plan;
    if (requested <= 1000) {
        plan.period = requested;
        return plan;
    }
    plan.slowTick = true;
    plan.period = 1000;
    // Rounds to the nearest second: 2500 gives 3 ticks, 1499 gives 1. Requests here exceed 1000,
    // so the count is at least 1.
    plan.ticksPerRun = requested / 1000 + (requested % 1000 >= 500 ? 1 : 0);
    return plan;
}

SlowTickStep SlowTick(int ticksLeft, int ticksPerRun) {
    // Runs on the last tick and reloads the count: from 3, the third call runs.
    if (ticksLeft == 1)
        return {true, ticksPerRun};
    return {false, ticksLeft - 1};
}

std::string ComposeClockText(bool showDate, bool showTime, const std::string& dateText,
                             const std::string& timeText) {
    if (showDate && showTime)
        return dateText + " " + timeText;
    if (showDate)
        return dateText;
    if (showTime)
        return timeText;
    return {};
}

std::string ClockMeasureText(bool showDate, bool showTime, const std::string& clockText) {
    if (!showDate && !showTime)
        return {};
    return "  " + clockText + "  ";
}

} // namespace quorbel
