#pragma once
#include "LoanFile.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class QWidget;

namespace quorbel {

// The loan file a window shows: which file it is, whether the window's terms still match
// it, its title, the four files opened last and the questions before changes are lost.
class LoanDocument : public QObject {
    Q_OBJECT
public:
    // The terms a window shows, as a loan file's keys and their values.
    using Terms = std::vector<std::pair<std::string, std::string>>;
    // `shown` reads the window's terms, `show` puts a loan's terms in it. The recent files
    // are kept in the settings file `settings`.
    LoanDocument(QWidget* window, std::filesystem::path settings, std::function<Terms()> shown,
                 std::function<void(const LoanFile&)> show);

    QString FileName() const { return fileName_; }
    // Whether the window's terms differ from the file's (or, without a file, from the terms
    // of the last New).
    bool Modified() const;
    // The title and the asterisk of the window, after a change of its terms.
    void Refresh();

    // Whether the window may go on to lose its terms: with changes to a file, after the
    // question whether to save them (and the save) unless the answer is Cancel.
    bool MayDiscard();

    void New();
    // Asks for a file and opens it.
    void Open();
    // Opens `fileName` in the window; a file that cannot be read is reported and changes
    // nothing. False then.
    bool Open(const QString& fileName);
    bool Save();
    bool SaveAs();

    QStringList RecentFiles() const;

signals:
    void recentFilesChanged();

private:
    bool WriteTo(const QString& fileName);
    void Remember(const QString& fileName);

    QWidget* window_;
    std::filesystem::path settings_;
    std::function<Terms()> shown_;
    std::function<void(const LoanFile&)> show_;
    QString fileName_;
    LoanFile file_; // the file as last opened or saved, with what the window does not show
    Terms saved_;   // the window's terms then
};

} // namespace quorbel
