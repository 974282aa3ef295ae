#pragma once
#include "Regional.h"
#include "Schedule.h"
#include "YearMonth.h"

#include <string>
#include <vector>

namespace quorbel {

// A cell of a sheet as a spreadsheet program shows it: text, a plain number, money in the
// regional currency form, a month as a date, or the sum of the money cells above it in the
// same column from `first` to `last` (sheet rows from 0).
struct SheetCell {
    enum class Kind { Empty, Text, Number, Money, Date, Sum };
    Kind kind = Kind::Empty;
    std::string text;
    double number = 0;
    Cents cents = 0; // Money, and the value a Sum comes to
    YearMonth date;
    int first = 0;
    int last = 0;
};

struct Sheet {
    std::string name;
    std::vector<std::vector<SheetCell>> rows;
    std::vector<double> columnWidths; // in characters
    bool headingRow = false;          // the first row names the columns
};

// Sheets with the regional currency and month forms their cells are shown in.
struct Workbook {
    std::vector<Sheet> sheets;
    RegionalSettings regional;
};

// The schedule as two sheets: its terms (a name and a value a line, in the order of the CSV's
// inputs) and its rows under the column headings, with a last line of totals.
Workbook ScheduleWorkbook(const Schedule& schedule, bool byYear, const RegionalSettings& regional);

// The workbook as an .xlsx file's bytes. Raises Exception when it cannot be made.
std::string XlsxBytes(const Workbook& workbook);
// The workbook as an .ods (OpenDocument spreadsheet) file's bytes. Raises Exception.
std::string OdsBytes(const Workbook& workbook);

// "A1"-style column letters: 0 is "A", 26 is "AA".
std::string ColumnName(int column);

} // namespace quorbel
