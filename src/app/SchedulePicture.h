#pragma once
#include "Schedule.h"

#include <vector>

class QChartView;
class QWidget;

// The schedule window's picture, drawn with Qt Charts. Start-up needs none of Qt Charts or the
// OpenGL libraries it brings, so the program keeps the picture in a library of its own, beside
// the window part, loaded when the first schedule window opens.
namespace quorbel::schedule_picture {

struct Api {
    // A view of the balance and of each year's interest and principal, still empty.
    QChartView* (*create)(QWidget* parent);
    // Draws a schedule's years on a view `create` made; `loan` sets the balance scale.
    void (*draw)(QChartView* view, const std::vector<ScheduleYear>& years, Cents loan);
};

// The library's file name, looked for in the program's own folder, and its entry point.
inline constexpr const char* kFileName = "libquorbel_schedule_chart.so";
inline constexpr const char* kEntry = "quorbel_schedule_picture";
using Entry = const Api* (*)();

// The picture of whatever links this code in: the library itself, or a test.
const Api& Linked();

} // namespace quorbel::schedule_picture
