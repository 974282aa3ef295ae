/*
 * Shows a help file in a window of its own and answers help commands. HelpSystem takes a command,
 * has Open load the file and create the viewer if needed, lets the viewer choose the page, and
 * then brings the window forward with Present. In THelpViewer, topics from the lists, links,
 * history and commands are shown through Display, which keeps the text, title, history and
 * contents list in step. The code relies on viewer_ turning null when the viewer is destroyed,
 * since Open tests it right after deleting.
 */
#include "HelpViewer.h"

#include "BuildSettings.h"
#include "Dialogs.h"
#include "Exceptions.h"
#include "Messages.h"
#include "Palette.h"
#include "TextConvert.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>
#include <utility>

namespace quorbel {
namespace {

constexpr int kTopicRole = Qt::UserRole;
// An index keyword's place in the help file's index.
constexpr int kEntryRole = Qt::UserRole + 1;

} // namespace

// The viewer shares ownership of the file, so its topics stay readable when HelpSystem lets go of
// its own pointer in setHelpFile.
THelpViewer::THelpViewer(std::shared_ptr<const HelpFile> file, QWidget* parent)
    : QWidget(parent, Qt::Window), file_(std::move(file)) {
    setWindowTitle(tr("Quorbel Help"));
    // Both the keyword sort below and the search in SearchChanged use this collator, so they agree
    // on which letters are equal.
    collator_.setCaseSensitivity(Qt::CaseInsensitive);
    // The help window must never keep the program running on its own.
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(760, 540);

    auto* contentsButton = new QPushButton(tr("&Contents"), this);
    auto* indexButton = new QPushButton(tr("&Index"), this);
    back_ = new QPushButton(tr("&Back"), this);
    back_->setObjectName(QStringLiteral("back"));
    forward_ = new QPushButton(tr("&Forward"), this);
    forward_->setObjectName(QStringLiteral("forward"));
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {contentsButton, indexButton, back_, forward_}) {
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    buttons->addStretch();

    contents_ = new QListWidget;
    contents_->setObjectName(QStringLiteral("contents"));
    contents_->setAccessibleName(tr("Contents"));
    for (const HelpTopic& topic : file_->Topics()) {
        auto* item = new QListWidgetItem(FromUtf8(topic.title), contents_);
        item->setData(kTopicRole, topic.contextId);
    }

    auto* indexPage = new QWidget;
    search_ = new QLineEdit;
    search_->setObjectName(QStringLiteral("search"));
    auto* searchLabel = new QLabel(tr("&Type the first letters of the word you are looking for:"));
    searchLabel->setWordWrap(true);
    searchLabel->setBuddy(search_);
    keywords_ = new QListWidget;
    keywords_->setObjectName(QStringLiteral("keywords"));
    //: What a screen reader calls the help index's list of keywords.
    keywords_->setAccessibleName(tr("Keywords"));
    // The keywords in the order of the reader's language, without regard to case (Ü beside U,
    // é beside e); each item keeps its place in the file's index.
    std::vector<std::pair<QString, int>> keywords;
    // The size before the append is the entry's place in the file's index: 0, 1, 2 and so on.
    for (const HelpIndexEntry& entry : file_->Index())
        keywords.emplace_back(FromUtf8(entry.keyword), static_cast<int>(keywords.size()));
    // A stable sort keeps keywords that compare equal, such as two that differ in case alone, in
    // the file's order.
    std::stable_sort(keywords.begin(), keywords.end(), [this](const auto& a, const auto& b) {
        return collator_.compare(a.first, b.first) < 0;
    });
    for (const auto& [keyword, entry] : keywords) {
        auto* item = new QListWidgetItem(keyword, keywords_);
        item->setData(kEntryRole, entry);
    }
    auto* foundLabel = new QLabel(tr("Topics f&ound:"));
    found_ = new QListWidget;
    found_->setObjectName(QStringLiteral("topicsFound"));
    found_->setMaximumHeight(110);
    foundLabel->setBuddy(found_);
    // A list is not named by its label for a screen reader.
    found_->setAccessibleName(tr("Topics found"));
    auto* displayButton = new QPushButton(tr("&Display"));
    displayButton->setAutoDefault(false);
    auto* indexLayout = new QVBoxLayout(indexPage);
    indexLayout->addWidget(searchLabel);
    indexLayout->addWidget(search_);
    indexLayout->addWidget(keywords_, 1);
    indexLayout->addWidget(foundLabel);
    indexLayout->addWidget(found_);
    indexLayout->addWidget(displayButton, 0, Qt::AlignRight);

    tabs_ = new QTabWidget;
    tabs_->setObjectName(QStringLiteral("tabs"));
    tabs_->addTab(contents_, tr("Contents"));
    tabs_->addTab(indexPage, tr("Index"));

    browser_ = new QTextBrowser;
    browser_->setObjectName(QStringLiteral("browser"));
    //: What a screen reader calls the help window's text of the shown topic.
    browser_->setAccessibleName(tr("Topic"));
    // The browser must not follow links itself: a click just emits anchorClicked, so topic links
    // go through Display and enter this window's history.
    browser_->setOpenLinks(false);
    KeepLinksReadable(browser_);

    auto* splitter = new QSplitter(this);
    splitter->addWidget(tabs_);
    splitter->addWidget(browser_);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({250, 510});

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(splitter, 1);

    connect(contentsButton, &QPushButton::clicked, this, &THelpViewer::ShowContents);
    connect(indexButton, &QPushButton::clicked, this, [this] { ShowIndex(search_->text()); });
    connect(back_, &QPushButton::clicked, this, &THelpViewer::Back);
    connect(forward_, &QPushButton::clicked, this, &THelpViewer::Forward);
    // Activation covers the keyboard and the next connection a single click. One click may fire
    // both; the second Display finds the topic already current and adds no history.
    connect(contents_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { Display(item->data(kTopicRole).toInt(), true); });
    connect(contents_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { Display(item->data(kTopicRole).toInt(), true); });
    // textEdited is emitted for the user's typing but not for setText, which is why ShowIndex
    // calls SearchChanged itself.
    connect(search_, &QLineEdit::textEdited, this, &THelpViewer::SearchChanged);
    connect(search_, &QLineEdit::returnPressed, this, &THelpViewer::DisplaySelected);
    connect(keywords_, &QListWidget::currentRowChanged, this, &THelpViewer::KeywordChanged);
    connect(keywords_, &QListWidget::itemActivated, this, &THelpViewer::DisplaySelected);
    connect(found_, &QListWidget::itemActivated, this, &THelpViewer::DisplaySelected);
    connect(displayButton, &QPushButton::clicked, this, &THelpViewer::DisplaySelected);
    // A link such as "topic:12" has the path "12" and shows topic 12; a number that is no topic is
    // ignored by Display. Links of other schemes are handed to the desktop.
    connect(browser_, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        if (url.scheme() == QLatin1String("topic"))
            Display(url.path().toInt(), true);
        else
            QDesktopServices::openUrl(url);
    });

    search_->installEventFilter(this);
    UpdateHistoryButtons();
}

bool THelpViewer::eventFilter(QObject* watched, QEvent* event) {
    // The keys that move through a list move through the keywords while typing a word.
    if (watched == search_ && event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            // The list handles the key at once and its new row fills the topics found, while the
            // focus stays in the search field. Returning true keeps the field from handling the
            // same key.
            QApplication::sendEvent(keywords_, event);
            return true;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void THelpViewer::ShowContents() {
    // The tab numbers follow the order of the addTab calls in the constructor; CurrentPage depends
    // on it as well.
    tabs_->setCurrentIndex(0);
    Display(file_->ContentsId(), true);
}

void THelpViewer::ShowIndex(const QString& keyword) {
    tabs_->setCurrentIndex(1);
    search_->setText(keyword);
    SearchChanged(keyword);
    // With the text selected, the next typed letter replaces the old keyword instead of adding to
    // it.
    search_->selectAll();
    search_->setFocus();
}

bool THelpViewer::ShowTopic(int contextId) {
    if (!file_->Find(contextId))
        return false;
    Display(contextId, true);
    return true;
}

void THelpViewer::Back() {
    // Moving back changes the position but not the list, so Forward can return to the later
    // topics.
    if (historyPos_ > 0)
        Display(history_[--historyPos_], false);
}

void THelpViewer::Forward() {
    // Written as a sum because size() - 1 would wrap around to a huge number while the history is
    // empty.
    if (historyPos_ + 1 < history_.size())
        Display(history_[++historyPos_], false);
}

int THelpViewer::CurrentTopic() const {
    return history_.empty() ? -1 : history_[historyPos_];
}

THelpViewer::Page THelpViewer::CurrentPage() const {
    return tabs_->currentIndex() == 0 ? Page::Contents : Page::Index;
}

void THelpViewer::Display(int contextId, bool record) {
    const HelpTopic* topic = file_->Find(contextId);
    if (!topic)
        return;
    // A new topic cuts off what lay ahead: with history 3, 7, 9 and position 0, opening 5 leaves
    // 3, 5 and position 1. Showing the current topic again adds nothing, so Back does not stop
    // twice on one page.
    if (record && CurrentTopic() != contextId) {
        if (!history_.empty())
            history_.resize(historyPos_ + 1);
        history_.push_back(contextId);
        historyPos_ = history_.size() - 1;
    }
    browser_->setHtml(FromUtf8(file_->TopicHtml(contextId)));
    setWindowTitle(tr("Quorbel Help - %1", "the window title; %1 is the topic's title")
                       .arg(FromUtf8(topic->title)));
    // Makes the contents list follow topics reached in other ways. Setting the row emits neither
    // itemActivated nor itemClicked, so Display is not entered again.
    for (int row = 0; row < contents_->count(); ++row)
        if (contents_->item(row)->data(kTopicRole).toInt() == contextId)
            contents_->setCurrentRow(row);
    UpdateHistoryButtons();
}

void THelpViewer::SearchChanged(const QString& text) {
    // The first keyword that begins with the text as the reader's language compares letters:
    // "über" finds "Über".
    for (int row = 0; row < keywords_->count(); ++row) {
        // Just as many characters as were typed are compared. An empty text equals the empty start
        // of the first keyword, so it selects the first row.
        if (collator_.compare(keywords_->item(row)->text().left(text.size()), text) == 0) {
            keywords_->setCurrentRow(row);
            keywords_->scrollToItem(keywords_->currentItem(), QAbstractItemView::PositionAtTop);
            return;
        }
    }
    // Without a match the selection is dropped, and KeywordChanged then empties the topics found.
    keywords_->setCurrentRow(-1);
}

void THelpViewer::KeywordChanged(int row) {
    found_->clear();
    if (row < 0)
        return;
    // The rows are sorted by language, so the row number is not the place in the file's index; the
    // stored one is used.
    const auto entry = static_cast<std::size_t>(keywords_->item(row)->data(kEntryRole).toInt());
    for (std::int32_t id : file_->Index()[entry].topics) {
        auto* item = new QListWidgetItem(FromUtf8(file_->Find(id)->title), found_);
        item->setData(kTopicRole, id);
    }
    // The first topic is selected at once, so Enter in the search field can show it without a
    // visit to this list.
    found_->setCurrentRow(0);
}

void THelpViewer::DisplaySelected() {
    // There is no current item when no keyword matched; Enter and the Display button then do
    // nothing.
    if (QListWidgetItem* item = found_->currentItem())
        Display(item->data(kTopicRole).toInt(), true);
}

void THelpViewer::UpdateHistoryButtons() {
    back_->setEnabled(historyPos_ > 0);
    forward_->setEnabled(historyPos_ + 1 < history_.size());
}

HelpSystem::HelpSystem(QObject* parent) : QObject(parent) {}

HelpSystem::~HelpSystem() {
    // The viewer is not a child of this object, so it has to be deleted here.
    delete viewer_;
}

void HelpSystem::setHelpFile(const QString& fullName) {
    if (fullName == fileName_)
        return;
    // The new file is loaded at the next command that needs it. Until then an open viewer goes on
    // showing the old one. Setting the same name again keeps the loaded file.
    fileName_ = fullName;
    file_.reset();
}

// The command and its data are recorded first, so they are kept even for a command that fails or
// is unknown. False means that Present was not reached.
bool HelpSystem::HelpCommand(int command, quintptr data) {
    lastCommand_ = command;
    lastData_ = data;
    switch (command) {
    case help::HELP_QUIT:
        // Quitting drops the file as well, so a later command reads it from disk again.
        delete viewer_;
        file_.reset();
        return true;
    case help::HELP_CONTENTS:
        if (!Open())
            return false;
        viewer_->ShowContents();
        break;
    case help::HELP_PARTIALKEY:
        if (!Open())
            return false;
        // As with the platform's call, data is 0 or the address of a keyword text.
        viewer_->ShowIndex(data ? QString::fromUtf8(reinterpret_cast<const char*>(data))
                                : QString());
        break;
    case help::HELP_HELPONHELP:
        if (!Open())
            return false;
        if (!file_->HelpOnHelpId()) {
            Complain(tr("The help file %1 has no topic on how to use help.").arg(fileName_));
            return false;
        }
        viewer_->ShowTopic(*file_->HelpOnHelpId());
        break;
    case help::HELP_CONTEXT:
        if (!Open())
            return false;
        // The range is checked before the cast, which could cut a large value down to a valid
        // number: 4294967301 would become 5 in 32 bits and show the wrong topic.
        if (data > static_cast<quintptr>(std::numeric_limits<std::int32_t>::max()) ||
            !file_->Find(static_cast<int>(data))) {
            Complain(tr("The help file %1 has no topic %2.").arg(fileName_).arg(data));
            return false;
        }
        viewer_->ShowTopic(static_cast<int>(data));
        break;
    default:
        return false;
    }
    Present();
    return true;
}

bool HelpSystem::Open() {
    if (!file_) {
        if (fileName_.isEmpty()) {
            Complain(tr("No help file has been set."));
            return false;
        }
        try {
            file_ = std::make_shared<const HelpFile>(
                HelpFile::Load(QFile::encodeName(fileName_).toStdString()));
        } catch (const EFileError& e) {
            Complain(QString::fromUtf8(e.what()));
            return false;
        }
        // The old viewer was built from the previous file, so it goes once the new one has loaded.
        // If loading fails, it stays open, and file_ stays empty so that the next command tries
        // again.
        delete viewer_;
    }
    if (!viewer_)
        viewer_ = new THelpViewer(file_);
    return true;
}

void HelpSystem::Present() {
    // A modal window blocks every window that is not its own, so the viewer joins it
    // while it is open: help from a modal window can be read and used.
    QWidget* modal = QApplication::activeModalWidget();
    if (modal != viewer_->parentWidget() && (modal || viewer_->parentWidget())) {
        // setParent hides a window and may move it, so its place is noted first and restored if it
        // was showing. With no modal window left, the viewer goes back to having no parent.
        const bool shown = viewer_->isVisible();
        const QRect geometry = viewer_->geometry();
        viewer_->setParent(modal, Qt::Window);
        if (shown)
            viewer_->setGeometry(geometry);
    }
    FitOnScreen(viewer_);
    viewer_->show();
    viewer_->raise();
    viewer_->activateWindow();
}

void HelpSystem::Complain(const QString& text) const {
    messages::Show({text, QString::fromUtf8(build::ProductTitle), messages::Icon::Exclamation,
                    messages::Buttons::Ok});
}

} // namespace quorbel
