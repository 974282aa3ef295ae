/*
 * Works out which edge strip of the screen the taskbar takes and where the preview window then
 * goes. TaskbarRect compares the screen with its available area, and its result is what
 * PlacePreview expects as the taskbar, with no value meaning a maximized window. Both are plain
 * arithmetic on rectangles and share no state.
 */
#include "PreviewPlacement.h"

#include <array>

namespace quorbel {

std::optional<ScreenRect> TaskbarRect(const ScreenRect& screen, const ScreenRect& available) {
    const std::array<ScreenRect, 4> bands = {{
        {screen.left, screen.top, screen.right, available.top},       // top
        {screen.left, available.bottom, screen.right, screen.bottom}, // bottom
        {screen.left, screen.top, available.left, screen.bottom},     // left
        {available.right, screen.top, screen.right, screen.bottom},   // right
    }};
    std::optional<ScreenRect> widest;
    // Starting from 0 with a strict comparison keeps the earlier band on equal areas, in the order
    // top, bottom, left, right.
    long widestArea = 0;
    for (const ScreenRect& band : bands) {
        if (band.width() <= 0 || band.height() <= 0)
            continue;
        const long area = static_cast<long>(band.width()) * band.height();
        if (area > widestArea) {
            widest = band;
            widestArea = area;
        }
    }
    return widest;
}

PreviewPlacement PlacePreview(const ScreenRect& screen, const ScreenRect& available,
                              const std::optional<ScreenRect>& taskbar) {
    if (!taskbar)
        return {true, 0, 0, 0, 0};
    PreviewPlacement placement{false, screen.left, screen.top, available.width(),
                               available.height()};
    // A bar that starts at the screen's top left corner is docked at the top or the left.
    if (taskbar->left <= screen.left && taskbar->top <= screen.top) {
        // The shape tells the two docks apart: a bar 1920 wide and 40 high is at the top, so the
        // window starts at 40. A bottom or right bar fails the corner test and leaves the window
        // at the screen's top left.
        if (taskbar->height() < taskbar->width())
            placement.top = taskbar->bottom;
        else
            placement.left = taskbar->right;
    }
    return placement;
}

} // namespace quorbel
