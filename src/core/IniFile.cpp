#include "IniFile.h"

#include "Exceptions.h"
#include "Text.h"
#include "Translate.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <tuple>
#include <unistd.h>
#include <utility>
#include <vector>

namespace quorbel {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kBlanks = " \t\f\v";
constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

std::string_view Trim(std::string_view s) {
    return text::Trim(s, kBlanks);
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

// The file's text in UTF-8 and how to give it back its own encoding: UTF-16 files with a
// byte-order mark are decoded (lone surrogates kept as three-byte sequences, an odd last
// byte kept as it is), any other file is taken byte for byte.
struct Decoded {
    enum class Encoding { Bytes, Utf16Le, Utf16Be } encoding = Encoding::Bytes;
    std::string text;
    std::string oddByte;
};

void AppendUtf8(std::string& out, std::uint32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

Decoded Decode(std::string content) {
    Decoded d;
    const bool little = content.starts_with("\xFF\xFE");
    if (!little && !content.starts_with("\xFE\xFF")) {
        d.text = std::move(content);
        return d;
    }
    d.encoding = little ? Decoded::Encoding::Utf16Le : Decoded::Encoding::Utf16Be;
    if (content.size() % 2 != 0)
        d.oddByte = content.substr(content.size() - 1);
    const std::size_t units = content.size() / 2;
    const auto unit = [&](std::size_t i) -> std::uint32_t {
        const auto first = static_cast<unsigned char>(content[2 * i]);
        const auto second = static_cast<unsigned char>(content[2 * i + 1]);
        return little ? first | (second << 8u) : (first << 8u) | second;
    };
    d.text.reserve(content.size());
    for (std::size_t i = 1; i < units; ++i) {
        std::uint32_t c = unit(i);
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < units && unit(i + 1) >= 0xDC00 &&
            unit(i + 1) <= 0xDFFF)
            c = 0x10000 + ((c - 0xD800) << 10) + (unit(++i) - 0xDC00);
        AppendUtf8(d.text, c);
    }
    return d;
}

std::string Encode(const Decoded& d) {
    if (d.encoding == Decoded::Encoding::Bytes)
        return d.text;
    const bool little = d.encoding == Decoded::Encoding::Utf16Le;
    std::string out;
    out.reserve(2 * d.text.size() + 3);
    const auto put = [&](std::uint32_t u) {
        const char high = static_cast<char>(u >> 8);
        const char low = static_cast<char>(u & 0xFF);
        out += little ? low : high;
        out += little ? high : low;
    };
    put(0xFEFF);
    const std::string_view s = d.text;
    for (std::size_t i = 0; i < s.size();) {
        const auto lead = static_cast<unsigned char>(s[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        std::uint32_t c = length == 1 ? lead : lead & (0xFFu >> (length + 1));
        bool whole = lead < 0x80 || (lead >= 0xC0 && i + length <= s.size());
        for (std::size_t k = 1; whole && k < length; ++k) {
            const auto next = static_cast<unsigned char>(s[i + k]);
            whole = (next & 0xC0) == 0x80;
            c = (c << 6) | (next & 0x3Fu);
        }
        if (!whole) {
            put(0xFFFD);
            ++i;
            continue;
        }
        i += length;
        if (c >= 0x10000) {
            put(0xD800 + ((c - 0x10000) >> 10));
            put(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            put(c);
        }
    }
    return out + d.oddByte;
}

// One line of the text: [begin, end) without the line break, the next line at `next`.
struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::size_t next = 0;
    bool HasBreak() const { return next > end; }
};

// What a line holds; names are trimmed, `equals` is the position of "=" on a key line.
struct Parsed {
    enum class Kind { Other, Section, Key } kind = Kind::Other;
    std::string_view name;
    std::size_t equals = 0;
};

// Walks the lines of a text without copying them, so memory does not grow with their
// number.
class Lines {
public:
    explicit Lines(std::string_view text) : text_(text) {}

    std::optional<Line> Next(std::size_t pos) const {
        if (pos >= text_.size())
            return std::nullopt;
        Line line{pos, pos, pos};
        const char* data = text_.data();
        std::size_t i = pos;
        while (i < text_.size() && data[i] != '\n' && data[i] != '\r')
            ++i;
        line.end = i;
        line.next = i == text_.size()                                                ? i
                    : data[i] == '\r' && i + 1 < text_.size() && data[i + 1] == '\n' ? i + 2
                                                                                     : i + 1;
        return line;
    }

    std::string_view Text(const Line& line) const {
        return text_.substr(line.begin, line.end - line.begin);
    }

    bool IsBlank(const Line& line) const { return Trim(Text(line)).empty(); }

    Parsed Parse(const Line& line) const {
        Parsed parsed;
        std::string_view s = Text(line);
        if (line.begin == 0 && s.starts_with(kUtf8Bom))
            s.remove_prefix(kUtf8Bom.size());
        s = Trim(s);
        if (s.empty() || s.front() == ';')
            return parsed;
        if (s.front() == '[') {
            const auto close = s.rfind(']');
            if (close != std::string_view::npos && close > 0) {
                parsed.kind = Parsed::Kind::Section;
                parsed.name = Trim(s.substr(1, close - 1));
                return parsed;
            }
        }
        const auto equals = s.find('=');
        if (equals == std::string_view::npos)
            return parsed;
        parsed.name = Trim(s.substr(0, equals));
        if (parsed.name.empty())
            return parsed;
        parsed.kind = Parsed::Kind::Key;
        parsed.equals = static_cast<std::size_t>(s.data() - text_.data()) + equals;
        return parsed;
    }

    // One walk over the lines for the first matching section: its header, where its last
    // non-blank line ends (with its break), and the first line of each of `keys` in it
    // with the position of its "=". The walk ends with the section.
    struct KeyLine {
        Line line;
        std::size_t equals = 0;
    };
    struct Section {
        std::optional<Line> header;
        std::size_t lastFilled = 0;
        std::vector<std::optional<KeyLine>> keys;
        std::optional<Line> lastLine; // of the whole text, when the section is missing
    };

    Section Find(std::string_view name, const std::vector<std::string_view>& keys) const {
        Section found;
        found.keys.resize(keys.size());
        for (auto line = Next(0); line; line = Next(line->next)) {
            found.lastLine = line;
            if (line->begin == line->end)
                continue; // the common blank line, quickly
            const Parsed parsed = Parse(*line);
            if (!found.header) {
                if (parsed.kind == Parsed::Kind::Section && SameName(parsed.name, name)) {
                    found.header = line;
                    found.lastFilled = line->next;
                }
                continue;
            }
            if (parsed.kind == Parsed::Kind::Section)
                break;
            if (!IsBlank(*line))
                found.lastFilled = line->next;
            if (parsed.kind != Parsed::Kind::Key)
                continue;
            for (std::size_t k = 0; k < keys.size(); ++k)
                if (!found.keys[k] && SameName(parsed.name, keys[k]))
                    found.keys[k] = KeyLine{*line, parsed.equals};
        }
        return found;
    }

    // The file's own line break for new lines.
    std::string LineBreak() const {
        for (auto line = Next(0); line; line = Next(line->next))
            if (line->HasBreak())
                return std::string(text_.substr(line->end, line->next - line->end));
        return "\n";
    }

private:
    std::string_view text_;
};

std::vector<std::optional<std::string>> ValuesOf(std::string_view text, std::string_view section,
                                                 std::vector<std::string_view> keys) {
    for (std::string_view& key : keys)
        key = Trim(key);
    const Lines::Section found = Lines(text).Find(Trim(section), keys);
    std::vector<std::optional<std::string>> values(keys.size());
    for (std::size_t k = 0; k < keys.size(); ++k) {
        if (!found.keys[k])
            continue;
        const auto& [line, equals] = *found.keys[k];
        std::string_view value = Trim(text.substr(equals + 1, line.end - equals - 1));
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
            value.back() == value.front())
            value = value.substr(1, value.size() - 2);
        values[k] = std::string(value.substr(0, IniFile::kMaxValueLength));
    }
    return values;
}

// Sets keys of one section in the text, from one walk over it: in place where a key
// exists, at the end of its section where it does not (after the last non-blank line, so
// blank lines keep separating it from the next section), in a new section at the end when
// that is missing.
void SetValues(std::string& text, std::string_view section,
               const std::vector<IniFile::Entry>& entries) {
    const Lines lines(text);
    const std::string eol = lines.LineBreak();
    std::vector<std::string_view> keys;
    for (const auto& entry : entries)
        keys.push_back(entry.first);
    const Lines::Section found = lines.Find(section, keys);

    // New keys in their order of first writing; a later entry for the same key wins.
    struct Edit {
        std::size_t at, length;
        std::string replacement;
    };
    std::vector<Edit> edits;
    std::vector<std::string_view> newKeys, newValues;
    for (std::size_t k = 0; k < entries.size(); ++k) {
        if (found.keys[k]) {
            const auto& [line, equals] = *found.keys[k];
            edits.push_back({equals + 1, line.end - equals - 1, std::string(entries[k].second)});
            continue;
        }
        const auto same = std::find_if(newKeys.begin(), newKeys.end(),
                                       [&](std::string_view n) { return SameName(n, keys[k]); });
        if (same == newKeys.end()) {
            newKeys.push_back(keys[k]);
            newValues.push_back(entries[k].second);
        } else {
            newValues[static_cast<std::size_t>(same - newKeys.begin())] = entries[k].second;
        }
    }
    std::string added;
    for (std::size_t k = 0; k < newKeys.size(); ++k)
        added += std::string(newKeys[k]) + "=" + std::string(newValues[k]) + eol;

    if (!found.header) {
        std::string tail;
        if (found.lastLine && !found.lastLine->HasBreak())
            tail += eol;
        if (found.lastLine && !lines.IsBlank(*found.lastLine))
            tail += eol;
        text += tail + "[" + std::string(section) + "]" + eol + added;
        return;
    }
    if (!added.empty()) {
        const std::size_t at = found.lastFilled;
        // A last line without a break gets one before the new lines follow it.
        const bool needsBreak = text[at - 1] != '\n' && text[at - 1] != '\r';
        edits.push_back({at, 0, (needsBreak ? eol : "") + added});
    }
    // In the order of the text; an insertion after a key's value at the same place stays
    // after it.
    std::stable_sort(edits.begin(), edits.end(),
                     [](const Edit& a, const Edit& b) { return a.at < b.at; });
    std::string result;
    result.reserve(text.size() + added.size() + 64 * edits.size());
    std::size_t copied = 0;
    for (const Edit& edit : edits) {
        result.append(text, copied, edit.at - copied);
        result += edit.replacement;
        copied = edit.at + edit.length;
    }
    result.append(text, copied, std::string::npos);
    text = std::move(result);
}

// Stand for reasons of our own where an errno is expected.
constexpr int kNotRegular = -1;
constexpr int kTooLarge = -2;
constexpr int kLocked = -3;

// How long a write waits for another writer's lock on the folder: long enough for the saves
// of other copies queued on a busy disk, short enough that a lock held by something else is
// reported while the window still answers.
constexpr auto kLockWait = std::chrono::seconds(2);

std::string Reason(int error) {
    switch (error) {
    case kNotRegular:
        return Translate("IniFile", "Not a regular file");
    case kTooLarge:
        return Arg(Translate("IniFile", "The file is larger than %1 MB"),
                   {std::to_string(IniFile::kMaxFileSize >> 20)});
    case kLocked:
        return Translate("IniFile", "Another program holds the lock on its folder");
    default:
        return std::strerror(error);
    }
}

// The whole file, or the errno of the failure (ENOENT when it does not exist).
int ReadAll(const fs::path& path, std::string& out) {
    // Non-blocking open and the regular-file check keep a pipe or device from stalling us.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return errno;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return S_ISDIR(info.st_mode) ? EISDIR : kNotRegular;
    }
    // Refused before a byte is read, so that no file can fill the memory.
    if (info.st_size > static_cast<off_t>(IniFile::kMaxFileSize)) {
        ::close(fd);
        return kTooLarge;
    }
    // Read straight into a string of the file's size: one copy in memory, not a growing one.
    out.assign(static_cast<std::size_t>(info.st_size), '\0');
    std::size_t filled = 0;
    for (;;) {
        if (filled == out.size())
            out.resize(out.size() + 65536);
        const ssize_t n = ::read(fd, out.data() + filled, out.size() - filled);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int error = errno;
            ::close(fd);
            return error;
        }
        if (n == 0)
            break;
        filled += static_cast<std::size_t>(n);
        if (filled > IniFile::kMaxFileSize) {
            ::close(fd);
            return kTooLarge; // it grew while it was read
        }
    }
    out.resize(filled);
    ::close(fd);
    return 0;
}

// False with errno set when the data could not all be written.
bool WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n == 0)
            errno = ENOSPC;
        if (n <= 0)
            return false;
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// The temporary files this program writes beside a settings file: ".<name>.<pid>.<n>.tmp".
fs::path TemporaryName(const fs::path& target, pid_t pid, int attempt) {
    return target.parent_path() / ("." + target.filename().string() + "." + std::to_string(pid) +
                                   "." + std::to_string(attempt) + ".tmp");
}

// Removes temporary files of ours that a process killed during a save left behind. Called
// with the folder locked, so no live writer of ours is using one.
void RemoveStaleTemporaries(const fs::path& target) {
    const std::string prefix = "." + target.filename().string() + ".";
    std::error_code ec;
    for (fs::directory_iterator it(target.parent_path(), ec), last; !ec && it != last;
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!name.starts_with(prefix) || !name.ends_with(".tmp"))
            continue;
        const std::string_view middle =
            std::string_view(name).substr(prefix.size(), name.size() - prefix.size() - 4);
        pid_t pid = 0;
        const auto [end, error] =
            std::from_chars(middle.data(), middle.data() + middle.size(), pid);
        if (error != std::errc() || end == middle.data() + middle.size() || *end != '.' || pid <= 0)
            continue;
        if (pid == ::getpid() || (::kill(pid, 0) != 0 && errno == ESRCH))
            ::unlink(it->path().c_str());
    }
}

// Holds an exclusive lock on a folder, so two copies of the program do not read, change
// and replace the same file at once and lose each other's changes.
class FolderLock {
public:
    explicit FolderLock(const fs::path& folder)
        : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)),
          error_(fd_ < 0 ? errno : 0) {}
    ~FolderLock() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // 0, the errno when the folder cannot be opened, or kLocked when another holder keeps
    // the lock past kLockWait; a file system without locks is taken as it is.
    int Acquire() {
        if (fd_ < 0)
            return error_;
        using Clock = std::chrono::steady_clock;
        const auto deadline = Clock::now() + kLockWait;
        for (;;) {
            if (::flock(fd_, LOCK_EX | LOCK_NB) == 0)
                return 0;
            if (errno != EWOULDBLOCK && errno != EINTR)
                return errno == ENOLCK || errno == EINVAL || errno == EOPNOTSUPP ? 0 : errno;
            if (Clock::now() >= deadline)
                return kLocked;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

private:
    int fd_;
    int error_;
};

// The file a name stands for after every symbolic link on the way has been followed, the
// last one possibly dangling. 0, or the errno (ELOOP for a loop).
int FollowLinks(const fs::path& name, fs::path& target) {
    constexpr int kMaxLinks = 40;
    target = name;
    for (int hops = 0; hops < kMaxLinks; ++hops) {
        std::error_code ec;
        if (!fs::is_symlink(target, ec))
            return 0;
        const fs::path next = fs::read_symlink(target, ec);
        if (ec)
            return ec.value();
        target = (target.parent_path() / next).lexically_normal();
    }
    return ELOOP;
}

// Writes a temporary file beside the target and renames it over the target, so the
// target is either the old file or the complete new one. 0, or the errno of the failure.
int ReplaceFile(const fs::path& target, std::string_view content) {
    struct stat old {};
    const bool existed = ::lstat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode);
    const fs::path folder = target.parent_path();

    fs::path temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = TemporaryName(target, ::getpid(), attempt);
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                    existed ? (old.st_mode & 07777) : 0666);
        if (fd < 0 && errno != EEXIST)
            return errno;
    }
    if (fd < 0)
        return EEXIST;
    if (existed) {
        // Keep the file's owner and mode; failing to is no reason to lose the write.
        std::ignore = ::fchown(fd, old.st_uid, old.st_gid);
        std::ignore = ::fchmod(fd, old.st_mode & 07777);
    }
    int error = WriteAll(fd, content) && ::fsync(fd) == 0 ? 0 : errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 && ::rename(temporary.c_str(), target.c_str()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(temporary.c_str());
        return error;
    }
    const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd >= 0) {
        (void)::fsync(folderFd);
        ::close(folderFd);
    }
    return 0;
}

// The name as messages give it: in full where it can be.
fs::path FullName(const fs::path& name) {
    std::error_code ec;
    fs::path full = fs::absolute(name, ec);
    return ec ? name : full;
}

void CheckNoLineBreak(std::string_view text, std::string_view extraForbidden) {
    if (text.find_first_of("\r\n") != std::string_view::npos ||
        text.find_first_of(extraForbidden) != std::string_view::npos)
        throw std::invalid_argument("unusable text for an initialization file: " +
                                    std::string(text));
}

} // namespace

IniFile::IniFile(fs::path fileName) : fileName_(std::move(fileName)) {}

std::vector<std::optional<std::string>>
IniFile::ReadValues(std::string_view section, const std::vector<std::string_view>& keys) const {
    std::string content;
    if (const int error = ReadAll(fileName_, content); error == kTooLarge) {
        throw EFileError(Arg(Translate("IniFile", "Unable to read %1"),
                             {text::Shown(FullName(fileName_).string(), std::string::npos)}) +
                         ": " + Reason(error));
    } else if (error != 0) {
        return std::vector<std::optional<std::string>>(keys.size());
    }
    const Decoded decoded = Decode(std::move(content));
    return ValuesOf(decoded.text, section, keys);
}

std::optional<std::string> IniFile::ReadValue(std::string_view section,
                                              std::string_view key) const {
    return ReadValues(section, {key}).front();
}

std::string IniFile::ReadString(std::string_view section, std::string_view key,
                                std::string_view defaultValue) const {
    return ReadValue(section, key).value_or(std::string(defaultValue));
}

void IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
    WriteStrings(section, {{key, value}});
}

void IniFile::WriteStrings(std::string_view section, const std::vector<Entry>& entries) {
    section = Trim(section);
    CheckNoLineBreak(section, "]");
    if (section.empty())
        throw std::invalid_argument("an initialization file needs section and key names");
    for (const auto& [key, value] : entries) {
        CheckNoLineBreak(Trim(key), "=");
        CheckNoLineBreak(value, "");
        if (Trim(key).empty())
            throw std::invalid_argument("an initialization file needs section and key names");
    }

    const fs::path fullName = FullName(fileName_);
    const auto fail = [&](int error) {
        throw EFileError(Arg(Translate("IniFile", "Unable to write to %1"),
                             {text::Shown(fullName.string(), std::string::npos)}) +
                         ": " + Reason(error));
    };

    // Write through a link to the file it names, so the link stays, even when that file
    // does not exist yet.
    fs::path target;
    if (const int error = FollowLinks(fullName, target))
        fail(error);

    FolderLock lock(target.parent_path());
    if (const int error = lock.Acquire())
        fail(error);
    RemoveStaleTemporaries(target);

    std::string content;
    const int readError = ReadAll(target, content);
    // A file that exists but cannot be read must not be replaced by one holding only
    // these keys.
    if (readError != 0 && readError != ENOENT)
        fail(readError);
    // Nor is one that could not be written in place: the swap must not get round that.
    if (readError == 0 && ::access(target.c_str(), W_OK) != 0)
        fail(errno);
    Decoded decoded = Decode(std::move(content));
    std::vector<Entry> trimmed;
    for (const auto& [key, value] : entries)
        trimmed.emplace_back(Trim(key), value);
    SetValues(decoded.text, section, trimmed);
    if (const int error = ReplaceFile(target, Encode(decoded)))
        fail(error);
}

} // namespace quorbel
