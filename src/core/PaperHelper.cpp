/*
 * Learns a printer's paper by running another process and turning its one line of text into a
 * typed answer. Ask() spawns the helper without waiting for it; TakeAnswer() later reads the pipe,
 * blocking until a line is complete or the pipe closes, and passes the text to ParseAnswer. Both
 * work on one question held in a function-local static. FormatAnswer writes the very line
 * ParseAnswer accepts, so the two must change together.
 */
#include "PaperHelper.h"

#include "Parts.h"
#include "Processors.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace quorbel::paper_helper {
namespace {

constexpr std::string_view kNoPrinter = "no printer\n";
constexpr std::string_view kPaper = "paper";

void Reap(pid_t pid) {
    while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
    }
}

std::optional<Question>& Pending() {
    static std::optional<Question> question;
    return question;
}

} // namespace

// Page size 0 on a 595 by 842 sheet, printable to its edges, gives "paper 0 595 842 0 0 595 842"
// and a line break.
std::string FormatAnswer(const std::optional<Paper>& paper) {
    if (!paper)
        return std::string(kNoPrinter);
    std::string line(kPaper);
    line += ' ' + std::to_string(paper->pageSizeId);
    for (const double value :
         {paper->width, paper->height, paper->printableLeft, paper->printableTop,
          paper->printableWidth, paper->printableHeight}) {
        // The shortest text that reads back as the same double, never in the locale's form.
        char text[32];
        line += ' ';
        line.append(text, std::to_chars(std::begin(text), std::end(text), value).ptr);
    }
    return line + '\n';
}

Answer ParseAnswer(std::string_view output) {
    if (output == kNoPrinter)
        return NoPrinter{};
    if (!output.starts_with(kPaper) || !output.ends_with('\n'))
        return Failed{};
    const char* at = output.data() + kPaper.size();
    // The closing line break lies outside the range, so a second line or anything after the
    // seventh number leaves `at` short of `end` and fails.
    const char* const end = output.data() + output.size() - 1;
    Paper paper;
    // Each number after one blank; from_chars takes no blank, no "+" and no locale.
    const auto number = [&](auto& value) {
        if (at == end || *at != ' ')
            return false;
        const auto [next, error] = std::from_chars(at + 1, end, value);
        at = next;
        return error == std::errc();
    };
    if (!number(paper.pageSizeId) || paper.pageSizeId < 0)
        return Failed{};
    for (double* value : {&paper.width, &paper.height, &paper.printableLeft, &paper.printableTop,
                          &paper.printableWidth, &paper.printableHeight})
        if (!number(*value) || !std::isfinite(*value))
            return Failed{};
    if (at != end)
        return Failed{};
    return paper;
}

// A failed pipe or spawn raises nothing: output_ stays -1, which Take() reports as Failed.
Question::Question(const std::filesystem::path& program) {
    int pipe[2];
    if (pipe2(pipe, O_CLOEXEC) != 0)
        return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    std::string name = program.string();
    char* const argv[] = {name.data(), nullptr};
    const int error = posix_spawn(&pid_, name.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // Were the caller's write end left open, a helper that dies without a line would never give
    // Take() an end of file.
    close(pipe[1]);
    if (error != 0) {
        pid_ = -1;
        close(pipe[0]);
        return;
    }
    processors::MoveAway(pid_);
    output_ = pipe[0];
}

Question::~Question() {
    if (pid_ < 0)
        return;
    // The kill comes before the wait, which could otherwise last as long as the helper runs. Until
    // it is reaped, the child keeps its pid, so the signal cannot reach another process.
    kill(pid_, SIGKILL);
    if (output_ >= 0)
        close(output_);
    Reap(pid_);
}

Answer Question::Take() {
    // Marked as taken even when the answer is Failed, so a second call never reads again.
    if (std::exchange(taken_, true) || output_ < 0)
        return Failed{};
    std::string output;
    char buffer[256];
    while (!output.ends_with('\n')) {
        const ssize_t read = ::read(output_, buffer, sizeof buffer);
        if (read > 0)
            output.append(buffer, static_cast<std::size_t>(read));
        else if (read == 0 || errno != EINTR)
            break;
    }
    close(output_);
    output_ = -1;
    return ParseAnswer(output);
}

void Ask() {
    // emplace destroys the taken question first, which stops and reaps the old helper before the
    // new one starts.
    if (!Pending() || Pending()->Taken())
        Pending().emplace(parts::PartFolder() / kProgramName);
}

std::optional<Answer> TakeAnswer() {
    std::optional<Question>& pending = Pending();
    if (!pending || pending->Taken())
        return std::nullopt;
    return pending->Take();
}

} // namespace quorbel::paper_helper
