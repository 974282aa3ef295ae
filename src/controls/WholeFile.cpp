#include "WholeFile.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace quorbel {

bool WriteWhole(QIODevice& device, QByteArrayView data) {
    for (qsizetype done = 0; done < data.size();) {
        const qint64 written = device.write(data.data() + done, data.size() - done);
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

bool FlushWhole(QFileDevice& file) {
    if (file.flush() && file.error() == QFileDevice::NoError)
        return true;
    // A flush cut short after part of it went out leaves no reason; what is left of it then
    // fails at once, with the system's reason.
    file.flush();
    return false;
}

QString WriteFailure(const QIODevice& device) {
    if (const auto* file = qobject_cast<const QFileDevice*>(&device);
        file && file->error() == QFileDevice::ResourceError)
        return QCoreApplication::translate("WholeFile", "The disk is full");
    return device.errorString();
}

// Hands every write on to the file until all of it is taken, so that a write the disk takes
// only part of is a failure.
class WholeFile::Writer : public QIODevice {
public:
    explicit Writer(QSaveFile& file) : file_(file) {}

    bool failed() const { return failed_; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 length) override {
        failed_ = failed_ || !WriteWhole(file_, QByteArrayView(data, length));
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
    if (writer_->failed() || !FlushWhole(file_)) {
        FlushWhole(file_); // after a failed write, for the system's reason
        reason_ = WriteFailure(file_);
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
