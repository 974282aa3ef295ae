#include "PaperHelper.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace fs = std::filesystem;
using namespace quorbel::paper_helper;

namespace {

// A4 with margins that only read back exactly when every digit is written.
const Paper kOddPaper{7, 595.2755905511812, 841.8897637795276, 0.1, 1.0 / 3, 575.01, 822.0000001};

TEST(PaperHelperAnswer, ReadsBackExactly) {
    EXPECT_EQ(ParseAnswer(FormatAnswer(kOddPaper)), Answer(kOddPaper));
    EXPECT_EQ(ParseAnswer(FormatAnswer(std::nullopt)), Answer(NoPrinter{}));
}

TEST(PaperHelperAnswer, AnythingElseFails) {
    for (const char* output : {
             "",
             "no printer",               // cut short
             "no printer\nno printer\n", // more than one line
             "paper 7 595 842 10 10 575 822",
             "paper 7 595 842 10 10 575\n",
             "paper 7 595 842 10 10 575 822 1\n",
             "paper 7 595 842 10 10 575 822 \n",
             "paper  7 595 842 10 10 575 822\n",
             "paper -1 595 842 10 10 575 822\n",
             "paper 7.5 595 842 10 10 575 822\n",
             "paper 7 595,5 842 10 10 575 822\n",
             "paper 7 +595 842 10 10 575 822\n",
             "paper 7 nan 842 10 10 575 822\n",
             "paper 7 595 inf 10 10 575 822\n",
             "paper A4 595 842 10 10 575 822\n",
             "papers 7 595 842 10 10 575 822\n",
         })
        EXPECT_EQ(ParseAnswer(output), Answer(Failed{})) << '"' << output << '"';
    EXPECT_EQ(ParseAnswer("paper 7 595 842 10 10 575 822\n"),
              Answer(Paper{7, 595, 842, 10, 10, 575, 822}));
}

// Helpers of every kind, as shell scripts in a folder of the test's own.
class PaperHelperQuestion : public TempFolderTest {
protected:
    fs::path Helper(const std::string& script, fs::perms perms = fs::perms::owner_all) const {
        const fs::path program = dir_ / "helper";
        std::ofstream(program) << "#!/bin/sh\n" << script;
        fs::permissions(program, perms);
        return program;
    }
};

TEST_F(PaperHelperQuestion, TakesWhatTheHelperSays) {
    const std::string paperLine = FormatAnswer(kOddPaper);
    // The helper reads nothing: its input is /dev/null, not the program's.
    const std::string checkInput = "[ \"$(readlink /proc/$$/fd/0)\" = /dev/null ] || exit 9\n";
    const struct {
        const char* name;
        std::string script;
        Answer expected;
    } cases[] = {
        {"paper", checkInput + "printf '" + paperLine + "'\n", kOddPaper},
        {"no printer", checkInput + "echo 'no printer'\n", NoPrinter{}},
        {"slow, in pieces", "printf 'no '; sleep 0.2; echo printer\n", NoPrinter{}},
        // The answer is taken once its line is out, not when the helper has ended.
        {"still running", "echo 'no printer'; exec sleep 60\n", NoPrinter{}},
        {"failed before the end of the line", "printf 'no '; exit 3\n", Failed{}},
        {"crashed before the end of the line", "printf 'paper 7'; kill -SEGV $$\n", Failed{}},
        {"garbage", "echo 'A4'\n", Failed{}},
        {"nothing", "", Failed{}},
    };
    // The test's own input a pipe for the while, whatever it was started with.
    int input[2];
    ASSERT_EQ(::pipe(input), 0);
    const int savedInput = ::dup(STDIN_FILENO);
    ::dup2(input[0], STDIN_FILENO);
    for (const auto& c : cases) {
        Question question(Helper(c.script));
        EXPECT_EQ(question.Take(), c.expected) << c.name;
    }
    ::dup2(savedInput, STDIN_FILENO);
    for (const int fd : {savedInput, input[0], input[1]})
        ::close(fd);
}

TEST_F(PaperHelperQuestion, AHelperThatCannotStartFails) {
    EXPECT_EQ(Question(dir_ / "missing").Take(), Answer(Failed{}));
    EXPECT_EQ(Question(Helper("echo 'no printer'\n", fs::perms::owner_read)).Take(),
              Answer(Failed{}));
}

TEST_F(PaperHelperQuestion, AQuestionNeverTakenStopsTheHelper) {
    const fs::path pidFile = dir_ / "pid";
    {
        Question question(Helper("echo $$ > '" + pidFile.string() + "'; exec sleep 30\n"));
        const auto started = [&] {
            std::error_code error;
            const auto size = fs::file_size(pidFile, error);
            return !error && size > 0;
        };
        for (int i = 0; i < 500 && !started(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    pid_t pid = 0;
    std::ifstream(pidFile) >> pid;
    ASSERT_GT(pid, 0);
    // Gone and reaped: not even a zombie is left.
    EXPECT_EQ(::kill(pid, 0), -1);
    EXPECT_EQ(errno, ESRCH);
}

} // namespace
