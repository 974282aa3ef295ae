#pragma once
#include "Schedule.h"

#include <vector>

class QChartView;
class QWidget;

// The schedule window's picture, drawn with Qt Charts. Start-up needs none of Qt Charts or the
// OpenGL libraries it brings, so the picture is a part of its own, loaded when the first
// schedule window opens.
namespace quorbel::schedule_picture {

struct Api {
    // A view of the balance and of each year's interest and principal, still empty.
    QChartView* (*create)(QWidget* parent);
    // Draws a schedule's years on a view `create` made; `loan` sets the balance scale.
    void (*draw)(QChartView* view, const std::vector<ScheduleYear>& years, Cents loan);
};

// The part's file name and its entry point.
inline constexpr const char* kFileName = "libquorbel_schedule_chart.so";
inline constexpr const char* kEntry = "quorbel_schedule_picture";
using Entry = const Api* (*)();

} // namespace quorbel::schedule_picture
