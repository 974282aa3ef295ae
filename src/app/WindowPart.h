#pragma once
#include "PaymentTable.h"
#include "Regional.h"
#include "Schedule.h"
#include "TableCommand.h"

#include <string>

class QObject;

namespace quorbel {
class THttpClient;
}

// The window part: Qt Gui, Widgets and everything built on them, in a library beside the
// program that the program loads only for a mode that needs it. The modes that only print
// text start without it. Qt Network and Qt Charts, which the window needs only later, are in
// smaller libraries beside it that the part loads on first use.

namespace quorbel::window_part {

// The library's file name, looked for in the program's own folder.
inline constexpr const char* kFileName = "libquorbel_window.so";

// The update check's HTTP client, in a library of its own beside the program: the entry
// makes a client owned by `owner`.
inline constexpr const char* kHttpFileName = "libquorbel_http.so";
inline constexpr const char* kHttpEntry = "quorbel_http_client";
using HttpEntry = THttpClient* (*)(QObject* owner);

// An entry point of the part: the whole command line and the regional settings the program
// read from the locale; the program's exit status back.
using Entry = int (*)(int argc, char* argv[], const RegionalSettings& fromLocale);

// The window with its message loop.
inline constexpr const char* kWindowEntry = "quorbel_window";
// --check-update, without a window.
inline constexpr const char* kCheckUpdateEntry = "quorbel_check_update";

// --pdf: writes the chart of `source` with the program's regional settings, without a window;
// false, with the reason in `error`, when the file cannot be made.
using ChartEntry = bool (*)(const ChartSource& source, const std::string& fileName,
                            ChartPaper paper, const RegionalSettings& regional, std::string& error);
inline constexpr const char* kChartEntry = "quorbel_write_chart";

// --schedule --pdf: writes the schedule report, by month or by year, in the same way.
using ScheduleEntry = bool (*)(const Schedule& schedule, bool byYear, const std::string& fileName,
                               ChartPaper paper, const RegionalSettings& regional,
                               std::string& error);
inline constexpr const char* kScheduleEntry = "quorbel_write_schedule";

} // namespace quorbel::window_part

#define QUORBEL_WINDOW_PART_ENTRY extern "C" __attribute__((visibility("default")))
