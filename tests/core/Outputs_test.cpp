// The outputs of loans without any of the newer terms, kept as files when they were made:
// every default of the loan model gives them back byte for byte.
#include "TableCommand.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace quorbel;

namespace {

// One command line and the file holding the exact bytes it must print.
struct KeptOutput {
    const char* file;
    std::vector<std::string> args;
};

const KeptOutput kKept[] = {
    {"schedule-default.json", {"--schedule", "--format", "json"}},
    {"schedule-extra-by-year.json",
     {"--schedule", "--loan", "250000", "--years", "15", "--rate", "6", "--extra", "500",
      "--by-year", "--format", "json"}},
    {"schedule-dated-lumps.json",
     {"--schedule", "--loan", "180000", "--years", "20", "--rate", "5.125", "--start", "2027-03",
      "--lump", "12:5000", "--lump", "2030-02:2500", "--extra", "75.50", "--format", "json"}},
    {"schedule-13.25.csv",
     {"--schedule", "--loan", "100000", "--years", "30", "--rate", "13.25", "--format", "csv"}},
    {"schedule-zero-rate.json",
     {"--schedule", "--loan", "75000", "--years", "10", "--rate", "0", "--format", "json"}},
    {"schedule-dated-by-year.txt",
     {"--schedule", "--loan", "180000", "--years", "20", "--rate", "5.125", "--start", "2027-03",
      "--lump", "12:5000", "--extra", "75.50", "--by-year"}},
    {"afford.json",
     {"--afford", "--payment", "1500", "--years", "25", "--rate", "6.5", "--format", "json"}},
};

// Reads in binary so that line ends are compared as they are stored. A file that cannot be opened
// gives an empty string, which the test below treats as a failure.
std::string Kept(const std::string& file) {
    std::ifstream in(std::string(QUORBEL_SOURCE_DIR) + "/tests/fixtures/outputs/" + file,
                     std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(Outputs, DefaultsGiveTheKeptOutputs) {
    for (const KeptOutput& kept : kKept) {
        std::ostringstream out, err;
        // The callback writes nothing, so whatever is in out was written by RunCommandLine itself.
        // A result without a value also differs from the 0 expected below.
        const std::optional<int> status =
            RunCommandLine(kept.args, RegionalSettings::UnitedStates(), out, err,
                           [](const CommandLine&) { return 0; });
        EXPECT_EQ(status, 0) << kept.file << ": " << err.str();
        const std::string expected = Kept(kept.file);
        // Stops the test at a file that is absent or empty, so it is reported as such and not as a
        // difference in the output.
        ASSERT_FALSE(expected.empty()) << kept.file;
        // Compared inside EXPECT_TRUE so that a mismatch reports the file's name without printing
        // both whole texts.
        EXPECT_TRUE(out.str() == expected) << kept.file << " differs";
    }
}

} // namespace
