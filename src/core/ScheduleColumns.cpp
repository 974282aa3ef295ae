/*
 * Decides which columns a schedule view has and what stands in them, so that the views agree on
 * order, names and amounts. ScheduleColumns picks the columns and ScheduleLines turns months or
 * years into lines of one shape; a caller pairs the two, and CellText or ColumnAmount reads one
 * cell. Both must get the same byYear flag, since it also decides what the number column means.
 */
#include "ScheduleColumns.h"

#include "Translate.h"

namespace quorbel {

// Both functions ignore the regional settings, so the text is the same whatever settings a caller
// passes. The header's extern declaration gives this constant external linkage, which a const at
// namespace scope would otherwise lack.
const CellForm kPlainCells{[](Cents amount, const RegionalSettings&) { return PlainCents(amount); },
                           [](YearMonth date, const RegionalSettings&) {
                               return IsoYearMonth(date);
                           }};

std::vector<ScheduleColumn> ScheduleColumns(const Schedule& schedule, bool byYear) {
    using enum ScheduleColumn;
    // The year view comes first, so a start month adds no Date column there; the number itself is
    // then the calendar year.
    if (byYear)
        return {Number, Interest, Principal, Extra, Balance};
    if (schedule.inputs.start)
        return {Number, Date, Payment, Interest, Principal, Extra, Balance};
    return {Number, Payment, Interest, Principal, Extra, Balance};
}

namespace {

// The column's English name: its heading before translation and, in small letters, its key.
const char* ColumnName(ScheduleColumn column, bool byYear) {
    switch (column) {
    case ScheduleColumn::Number:
        return byYear ? QT_TRANSLATE_NOOP("ScheduleColumns", "Year")
                      : QT_TRANSLATE_NOOP("ScheduleColumns", "Month");
    case ScheduleColumn::Date:
        return QT_TRANSLATE_NOOP("ScheduleColumns", "Date");
    case ScheduleColumn::Payment:
        return QT_TRANSLATE_NOOP("ScheduleColumns", "Payment");
    case ScheduleColumn::Interest:
        return QT_TRANSLATE_NOOP("ScheduleColumns", "Interest");
    case ScheduleColumn::Principal:
        return QT_TRANSLATE_NOOP("ScheduleColumns", "Principal");
    case ScheduleColumn::Extra:
        return QT_TRANSLATE_NOOP("ScheduleColumns", "Extra");
    case ScheduleColumn::Balance:
        return QT_TRANSLATE_NOOP("ScheduleColumns", "Balance");
    }
    return "";
}

} // namespace

std::string ColumnHeading(ScheduleColumn column, bool byYear) {
    return Translate("ScheduleColumns", ColumnName(column, byYear));
}

std::string ColumnKey(ScheduleColumn column, bool byYear) {
    // Built from the untranslated name, so keys stay the same in every language. The arithmetic on
    // the first letter relies on names that begin with an ASCII capital: "Month" becomes "month".
    std::string key = ColumnName(column, byYear);
    key[0] = static_cast<char>(key[0] - 'A' + 'a');
    return key;
}

std::vector<ScheduleLine> ScheduleLines(const Schedule& schedule, bool byYear) {
    std::vector<ScheduleLine> lines;
    if (byYear) {
        // Principal already contains the extra, so interest plus principal is all that was paid in
        // the year; adding y.extra would count it twice.
        for (const ScheduleYear& y : schedule.ByYear())
            lines.push_back({y.year, std::nullopt, y.interest + y.principal, y.interest,
                             y.principal, y.extra, y.balance});
        return lines;
    }
    lines.reserve(schedule.rows.size());
    for (const ScheduleRow& r : schedule.rows)
        lines.push_back({r.month, schedule.DateOf(r.month), r.payment, r.interest, r.principal,
                         r.extra, r.balance});
    return lines;
}

Cents ColumnAmount(const ScheduleLine& line, ScheduleColumn column) {
    switch (column) {
    case ScheduleColumn::Payment:
        return line.payment;
    case ScheduleColumn::Interest:
        return line.interest;
    case ScheduleColumn::Principal:
        return line.principal;
    case ScheduleColumn::Extra:
        return line.extra;
    case ScheduleColumn::Balance:
        return line.balance;
    case ScheduleColumn::Number:
    case ScheduleColumn::Date:
        break;
    }
    return 0;
}

std::string CellText(const ScheduleLine& line, ScheduleColumn column, const CellForm& form,
                     const RegionalSettings& regional) {
    if (column == ScheduleColumn::Number)
        return std::to_string(line.number);
    // A line without a date gives an empty cell.
    if (column == ScheduleColumn::Date)
        return line.date ? form.date(*line.date, regional) : std::string();
    return form.money(ColumnAmount(line, column), regional);
}

} // namespace quorbel
