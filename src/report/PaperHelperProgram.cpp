#include "PaperHelper.h"

#include <cups/cups.h>
#include <cups/ppd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <unistd.h>

// Writes the default printer's paper on standard output, for the program that started it
// (PaperHelper.h), asking the CUPS client library alone: the answer is the one Qt Print
// Support gives for the default printer (DefaultPrinter.h), without loading Qt. A printer
// there starts on A4, whatever its own default, and takes the area its driver's A4 size
// prints on, or the driver's custom margins when it has none, never less than 10 points
// each side. Where the driver's sizes leave any doubt about which one Qt would take, the
// helper fails, and the program asks Qt itself.

// The driver's sizes are read as Qt reads them, through the PPD calls that CUPS marks as
// deprecated in favour of its IPP ones.
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

namespace {

using quorbel::paper_helper::Paper;

constexpr int kA4 = 7; // QPageSize::A4
constexpr double kA4Width = 595;
constexpr double kA4Height = 842;
constexpr double kLeastMargin = 10;

// The margins around the area a driver's size prints on, as Qt reads them (in float).
struct Margins {
    double left, top, right, bottom;
};
Margins SizeMargins(const ppd_size_t& size) {
    return {size.left, size.length - size.top, size.width - size.right, size.bottom};
}

// The margins of the driver's A4 size (its last entry of that name), those of its custom sizes
// without one, or nothing when in doubt: an A4 of another size, or, without one, another size
// of A4's, which Qt may take in its place.
std::optional<Margins> DriverMargins(ppd_file_t* ppd) {
    if (!ppd)
        return Margins{0, 0, 0, 0};
    const ppd_size_t* a4 = nullptr;
    bool a4Sized = false;
    if (const ppd_option_t* option = ppdFindOption(ppd, "PageSize")) {
        for (int i = 0; i < option->num_choices; ++i) {
            const ppd_size_t* size = ppdPageSize(ppd, option->choices[i].choice);
            if (!size)
                continue;
            // Qt's sizes in whole points, rounded half up.
            const int width = static_cast<int>(std::floor(size->width + 0.5));
            const int height = static_cast<int>(std::floor(size->length + 0.5));
            if (width < 1 || height < 1)
                continue;
            const bool sized = width == kA4Width && height == kA4Height;
            if (std::strcmp(size->name, "A4") == 0) {
                if (!sized)
                    return std::nullopt;
                a4 = size;
            }
            a4Sized = a4Sized || sized;
        }
    }
    if (a4)
        return SizeMargins(*a4);
    if (a4Sized)
        return std::nullopt;
    const float* custom = ppd->custom_margins;
    return Margins{custom[0], custom[3], custom[2], custom[1]};
}

// The default printer's paper, none without a default printer, or nothing when in doubt. The
// default printer is the one Qt takes, the user's (LPDEST, PRINTER, lpoptions) or else the
// scheduler's.
std::optional<std::optional<Paper>> DefaultPrinterPaper() {
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr);
    if (!dest)
        return std::optional<Paper>();
    ppd_file_t* ppd = nullptr;
    if (const char* file = cupsGetPPD(dest->name)) {
        ppd = ppdOpenFile(file);
        unlink(file);
    }
    const std::optional<Margins> driver = DriverMargins(ppd);
    if (ppd)
        ppdClose(ppd);
    cupsFreeDests(1, dest);
    if (!driver)
        return std::nullopt;
    const double left = std::max(kLeastMargin, driver->left);
    const double top = std::max(kLeastMargin, driver->top);
    const double right = std::max(kLeastMargin, driver->right);
    const double bottom = std::max(kLeastMargin, driver->bottom);
    return std::optional<Paper>(Paper{kA4, kA4Width, kA4Height, left, top, kA4Width - left - right,
                                      kA4Height - top - bottom});
}

} // namespace

int main() {
    const std::optional<std::optional<Paper>> paper = DefaultPrinterPaper();
    if (!paper)
        return 1;
    const std::string answer = quorbel::paper_helper::FormatAnswer(*paper);
    const bool written = std::fwrite(answer.data(), 1, answer.size(), stdout) == answer.size() &&
                         std::fflush(stdout) == 0;
    return written ? 0 : 1;
}
