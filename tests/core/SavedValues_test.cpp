/*
 * Checks that the loan, interest and term survive in a small INI file. The reading test runs
 * through a table of file contents, taking the error text first and the values only where no error
 * is due. The writing tests compare the file's whole text, read values back, and provoke a
 * failure. They all work on the one Path() of the temporary folder, through its Put and Content.
 */
#include "Exceptions.h"
#include "SavedValues.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

namespace fs = std::filesystem;
using quorbel::Extended;
using quorbel::LastValues;
using quorbel::Real48;

namespace {

class SavedValuesTest : public TempFolderTest {};

// Mind the order, loan, interest, term: three numbers swapped by mistake would still compile.
LastValues Values(Extended loan, Extended interest, Extended term) {
    return {Real48::FromExtended(loan), Real48::FromExtended(interest), Real48::FromExtended(term)};
}

struct ReadCase {
    const char* name;
    std::optional<std::string> content; // nothing: no file
    // Left empty where an error is expected, as it is not looked at then.
    LastValues expected;
    std::string error; // empty: no error
};

// The file reads the same whatever the regional settings: "." is its decimal point.
const ReadCase kReadCases[] = {
    {"NoFile", std::nullopt, Values(100000, 8.75L, 30), ""},
    {"NoSection", "[Other]\nLoan=1\n", Values(100000, 8.75L, 30), ""},
    {"MissingKeys", "[LastValues]\nTerm=15\n", Values(100000, 8.75L, 15), ""},
    {"AllKeys", "[LastValues]\nLoan=250000\nInterest=6\nTerm=15\n", Values(250000, 6, 15), ""},
    {"BlanksAroundValue", "[LastValues]\nLoan=  250000  \n", Values(250000, 8.75L, 30), ""},
    {"NamesIgnoreCase", "[lastvalues]\nLOAN=5\ninterest=7.5\n", Values(5, 7.5L, 30), ""},
    {"Exponent", "[LastValues]\nLoan=2.5E5\nInterest=+6.5e-0\nTerm=1.5e1\n",
     Values(250000, 6.5L, 15), ""},
    {"RangeNotChecked", "[LastValues]\nLoan=-5\nTerm=0\n", Values(-5, 8.75L, 0), ""},
    {"SavedReal48Text", "[LastValues]\nInterest=8.10000000000582\n", Values(100000, 8.1L, 30), ""},
    // One "," and no ".": as versions that wrote the regional separator left it.
    {"EarlierComma", "[LastValues]\nInterest=8,75\n", Values(100000, 8.75L, 30), ""},
    {"EarlierCommaExponent", "[LastValues]\nLoan=1,18059162071741E21\n",
     Values(1.18059162071741E21L, 8.75L, 30), ""},
    {"TwoCommas",
     "[LastValues]\nLoan=250,000,5\n",
     {},
     "'250,000,5' is not a valid floating point value"},
    {"CommaAndPoint",
     "[LastValues]\nLoan=250,000.5\n",
     {},
     "'250,000.5' is not a valid floating point value"},
    {"EmptyValue", "[LastValues]\nTerm=\n", {}, "'' is not a valid floating point value"},
    {"Overflow", "[LastValues]\nTerm=1E39\n", {}, "Floating point overflow"},
    // A NUL or a line break does not cut the message short.
    {"NulInValue",
     std::string("[LastValues]\nLoan=250\0x\n", 24),
     {},
     "'250\\x00x' is not a valid floating point value"},
    // Loan is read first, so its error is the one reported.
    {"FirstFailureWins",
     "[LastValues]\nTerm=1E39\nLoan=x\n",
     {},
     "'x' is not a valid floating point value"},
};

// Returns the message of a conversion or overflow error, and "" when reading succeeds. An
// exception of another type passes through and fails the test.
std::string ReadError(const fs::path& path) {
    try {
        quorbel::ReadSavedValues(path);
    } catch (const quorbel::EConvertError& e) {
        return e.what();
    } catch (const quorbel::EOverflow& e) {
        return e.what();
    }
    return "";
}

} // namespace

TEST_F(SavedValuesTest, ReadsEachKeyWithItsDefault) {
    for (const ReadCase& c : kReadCases) {
        SCOPED_TRACE(c.name);
        // The cases share one path, so a case without content would otherwise read the file of the
        // case before it. Removing a file that does not exist is no error.
        fs::remove(Path());
        if (c.content)
            Put(*c.content);
        EXPECT_EQ(ReadError(Path()), c.error);
        // Reading again would only throw the same error outside ReadError.
        if (!c.error.empty())
            continue;
        const LastValues read = quorbel::ReadSavedValues(Path());
        // Compared exactly as Real48, not within a tolerance: 8.10000000000582 must round to the
        // same stored value as 8.1.
        EXPECT_EQ(read.loan, c.expected.loan);
        EXPECT_EQ(read.interest, c.expected.interest);
        EXPECT_EQ(read.term, c.expected.term);
    }
}

TEST_F(SavedValuesTest, WritesTheReal48ValuesWith15Digits) {
    quorbel::WriteSavedValues(Path(), Values(100000, 8.75L, 30));
    EXPECT_EQ(Content(), "[LastValues]\nLoan=100000\nInterest=8.75\nTerm=30\n");

    // Neither 123456.78 nor 8.1 has an exact Real48, and 15 digits are enough to show the
    // difference.
    quorbel::WriteSavedValues(Path(), Values(123456.78L, 8.1L, 15));
    EXPECT_EQ(Content(), "[LastValues]\nLoan=123456.779999971\nInterest=8.10000000000582\n"
                         "Term=15\n");

    // 2 to the power of 70 has 22 digits before the point, more than the 15 written, so it takes
    // the exponent form.
    quorbel::WriteSavedValues(Path(), Values(0x1p70L, 8.1L, 30));
    EXPECT_EQ(Content(),
              "[LastValues]\nLoan=1.18059162071741E21\nInterest=8.10000000000582\nTerm=30\n");
}

// A Real48 carries about 12 decimal digits, so the 15 written identify it and repeated saving does
// not make the values drift.
TEST_F(SavedValuesTest, WrittenValuesReadBackUnchanged) {
    const LastValues written = Values(123456.78L, 8.1L, 15);
    quorbel::WriteSavedValues(Path(), written);
    const LastValues read = quorbel::ReadSavedValues(Path());
    EXPECT_EQ(read.loan, written.loan);
    EXPECT_EQ(read.interest, written.interest);
    EXPECT_EQ(read.term, written.term);
}

TEST_F(SavedValuesTest, WriteKeepsTheRestOfAHandEditedFile) {
    // The file has CRLF line ends, a section and keys in other letter case, no Term, and no line
    // break at its end.
    Put("; Settings of Quorbel\r\n\r\n[Window]\r\nLeft=10\r\n\r\n[lastvalues]\r\n"
        "  LOAN = 250000  \r\n; rate as typed\r\ninterest=6\r\n\r\n[Printer]\r\nName=Office");
    quorbel::WriteSavedValues(Path(), Values(123456.78L, 8.1L, 15));
    // Only what follows each "=" is replaced, blanks included; names, indentation and comments
    // stay. The absent Term goes in after the section's last key, before the blank line, with the
    // file's own CRLF.
    EXPECT_EQ(Content(), "; Settings of Quorbel\r\n\r\n[Window]\r\nLeft=10\r\n\r\n[lastvalues]\r\n"
                         "  LOAN =123456.779999971\r\n; rate as typed\r\n"
                         "interest=8.10000000000582\r\nTerm=15\r\n\r\n[Printer]\r\nName=Office");
}

TEST_F(SavedValuesTest, FailedWriteRaisesTheFileError) {
    // A directory in the file's place makes opening it for writing fail whatever rights the user
    // running the test has.
    fs::create_directory(Path());
    try {
        quorbel::WriteSavedValues(Path(), Values(100000, 8.75L, 30));
        FAIL() << "no error";
    } catch (const quorbel::EFileError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Unable to write to " + Path().string() + ": Is a directory");
    }
}
