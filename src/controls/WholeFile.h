#pragma once
#include <QByteArrayView>
#include <QIODevice>
#include <QSaveFile>
#include <QString>

#include <memory>

namespace quorbel {

// A file that is written to a temporary file beside its name and takes that name only once
// every byte of it is on the disk, so that a write cut short (a full disk, a file-size
// limit) leaves the old file byte for byte as it was and no broken one. Every file the
// program writes goes through it.
class WholeFile {
public:
    explicit WholeFile(const QString& fileName);
    ~WholeFile();

    // Opens the temporary file. False, with reason(), when the name is taken by something
    // other than a regular file (a pipe would block for ever, a device or a folder cannot
    // be replaced) or when the file cannot be made.
    bool open();
    // Where the content goes once open. A write the disk takes only part of is a failed
    // write, as every other error.
    QIODevice& device();
    // Writes out what is still buffered and checks it, then gives the file its name; after
    // any error it cancels instead, so the old file stays. False, with reason(), then.
    bool commit();
    // Why open() or commit() failed: "It is a folder", "It is not a regular file" or the
    // system's reason ("File too large", "No space left on device").
    QString reason() const { return reason_; }

    // `data` as the whole of the file `fileName`; false, with `reason` set, when it could not
    // be written.
    static bool Write(const QString& fileName, QByteArrayView data, QString& reason);

private:
    class Writer;

    QSaveFile file_;
    std::unique_ptr<Writer> writer_;
    QString reason_;
};

// Writes all of `data` to `device`, trying again after a write that took only part of it
// (which sets no reason; the next try fails with the system's). False when the device takes
// no more.
bool WriteWhole(QIODevice& device, QByteArrayView data);
// Writes out what `file` still buffers; false when it cannot, with the file's error set to
// the system's reason.
bool FlushWhole(QFileDevice& file);
// Why a write to `device` failed: "The disk is full" when it is, the device's own reason
// otherwise.
QString WriteFailure(const QIODevice& device);

} // namespace quorbel
