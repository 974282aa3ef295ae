#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The rules of the update check that need no network and no window: reading the
// information page, the date and version rules, file names taken from the page, and the
// figures of the download progress.
namespace quorbel {

// The names under which the page lists its items; an empty name matches an item whose
// name is empty or unterminated.
struct TWfiTags {
    std::string AuthorTag;
    std::string AuthorEMailTag;
    std::string DateTag;
    std::string DownloadTag;
    std::string ProductNameTag;
    std::string ReadMeTag;
    std::string ReadMeExtTag;
    std::string RedirectTag;
    std::string RunParamsTag;
    std::string VersionTag;
    // The SHA-256 of the update file, in hexadecimal.
    std::string Sha256Tag;

    bool AllEmpty() const;
};

// The tag names of the program's own information page.
TWfiTags ProgramUpdateTags();

// What one reading of the page found.
struct PageItems {
    std::string ProductName;
    std::string ProductReadMe;
    std::string ProductReadMeExt;
    std::string ProductVersion;
    std::string ProductDateStr;
    std::string ProductAuthor;
    std::string ProductAuthorEMail;
    std::string DownloadURL;
    std::string RedirectURL;
    std::string RunParams;
    std::string Sha256;
};

// The page's text as lines: a line ends at CR, LF or CR LF, a NUL ends the text.
std::vector<std::string> SplitLines(std::string_view text);

// The value of the first CONTENT="..." of the line, empty when there is none.
std::string ExtractContent(std::string_view line);

// Reads every META line into the items whose tag names it carries; a later line wins.
void ParseInfoPage(const std::vector<std::string>& lines, const TWfiTags& tags, PageItems& items);

// A date value in whole days since 30 December 1899.
using TDate = std::int32_t;

// "April 19, 1999" as a date value; raises EConvertError for a day or year that is not
// an integer and for an impossible date.
TDate ParseProductDate(std::string_view text);

enum class TWfiDateFormat : std::uint8_t { wfidDFSDate, wfidNone };

enum class TWfiVersionFormat : std::uint8_t { wfivBuildNumber, wfivSimpleString };

// Whether product is a newer version than current.
bool IsNewerVersion(std::string_view current, std::string_view product, TWfiVersionFormat format);

// The part of a download address after its last "/".
std::string DownloadFileNameOf(std::string_view url);

// A name taken from the page reduced to a plain file name (no folders, no leading dots or
// blanks, no control characters, none of the characters that reorder the text after them),
// or nothing when no such name is left.
std::optional<std::string> SafeFileName(std::string_view name);

// Whether an address may serve as the information page: http:// or https://, any case.
bool IsWebAddress(std::string_view url);

// Whether a request may follow a redirect from one address to another: to http or https
// only, and never from https down to http.
bool IsRedirectAllowed(std::string_view from, std::string_view to);

// Why an address listed by the page at `page` may not be fetched or opened (not http or
// https, or http from an https page), with the address escaped; empty when it may.
std::string RefusedPageAddress(std::string_view page, std::string_view address);

// 1234567 as "1,234,567", or with another group separator ("1.234.567").
std::string FormatThousands(std::int32_t n, std::string_view separator = ",");

// Per cent of size received, or nothing when the size is unknown (0 or below).
std::optional<int> ProgressPercent(std::int32_t received, std::int32_t size);

// The extension of a file name ("sh" of "setup.sh"), empty when it has none.
std::string ExtensionOf(std::string_view fileName);

// The Save dialog's rule: a name without extension gets `extension` while the first filter
// (index 1, the file's own type) is chosen; other names stay as chosen.
std::string WithFilterExtension(std::string_view fileName, std::string_view extension,
                                int filterIndex);

// The longest line the Read Me window is given: longer ones are broken, so that a text of
// one endless line cannot stall its layout.
inline constexpr std::size_t kReadMeLineWidth = 200;

// A read-me's lines joined with "\n", each broken after kReadMeLineWidth characters, with
// the characters that reorder or break the text after them escaped as text::Shown escapes
// them.
std::string ReadMeText(std::string_view text);

} // namespace quorbel
