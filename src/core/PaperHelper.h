#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include <sys/types.h>

// The default printer's paper, asked of a small helper program in the part folder. Finding it
// loads the printing system (the CUPS client and the libraries it brings), which then loads
// in a process of its own, beside the program's work instead of in its way, and never in the
// program. The core is one library that the program and every part share, so
// a question the program asks is answered in a part.
namespace quorbel::paper_helper {

inline constexpr const char* kProgramName = "quorbel-printer-paper";

// A sheet and the area the printer prints on, in points; `pageSizeId` is Qt's page size id.
struct Paper {
    int pageSizeId = 0;
    double width = 0;
    double height = 0;
    double printableLeft = 0;
    double printableTop = 0;
    double printableWidth = 0;
    double printableHeight = 0;
    bool operator==(const Paper&) const = default;
};
struct NoPrinter {
    bool operator==(const NoPrinter&) const = default;
};
// The helper could not start, crashed, ended with a failure or said what it never says.
struct Failed {
    bool operator==(const Failed&) const = default;
};
using Answer = std::variant<Failed, NoPrinter, Paper>;

// The helper's one line on standard output: the paper, or none without a printer. The numbers
// read back exactly, whatever the locale.
std::string FormatAnswer(const std::optional<Paper>& paper);
// What the helper said; Failed unless it is a line as FormatAnswer writes it.
Answer ParseAnswer(std::string_view output);

// The helper at work: started at once, with standard input from /dev/null and standard output
// into a pipe; its standard error is the caller's.
class Question {
public:
    explicit Question(const std::filesystem::path& program);
    // The helper is stopped, if it still runs (a question never taken is withdrawn), and
    // reaped.
    ~Question();
    Question(const Question&) = delete;
    Question& operator=(const Question&) = delete;

    // Reads the helper's answer, its one line, without waiting for the helper to end: taking
    // a process with the printing system loaded down takes a while of its own.
    Answer Take();
    bool Taken() const { return taken_; }

private:
    pid_t pid_ = -1;
    int output_ = -1;
    bool taken_ = false;
};

// The program's question: Ask() starts the helper from the part folder unless a question is
// pending; TakeAnswer() gives the pending question's answer, nothing when none is pending.
// The helper is reaped when the program ends or asks again.
void Ask();
std::optional<Answer> TakeAnswer();

} // namespace quorbel::paper_helper
