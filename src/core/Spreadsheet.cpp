/*
 * Turns a loan schedule into a workbook of typed cells, then writes that workbook as the bytes of
 * an XLSX or an ODS file. ScheduleWorkbook builds both sheets with money still in whole cents and
 * totals held as a row range plus their worked-out sum. XlsxBytes and OdsBytes each walk those
 * same cells, so a new cell kind needs a branch in both writers. Currency and month formats start
 * from the regional settings the workbook carries and are rendered once as Excel format codes and
 * once as ODF style elements. The XLSX passes through a temporary file, while the ODS is XML
 * zipped in memory.
 */
#include "Spreadsheet.h"

#include "DecimalRate.h"
#include "ScheduleColumns.h"
#include "Text.h"
#include "Translate.h"

#include <xlsxwriter.h>
#include <zip.h>

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <unistd.h>

namespace quorbel {
namespace {

using Row = std::vector<SheetCell>;

// Sets the kind alone and leaves the other fields at their defaults; the helpers below then fill
// the one field their kind is read from.
SheetCell Cell(SheetCell::Kind kind) {
    SheetCell cell;
    cell.kind = kind;
    return cell;
}
SheetCell Text(std::string text) {
    SheetCell cell = Cell(SheetCell::Kind::Text);
    cell.text = std::move(text);
    return cell;
}
SheetCell Number(double number) {
    SheetCell cell = Cell(SheetCell::Kind::Number);
    cell.number = number;
    return cell;
}
// Keeps the amount in whole cents; the division to currency units waits until a writer calls
// MoneyValue, so totals can be summed as cents first.
SheetCell Money(Cents cents) {
    SheetCell cell = Cell(SheetCell::Kind::Money);
    cell.cents = cents;
    return cell;
}
SheetCell MonthCell(YearMonth date) {
    SheetCell cell = Cell(SheetCell::Kind::Date);
    cell.date = date;
    return cell;
}

// Raises Exception with the reason put in place of %1 in the translated message. Being noreturn,
// it lets callers go on after a failed check without a return of their own.
[[noreturn]] void Fail(const std::string& reason) {
    throw Exception(Arg(Translate("Spreadsheet", "The spreadsheet cannot be made: %1"), {reason}));
}

// The currency forms as sequences: '$' the symbol, '1' the number, anything else itself.
constexpr const char* kPositive[] = {"$1", "1$", "$ 1", "1 $"};
// Indexed by negCurrencyFormat, 0 to 15. Each form carries its own minus or brackets, since the
// number put in place of '1' is written without a sign.
constexpr const char* kNegative[] = {"($1)", "-$1",  "$-1",   "$1-",  "(1$)", "-1$",
                                     "1-$",  "1$-",  "-1 $",  "-$ 1", "1 $-", "$ 1-",
                                     "$ -1", "1- $", "($ 1)", "(1 $)"};

// A setting outside 0 to 3 falls back to form 0, the symbol directly before the number, so the
// table is never read out of range.
const char* PositiveForm(const RegionalSettings& regional) {
    return kPositive[regional.currencyFormat >= 0 && regional.currencyFormat < 4
                         ? regional.currencyFormat
                         : 0];
}
// A setting outside 0 to 15 falls back to form 0, the bracketed one.
const char* NegativeForm(const RegionalSettings& regional) {
    return kNegative[regional.negCurrencyFormat >= 0 && regional.negCurrencyFormat < 16
                         ? regional.negCurrencyFormat
                         : 0];
}

// Quotes make Excel show the text as it stands; unquoted, letters such as d or m in a currency
// symbol or date pattern would be taken as format codes.
std::string ExcelQuoted(const std::string& text) {
    std::string quoted = "\"";
    for (char c : text)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

// Walks the form one character at a time. With the symbol $, form "($1)" becomes ("$"#,##0.00),
// the brackets passing through unquoted.
std::string ExcelMoneyForm(const char* form, const RegionalSettings& regional) {
    std::string code;
    for (const char* c = form; *c; ++c)
        code += *c == '$'   ? ExcelQuoted(regional.currencySymbol)
                : *c == '1' ? std::string("#,##0.00")
                            : std::string(1, *c);
    return code;
}

// A month pattern's pieces: a field ("M", "MM", "MMM", "MMMM", "yy", "yyyy") or literal text.
struct DatePiece {
    // True when text is a run of M or y to be replaced by part of the date, false when text is
    // shown as it is.
    bool field = false;
    std::string text;
};

// Splits the pattern into runs: "MMMM yyyy" gives the field MMMM, the literal " " and the field
// yyyy. Neighbouring pieces of literal text, quoted or not, are joined into one, while each field
// run stays a piece of its own.
std::vector<DatePiece> DatePieces(const std::string& pattern) {
    std::vector<DatePiece> pieces;
    // Starts a new literal piece only at the beginning or after a field; otherwise the character
    // joins the literal already open.
    const auto literal = [&](char c) {
        if (pieces.empty() || pieces.back().field)
            pieces.push_back({false, ""});
        pieces.back().text += c;
    };
    for (std::size_t i = 0; i < pattern.size();) {
        const char c = pattern[i];
        // Text between single quotes is literal even where it holds M or y, and the quotes
        // themselves are dropped. Without a closing quote the rest of the pattern is literal.
        if (c == '\'') {
            const std::size_t end = pattern.find('\'', i + 1);
            for (std::size_t k = i + 1; k < std::min(end, pattern.size()); ++k)
                literal(pattern[k]);
            i = end == std::string::npos ? pattern.size() : end + 1;
        } else if (c == 'M' || c == 'y') {
            // Takes the whole run of the same letter, because its length decides how the month or
            // year is shown.
            std::size_t end = i;
            while (end < pattern.size() && pattern[end] == c)
                ++end;
            pieces.push_back({true, pattern.substr(i, end - i)});
            i = end;
        } else {
            literal(c);
            ++i;
        }
    }
    return pieces;
}

// Excel knows two year forms, so one or two y give yy and longer runs yyyy. Month runs are cut at
// four, as five m would show just the month's first letter. "MMMM yyyy" becomes mmmm" "yyyy.
std::string ExcelDateForm(const RegionalSettings& regional) {
    std::string code;
    for (const DatePiece& piece : DatePieces(YearMonthPattern(regional))) {
        if (!piece.field)
            code += ExcelQuoted(piece.text);
        else if (piece.text[0] == 'y')
            code += piece.text.size() <= 2 ? "yy" : "yyyy";
        else
            code += std::string(std::min<std::size_t>(piece.text.size(), 4), 'm');
    }
    return code;
}

// Divides as a double so the cents survive: 12345 becomes 123.45, where integer division would
// give 123.
double MoneyValue(Cents cents) {
    return static_cast<double>(cents) / 100;
}

// Both arguments count from 0, while the row in a cell name counts from 1: row 1, column 2 is C2.
std::string CellName(int row, int column) {
    return ColumnName(column) + std::to_string(row + 1);
}

// Opened in binary so that the bytes of the zip container come back unchanged.
std::string ReadWhole(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// libxlsxwriter writes only to a named file: a private one, read back and removed.
class ScratchFile {
public:
    // mkstemp replaces the X's in the string itself and creates the file, so the name is already
    // taken when the library opens it. The descriptor is closed at once because the library works
    // by name, and path_ is set after the call to hold the final name.
    ScratchFile() {
        std::string pattern = (std::filesystem::temp_directory_path() / "quorbel-XXXXXX").string();
        const int fd = ::mkstemp(pattern.data());
        if (fd < 0)
            Fail(Translate("Spreadsheet", "no temporary file"));
        ::close(fd);
        path_ = pattern;
    }
    // Passes an error_code so that a failed removal is ignored and does not throw out of a
    // destructor, which would end the program.
    ~ScratchFile() {
        std::error_code ignored;
        std::filesystem::remove(path_, ignored);
    }
    // Not copyable: two owners of one path would each remove the file, the first while the other
    // might still need it.
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// to_chars gives the shortest text that reads back as the same double and uses "." whatever the
// locale, as the XML attributes need. The shortest form of any double fits in the 32 characters.
std::string OdsNumberText(double value) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value);
    return std::string(text, end.ptr);
}

// Gathers literal characters until a symbol or number comes, then writes them as one text element.
// Form "(1 $)" gives the text "(", the number, the text " ", the symbol and the text ")".
std::string OdsMoneyPieces(const char* form, const RegionalSettings& regional) {
    std::string xml;
    std::string literal;
    const auto flush = [&] {
        if (!literal.empty())
            xml += "<number:text>" + text::XmlEscaped(literal) + "</number:text>";
        literal.clear();
    };
    for (const char* c = form; *c; ++c) {
        if (*c == '$') {
            flush();
            xml += "<number:currency-symbol>" + text::XmlEscaped(regional.currencySymbol) +
                   "</number:currency-symbol>";
        } else if (*c == '1') {
            flush();
            xml += "<number:number number:decimal-places=\"2\" number:min-decimal-places=\"2\" "
                   "number:min-integer-digits=\"1\" number:grouping=\"true\"/>";
        } else {
            literal += *c;
        }
    }
    // Writes what follows the last symbol or number, such as the closing bracket of "($1)".
    flush();
    return xml;
}

// The ODF counterpart of ExcelDateForm, from the same pieces. Three or more M give the month's
// name and fewer its number; the long style means the full name from four M, two digits for MM and
// four digits for the year.
std::string OdsDatePieces(const RegionalSettings& regional) {
    std::string xml;
    for (const DatePiece& piece : DatePieces(YearMonthPattern(regional))) {
        if (!piece.field)
            xml += "<number:text>" + text::XmlEscaped(piece.text) + "</number:text>";
        else if (piece.text[0] == 'y')
            xml +=
                piece.text.size() <= 2 ? "<number:year/>" : "<number:year number:style=\"long\"/>";
        else if (piece.text.size() >= 3)
            xml += std::string("<number:month number:textual=\"true\"") +
                   (piece.text.size() >= 4 ? " number:style=\"long\"" : "") + "/>";
        else
            xml += piece.text.size() == 2 ? "<number:month number:style=\"long\"/>"
                                          : "<number:month/>";
    }
    return xml;
}

// Nmoney holds the negative form and hands values of zero or more to Npos through its style map,
// so both signs need just one cell style. The names money, date and heading are the ones OdsCell
// refers to and must be changed in both places.
std::string OdsStyles(const RegionalSettings& regional) {
    return "<office:automatic-styles>"
           "<number:currency-style style:name=\"Npos\">" +
           OdsMoneyPieces(PositiveForm(regional), regional) +
           "</number:currency-style>"
           "<number:currency-style style:name=\"Nmoney\">" +
           OdsMoneyPieces(NegativeForm(regional), regional) +
           "<style:map style:condition=\"value()&gt;=0\" style:apply-style-name=\"Npos\"/>"
           "</number:currency-style>"
           "<number:date-style style:name=\"Ndate\">" +
           OdsDatePieces(regional) +
           "</number:date-style>"
           "<style:style style:name=\"money\" style:family=\"table-cell\" "
           "style:data-style-name=\"Nmoney\"/>"
           "<style:style style:name=\"date\" style:family=\"table-cell\" "
           "style:data-style-name=\"Ndate\"/>"
           "<style:style style:name=\"heading\" style:family=\"table-cell\">"
           "<style:text-properties fo:font-weight=\"bold\"/></style:style>"
           "</office:automatic-styles>";
}

// Text passes through XmlEscaped, as a bare & or < would break the document. The column is needed
// for totals alone, whose cell holds rows but not the column it stands in.
std::string OdsCell(const SheetCell& cell, int column, bool heading) {
    switch (cell.kind) {
    case SheetCell::Kind::Empty:
        return "<table:table-cell/>";
    case SheetCell::Kind::Text:
        return std::string("<table:table-cell") + (heading ? " table:style-name=\"heading\"" : "") +
               " office:value-type=\"string\"><text:p>" + text::XmlEscaped(cell.text) +
               "</text:p></table:table-cell>";
    case SheetCell::Kind::Number:
        return "<table:table-cell office:value-type=\"float\" office:value=\"" +
               OdsNumberText(cell.number) + "\"/>";
    case SheetCell::Kind::Money:
        return "<table:table-cell table:style-name=\"money\" office:value-type=\"float\" "
               "office:value=\"" +
               OdsNumberText(MoneyValue(cell.cents)) + "\"/>";
    case SheetCell::Kind::Date: {
        // A date cell stands for a month, so the day is written as 01: March 2027 becomes
        // 2027-03-01.
        char iso[16];
        std::snprintf(iso, sizeof iso, "%04d-%02d-01", cell.date.year, cell.date.month);
        return std::string("<table:table-cell table:style-name=\"date\" "
                           "office:value-type=\"date\" office:date-value=\"") +
               iso + "\"/>";
    }
    // Leaves the switch for the return below, which writes a formula such as SUM([.B2:.B13])
    // together with the sum already worked out, so a reader that does not recalculate still has a
    // value.
    case SheetCell::Kind::Sum:
        break;
    }
    return "<table:table-cell table:style-name=\"money\" table:formula=\"of:=SUM([." +
           CellName(cell.first, column) + ":." + CellName(cell.last, column) +
           "])\" office:value-type=\"float\" office:value=\"" +
           OdsNumberText(MoneyValue(cell.cents)) + "\"/>";
}

// The zip source points at the content without copying it, and the data is read when the archive
// is closed. The string passed in must therefore live, unchanged, until zip_close or zip_discard.
void AddToZip(zip_t* archive, const char* name, const std::string& content, bool stored) {
    zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
    if (!source)
        Fail(zip_strerror(archive));
    const zip_int64_t index = zip_file_add(archive, name, source, ZIP_FL_ENC_UTF_8);
    // The archive takes over the source only when the add succeeds; after a failure it still
    // belongs to this function and must be freed here.
    if (index < 0) {
        zip_source_free(source);
        Fail(zip_strerror(archive));
    }
    if (stored &&
        zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0) != 0)
        Fail(zip_strerror(archive));
}

} // namespace

// Letters count from A as 1 with no zero digit, hence the minus one in both steps. Column 25 is Z
// and 26 is AA; for 27, c starts at 28 and gives B, then 27 / 26 = 1 gives A in front: AB.
std::string ColumnName(int column) {
    std::string name;
    for (int c = column + 1; c > 0; c = (c - 1) / 26)
        name.insert(name.begin(), static_cast<char>('A' + (c - 1) % 26));
    return name;
}

// Builds the sheet of terms first, then the schedule with a heading row, one row for each line and
// a totals row. Columns come from ScheduleColumns, and the same list drives headings, widths,
// cells and totals, which keeps them lined up.
Workbook ScheduleWorkbook(const Schedule& schedule, bool byYear, const RegionalSettings& regional) {
    const LoanTerms& in = schedule.inputs;
    Sheet terms{Translate("Spreadsheet", "Terms"), {}, {24, 16, 16}};
    terms.rows.push_back({Text(Translate("Spreadsheet", "Loan")), Money(in.loan)});
    terms.rows.push_back({Text(Translate("Spreadsheet", "Annual rate (%)")),
                          Number(std::stod(DecimalRateText(in.rate)))});
    terms.rows.push_back({Text(Translate("Spreadsheet", "Term in years")),
                          Number(in.periods / PaymentsPerYear(in))});
    terms.rows.push_back({Text(Translate("Spreadsheet", "Monthly payment")), Money(in.payment)});
    terms.rows.push_back({Text(Translate("Spreadsheet", "Extra each month")), Money(in.extra)});
    // The first payment's row appears only when the loan has a start month.
    if (in.start)
        terms.rows.push_back(
            {Text(Translate("Spreadsheet", "First payment")), MonthCell(*in.start)});
    // Each one-time payment has its own row of three cells: the label, the payment number and the
    // amount.
    for (const Lump& lump : in.lumps)
        terms.rows.push_back({Text(Translate("Spreadsheet", "One-time payment")),
                              Number(lump.month), Money(lump.amount)});

    // The last value marks row 0 as a heading, which the writers show in bold; the terms sheet
    // leaves it out.
    Sheet rows{Translate("Spreadsheet", "Schedule"), {}, {}, true};
    const std::vector<ScheduleColumn> columns = ScheduleColumns(schedule, byYear);
    // This reference is good only until the next row is added, since emplace_back may move the
    // rows. It is filled completely before that, as are the line and totals rows below.
    Row& heading = rows.rows.emplace_back();
    for (ScheduleColumn column : columns) {
        heading.push_back(Text(ColumnHeading(column, byYear)));
        rows.columnWidths.push_back(column == ScheduleColumn::Number ? 8 : 16);
    }
    const std::vector<ScheduleLine> lines = ScheduleLines(schedule, byYear);
    for (const ScheduleLine& line : lines) {
        Row& cells = rows.rows.emplace_back();
        for (ScheduleColumn column : columns) {
            if (column == ScheduleColumn::Number || column == ScheduleColumn::Period)
                cells.push_back(Number(line.number));
            else if (column == ScheduleColumn::Date)
                // A day has no cell of its own kind; its ISO text sorts as the date does.
                cells.push_back(line.day ? Text(IsoDate(*line.day)) : MonthCell(*line.date));
            else if (column == ScheduleColumn::Rate)
                cells.push_back(Number(std::stod(DecimalRateText(line.rate))));
            else
                cells.push_back(Money(ColumnAmount(line, column)));
        }
    }
    // The totals of what is paid; a balance has none.
    Row& totals = rows.rows.emplace_back();
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const ScheduleColumn column = columns[c];
        // The first column holds the label in place of a sum, whichever column it is.
        if (c == 0) {
            totals.push_back(Text(Translate("Spreadsheet", "Total")));
        } else if (column == ScheduleColumn::Date || column == ScheduleColumn::Balance) {
            // An empty cell keeps the later totals under their own columns.
            totals.push_back({});
        } else {
            SheetCell sum = Cell(SheetCell::Kind::Sum);
            // Rows count from 0 and row 0 is the heading, so the lines fill rows 1 to
            // lines.size(). With 12 lines that is 1 to 12, which CellName turns into B2:B13 for
            // the second column.
            sum.first = 1;
            sum.last = static_cast<int>(lines.size());
            // Works the sum out in whole cents, free of rounding, to be stored beside the formula
            // as its value.
            for (const ScheduleLine& line : lines)
                sum.cents += ColumnAmount(line, column);
            totals.push_back(sum);
        }
    }
    return {{terms, rows}, regional};
}

// The scratch file lives until this function returns, so its bytes are read back before the
// destructor removes it.
std::string XlsxBytes(const Workbook& book) {
    const ScratchFile file;
    lxw_workbook* workbook = workbook_new(file.Path().c_str());
    if (!workbook)
        Fail(Translate("Spreadsheet", "the workbook cannot be started"));
    lxw_format* heading = workbook_add_format(workbook);
    format_set_bold(heading);
    lxw_format* money = workbook_add_format(workbook);
    // Excel uses the part before the semicolon for zero and above and the part after it for
    // negatives, where it adds no minus of its own. With the symbol $ and form 0 for both, the
    // code is "$"#,##0.00;("$"#,##0.00).
    const std::string moneyCode = ExcelMoneyForm(PositiveForm(book.regional), book.regional) + ";" +
                                  ExcelMoneyForm(NegativeForm(book.regional), book.regional);
    format_set_num_format(money, moneyCode.c_str());
    lxw_format* date = workbook_add_format(workbook);
    const std::string dateCode = ExcelDateForm(book.regional);
    format_set_num_format(date, dateCode.c_str());

    for (const Sheet& sheet : book.sheets) {
        lxw_worksheet* worksheet = workbook_add_worksheet(workbook, sheet.name.c_str());
        for (std::size_t c = 0; c < sheet.columnWidths.size(); ++c)
            worksheet_set_column(worksheet, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c),
                                 sheet.columnWidths[c], nullptr);
        for (std::size_t r = 0; r < sheet.rows.size(); ++r) {
            const auto row = static_cast<lxw_row_t>(r);
            for (std::size_t c = 0; c < sheet.rows[r].size(); ++c) {
                const SheetCell& cell = sheet.rows[r][c];
                const auto col = static_cast<lxw_col_t>(c);
                switch (cell.kind) {
                // Nothing is written, but the column index still moves on, so the cells after it
                // keep their place.
                case SheetCell::Kind::Empty:
                    break;
                case SheetCell::Kind::Text:
                    worksheet_write_string(worksheet, row, col, cell.text.c_str(),
                                           r == 0 && sheet.headingRow ? heading : nullptr);
                    break;
                case SheetCell::Kind::Number:
                    worksheet_write_number(worksheet, row, col, cell.number, nullptr);
                    break;
                case SheetCell::Kind::Money:
                    worksheet_write_number(worksheet, row, col, MoneyValue(cell.cents), money);
                    break;
                case SheetCell::Kind::Date: {
                    // A month is written as its first day; the date format shows just the month
                    // and year of it.
                    lxw_datetime when{cell.date.year, cell.date.month, 1, 0, 0, 0};
                    worksheet_write_datetime(worksheet, row, col, &when, date);
                    break;
                }
                case SheetCell::Kind::Sum: {
                    const std::string formula = "=SUM(" +
                                                CellName(cell.first, static_cast<int>(c)) + ":" +
                                                CellName(cell.last, static_cast<int>(c)) + ")";
                    // Stores the worked-out sum as the formula's result, since the library does
                    // not calculate formulas and would otherwise store 0.
                    worksheet_write_formula_num(worksheet, row, col, formula.c_str(), money,
                                                MoneyValue(cell.cents));
                    break;
                }
                }
            }
        }
    }
    // The file is put together and written here, and the call also frees the workbook and its
    // formats. It must come before the file is read, and the workbook must not be used after it,
    // whatever the result.
    if (const lxw_error error = workbook_close(workbook); error != LXW_NO_ERROR)
        Fail(lxw_strerror(error));
    return ReadWhole(file.Path());
}

// Builds the whole content as one XML string, then packs it with its type and manifest into a zip
// held in memory. The strings are locals of this function because the archive reads them as late
// as zip_close.
std::string OdsBytes(const Workbook& book) {
    std::string content =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<office:document-content "
        "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
        "xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\" "
        "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
        "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
        "xmlns:number=\"urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0\" "
        "xmlns:fo=\"urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0\" "
        "xmlns:of=\"urn:oasis:names:tc:opendocument:xmlns:of:1.2\" "
        "office:version=\"1.2\">" +
        OdsStyles(book.regional) + "<office:body><office:spreadsheet>";
    for (const Sheet& sheet : book.sheets) {
        content += "<table:table table:name=\"" + text::XmlEscaped(sheet.name) + "\">";
        // One column element is written for each entry of columnWidths.
        for (std::size_t c = 0; c < sheet.columnWidths.size(); ++c)
            content += "<table:table-column/>";
        for (std::size_t r = 0; r < sheet.rows.size(); ++r) {
            content += "<table:table-row>";
            // Empty cells are written too, because a cell's position in ODS comes from its order
            // in the row.
            for (std::size_t c = 0; c < sheet.rows[r].size(); ++c)
                content +=
                    OdsCell(sheet.rows[r][c], static_cast<int>(c), r == 0 && sheet.headingRow);
            content += "</table:table-row>";
        }
        content += "</table:table>";
    }
    content += "</office:spreadsheet></office:body></office:document-content>\n";

    const std::string mimetype = "application/vnd.oasis.opendocument.spreadsheet";
    const std::string manifest =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<manifest:manifest "
        "xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\" "
        "manifest:version=\"1.2\">"
        "<manifest:file-entry manifest:full-path=\"/\" manifest:version=\"1.2\" "
        "manifest:media-type=\"" +
        mimetype +
        "\"/>"
        "<manifest:file-entry manifest:full-path=\"content.xml\" "
        "manifest:media-type=\"text/xml\"/>"
        "</manifest:manifest>\n";

    zip_error_t error;
    zip_error_init(&error);
    // Starts an empty buffer that libzip grows as it writes, so no temporary file is needed here.
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!buffer)
        Fail(zip_error_strerror(&error));
    zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    // Opening takes over the buffer only on success, so after a failure it is freed here.
    if (!archive) {
        zip_source_free(buffer);
        Fail(zip_error_strerror(&error));
    }
    // The buffer outlives the archive, which writes into it on closing.
    zip_source_keep(buffer);
    // Releases the extra reference taken by zip_source_keep on every way out, including the throws
    // below.
    const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> kept(buffer, zip_source_free);
    try {
        // The type comes first and uncompressed, so a reader finds it at a fixed place.
        AddToZip(archive, "mimetype", mimetype, true);
        AddToZip(archive, "META-INF/manifest.xml", manifest, false);
        AddToZip(archive, "content.xml", content, false);
    } catch (...) {
        // Drops the archive without writing it and lets the same exception go on to the caller.
        zip_discard(archive);
        throw;
    }
    if (zip_close(archive) != 0) {
        // A failed close leaves the archive open, so it must still be discarded. The message is
        // copied first because its text belongs to the archive.
        const std::string reason = zip_strerror(archive);
        zip_discard(archive);
        Fail(reason);
    }
    zip_stat_t info;
    // After a successful close the archive is gone and the finished zip is in the buffer. Its size
    // is asked for first, so that the string can be made to fit and filled in one read.
    if (zip_source_stat(buffer, &info) != 0 || zip_source_open(buffer) != 0)
        Fail(zip_error_strerror(zip_source_error(buffer)));
    std::string bytes(static_cast<std::size_t>(info.size), '\0');
    const zip_int64_t got = zip_source_read(buffer, bytes.data(), info.size);
    zip_source_close(buffer);
    // A read error gives -1 and a short read a smaller count; both differ from the size and raise
    // an error, so a cut-off file is not returned.
    if (got != static_cast<zip_int64_t>(info.size))
        Fail(zip_error_strerror(zip_source_error(buffer)));
    return bytes;
}

} // namespace quorbel
