#pragma once
#include "Schedule.h"

#include <string>
#include <vector>

class QChartView;
class QWidget;

// The schedule window's picture, drawn with Qt Charts. Start-up needs none of Qt Charts or the
// OpenGL libraries it brings, so the picture is a part of its own, loaded when the first
// schedule window opens.
namespace quorbel::schedule_picture {

// One loan of a comparison, year by year from the first: its balance at the end of the year
// and all it has cost so far (closing costs and payments).
struct ComparedYears {
    std::string name;
    std::vector<Cents> balance;
    std::vector<Cents> cost;
};

struct Api {
    // A view of the balance and of each year's interest and principal, still empty.
    QChartView* (*create)(QWidget* parent);
    // Draws a schedule's years on a view `create` made; `loan` sets the balance scale.
    void (*draw)(QChartView* view, const std::vector<ScheduleYear>& years, Cents loan);
    // A view of each loan's balance (solid) and cumulative cost (dashed) over the years.
    QChartView* (*comparison)(QWidget* parent, const std::vector<ComparedYears>& loans);
};

// The part's file name and its entry point.
inline constexpr const char* kFileName = "libquorbel_schedule_chart.so";
inline constexpr const char* kEntry = "quorbel_schedule_picture";
using Entry = const Api* (*)();

} // namespace quorbel::schedule_picture
