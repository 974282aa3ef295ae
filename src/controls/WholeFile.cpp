#include "WholeFile.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace quorbel {

// Hands every write on to the file until all of it is taken. A write that stops part of the
// way sets no error of its own; the next try at the rest fails with the system's reason.
class WholeFile::Writer : public QIODevice {
public:
    explicit Writer(QSaveFile& file) : file_(file) {}

    bool failed() const { return failed_; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 length) override {
        for (qint64 done = 0; !failed_ && done < length;) {
            const qint64 written = file_.write(data + done, length - done);
            failed_ = written <= 0;
            done += written;
        }
        return failed_ ? -1 : length;
    }

private:
    QSaveFile& file_;
    bool failed_ = false;
};

WholeFile::WholeFile(const QString& fileName)
    : file_(fileName), writer_(std::make_unique<Writer>(file_)) {}

WholeFile::~WholeFile() = default;

bool WholeFile::open() {
    if (const QFileInfo target(file_.fileName()); target.exists() && !target.isFile()) {
        reason_ = target.isDir()
                      ? QCoreApplication::translate("WholeFile", "It is a folder")
                      : QCoreApplication::translate("WholeFile", "It is not a regular file");
        return false;
    }
    if (file_.open(QIODevice::WriteOnly) &&
        writer_->open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return true;
    reason_ = file_.errorString();
    return false;
}

QIODevice& WholeFile::device() {
    return *writer_;
}

bool WholeFile::commit() {
    // QSaveFile notices a failed write, but not a failure of the last flush it makes itself
    // when it commits: flush here, where the failure is seen, and cancel on it.
    if (writer_->failed() || !file_.flush() || file_.error() != QFileDevice::NoError) {
        // A flush cut short after part of it went out leaves no reason either; what is left
        // of it then fails at once, with the system's reason.
        file_.flush();
        reason_ = file_.errorString();
        file_.cancelWriting();
        file_.commit(); // removes the temporary file
        return false;
    }
    if (file_.commit())
        return true;
    reason_ = file_.errorString();
    return false;
}

bool WholeFile::Write(const QString& fileName, QByteArrayView data, QString& reason) {
    WholeFile file(fileName);
    if (!file.open()) {
        reason = file.reason();
        return false;
    }
    // A write that fails leaves its error for commit() to find.
    file.device().write(data.data(), data.size());
    if (!file.commit()) {
        reason = file.reason();
        return false;
    }
    return true;
}

} // namespace quorbel
