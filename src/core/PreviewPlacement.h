#pragma once
#include <optional>

// Where the print preview goes when it becomes active: over the screen's work area, the
// screen less the taskbar. Kept free of widgets so each docking edge is checked on numbers.
namespace quorbel {

// Edges in screen coordinates; right and bottom lie just outside.
struct ScreenRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool operator==(const ScreenRect&) const = default;
};

// The taskbar: the band of the screen outside the available area, or none when the
// available area is the whole screen. With bands on several edges, the widest one.
std::optional<ScreenRect> TaskbarRect(const ScreenRect& screen, const ScreenRect& available);

struct PreviewPlacement {
    bool maximized = false;
    // The outer frame, in screen coordinates; unused when maximized.
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const PreviewPlacement&) const = default;
};

// As large as the work area, at the screen's top left unless the taskbar is docked at the
// top (the window starts below it) or at the left (the window starts right of it).
// Without a taskbar the window is maximized.
PreviewPlacement PlacePreview(const ScreenRect& screen, const ScreenRect& available,
                              const std::optional<ScreenRect>& taskbar);

} // namespace quorbel
