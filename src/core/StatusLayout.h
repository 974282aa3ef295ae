#pragma once
#include <cstdint>
#include <optional>
#include <string>

// The status line's arithmetic: where its three panes go, how its timer runs and what its
// clock shows. Kept free of widgets so every rule can be checked on plain numbers.
namespace quorbel {

enum TFormatDate : std::uint8_t { fdShort = 0, fdFull = 1 };
enum TFormatTime : std::uint8_t { ftShort = 0, ftFull = 1 };

struct PaneRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    int right() const { return left + width; }
    bool operator==(const PaneRect&) const = default;
};

struct StatusBarMetrics {
    int width = 0;
    int height = 0;
    int space = 5;
    int horizMargin = 3;
    int vertMargin = 3;
};

struct StatusPanes {
    PaneRect clock;
    PaneRect progress;
    PaneRect caption;
};

// Placement when the bar is built: the clock pane as wide as its first text, the middle
// pane zero wide just left of it, the caption pane filling the rest.
StatusPanes PlaceStatusPanes(const StatusBarMetrics& bar, int clockTextWidth);

// Placement on every resize and clock update. The clock pane keeps `clockWidth`; the
// middle pane keeps its width and moves only while visible (else `progress` comes back
// as given); the caption pane takes what is left.
StatusPanes RelayoutStatusPanes(const StatusBarMetrics& bar, int clockWidth, bool progressVisible,
                                const PaneRect& progress);

// What the timer does after `Interval` is set to a new value.
struct TimerPlan {
    bool slowTick = false; // SlowClockTick once a second instead of ClockTick
    int period = 1000;     // milliseconds
    int ticksPerRun = 0;   // clock updates per OnTimerRun; only for slowTick
};

// Nothing when `requested` equals `current` or is below 100.
std::optional<TimerPlan> PlanInterval(std::uint16_t current, std::uint16_t requested);

// One slow tick: whether OnTimerRun fires now, and the next TicksLeft.
struct SlowTickStep {
    bool runEvent = false;
    int ticksLeft = 0;
};
SlowTickStep SlowTick(int ticksLeft, int ticksPerRun);

// The clock text from its parts; an empty part is left out with its separating blank
// according to the two switches, not to its content.
std::string ComposeClockText(bool showDate, bool showTime, const std::string& dateText,
                             const std::string& timeText);

// The text whose width the clock pane takes when re-measured: two blanks either side, or
// nothing (zero width) when the clock shows neither date nor time.
std::string ClockMeasureText(bool showDate, bool showTime, const std::string& clockText);

} // namespace quorbel
