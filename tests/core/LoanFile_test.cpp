/*
 * Checks that a loan file survives being parsed, edited and written back, that bad content and
 * unusable paths are refused with an exact message, and that a file can supply options to a
 * command run. The parsing and editing tests work on text in memory, going from ParseLoanFile to
 * LoanFileText and back. The reading and command line tests put real files in the temporary folder
 * first. Several expected values are copied from the sample text kEveryTerm, so a change to it has
 * to be carried into those tests.
 */
#include "LoanFile.h"
#include "TableCommand.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <sstream>
#include <sys/stat.h>

using namespace quorbel;

namespace {

// The string is raw, so \" and \n reach the parser as JSON escapes and come out as a quote and a
// line break. It mixes a bare number (years), quoted numbers, a list and a true/false term, plus
// two keys, "coming-later" and "made-by", that must be carried along without being understood.
const std::string kEveryTerm = R"({
  "format": "quorbel-loan",
  "version": 1,
  "name": "Offer \"A\" — Bank",
  "notes": "two\nlines",
  "terms": {
    "loan": "400000",
    "years": 30,
    "rate": "6.5",
    "loan-step": "500",
    "rate-step": ".125",
    "extra": "100",
    "start": "2027-03",
    "lump": ["12:10000", "2030-01:500.5"],
    "recast": true,
    "coming-later": {"kind": "step", "at": [1, 2]}
  },
  "refinance": {"from": "old.quorbel", "at": "2029-06"},
  "made-by": {"program": "Quorbel 9"}
})";

// The text a file would be written with, and its folder.
class LoanFileTest : public TempFolderTest {
protected:
    // Puts the file beside Path(), in the same folder, and returns its full path. The stream is a
    // temporary that is closed at the end of its statement, so the content is on disk before a
    // caller reads it. Binary mode keeps line ends as given.
    std::string Write(const std::string& name, const std::string& content) const {
        const std::string path = (Path().parent_path() / name).string();
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }
};

TEST_F(LoanFileTest, EveryTermAndWhatItDoesNotKnowSurviveARoundTrip) {
    const LoanFile file = ParseLoanFile(kEveryTerm, "a.quorbel");
    EXPECT_EQ(file.name, "Offer \"A\" — Bank");
    EXPECT_EQ(file.notes, "two\nlines");
    ASSERT_TRUE(file.refinance);
    EXPECT_EQ(*file.refinance, (Refinance{"old.quorbel", "2029-06"}));
    ASSERT_NE(file.Find("lump"), nullptr);
    EXPECT_EQ(file.Find("lump")->values, (std::vector<std::string>{"12:10000", "2030-01:500.5"}));
    EXPECT_EQ(file.Find("coming-later"), nullptr); // kept, but no term of this version

    // The two parses are given different file names and must still compare equal, so the name
    // passed in is for messages and is no part of the loan.
    const LoanFile again = ParseLoanFile(LoanFileText(file), "b.quorbel");
    EXPECT_EQ(again, file);
    // Searches the text itself, because equality alone would not show that the unknown keys are
    // written under their own names. The patterns depend on the writer putting one space after the
    // colon.
    const std::string text = LoanFileText(again);
    EXPECT_NE(text.find(R"("coming-later": {)"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("made-by": {)"), std::string::npos) << text;
    // The arguments checked next leave out lump and extra because those options are passed as the
    // ones to skip. A true term such as recast becomes a bare --recast with no value after it.
    EXPECT_NE(text.find(R"("lump": [)"), std::string::npos) << text;

    // The terms are the command line's options, in the file's order.
    EXPECT_EQ(LoanFileArguments(file, {"--lump", "--extra"}),
              (std::vector<std::string>{"--loan", "400000", "--years", "30", "--rate", "6.5",
                                        "--loan-step", "500", "--rate-step", ".125", "--start",
                                        "2027-03", "--recast"}));
}

TEST_F(LoanFileTest, SettingTermsKeepsTheirPlaceAndTheRest) {
    LoanFile file = ParseLoanFile(kEveryTerm, "a.quorbel");
    file.Set("rate", "7");
    // An empty list removes the term altogether: after the round trip Find("lump") gives null, not
    // a term without values.
    file.SetList("lump", {});
    file.Set("years", "15");
    const LoanFile again = ParseLoanFile(LoanFileText(file), "a.quorbel");
    EXPECT_EQ(again.terms.front().key, "loan");
    EXPECT_EQ(again.Find("rate")->values.front(), "7");
    EXPECT_EQ(again.Find("lump"), nullptr);
    EXPECT_EQ(again.otherTerms, file.otherTerms);
}

TEST_F(LoanFileTest, BadFilesAreRefusedWithTheFileAndTheReason) {
    // Each text breaks one rule and is otherwise acceptable up to that point, so the reason
    // identifies the check that refused it. A value that cannot be read is reported under its
    // option (--rate: 'abc'), while one that reads but is out of range is reported as a term
    // ("loan" at -5).
    const struct {
        std::string text;
        std::string reason;
    } cases[] = {
        {"", "it is empty"},
        {" \n", "it is empty"},
        {"{\"format\":", "it is not JSON"},
        {"[1,2]", "it is not a Quorbel loan file"},
        {R"({"format":"other","version":1})", "it is not a Quorbel loan file"},
        {R"({"format":"quorbel-loan"})", "its \"version\" is not a whole number from 1"},
        {R"({"format":"quorbel-loan","version":"1"})",
         "its \"version\" is not a whole number from 1"},
        {R"({"format":"quorbel-loan","version":2})",
         "it was written by a newer Quorbel (version 2 of the format; this Quorbel reads "
         "version 1)"},
        {R"({"format":"quorbel-loan","version":1,"name":5})", "\"name\" is not text"},
        {R"({"format":"quorbel-loan","version":1,"terms":[]})", "\"terms\" is not an object"},
        {R"({"format":"quorbel-loan","version":1,"terms":{"rate":true}})",
         "the term \"rate\" is not a number or text"},
        {R"({"format":"quorbel-loan","version":1,"terms":{"recast":"yes"}})",
         "the term \"recast\" is not true or false"},
        {R"({"format":"quorbel-loan","version":1,"terms":{"rate":"abc"}})",
         "--rate: 'abc' is not a number"},
        {R"({"format":"quorbel-loan","version":1,"terms":{"start":"2027-13"}})",
         "--start: '2027-13' is not a month written YYYY-MM or a day YYYY-MM-DD"},
        {R"({"format":"quorbel-loan","version":1,"terms":{"loan":"-5"}})",
         "the term \"loan\" is out of range: more than 0 and less than 10,000,000,000"},
        {R"({"format":"quorbel-loan","version":1,"terms":{"years":"30.5"}})",
         "the term \"years\" is out of range: a whole number of years from 1 to 100"},
        {R"({"format":"quorbel-loan","version":1,"terms":{"rate":"0"}})",
         "the term \"rate\" is out of range: more than 0 and less than 100 percent"},
        {R"({"format":"quorbel-loan","version":1,"refinance":{"from":"a"}})",
         "\"refinance\" needs \"from\", a loan file, and \"at\", a month written YYYY-MM"},
    };
    for (const auto& c : cases) {
        // ADD_FAILURE records an accepted text without leaving the loop, so the remaining cases
        // still run. An exception of another type is not caught here and ends the test as failed.
        try {
            ParseLoanFile(c.text, "offer.quorbel");
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const ELoanFileError& e) {
            EXPECT_EQ(e.Message(), "The loan file offer.quorbel cannot be opened: " + c.reason)
                << c.text;
        }
    }
}

TEST_F(LoanFileTest, OnlyARegularFileOfUpTo1MbIsRead) {
    // The notes alone fill the limit, so the JSON around them takes the file over it. The content
    // is otherwise valid, which leaves size as the reason for refusal.
    const std::string huge =
        Write("huge.quorbel", R"({"format":"quorbel-loan","version":1,"notes":")" +
                                  std::string(kLoanFileMaxBytes, 'x') + "\"}");
    // A plain blocking open of a FIFO for reading waits until something opens it for writing, and
    // nothing here does. A reader that opened it that way before checking its kind would hang this
    // test instead of failing it.
    const std::string fifo = (Path().parent_path() / "fifo.quorbel").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string locked = Write("locked.quorbel", kEveryTerm);
    std::filesystem::permissions(locked, std::filesystem::perms::none);
    const struct {
        std::string path;
        std::string reason;
    } cases[] = {
        {huge, "it is larger than 1 MB"},
        {fifo, "it is not a regular file"},
        {Path().parent_path().string(), "it is not a regular file"},
        {(Path().parent_path() / "missing.quorbel").string(), "No such file or directory"},
        // Root reads it anyway.
        {locked, ::geteuid() == 0 ? "" : "Permission denied"},
    };
    for (const auto& c : cases) {
        // An empty reason marks a case that does not apply, here the locked file when the test
        // runs as root.
        if (c.reason.empty())
            continue;
        try {
            ReadLoanFile(c.path);
            ADD_FAILURE() << "read: " << c.path;
        } catch (const ELoanFileError& e) {
            EXPECT_EQ(e.Message(), "The loan file " + c.path + " cannot be opened: " + c.reason);
        }
    }
    EXPECT_EQ(ReadLoanFile(Write("good.quorbel", kEveryTerm)).name, "Offer \"A\" — Bank");
}

TEST_F(LoanFileTest, TheCommandLineOverridesTheFilesTerms) {
    const std::string file = Write("offer.quorbel", kEveryTerm);
    // Joins both streams so that one comparison sees everything printed. A run that returns no
    // exit status shows up as -1, which differs from the 0 and 1 expected below.
    const auto run = [&](std::vector<std::string> args) {
        std::ostringstream out, err;
        const std::optional<int> status = RunCommandLine(
            args, RegionalSettings::UnitedStates(), out, err, [](const CommandLine&) { return 0; });
        return std::make_pair(status.value_or(-1), out.str() + err.str());
    };
    const auto [status, out] =
        run({"--schedule", "--loan-file", file, "--rate", "6", "--lump", "1:1000"});
    ASSERT_EQ(status, 0) << out;
    // The file's loan, term and extra; the command line's rate and one-time payment.
    EXPECT_EQ(out.substr(0, out.find('\n')),
              "Loan $400,000.00 at 6% for 30 years, monthly payment $2,398.20, extra each month "
              "$100.00, first payment 3/2027, recast after one-time payments");
    EXPECT_NE(out.find("One-time payment: Payment 1 (3/2027): $1,000.00"), std::string::npos);
    // The file's own lump 12:10000 must be gone: a list given on the command line replaces the
    // file's list and is not added to it.
    EXPECT_EQ(out.find("$10,000.00"), std::string::npos);

    // No --rate is given, so 6.5% can come only from the file. The file also holds a loan amount,
    // a lump and recast, and their presence must not make --afford fail.
    const auto [afford, affordOut] = run({"--afford", "--payment", "2000", "--loan-file", file});
    EXPECT_EQ(afford, 0) << affordOut;
    EXPECT_NE(affordOut.find("at 6.5%"), std::string::npos) << affordOut;

    const auto [bad, badOut] = run({"--schedule", "--loan-file", Write("bad.quorbel", "{")});
    EXPECT_EQ(bad, 1);
    // The whole text is compared, so nothing else may be printed before or after the error.
    EXPECT_EQ(badOut, "quorbel: The loan file " + Path().parent_path().string() +
                          "/bad.quorbel cannot be opened: it is not JSON\n");
}

} // namespace
