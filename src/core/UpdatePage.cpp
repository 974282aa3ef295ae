/*
 * Turns the text of an information page into product items and decides what may be done with them.
 * SplitLines cuts the page into lines, ParseInfoPage copies the values of matching META lines into
 * PageItems, and the date, version, file name and address functions each judge one such value. The
 * rest formats progress figures and prepares file names and the read-me for display. Nothing is
 * kept between calls; failures come back as an empty string or nullopt, except in the date
 * functions, which raise EConvertError.
 */
#include "UpdatePage.h"

#include "Convert.h"
#include "Exceptions.h"
#include "Text.h"
#include "Translate.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace quorbel {
namespace {

// A window of at most 1000 characters is all that is searched for a closing quote.
constexpr std::size_t kQuoteWindow = 1000;

// The cast is needed because toupper is undefined for negative values other than EOF, which bytes
// from 0x80 up can be where char is signed.
char Upper(char c) {
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size())
        return false;
    return std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](char a, char b) { return Upper(a) == Upper(b); });
}

std::size_t FindNoCase(std::string_view text, std::string_view what) {
    const auto found = std::search(text.begin(), text.end(), what.begin(), what.end(),
                                   [](char a, char b) { return Upper(a) == Upper(b); });
    return found == text.end() ? std::string_view::npos
                               : static_cast<std::size_t>(found - text.begin());
}

// The text from start up to the next double quote within the window, empty without one.
std::string QuotedFrom(std::string_view line, std::size_t start) {
    // A start past the end would make substr throw; fixed offsets into a short line can lead
    // there.
    if (start >= line.size())
        return {};
    const std::string_view window = line.substr(start, kQuoteWindow);
    const std::size_t quote = window.find('"');
    return quote == std::string_view::npos ? std::string() : std::string(window.substr(0, quote));
}

// Copy(S, Index, Count) with 1-based Index: an index below 1 shortens the count.
std::string_view CopyFrom(std::string_view s, long index, long count) {
    if (index < 1) {
        count += index - 1;
        index = 1;
    }
    if (count <= 0 || static_cast<std::size_t>(index) > s.size())
        return {};
    return s.substr(static_cast<std::size_t>(index - 1), static_cast<std::size_t>(count));
}

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// Days from 1 January 1970 of a civil date (proleptic Gregorian).
long DaysFromCivil(long y, long m, long d) {
    y -= m <= 2 ? 1 : 0;
    // Division rounds toward zero, so negative years are shifted to round down, which keeps yoe
    // within 0 to 399.
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long yoe = y - era * 400;
    const long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

TDate EncodeDate(int year, int month, int day) {
    static constexpr std::array<int, 12> kDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month is checked before it indexes kDays, and the order of the tests must stay so. Month
    // 0, which ParseProductDate passes for an unknown name, ends here as an error.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
        day > kDays[static_cast<std::size_t>(month - 1)] + (month == 2 && IsLeapYear(year)))
        throw EConvertError("Invalid argument to date encode");
    // 30 December 1899 is day 0.
    return static_cast<TDate>(DaysFromCivil(year, month, day) - DaysFromCivil(1899, 12, 30));
}

// A version part that is no integer counts as 0, so "1.beta" compares like "1.0" and raises
// nothing.
std::int32_t IntegerOrZero(std::string_view text) {
    try {
        return StrToInt(text);
    } catch (const EConvertError&) {
        return 0;
    }
}

// Compares the parts between dots as numbers from the left, and the first difference decides: from
// "1.9" to "1.10" the first parts tie and 9 < 10 makes it newer. Each further round takes a part
// off `cur`, so the loop ends.
bool BuildNumberIsNewer(std::string_view cur, std::string_view next) {
    for (;;) {
        const std::size_t p = cur.find('.');
        const std::size_t q = next.find('.');
        const std::int32_t x = IntegerOrZero(cur.substr(0, p));
        const std::int32_t y = IntegerOrZero(next.substr(0, q));
        if (x < y)
            return true;
        if (x > y)
            return false;
        if (p == std::string_view::npos)
            return false;
        cur.remove_prefix(p + 1);
        if (q != std::string_view::npos)
            next.remove_prefix(q + 1);
    }
}

} // namespace

// Tags not set here stay empty.
TWfiTags ProgramUpdateTags() {
    TWfiTags tags;
    tags.AuthorTag = "author";
    tags.DateTag = "date";
    tags.DownloadTag = "url";
    tags.ProductNameTag = "name";
    tags.ReadMeTag = "readme";
    tags.RunParamsTag = "runparams";
    tags.VersionTag = "version";
    tags.Sha256Tag = "sha256";
    return tags;
}

bool TWfiTags::AllEmpty() const {
    for (const std::string* tag :
         {&AuthorTag, &AuthorEMailTag, &DateTag, &DownloadTag, &ProductNameTag, &ReadMeTag,
          &ReadMeExtTag, &RedirectTag, &RunParamsTag, &VersionTag, &Sha256Tag})
        if (!tag->empty())
            return false;
    return true;
}

std::vector<std::string> SplitLines(std::string_view text) {
    // Without a NUL, find gives npos and substr keeps the whole text.
    text = text.substr(0, text.find('\0'));
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.emplace_back(text.substr(start));
            break;
        }
        lines.emplace_back(text.substr(start, end - start));
        // CR LF is taken as one line end, otherwise each would add an empty line. A line end at
        // the very end of the text adds no line after it: "a\n" is one line, "a\n\nb" is three.
        start = end + 1;
        if (text[end] == '\r' && start < text.size() && text[start] == '\n')
            ++start;
    }
    return lines;
}

std::string ExtractContent(std::string_view line) {
    // Adding 9 skips CONTENT= and its opening quote. The search is case-sensitive, unlike the one
    // for META.
    const std::size_t found = line.find("CONTENT=");
    // Without it, the value is read from the ninth character, as if it stood at the start.
    const std::size_t start = found == std::string_view::npos ? 8 : found + 9;
    return QuotedFrom(line, start);
}

void ParseInfoPage(const std::vector<std::string>& lines, const TWfiTags& tags, PageItems& items) {
    // Pairs each tag with the item it fills. The pointers lead into the caller's structures, so a
    // new item needs a field in both and an entry here.
    const std::array<std::pair<const std::string*, std::string*>, 11> targets{{
        {&tags.ProductNameTag, &items.ProductName},
        {&tags.ReadMeTag, &items.ProductReadMe},
        {&tags.ReadMeExtTag, &items.ProductReadMeExt},
        {&tags.VersionTag, &items.ProductVersion},
        {&tags.DateTag, &items.ProductDateStr},
        {&tags.AuthorTag, &items.ProductAuthor},
        {&tags.AuthorEMailTag, &items.ProductAuthorEMail},
        {&tags.DownloadTag, &items.DownloadURL},
        {&tags.RedirectTag, &items.RedirectURL},
        {&tags.RunParamsTag, &items.RunParams},
        {&tags.Sha256Tag, &items.Sha256},
    }};
    for (const std::string& line : lines) {
        // Only the first META of a line is read. Items that no line names keep the value they had
        // before the call.
        const std::size_t meta = FindNoCase(line, "META HTTP-EQUIV");
        if (meta == std::string_view::npos)
            continue;
        // The name starts two characters after EQUIV, which are taken to be ="
        const std::string name = QuotedFrom(line, meta + 17);
        // Tag names are compared exactly, case included. The loop goes on after a match, so two
        // tags of the same name both get the value.
        for (const auto& [tag, item] : targets)
            if (*tag == name)
                *item = ExtractContent(line);
    }
}

TDate ParseProductDate(std::string_view text) {
    std::string month(text.substr(0, 3));
    std::transform(month.begin(), month.end(), month.begin(), Upper);
    const std::string_view months = "JANFEBMARAPRMAYJUNJULAUGSEPOCTNOVDEC";
    const std::size_t found = month.empty() ? std::string_view::npos : months.find(month);
    // Positions are 1-based with 0 for not found. "APR" is found at 9, so its position is 10 and
    // (10 + 2) / 3 gives month 4; an unknown name gives (0 + 2) / 3 = 0, which EncodeDate refuses.
    const long position = found == std::string_view::npos ? 0 : static_cast<long>(found) + 1;

    const std::size_t comma = text.find(',');
    const long commaPosition = comma == std::string_view::npos ? 0 : static_cast<long>(comma) + 1;
    // The day is the two characters before the comma: in "April 19, 1999" the comma is the ninth
    // character, so characters 7 and 8 give 19. Without a comma the copy is empty.
    const std::int32_t day = StrToInt(CopyFrom(text, commaPosition - 2, 2));
    // The year is the last four characters, so nothing may follow it, not even a blank.
    const std::int32_t year = StrToInt(CopyFrom(text, static_cast<long>(text.size()) - 3, 4));
    return EncodeDate(year, static_cast<int>((position + 2) / 3), day);
}

bool IsNewerVersion(std::string_view current, std::string_view product, TWfiVersionFormat format) {
    // Plain byte order, in which "1.9" is newer than "1.10"; the build number format compares the
    // parts as numbers.
    if (format == TWfiVersionFormat::wfivSimpleString)
        return product.compare(current) > 0;
    return BuildNumberIsNewer(current, product);
}

std::string DownloadFileNameOf(std::string_view url) {
    std::size_t position = 0;
    for (;;) {
        const std::size_t slash = url.substr(position, kQuoteWindow).find('/');
        if (slash == std::string_view::npos)
            break;
        position += slash + 1;
    }
    return position >= url.size() ? std::string() : std::string(url.substr(position, kQuoteWindow));
}

std::optional<std::string> SafeFileName(std::string_view name) {
    // Both separators count on every platform, so "..\\a/b.sh" is reduced to "b.sh".
    const std::size_t folder = name.find_last_of("/\\");
    if (folder != std::string_view::npos)
        name.remove_prefix(folder + 1);
    std::string plain;
    // Characters are dropped before the leading dots are looked for, since removing one can bring
    // a dot to the front.
    for (const char c : text::WithoutLayout(name))
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f)
            plain += c;
    // No leading dot: a download is never a hidden file, nor "." or "..".
    const std::size_t first = plain.find_first_not_of(" .");
    if (first == std::string::npos)
        return std::nullopt;
    // Trailing blanks go too, but trailing dots stay. The last search cannot fail, as `first` is
    // itself no blank.
    plain = plain.substr(first, plain.find_last_not_of(' ') - first + 1);
    // Counted in bytes, not characters, and a longer name is refused rather than cut.
    if (plain.size() > 255)
        return std::nullopt;
    return plain;
}

bool IsWebAddress(std::string_view url) {
    return StartsWithNoCase(url, "http://") || StartsWithNoCase(url, "https://");
}

bool IsRedirectAllowed(std::string_view from, std::string_view to) {
    if (!IsWebAddress(to))
        return false;
    return !(StartsWithNoCase(from, "https://") && StartsWithNoCase(to, "http://"));
}

std::string RefusedPageAddress(std::string_view page, std::string_view address) {
    if (IsRedirectAllowed(page, address))
        return {};
    // The length npos keeps Shown from cutting, so the message gives the whole address.
    const std::string shown = text::Shown(address, std::string::npos);
    // The address was refused above, so if it is a web address it can only be http from an https
    // page. An empty address gets the other message.
    if (IsWebAddress(address))
        return Arg(Translate("UpdatePage", "The information page lists %1, which is not an "
                                           "https:// address though the page is"),
                   {shown});
    return Arg(Translate("UpdatePage",
                         "The information page lists %1, which is not an http:// or https:// "
                         "address"),
               {shown});
}

std::string FormatThousands(std::int32_t n, std::string_view separator) {
    // Widened first because the lowest 32-bit value has no positive counterpart in 32 bits.
    const long long value = n;
    const std::string digits = std::to_string(value < 0 ? -value : value);
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A separator goes where a multiple of three digits is left: for 1234567 before the 2 (six
        // left) and the 5 (three left).
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += separator;
        grouped += digits[i];
    }
    return value < 0 ? "-" + grouped : grouped;
}

std::optional<int> ProgressPercent(std::int32_t received, std::int32_t size) {
    if (size <= 0)
        return std::nullopt;
    // The product needs 64 bits: 30,000,000 received times 100 exceeds 32. The result is rounded
    // down and is not capped, so more received than the size gives over 100.
    return static_cast<int>(static_cast<long long>(received) * 100 / size);
}

std::string ExtensionOf(std::string_view fileName) {
    const std::size_t folder = fileName.rfind('/');
    const std::size_t dot = fileName.rfind('.');
    // A dot before the last slash belongs to a folder: "v1.2/setup" has no extension.
    if (dot == std::string_view::npos || (folder != std::string_view::npos && dot < folder))
        return {};
    return std::string(fileName.substr(dot + 1));
}

std::string WithFilterExtension(std::string_view fileName, std::string_view extension,
                                int filterIndex) {
    std::string result(fileName);
    if (filterIndex == 1 && !extension.empty() && ExtensionOf(fileName).empty())
        result += "." + std::string(extension);
    return result;
}

std::string ReadMeText(std::string_view text) {
    std::string joined;
    // Room for one break per full line width and a little more; the string still grows if escapes
    // lengthen the text.
    joined.reserve(text.size() + text.size() / kReadMeLineWidth + 16);
    bool first = true;
    for (const std::string& line : SplitLines(text::EscapedLayout(text))) {
        if (!first)
            joined += '\n';
        first = false;
        std::size_t chars = 0;
        for (std::size_t at = 0; at < line.size();) {
            const std::size_t length = text::CharLength(line, at);
            // Tested only when another character follows, so a line of exactly 200 characters gets
            // no break and one of 201 is split into 200 and 1.
            if (chars == kReadMeLineWidth) {
                joined += '\n';
                chars = 0;
            }
            joined.append(line, at, length);
            at += length;
            ++chars;
        }
    }
    return joined;
}

} // namespace quorbel
