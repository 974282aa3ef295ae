#include "PreviewPlacement.h"

#include <gtest/gtest.h>

using namespace quorbel;

namespace {

const ScreenRect kScreen{0, 0, 1024, 768};

TEST(PreviewPlacement, FillsTheWorkAreaBesideTheTaskbar) {
    const struct {
        const char* edge;
        ScreenRect available;
        ScreenRect taskbar;
        PreviewPlacement placement;
    } cases[] = {
        {"top", {0, 30, 1024, 768}, {0, 0, 1024, 30}, {false, 0, 30, 1024, 738}},
        {"left", {60, 0, 1024, 768}, {0, 0, 60, 768}, {false, 60, 0, 964, 768}},
        {"bottom", {0, 0, 1024, 738}, {0, 738, 1024, 768}, {false, 0, 0, 1024, 738}},
        {"right", {0, 0, 964, 768}, {964, 0, 1024, 768}, {false, 0, 0, 964, 768}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edge);
        const auto taskbar = TaskbarRect(kScreen, c.available);
        ASSERT_TRUE(taskbar);
        EXPECT_EQ(*taskbar, c.taskbar);
        EXPECT_EQ(PlacePreview(kScreen, c.available, taskbar), c.placement);
    }
}

TEST(PreviewPlacement, NoTaskbarMeansMaximized) {
    EXPECT_FALSE(TaskbarRect(kScreen, kScreen));
    EXPECT_TRUE(PlacePreview(kScreen, kScreen, std::nullopt).maximized);
}

TEST(PreviewPlacement, SecondScreenAndTwoBars) {
    // A screen right of the first: edges count from its own corner.
    const ScreenRect second{1024, 0, 2048, 768};
    const ScreenRect available{1024, 40, 2048, 768};
    EXPECT_EQ(PlacePreview(second, available, TaskbarRect(second, available)),
              (PreviewPlacement{false, 1024, 40, 1024, 728}));
    // A thin top bar and a dock at the left: the larger band is taken for the taskbar.
    EXPECT_EQ(TaskbarRect(kScreen, {70, 24, 1024, 768}), (ScreenRect{0, 0, 70, 768}));
}

} // namespace
