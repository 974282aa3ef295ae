#pragma once
#include "PaymentTable.h"
#include "Regional.h"
#include "Schedule.h"
#include "TableCommand.h"

#include <string>

// The window part: Qt Gui, Widgets and everything built on them, which the program loads only
// for a mode that needs it; the modes that only print text start without it. Qt Network and
// Qt Charts, which the window needs only later, are in smaller parts (HttpPart.h,
// SchedulePicture.h) loaded on first use. The core is one library that the program and every
// part share, so the regional settings the program set hold in the part too.

namespace quorbel::window_part {

inline constexpr const char* kFileName = "libquorbel_window.so";

// An entry point of the part: the whole command line and the regional settings the program
// read from the locale, which the command line's options may still change; the program's
// exit status back.
using Entry = int (*)(int argc, char* argv[], const RegionalSettings& fromLocale);

// The window with its message loop.
inline constexpr const char* kWindowEntry = "quorbel_window";
// --check-update, without a window.
inline constexpr const char* kCheckUpdateEntry = "quorbel_check_update";

// --pdf: writes the chart of `source` with the program's regional settings, without a window;
// false, with the reason in `error`, when the file cannot be made.
using ChartEntry = bool (*)(const ChartSource& source, const std::string& fileName,
                            ChartPaper paper, std::string& error);
inline constexpr const char* kChartEntry = "quorbel_write_chart";

// --schedule --pdf: writes the schedule report, by month or by year, with the costs of owning
// when given, in the same way.
using ScheduleEntry = bool (*)(const Schedule& schedule, bool byYear, const LoanCosts* costs,
                               const std::string& fileName, ChartPaper paper, std::string& error);
inline constexpr const char* kScheduleEntry = "quorbel_write_schedule";

} // namespace quorbel::window_part

#define QUORBEL_WINDOW_PART_ENTRY extern "C" __attribute__((visibility("default")))
