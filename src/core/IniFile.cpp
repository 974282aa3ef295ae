#include "IniFile.h"

#include "Exceptions.h"

#include <cerrno>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace quorbel {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kBlanks = " \t\f\v";
constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

std::string_view Trim(std::string_view s) {
    const auto first = s.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return s.substr(s.size());
    return s.substr(first, s.find_last_not_of(kBlanks) - first + 1);
}

char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (AsciiLower(a[i]) != AsciiLower(b[i]))
            return false;
    return true;
}

enum class LineKind { Other, Section, Key };

// One line of the file: its text without the line break, the break as found ("\r\n",
// "\n", "\r" or none on the last line), and what it holds.
struct Line {
    std::string text;
    std::string lineBreak;
    LineKind kind = LineKind::Other;
    std::size_t nameBegin = 0; // section or key name, trimmed, within text
    std::size_t nameLength = 0;
    std::size_t equals = 0; // position of "=" on a key line

    std::string_view Name() const { return std::string_view(text).substr(nameBegin, nameLength); }
};

void Classify(Line& line, bool first) {
    const std::string_view text = line.text;
    const auto setName = [&](std::string_view name) {
        line.nameBegin = static_cast<std::size_t>(name.data() - text.data());
        line.nameLength = name.size();
    };
    std::string_view s = text;
    if (first && s.starts_with(kUtf8Bom))
        s.remove_prefix(kUtf8Bom.size());
    s = Trim(s);
    if (s.empty() || s.front() == ';')
        return;
    if (s.front() == '[') {
        const auto close = s.rfind(']');
        if (close != std::string_view::npos && close > 0) {
            line.kind = LineKind::Section;
            setName(Trim(s.substr(1, close - 1)));
            return;
        }
    }
    const auto equals = s.find('=');
    if (equals == std::string_view::npos)
        return;
    const std::string_view name = Trim(s.substr(0, equals));
    if (name.empty())
        return;
    line.kind = LineKind::Key;
    setName(name);
    line.equals = static_cast<std::size_t>(s.data() - text.data()) + equals;
}

class Lines {
public:
    explicit Lines(std::string_view content) {
        std::size_t pos = 0;
        while (pos < content.size()) {
            const auto end = content.find_first_of("\r\n", pos);
            Line line;
            if (end == std::string_view::npos) {
                line.text = content.substr(pos);
                pos = content.size();
            } else {
                const std::size_t breakLength =
                    content[end] == '\r' && end + 1 < content.size() && content[end + 1] == '\n'
                        ? 2
                        : 1;
                line.text = content.substr(pos, end - pos);
                line.lineBreak = content.substr(end, breakLength);
                pos = end + breakLength;
            }
            lines_.push_back(std::move(line));
        }
        for (std::size_t i = 0; i < lines_.size(); ++i)
            Classify(lines_[i], i == 0);
    }

    // Line indices of the first matching section: [header, end).
    std::optional<std::pair<std::size_t, std::size_t>> FindSection(std::string_view name) const {
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            if (lines_[i].kind != LineKind::Section || !SameName(lines_[i].Name(), name))
                continue;
            std::size_t end = i + 1;
            while (end < lines_.size() && lines_[end].kind != LineKind::Section)
                ++end;
            return std::pair{i, end};
        }
        return std::nullopt;
    }

    std::optional<std::size_t> FindKey(std::pair<std::size_t, std::size_t> section,
                                       std::string_view name) const {
        for (std::size_t i = section.first + 1; i < section.second; ++i)
            if (lines_[i].kind == LineKind::Key && SameName(lines_[i].Name(), name))
                return i;
        return std::nullopt;
    }

    const Line& operator[](std::size_t i) const { return lines_[i]; }

    void Set(std::string_view section, std::string_view key, std::string_view value) {
        const std::string eol = LineBreak();
        if (const auto found = FindSection(section)) {
            if (const auto keyLine = FindKey(*found, key)) {
                Line& line = lines_[*keyLine];
                line.text = line.text.substr(0, line.equals + 1) + std::string(value);
                return;
            }
            // After the section's last non-blank line, so blank lines keep separating it
            // from the next section.
            std::size_t at = found->second;
            while (at > found->first + 1 && Trim(lines_[at - 1].text).empty())
                --at;
            Insert(at, std::string(key) + "=" + std::string(value), eol);
            return;
        }
        if (!lines_.empty() && !Trim(lines_.back().text).empty())
            Insert(lines_.size(), "", eol);
        Insert(lines_.size(), "[" + std::string(section) + "]", eol);
        Insert(lines_.size(), std::string(key) + "=" + std::string(value), eol);
    }

    std::string Text() const {
        std::string out;
        for (const Line& line : lines_)
            out += line.text + line.lineBreak;
        return out;
    }

private:
    // New lines take the file's own line break.
    std::string LineBreak() const {
        for (const Line& line : lines_)
            if (!line.lineBreak.empty())
                return line.lineBreak;
        return "\n";
    }

    void Insert(std::size_t at, std::string text, const std::string& eol) {
        if (at > 0 && lines_[at - 1].lineBreak.empty())
            lines_[at - 1].lineBreak = eol;
        Line line;
        line.text = std::move(text);
        line.lineBreak = eol;
        lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), std::move(line));
    }

    std::vector<Line> lines_;
};

// The whole file, or the errno of the failure (ENOENT when it does not exist).
int ReadAll(const fs::path& path, std::string& out) {
    // Non-blocking open and the regular-file check keep a pipe or device from stalling us.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return errno;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return EISDIR;
    }
    out.clear();
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int error = errno;
            ::close(fd);
            return error;
        }
        if (n == 0)
            break;
        out.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return 0;
}

bool WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Writes a temporary file beside the target and renames it over the target, so the
// target is either the old file or the complete new one.
bool ReplaceFile(const fs::path& target, std::string_view content) {
    struct stat old {};
    const bool existed = ::lstat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode);
    const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();

    fs::path temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = folder / ("." + target.filename().string() + "." + std::to_string(::getpid()) +
                              "." + std::to_string(attempt) + ".tmp");
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                    existed ? (old.st_mode & 07777) : 0666);
        if (fd < 0 && errno != EEXIST)
            return false;
    }
    if (fd < 0)
        return false;
    if (existed) {
        // Keep the file's owner and mode; failing to is no reason to lose the write.
        (void)::fchown(fd, old.st_uid, old.st_gid);
        (void)::fchmod(fd, old.st_mode & 07777);
    }
    const bool written = WriteAll(fd, content) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || ::rename(temporary.c_str(), target.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd >= 0) {
        (void)::fsync(folderFd);
        ::close(folderFd);
    }
    return true;
}

void CheckNoLineBreak(std::string_view text, std::string_view extraForbidden) {
    if (text.find_first_of("\r\n") != std::string_view::npos ||
        text.find_first_of(extraForbidden) != std::string_view::npos)
        throw std::invalid_argument("unusable text for an initialization file: " +
                                    std::string(text));
}

} // namespace

IniFile::IniFile(fs::path fileName) : fileName_(std::move(fileName)) {}

std::optional<std::string> IniFile::ReadValue(std::string_view section,
                                              std::string_view key) const {
    std::string content;
    if (ReadAll(fileName_, content) != 0)
        return std::nullopt;
    const Lines lines(content);
    const auto found = lines.FindSection(Trim(section));
    if (!found)
        return std::nullopt;
    const auto keyLine = lines.FindKey(*found, Trim(key));
    if (!keyLine)
        return std::nullopt;
    const Line& line = lines[*keyLine];
    std::string_view value = Trim(std::string_view(line.text).substr(line.equals + 1));
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return std::string(value.substr(0, kMaxValueLength));
}

std::string IniFile::ReadString(std::string_view section, std::string_view key,
                                std::string_view defaultValue) const {
    return ReadValue(section, key).value_or(std::string(defaultValue));
}

void IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
    section = Trim(section);
    key = Trim(key);
    CheckNoLineBreak(section, "]");
    CheckNoLineBreak(key, "=");
    CheckNoLineBreak(value, "");
    if (section.empty() || key.empty())
        throw std::invalid_argument("an initialization file needs section and key names");

    std::error_code ec;
    fs::path fullName = fs::absolute(fileName_, ec);
    if (ec)
        fullName = fileName_;
    const auto fail = [&]() {
        throw EFileError("Unable to write to " + fullName.string());
    };

    // Write through a link to the file it names, so the link stays.
    fs::path target = fullName;
    if (fs::is_symlink(target, ec)) {
        target = fs::weakly_canonical(target, ec);
        if (ec)
            fail();
    }

    std::string content;
    const int readError = ReadAll(target, content);
    // A file that exists but cannot be read must not be replaced by one holding only
    // this key.
    if (readError != 0 && readError != ENOENT)
        fail();
    // Nor is one that could not be written in place: the swap must not get round that.
    if (readError == 0 && ::access(target.c_str(), W_OK) != 0)
        fail();
    Lines lines(content);
    lines.Set(section, key, value);
    if (!ReplaceFile(target, lines.Text()))
        fail();
}

} // namespace quorbel
