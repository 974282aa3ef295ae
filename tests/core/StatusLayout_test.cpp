/*
 * Checks the arithmetic that places a status bar's caption, middle pane and clock, and the
 * planning of the clock's update interval. The layout cases pass in bar sizes and pane widths and
 * compare plain rectangles. The interval cases ask for a plan and, for slow ones, step it tick by
 * tick to count the seconds between events. The last case covers the clock's text and its
 * measuring text.
 */
#include "StatusLayout.h"

#include <gtest/gtest.h>

#include <vector>

using namespace quorbel;

namespace {

// The main window's bar: 564 x 22, margins 1, default gap 5.
const StatusBarMetrics kMainBar{564, 22, 5, 1, 1};

TEST(StatusLayoutTest, MainWindowBarPanesAreTwentyHighOneFromEachEdge) {
    const PaneRect hiddenProgress{400, 1, 0, 20};
    // Panes are laid from the right: the clock starts at 564 - 1 - 150 = 413, and the caption ends
    // one gap before it, at 408.
    const StatusPanes panes = RelayoutStatusPanes(kMainBar, 150, false, hiddenProgress);
    for (const PaneRect& pane : {panes.clock, panes.caption}) {
        EXPECT_EQ(pane.top, 1);
        EXPECT_EQ(pane.height, 20);
        EXPECT_EQ(kMainBar.height - pane.top - pane.height, 1);
    }
    EXPECT_EQ(panes.clock, (PaneRect{564 - 1 - 150, 1, 150, 20}));
    EXPECT_EQ(panes.caption.left, 1);
    EXPECT_EQ(panes.clock.left - panes.caption.right(), 5);
    EXPECT_EQ(panes.progress, hiddenProgress) << "a hidden middle pane is not moved";
}

TEST(StatusLayoutTest, ZeroWideClockLetsCaptionSpanTheBar) {
    // Without a clock width no gap is taken either, so the caption runs from 1 to 563.
    const StatusPanes panes = RelayoutStatusPanes(kMainBar, 0, false, {});
    EXPECT_EQ(panes.caption, (PaneRect{1, 1, 564 - 2, 20}));
    EXPECT_EQ(panes.clock.left, 563);
    EXPECT_EQ(panes.clock.width, 0);
}

TEST(StatusLayoutTest, VisibleMiddlePaneSitsBetweenCaptionAndClock) {
    // Only the width of 80 is kept from the rectangle passed in. The pane starts at 328 and the
    // caption ends at 323.
    const StatusPanes panes = RelayoutStatusPanes(kMainBar, 150, true, PaneRect{0, 0, 80, 3});
    EXPECT_EQ(panes.progress, (PaneRect{564 - 5 - 1 - 150 - 80, 1, 80, 20}));
    EXPECT_EQ(panes.clock.left - panes.progress.right(), 5);
    EXPECT_EQ(panes.progress.left - panes.caption.right(), 5);
    EXPECT_EQ(panes.caption.left, 1);
}

TEST(StatusLayoutTest, ConstructionLeavesRoomForTheZeroWideMiddlePane) {
    // Here the zero-wide pane has a gap on both sides: clock at 82, middle pane at 77, caption
    // ending at 72.
    const StatusPanes panes = PlaceStatusPanes({185, 25, 5, 3, 3}, 100);
    EXPECT_EQ(panes.clock, (PaneRect{82, 3, 100, 19}));
    EXPECT_EQ(panes.progress, (PaneRect{77, 3, 0, 19}));
    EXPECT_EQ(panes.caption, (PaneRect{3, 3, 69, 19}));
}

TEST(StatusLayoutTest, IgnoredIntervals) {
    EXPECT_FALSE(PlanInterval(1000, 50));
    EXPECT_FALSE(PlanInterval(1000, 99));
    EXPECT_FALSE(PlanInterval(1000, 1000));
    EXPECT_FALSE(PlanInterval(2500, 2500));
    EXPECT_TRUE(PlanInterval(1000, 100));
}

TEST(StatusLayoutTest, FastIntervalsUseClockTickWithThatPeriod) {
    for (std::uint16_t v : {100, 250, 999}) {
        const auto plan = PlanInterval(1000, v);
        ASSERT_TRUE(plan);
        EXPECT_FALSE(plan->slowTick);
        EXPECT_EQ(plan->period, v);
    }
    // 1000 is still a fast interval; 1001 is already slow.
    const auto back = PlanInterval(5000, 1000);
    ASSERT_TRUE(back);
    EXPECT_FALSE(back->slowTick);
    EXPECT_EQ(back->period, 1000);
}

// Runs the slow tick as the timer would and returns the seconds between events.
std::vector<int> SecondsBetweenRuns(const TimerPlan& plan, int runs) {
    std::vector<int> gaps;
    // The count must be carried from step to step, or a run of several ticks would never finish
    // and the loop would not end.
    int ticksLeft = plan.ticksPerRun;
    int seconds = 0;
    while (static_cast<int>(gaps.size()) < runs) {
        ++seconds;
        const SlowTickStep step = SlowTick(ticksLeft, plan.ticksPerRun);
        ticksLeft = step.ticksLeft;
        if (step.runEvent) {
            gaps.push_back(seconds);
            seconds = 0;
        }
    }
    return gaps;
}

TEST(StatusLayoutTest, SlowIntervalsRoundToWholeSeconds) {
    // Halves go up: 2500 gives 3, where rounding to even would give 2.
    const struct {
        std::uint16_t interval;
        int seconds;
    } cases[] = {{1001, 1}, {1499, 1}, {1500, 2}, {2500, 3}, {2499, 2}, {65535, 66}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.interval);
        const auto plan = PlanInterval(1000, c.interval);
        ASSERT_TRUE(plan);
        EXPECT_TRUE(plan->slowTick);
        EXPECT_EQ(plan->period, 1000);
        EXPECT_EQ(plan->ticksPerRun, c.seconds);
        // Three runs also check that the count starts afresh after an event.
        EXPECT_EQ(SecondsBetweenRuns(*plan, 3), std::vector<int>(3, c.seconds));
    }
}

TEST(StatusLayoutTest, ClockTextByShowDateAndShowTime) {
    EXPECT_EQ(ComposeClockText(true, true, "3/4/2024", "9:05:00 AM"), "3/4/2024 9:05:00 AM");
    EXPECT_EQ(ComposeClockText(true, false, "3/4/2024", "9:05:00 AM"), "3/4/2024");
    EXPECT_EQ(ComposeClockText(false, true, "3/4/2024", "9:05:00 AM"), "9:05:00 AM");
    EXPECT_EQ(ComposeClockText(false, false, "3/4/2024", "9:05:00 AM"), "");

    EXPECT_EQ(ClockMeasureText(false, true, "9:05 AM"), "  9:05 AM  ");
    EXPECT_EQ(ClockMeasureText(false, false, ""), "");
}

} // namespace
