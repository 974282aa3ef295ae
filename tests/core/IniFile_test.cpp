/*
 * Checks reading and writing of INI files on a real file system, one temporary folder per test.
 * Tables of small files fix how values are found and that a write leaves all other lines as they
 * were. The later tests cover what surrounds the text: links, permissions, locks, size limits,
 * UTF-16, and several or killed writers at once. A write reads the current file, changes it in
 * memory and swaps in a new one, so an IniFile object holds no copy that could go stale.
 */
#include "Exceptions.h"
#include "IniFile.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using quorbel::EFileError;
using quorbel::IniFile;

namespace {

class IniFileTest : public TempFolderTest {};

struct ReadCase {
    const char* name;
    std::optional<std::string> content; // nothing: no file
    const char* section;
    const char* key;
    // Nothing means the key was not found, which differs from an empty string, the value of a key
    // with nothing after its equals sign.
    std::optional<std::string> expected;
};

// Names are compared without case and the first match wins, for sections as for keys. Blanks are
// trimmed before one pair of quotes is dropped, so ' x ' keeps its inner blanks. A semicolon
// starts a comment only at the start of a line and stays part of a value elsewhere. CR LF, a lone
// CR and LF all end a line.
const ReadCase kReadCases[] = {
    {"NoFile", std::nullopt, "LastValues", "Loan", std::nullopt},
    {"NoSection", "[Other]\nLoan=1\n", "LastValues", "Loan", std::nullopt},
    {"NoKey", "[LastValues]\nTerm=30\n", "LastValues", "Loan", std::nullopt},
    {"KeyOfAnotherSection", "[Other]\nLoan=1\n[LastValues]\nTerm=2\n", "LastValues", "Loan",
     std::nullopt},
    {"Plain", "[LastValues]\nLoan=250000\n", "LastValues", "Loan", "250000"},
    {"BlanksAroundValue", "[LastValues]\nLoan=  250000  \n", "LastValues", "Loan", "250000"},
    {"BlanksAroundNames", "  [ LastValues ]  \n\t Loan \t=\t7\n", "LastValues", "Loan", "7"},
    {"NamesIgnoreCase", "[lastVALUES]\nLOAN=5\n", "LastValues", "loan", "5"},
    {"FirstSectionWins", "[A]\nk=1\n[a]\nk=2\n", "A", "k", "1"},
    {"FirstKeyWins", "[A]\nk=1\nK=2\n", "A", "k", "1"},
    {"ValueKeepsInnerText", "[A]\nk= a = b ; c \n", "A", "k", "a = b ; c"},
    {"QuotesDropped", "[A]\nk=\"42\"\n", "A", "k", "42"},
    {"SingleQuotesDropped", "[A]\nj=' x '\n", "A", "j", " x "},
    {"EmptyValue", "[A]\nk=\n", "A", "k", ""},
    {"LineWithoutEqualsIsNoKey", "[A]\nk\n", "A", "k", std::nullopt},
    {"CommentIsNoKey", "[A]\n;k=1\n", "A", ";k", std::nullopt},
    {"KeyBeforeAnySection", "k=1\n[A]\n", "A", "k", std::nullopt},
    {"CrLf", "[A]\r\nk=1\r\nj=2\r\n", "A", "k", "1"},
    {"LoneCr", "[A]\rk=1\rj=2", "A", "j", "2"},
    {"NoFinalLineBreak", "[A]\nk=1", "A", "k", "1"},
    {"Utf8Bom", "\xEF\xBB\xBF[A]\nk=1\n", "A", "k", "1"},
    {"LongValueCut", "[A]\nk=" + std::string(2000, '9') + "\n", "A", "k",
     std::string(IniFile::kMaxValueLength, '9')},
};

} // namespace

TEST_F(IniFileTest, ReadsValuesTheWindowsWay) {
    for (const ReadCase& c : kReadCases) {
        SCOPED_TRACE(c.name);
        // Removes the file of the previous case, so that a case without content really finds none.
        fs::remove(Path());
        if (c.content)
            Put(*c.content);
        EXPECT_EQ(IniFile(Path()).ReadValue(c.section, c.key), c.expected);
    }
}

TEST_F(IniFileTest, ReadStringFallsBackToTheDefault) {
    Put("[LastValues]\nLoan=5\n");
    const IniFile file(Path());
    EXPECT_EQ(file.ReadString("LastValues", "Loan", "100000"), "5");
    EXPECT_EQ(file.ReadString("LastValues", "Term", "30"), "30");
    EXPECT_EQ(IniFile(dir_ / "none.ini").ReadString("LastValues", "Loan", "100000"), "100000");
    // A folder where the file should be cannot be read: as if missing.
    EXPECT_EQ(IniFile(dir_).ReadString("LastValues", "Loan", "100000"), "100000");
    // Nor can a pipe, which must not stall the read.
    ASSERT_EQ(::mkfifo((dir_ / "pipe.ini").c_str(), 0600), 0);
    // Opening a pipe that has no writer normally blocks, so a plain open would hang here.
    EXPECT_EQ(IniFile(dir_ / "pipe.ini").ReadString("LastValues", "Loan", "100000"), "100000");
}

namespace {

struct WriteCase {
    const char* name;
    std::optional<std::string> before; // nothing: no file
    const char* section;
    const char* key;
    const char* value;
    std::string after;
};

// For an existing key, the text up to the equals sign stays and the rest of the line is replaced,
// trailing blanks included. A new key goes after the last line of its section that is not blank,
// comments counted, and takes the line break the file uses. A new section is set off by one blank
// line, which is not doubled if the file already ends with one.
const WriteCase kWriteCases[] = {
    {"CreatesFile", std::nullopt, "LastValues", "Loan", "100000", "[LastValues]\nLoan=100000\n"},
    {"EmptyFile", "", "LastValues", "Loan", "1", "[LastValues]\nLoan=1\n"},
    {"ReplacesOnlyThatValue",
     "; top\n[Other]\nLoan=1\n\n[LastValues]\nLoan=5\nTerm=30\n\n[Tail]\nB=2\n", "LastValues",
     "Loan", "6", "; top\n[Other]\nLoan=1\n\n[LastValues]\nLoan=6\nTerm=30\n\n[Tail]\nB=2\n"},
    {"ExistingNamesKeepTheirSpelling", "[lastvalues]\n  LOAN = 5  \n", "LastValues", "Loan", "6",
     "[lastvalues]\n  LOAN =6\n"},
    {"NewKeyEndsItsSection", "[LastValues]\nLoan=5\n; note\n\n\n[Tail]\nB=2\n", "LastValues",
     "Term", "30", "[LastValues]\nLoan=5\n; note\nTerm=30\n\n\n[Tail]\nB=2\n"},
    {"NewKeyInEmptyLastSection", "[A]\n", "A", "k", "1", "[A]\nk=1\n"},
    {"NewSectionAtTheEnd", "[Other]\nA=1\n", "LastValues", "Loan", "1",
     "[Other]\nA=1\n\n[LastValues]\nLoan=1\n"},
    {"NewSectionAfterTrailingBlank", "[Other]\nA=1\n\n", "LastValues", "Loan", "1",
     "[Other]\nA=1\n\n[LastValues]\nLoan=1\n"},
    {"LineBreaksKept", "[A]\r\nk=1\r\n\r\n[B]\nx=1", "A", "j", "2",
     "[A]\r\nk=1\r\nj=2\r\n\r\n[B]\nx=1"},
    {"MissingFinalLineBreakAdded", "[A]\r\nk=1", "A", "j", "2", "[A]\r\nk=1\r\nj=2\r\n"},
    {"SectionOnlyFirstOccurrence", "[A]\nk=1\n[a]\nk=2\n", "a", "K", "3", "[A]\nk=3\n[a]\nk=2\n"},
};

} // namespace

TEST_F(IniFileTest, WriteKeepsEveryOtherLine) {
    for (const WriteCase& c : kWriteCases) {
        SCOPED_TRACE(c.name);
        fs::remove(Path());
        if (c.before)
            Put(*c.before);
        IniFile(Path()).WriteString(c.section, c.key, c.value);
        EXPECT_EQ(Content(), c.after);
        // Counts the whole folder, so a lock file left behind would fail this as well.
        EXPECT_EQ(EntriesInFolder(), 1); // no temporary file left behind
    }
}

TEST_F(IniFileTest, EachWriteReachesTheFileAtOnce) {
    IniFile file(Path());
    file.WriteString("LastValues", "Loan", "1");
    EXPECT_EQ(IniFile(Path()).ReadString("LastValues", "Loan", ""), "1");
    // Another writer between two writes is not overwritten.
    IniFile(Path()).WriteString("LastValues", "Term", "2");
    // This object wrote before the other one did, so keeping its own copy of the file would lose
    // Term.
    file.WriteString("LastValues", "Interest", "3");
    EXPECT_EQ(Content(), "[LastValues]\nLoan=1\nTerm=2\nInterest=3\n");
}

TEST_F(IniFileTest, WriteKeepsTheFileMode) {
    Put("[A]\nk=1\n");
    // The write puts a new file in place of the old one, so the mode has to be carried over.
    // Otherwise a private file could become readable by others.
    fs::permissions(Path(), fs::perms::owner_read | fs::perms::owner_write);
    IniFile(Path()).WriteString("A", "k", "2");
    EXPECT_EQ(fs::status(Path()).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(IniFileTest, WriteThroughALinkKeepsTheLink) {
    Put("[A]\nk=1\n");
    const fs::path link = dir_ / "link.ini";
    fs::create_symlink(Path(), link);
    // Renaming the new file onto the link's own name would turn the link into a regular file, so
    // the link must be resolved first.
    IniFile(link).WriteString("A", "k", "2");
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(Content(), "[A]\nk=2\n");
}

TEST_F(IniFileTest, DanglingLinkIsWrittenThroughAndStays) {
    // Relative and absolute, through a second link: the file is made where the last one points.
    fs::create_directory(dir_ / "real");
    // A relative target counts from the folder of the link, not from the current folder of the
    // program.
    fs::create_symlink("real/made.ini", dir_ / "hop.ini");
    const fs::path link = dir_ / "link.ini";
    fs::create_symlink(dir_ / "hop.ini", link);
    // The chain goes from link.ini to hop.ini to real/made.ini, which does not exist yet.
    IniFile(link).WriteString("A", "k", "1");
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_TRUE(fs::is_symlink(dir_ / "hop.ini"));
    EXPECT_TRUE(fs::is_regular_file(dir_ / "real" / "made.ini"));
    EXPECT_EQ(IniFile(link).ReadString("A", "k", ""), "1");
}

namespace {

// Tries one write and returns its error text, or a marker if it went through. It catches only
// EFileError, the type used for trouble with the file itself.
std::string WriteError(const fs::path& path) {
    try {
        IniFile(path).WriteString("LastValues", "Loan", "1");
    } catch (const EFileError& e) {
        return e.what();
    }
    return "(no error)";
}

} // namespace

TEST_F(IniFileTest, FailedWriteNamesTheFileAndChangesNothing) {
    // A folder where the file should be: unwritable even for root.
    fs::create_directory(Path());
    EXPECT_EQ(WriteError(Path()), "Unable to write to " + Path().string() + ": Is a directory");
    EXPECT_TRUE(fs::is_directory(Path()));
    EXPECT_EQ(EntriesInFolder(), 1);

    const fs::path noFolder = dir_ / "missing" / "tolva.ini";
    EXPECT_EQ(WriteError(noFolder),
              "Unable to write to " + noFolder.string() + ": No such file or directory");
    const fs::path fileAsFolder = dir_ / "plain" / "tolva.ini";
    // A regular file in the place of a folder gives a different system error than a missing one.
    std::ofstream(dir_ / "plain") << "x";
    EXPECT_EQ(WriteError(fileAsFolder),
              "Unable to write to " + fileAsFolder.string() + ": Not a directory");

    // A link to a device or a loop of links is neither opened for long nor replaced.
    const fs::path device = dir_ / "device.ini";
    fs::create_symlink("/dev/null", device);
    // The device would accept the data and lose it, so what the link points to is checked and not
    // just whether it can be opened.
    EXPECT_EQ(WriteError(device), "Unable to write to " + device.string() + ": Not a regular file");
    EXPECT_TRUE(fs::is_symlink(device));
    const fs::path loop = dir_ / "loop.ini";
    // The two links point to each other, so following them must stop with an error and not run on.
    fs::create_symlink(dir_ / "loop2.ini", loop);
    fs::create_symlink(loop, dir_ / "loop2.ini");
    EXPECT_EQ(WriteError(loop),
              "Unable to write to " + loop.string() + ": Too many levels of symbolic links");
    EXPECT_TRUE(fs::is_symlink(loop));
}

// A lock another program keeps on the folder fails the write at once, saying so; the file
// stays as it was.
TEST_F(IniFileTest, AHeldLockIsReported) {
    Put("[LastValues]\nLoan=5\n");
    // A lock taken with flock belongs to the open folder, not to the process. The writer opens the
    // folder for itself and so meets this lock even within one program.
    const int folder = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(folder, 0);
    ASSERT_EQ(::flock(folder, LOCK_EX), 0);
    EXPECT_EQ(WriteError(Path()), "Unable to write to " + Path().string() +
                                      ": Another program holds the lock on its folder");
    ::close(folder);
    EXPECT_EQ(Content(), "[LastValues]\nLoan=5\n");
    // Closing the descriptor released the lock, so the same write now succeeds.
    EXPECT_EQ(WriteError(Path()), "(no error)");
}

// A file beyond the size limit is refused before it is read, by reading and by writing.
TEST_F(IniFileTest, AFileBeyondTheSizeLimitIsNotRead) {
    Put("[LastValues]\nLoan=5\n");
    fs::resize_file(Path(), IniFile::kMaxFileSize + 1); // sparse: no room taken on the disk
    const std::string tooLarge = Path().string() + ": The file is larger than 64 MB";
    try {
        // Unlike a missing file, which reads as no value, one that is too large throws.
        IniFile(Path()).ReadValue("LastValues", "Loan");
        ADD_FAILURE() << "read";
    } catch (const EFileError& e) {
        EXPECT_EQ(std::string(e.what()), "Unable to read " + tooLarge);
    }
    EXPECT_EQ(WriteError(Path()), "Unable to write to " + tooLarge);
    // The refused write did not shorten or replace the file.
    EXPECT_EQ(fs::file_size(Path()), IniFile::kMaxFileSize + 1);
    // The limit itself is still allowed. The text sits at the start, followed by zero bytes that
    // do not disturb the lookup.
    fs::resize_file(Path(), IniFile::kMaxFileSize);
    EXPECT_EQ(IniFile(Path()).ReadValue("LastValues", "Loan"), "5");
}

TEST_F(IniFileTest, ReadOnlyFolderOrFile) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "permission bits do not stop root";
    const std::string old = "; keep me\n[LastValues]\nLoan=5\n";
    Put(old);
    // Without write permission on the folder, no new file can be created in it for the swap.
    fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
    const std::string denied = "Unable to write to " + Path().string() + ": Permission denied";
    EXPECT_EQ(WriteError(Path()), denied);
    EXPECT_EQ(Content(), old);
    EXPECT_EQ(EntriesInFolder(), 1);

    // An existing file that cannot be read is not replaced by one holding only the key.
    fs::permissions(dir_, fs::perms::owner_all);
    fs::permissions(Path(), fs::perms::none);
    EXPECT_EQ(WriteError(Path()), denied);
    // Reading is lenient where writing is not: a file that may not be read gives the default.
    EXPECT_EQ(IniFile(Path()).ReadString("LastValues", "Loan", "default"), "default");
    fs::permissions(Path(), fs::perms::owner_read);
    EXPECT_EQ(Content(), old);

    // Nor is a file that is only readable, though its folder would allow the swap.
    EXPECT_EQ(WriteError(Path()), denied);
    EXPECT_EQ(Content(), old);
    EXPECT_EQ(EntriesInFolder(), 1);
}

TEST_F(IniFileTest, RelativeNameIsReportedInFull) {
    const fs::path saved = fs::current_path();
    fs::create_directory(dir_ / "tolva.ini");
    fs::current_path(dir_);
    const std::string message = WriteError("tolva.ini");
    // The current folder belongs to the whole process, so it is restored before the check.
    fs::current_path(saved);
    EXPECT_EQ(message, "Unable to write to " + (dir_ / "tolva.ini").string() + ": Is a directory");
}

TEST_F(IniFileTest, TextThatWouldBreakTheFileIsRefused) {
    Put("[A]\nk=1\n");
    IniFile file(Path());
    // The line break would start a second section inside the value. Likewise, an equals sign would
    // cut the key short and a bracket would end the section name early. These are mistakes of the
    // caller, hence std::invalid_argument and not the EFileError of a failed write.
    EXPECT_THROW(file.WriteString("A", "k", "1\n[B]"), std::invalid_argument);
    EXPECT_THROW(file.WriteString("A", "k=j", "1"), std::invalid_argument);
    EXPECT_THROW(file.WriteString("A]", "k", "1"), std::invalid_argument);
    EXPECT_THROW(file.WriteString("", "k", "1"), std::invalid_argument);
    EXPECT_EQ(Content(), "[A]\nk=1\n");
}

namespace {

// Text as UTF-16 with a byte-order mark, little- or big-endian.
std::string Utf16(std::u16string_view text, bool little) {
    std::string out;
    // Goes unit by unit, so a surrogate without its partner passes through unchanged. The leading
    // mark U+FEFF becomes FF FE in little-endian order and FE FF in big-endian.
    for (char16_t u : std::u16string(u"\uFEFF") + std::u16string(text)) {
        const char low = static_cast<char>(u & 0xFF), high = static_cast<char>(u >> 8);
        out += little ? low : high;
        out += little ? high : low;
    }
    return out;
}

} // namespace

TEST_F(IniFileTest, Utf16FilesStayUtf16) {
    for (const bool little : {true, false}) {
        SCOPED_TRACE(little ? "little-endian" : "big-endian");
        // A comment with a character beyond the basic plane and a lone surrogate, which
        // must come back unchanged.
        const std::u16string before =
            u"; caf\u00e9 \U0001F600 \xD800!\r\n[LastValues]\r\nLoan=5\r\n";
        Put(Utf16(before, little));
        EXPECT_EQ(IniFile(Path()).ReadValue("LastValues", "Loan"), "5");
        // Both keys go in with one save, one replacing a line and one adding it. The new line must
        // be encoded in the file's byte order too.
        IniFile(Path()).WriteStrings("LastValues", {{"Loan", "6"}, {"Term", "30"}});
        // Compares bytes, so a lone surrogate replaced on the way through would show.
        EXPECT_EQ(Content(),
                  Utf16(u"; caf\u00e9 \U0001F600 \xD800!\r\n[LastValues]\r\nLoan=6\r\nTerm=30\r\n",
                        little));
    }
    // An odd last byte is kept too.
    Put(Utf16(u"[A]\nk=1\n", true) + "\x01");
    IniFile(Path()).WriteString("A", "k", "2");
    EXPECT_EQ(Content(), Utf16(u"[A]\nk=2\n", true) + "\x01");
}

TEST_F(IniFileTest, ManyBlankLinesAreKept) {
    const std::string blanks(200000, '\n');
    Put("[A]\nk=1\n" + blanks + "[B]\nj=2" + blanks);
    IniFile(Path()).WriteStrings("B", {{"j", "3"}, {"n", "4"}});
    IniFile(Path()).WriteString("A", "k", "5");
    // The first break ends the key line; the new key goes right after it.
    const bool kept = Content() == "[A]\nk=5\n" + blanks + "[B]\nj=3\nn=4" + blanks;
    EXPECT_TRUE(kept); // not EXPECT_EQ: a diff of 400,000 lines takes ages
    // Values come back in the order asked for, not in file order, with nothing for the key that is
    // missing.
    EXPECT_EQ(IniFile(Path()).ReadValues("B", {"n", "j", "x"}),
              (std::vector<std::optional<std::string>>{"4", "3", std::nullopt}));
}

// Four processes each add 40 keys to one file. Two writers starting from the same old content
// would drop one of the keys, so reading and replacing must happen under one lock. A writer that
// meets a lock held briefly must still get through, since an exception makes its process exit with
// 1.
TEST_F(IniFileTest, ConcurrentWritersLoseNothing) {
    constexpr int kWriters = 4;
    constexpr int kKeys = 40;
    std::vector<pid_t> children;
    for (int w = 0; w < kWriters; ++w) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // The child must leave through _exit. Returning or throwing would carry a second copy
            // of the test program on from here.
            try {
                for (int k = 0; k < kKeys; ++k)
                    IniFile(Path()).WriteString("W" + std::to_string(w), "k" + std::to_string(k),
                                                std::to_string(k));
            } catch (...) {
                ::_exit(1);
            }
            ::_exit(0);
        }
        // Only the parent gets this far.
        children.push_back(pid);
    }
    for (const pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        // Also fails if a child was ended by a signal, where the exit status means nothing.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    // Reads after all children have ended, so a missing key is a lost write and not one still to
    // come.
    const IniFile file(Path());
    for (int w = 0; w < kWriters; ++w)
        for (int k = 0; k < kKeys; ++k)
            EXPECT_EQ(file.ReadValue("W" + std::to_string(w), "k" + std::to_string(k)),
                      std::to_string(k));
}

TEST_F(IniFileTest, KilledSavesLeaveAWholeFileAndNoTemporaries) {
    // One megabyte of comment makes each save take longer, so that more of the kills land in the
    // middle of one.
    const std::string padding = "; " + std::string(1 << 20, 'x') + "\n";
    Put(padding + "[A]\nx=0\ny=0\nz=0\n");
    // The fixed seed repeats the same delays, 1 to 21 milliseconds, though where in a save the
    // kill lands still varies.
    std::mt19937 random(7);
    for (int round = 0; round < 20; ++round) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // Saves without end until killed. The three keys get the same number in one call, so
            // differing values afterwards would mean a save was half done.
            for (int n = 1;; ++n) {
                const std::string v = std::to_string(n);
                IniFile(Path()).WriteStrings("A", {{"x", v}, {"y", v}, {"z", v}});
            }
        }
        ::usleep(1000 + random() % 20000);
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        const auto values = IniFile(Path()).ReadValues("A", {"x", "y", "z"});
        // Checked first, as two missing values would also compare as equal.
        ASSERT_TRUE(values[0]);
        EXPECT_EQ(values[1], values[0]);
        EXPECT_EQ(values[2], values[0]);
    }
    // The next save clears what the killed ones left.
    IniFile(Path()).WriteString("A", "x", "done");
    // A killed process cannot remove its own temporary file, so the count after one more save
    // shows that the writer clears such leftovers.
    EXPECT_EQ(EntriesInFolder(), 1);
}

TEST_F(IniFileTest, TemporariesOfLiveProcessesStay) {
    Put("[A]\nk=1\n");
    // The name carries the number of the process that made it. The parent of this test is still
    // running, so its file could belong to a save in progress and must not be removed.
    const fs::path live = dir_ / (".tolva.ini." + std::to_string(::getppid()) + ".0.tmp");
    // Same start and ending, but no process number in the middle, so it is not taken for a
    // temporary file.
    const fs::path other = dir_ / ".tolva.ini.notes.tmp";
    std::ofstream(live) << "x";
    std::ofstream(other) << "x";
    IniFile(Path()).WriteString("A", "k", "2");
    EXPECT_TRUE(fs::exists(live));
    EXPECT_TRUE(fs::exists(other));
}
