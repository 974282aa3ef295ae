/*
 * Turns a schedule into what its views show: which columns, their headings or keys, the lines, and
 * the text of each cell. ScheduleColumns picks the columns from the terms, ScheduleLines makes one
 * line per payment or per loan year, and CellText joins a line with a column through a CellForm, a
 * set of functions for money, dates and rates. A caller has to pass the same byYear and costs to
 * both ScheduleColumns and ScheduleLines, since cost columns over lines made without costs would
 * show zeros.
 */
#include "ScheduleColumns.h"

#include "DecimalRate.h"
#include "NumberFormat.h"
#include "Translate.h"

namespace quorbel {

// The functions stand in the order of CellForm's members: money, date, day, rate. The rate needs a
// wrapper because FormatPercent takes an Extended and one more argument than the member's
// signature has; a lambda without captures converts to the plain function pointer.
const CellForm kShownCells{FormatCents, FormatYearMonth, FormatDate,
                           [](Real48 rate, const RegionalSettings& regional) {
                               return FormatPercent(rate.ToExtended(), 5, regional);
                           }};

// Each wrapper drops the regional settings, so these cells come out the same whatever settings the
// caller passes.
const CellForm kPlainCells{
    [](Cents amount, const RegionalSettings&) { return PlainCents(amount); },
    [](YearMonth date, const RegionalSettings&) { return IsoYearMonth(date); },
    [](Date date, const RegionalSettings&) { return IsoDate(date); },
    [](Real48 rate, const RegionalSettings&) {
        return DecimalRateText(rate);
    }};

std::vector<ScheduleColumn> ScheduleColumns(const Schedule& schedule, bool byYear,
                                            const CostSchedule* costs) {
    using enum ScheduleColumn;
    std::vector<ScheduleColumn> columns;
    // A year's line carries no date or rate, so those columns are left out whatever the schedule
    // has.
    if (byYear)
        columns = {Number, Interest, Principal, Extra, Balance};
    else {
        // Number is headed "Month", which would be wrong for bi-weekly payments; Period shows the
        // same number under its own heading.
        columns.push_back(schedule.inputs.frequency == Frequency::Monthly ? Number : Period);
        if (schedule.inputs.start)
            columns.push_back(Date);
        if (schedule.RateChanges())
            columns.push_back(Rate);
        for (ScheduleColumn amount : {Payment, Interest, Principal, Extra, Balance})
            columns.push_back(amount);
    }
    // A null costs leaves these columns out.
    if (costs)
        for (ScheduleColumn cost : {Escrow, Mi, Total})
            columns.push_back(cost);
    return columns;
}

namespace {

// The column's English name: its heading before translation and, in small letters, its key.
const char* ColumnName(ScheduleColumn column, bool byYear) {
    // QT_TRANSLATE_NOOP only marks the text for translation and yields it in English, so
    // ColumnHeading can translate it and ColumnKey can build a key from it. Changing a name here
    // therefore changes the CSV and JSON keys too.
    switch (column) {
    case ScheduleColumn::Number:
        //: A column heading of the amortization schedule, short: the payment's or the
        //: year's number.
        return byYear ? QT_TRANSLATE_NOOP("ScheduleColumns", "Year")
                      : QT_TRANSLATE_NOOP("ScheduleColumns", "Month");
    case ScheduleColumn::Period:
        return QT_TRANSLATE_NOOP("ScheduleColumns", "Period");
    case ScheduleColumn::Date:
        return QT_TRANSLATE_NOOP("ScheduleColumns", "Date");
    case ScheduleColumn::Rate:
        return QT_TRANSLATE_NOOP("ScheduleColumns", "Rate");
    case ScheduleColumn::Payment:
        return QT_TRANSLATE_NOOP("ScheduleColumns", "Payment");
    case ScheduleColumn::Interest:
        return QT_TRANSLATE_NOOP("ScheduleColumns", "Interest");
    case ScheduleColumn::Principal:
        return QT_TRANSLATE_NOOP("ScheduleColumns", "Principal");
    case ScheduleColumn::Extra:
        //: A column heading: what was paid beyond the monthly payment (the monthly extra and
        //: one-time payments), short.
        return QT_TRANSLATE_NOOP("ScheduleColumns", "Extra");
    case ScheduleColumn::Balance:
        //: A column heading: what is still owed after the payment.
        return QT_TRANSLATE_NOOP("ScheduleColumns", "Balance");
    case ScheduleColumn::Escrow:
        //: A column heading: taxes and insurance paid with the payment into escrow.
        return QT_TRANSLATE_NOOP("ScheduleColumns", "Escrow");
    case ScheduleColumn::Mi:
        //: A column heading: mortgage insurance, as short as the language allows.
        return QT_TRANSLATE_NOOP("ScheduleColumns", "MI");
    case ScheduleColumn::Total:
        return QT_TRANSLATE_NOOP("ScheduleColumns", "Total");
    }
    return "";
}

} // namespace

std::string ColumnHeading(ScheduleColumn column, bool byYear) {
    // The context has to be the one the names are marked with in ColumnName.
    return Translate("ScheduleColumns", ColumnName(column, byYear));
}

std::string ColumnKey(ScheduleColumn column, bool byYear) {
    // Built from the untranslated name, so the key does not follow the reader's language. Only A
    // to Z are changed: "MI" becomes "mi".
    std::string key = ColumnName(column, byYear);
    for (char& c : key)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return key;
}

std::vector<ScheduleLine> ScheduleLines(const Schedule& schedule, bool byYear,
                                        const CostSchedule* costs) {
    std::vector<ScheduleLine> lines;
    lines.reserve(schedule.rows.size());
    for (const ScheduleRow& r : schedule.rows) {
        ScheduleLine& line = lines.emplace_back(
            ScheduleLine{r.month, schedule.DateOf(r.month), schedule.DayOf(r.month), r.rate,
                         r.payment, r.interest, r.principal, r.extra, r.balance});
        if (costs) {
            // The line's escrow includes the HOA dues, while costs->escrow alone does not.
            line.escrow = costs->escrow + costs->costs.hoa;
            line.mi = costs->MiOf(r.month);
            line.total = costs->TotalOf(r.month, r.payment);
        }
    }
    if (!byYear)
        return lines;
    // A year's costs are those of its payments, in the years ByYear counts.
    const int perYear = PaymentsPerYear(schedule.inputs);
    // The payment lines are kept, because each year's costs are summed from them below. A year's
    // payment is its interest plus principal; its costs start at zero.
    std::vector<ScheduleLine> years;
    for (const ScheduleYear& y : schedule.ByYear())
        years.push_back({y.year, std::nullopt, std::nullopt, Real48(), y.interest + y.principal,
                         y.interest, y.principal, y.extra, y.balance});
    // The index only moves forward, so payments and years must both be in rising order, and ByYear
    // must hold the year of each payment, as nothing else ends the inner loop. Without dates, 12
    // payments a year put payment 12 in year (12 - 1) / 12 + 1 = 1 and payment 13 in year 2.
    std::size_t year = 0;
    for (const ScheduleLine& payment : lines) {
        const int number = payment.date ? payment.date->year : (payment.number - 1) / perYear + 1;
        while (years[year].number != number)
            ++year;
        years[year].escrow += payment.escrow;
        years[year].mi += payment.mi;
        years[year].total += payment.total;
    }
    return years;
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
    case ScheduleColumn::Escrow:
        return line.escrow;
    case ScheduleColumn::Mi:
        return line.mi;
    case ScheduleColumn::Total:
        return line.total;
    // These columns hold no money and give 0; CellText deals with them before it asks for an
    // amount.
    case ScheduleColumn::Number:
    case ScheduleColumn::Period:
    case ScheduleColumn::Date:
    case ScheduleColumn::Rate:
        break;
    }
    return 0;
}

std::string CellText(const ScheduleLine& line, ScheduleColumn column, const CellForm& form,
                     const RegionalSettings& regional) {
    if (column == ScheduleColumn::Number || column == ScheduleColumn::Period)
        return std::to_string(line.number);
    // The full day goes before the month; a line with neither, such as a year's, gives an empty
    // cell.
    if (column == ScheduleColumn::Date)
        return line.day    ? form.day(*line.day, regional)
               : line.date ? form.date(*line.date, regional)
                           : std::string();
    if (column == ScheduleColumn::Rate)
        return form.rate(line.rate, regional);
    return form.money(ColumnAmount(line, column), regional);
}

} // namespace quorbel
