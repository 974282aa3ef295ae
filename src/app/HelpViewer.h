#pragma once
#include "HelpCall.h"
#include "HelpFile.h"

#include <QCollator>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>
#include <vector>

class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QTextBrowser;

namespace quorbel {

// The help window: contents, a keyword index with a search field, and the topic text.
class THelpViewer : public QWidget {
    Q_OBJECT
public:
    enum class Page { Contents, Index };

    explicit THelpViewer(std::shared_ptr<const HelpFile> file, QWidget* parent = nullptr);

    void ShowContents();
    // Opens the index with keyword in the search field (empty: none) and the focus there.
    void ShowIndex(const QString& keyword);
    // False when the file has no topic with this context id.
    bool ShowTopic(int contextId);
    void Back();
    void Forward();

    int CurrentTopic() const;
    Page CurrentPage() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Display(int contextId, bool record);
    void SearchChanged(const QString& text);
    void KeywordChanged(int row);
    void DisplaySelected();
    void UpdateHistoryButtons();

    std::shared_ptr<const HelpFile> file_;
    QTabWidget* tabs_ = nullptr;
    QListWidget* contents_ = nullptr;
    QLineEdit* search_ = nullptr;
    QCollator collator_;
    QListWidget* keywords_ = nullptr;
    QListWidget* found_ = nullptr;
    QTextBrowser* browser_ = nullptr;
    QPushButton* back_ = nullptr;
    QPushButton* forward_ = nullptr;
    std::vector<int> history_;
    std::size_t historyPos_ = 0;
};

// The help call of the application: one viewer for the program's help file.
class HelpSystem : public QObject {
    Q_OBJECT
public:
    explicit HelpSystem(QObject* parent = nullptr);
    ~HelpSystem() override;

    // The help file's full name; a new name is read at the next command.
    void setHelpFile(const QString& fullName);
    QString helpFile() const { return fileName_; }

    // Runs one of the help:: commands. A file that cannot be used, or a topic it lacks, is
    // reported in a message box and the command does nothing else; the result is false
    // then, and for unknown commands.
    bool HelpCommand(int command, quintptr data);

    // The last command received (-1 before any) and its data, for tests.
    int lastCommand() const { return lastCommand_; }
    quintptr lastData() const { return lastData_; }
    // The open viewer, or null.
    THelpViewer* viewer() const { return viewer_; }

private:
    bool Open();
    void Present();
    void Complain(const QString& text) const;

    QString fileName_;
    std::shared_ptr<const HelpFile> file_;
    QPointer<THelpViewer> viewer_;
    int lastCommand_ = -1;
    quintptr lastData_ = 0;
};

} // namespace quorbel
