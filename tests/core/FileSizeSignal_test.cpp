#include "FileSizeSignal.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// Whether a program started now finds the file-size limit's signal ignored, as the system
// tells it in its own status.
bool StartedProgramIgnoresIt() {
    FILE* status = ::popen("grep '^SigIgn:' /proc/self/status", "r");
    if (!status)
        return false;
    char line[128] = {};
    const bool read = std::fgets(line, sizeof line, status) != nullptr;
    ::pclose(status);
    EXPECT_TRUE(read);
    const unsigned long long ignored = std::stoull(std::string(line).substr(7), nullptr, 16);
    return (ignored >> (SIGXFSZ - 1)) & 1;
}

class FileSizeSignal : public TempFolderTest {
protected:
    void TearDown() override {
        std::signal(SIGXFSZ, SIG_DFL);
        TempFolderTest::TearDown();
    }
};

// Past the limit the write fails with its reason and the program goes on.
TEST_F(FileSizeSignal, AWritePastTheLimitFails) {
    quorbel::CatchFileSizeSignal();
    const int file = ::open(Path().c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(file, 0);
    rlimit before{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    rlimit limited = before;
    limited.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    const std::string block(4096, 'x');
    const ssize_t first = ::write(file, block.data(), block.size());
    const ssize_t second = ::write(file, block.data(), block.size());
    const int error = errno;
    ::setrlimit(RLIMIT_FSIZE, &before);
    ::close(file);
    EXPECT_EQ(first, 4096);
    EXPECT_EQ(second, -1);
    EXPECT_EQ(error, EFBIG);
}

// A program started from here (the downloaded update, a browser) gets the default back.
TEST_F(FileSizeSignal, AStartedProgramGetsTheDefault) {
    std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_TRUE(StartedProgramIgnoresIt()); // what ignoring it would hand on
    quorbel::CatchFileSizeSignal();
    EXPECT_FALSE(StartedProgramIgnoresIt());
}

} // namespace
