/*
 * Checks the about box, the disclaimer and the help viewer by building the real widgets, comparing
 * them with the designed geometry and the build settings, and driving them with simulated keys and
 * clicks. A modal window blocks the test that opens it, so its check is queued beforehand and runs
 * inside the window's own event loop. The help tests send commands to a HelpSystem and then
 * inspect its viewer, using the project's help file or files written to a temporary directory.
 * Message handler and link opener are shared by the whole process, so what a test installs must be
 * taken out again after it.
 */
#include "About.h"
#include "BuildSettings.h"
#include "Contrast.h"
#include "Disclaim.h"
#include "FindChild.h"
#include "Fonts.h"
#include "HelpViewer.h"
#include "Messages.h"
#include "UrlLabel.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <memory>

using namespace quorbel;
using namespace quorbel::help;

namespace {

// The compiler joins the two literals, so the path doesn't depend on the directory the test runs
// in. The topic numbers and keywords expected below, such as topic 35 or "Print Preview", come
// from this file and must change with it.
const QString kHelpFile = QStringLiteral(QUORBEL_SOURCE_DIR "/resources/tolva.hlp");

// Runs check on the modal window that the code under test opens, then lets it go on.
void OnModal(std::function<void(QWidget*)> check) {
    // Call this before opening the window: the zero timer fires only once an event loop runs,
    // which is then the modal window's own. The lambda holds a copy of check because the parameter
    // is gone by that time. The check has to close the window, or exec() would not return to the
    // test.
    QTimer::singleShot(0, [check] {
        QWidget* modal = QApplication::activeModalWidget();
        QVERIFY(modal);
        check(modal);
    });
}

// CustomizeWindowHint switches off the default title bar decorations, so the title must be asked
// for explicitly and the buttons stay away unless their own hints are set.
bool HasNoBorderIcons(const QWidget& w) {
    const Qt::WindowFlags flags = w.windowFlags();
    return flags.testFlag(Qt::CustomizeWindowHint) && flags.testFlag(Qt::WindowTitleHint) &&
           !flags.testFlag(Qt::WindowCloseButtonHint) &&
           !flags.testFlag(Qt::WindowSystemMenuHint) &&
           !flags.testFlag(Qt::WindowContextHelpButtonHint) &&
           !flags.testFlag(Qt::WindowMinMaxButtonsHint);
}

QColor TextColour(const QWidget* w) {
    return w->palette().color(w->foregroundRole());
}

} // namespace

// QtTest runs each private slot as a test, apart from cleanup() and the function ending in _data,
// which supplies the rows for its namesake.
class DialogsTest : public QObject {
    Q_OBJECT

private slots:
    // Runs after each test and each data row, even a failed one. The handlers installed below
    // capture local variables by reference, so they must not stay installed once their test
    // function has returned.
    void cleanup() {
        messages::SetHandler({});
        SetLinkOpener({});
    }

    void aboutBoxLayoutAndTexts() {
        TAboutBox box;
        QCOMPARE(box.windowTitle(), QStringLiteral("About Quorbel, 2.3"));
        QVERIFY(HasNoBorderIcons(box));
        namespace geometry = about_geometry;
        QCOMPARE(box.size(), geometry::window);
        // Equal minimum and maximum sizes are what keep the user from resizing the box.
        QCOMPARE(box.minimumSize(), box.maximumSize());
        QCOMPARE(box.font().family(), InstalledFamily(QStringLiteral("Arial")));
        QCOMPARE(box.font().pixelSize(), 11);
        auto* panel = Child<QWidget>(box, "Panel1");
        auto* picture = Child<QLabel>(box, "Image1");
        auto* webLink = Child<TUrlLabel>(box, "UrlLabel1");
        auto* mailLink = Child<TUrlLabel>(box, "UrlLabel2");
        auto* legalNotice = Child<QLabel>(box, "lblLegalNotice");
        auto* close = Child<QPushButton>(box, "btnClose");
        QCOMPARE(panel->geometry(), geometry::panel);
        QCOMPARE(panel->palette().color(QPalette::Window), QColor(Qt::white));
        QCOMPARE(picture->geometry(), QRect(geometry::picture, QSize(144, 155)));
        QCOMPARE(picture->pixmap().size(), QSize(144, 155));

        QCOMPARE(webLink->text(), QString::fromUtf8(build::WebAddress));
        QCOMPARE(webLink->url(), QString::fromUtf8(build::UrlHome));
        QCOMPARE(webLink->pos(), geometry::webLink);
        QCOMPARE(webLink->statusTip(), QStringLiteral(" Click to visit our website ..."));
        QCOMPARE(mailLink->text(), QString::fromUtf8(build::EmailComments));
        QCOMPARE(mailLink->url(),
                 QStringLiteral("mailto:") + QString::fromUtf8(build::EmailComments));
        // Only the vertical position is compared here and for the legal notice; horizontally they
        // just have to stay inside the panel, which the loop below checks.
        QCOMPARE(mailLink->y(), geometry::mailLink.y());
        QCOMPARE(mailLink->statusTip(), QStringLiteral(" Click to send email ..."));
        QCOMPARE(legalNotice->text(), QString::fromUtf8(build::LegalNotice));
        QCOMPARE(legalNotice->y(), geometry::legalNoticeTop);
        QCOMPARE(TextColour(legalNotice), QColor(117, 117, 117));
        // The line above compares the colour the palette names, while this one works from a
        // rendering of the whole box, so what is painted behind the text counts too.
        QVERIFY(TextContrast(box.grab().toImage(), &box, legalNotice) >= 4.5);

        // Every line fits inside the panel.
        for (QLabel* child : panel->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
            QVERIFY2(panel->rect().contains(child->geometry()), qPrintable(child->text()));

        QCOMPARE(close->text(), QStringLiteral("&Close"));
        QCOMPARE(close->geometry(), geometry::btnClose);
        QVERIFY(close->isDefault());

        QStringList opened;
        // Records the target instead of opening it, so the click starts no mail program. Comparing
        // with a list of one entry also proves that a single click opens the link just once.
        SetLinkOpener([&](const QString& target) { opened << target; });
        QTest::mouseClick(mailLink, Qt::LeftButton);
        QCOMPARE(opened, QStringList{mailLink->url()});
    }

    void aboutBoxClosesOnlyWithItsButton() {
        TAboutBox box;
        box.show();
        // Until the window is active the application has no focus widget in it, so the focus check
        // must wait for this.
        QVERIFY(QTest::qWaitForWindowActive(&box));
        QCOMPARE(QApplication::focusWidget(), Child<QPushButton>(box, "btnClose"));
        // A plain QDialog is rejected by Escape; this box has to ignore it. Return then reaches
        // the default button, so the result is Accepted.
        QTest::keyClick(&box, Qt::Key_Escape);
        QVERIFY(box.isVisible());
        QTest::keyClick(&box, Qt::Key_Return);
        QVERIFY(!box.isVisible());
        QCOMPARE(box.result(), int(QDialog::Accepted));
    }

    void dialogsAreShownFreshAndDestroyed() {
        // A QPointer turns null when its object is destroyed, which lets the test ask about the
        // box after it has gone.
        QPointer<QWidget> first;
        OnModal([&](QWidget* modal) {
            QVERIFY(qobject_cast<TAboutBox*>(modal));
            QVERIFY(!modal->parentWidget());
            first = modal;
            // Leaves a mark on the first box. The second one must show the original address again,
            // which a box kept and reused would not.
            Child<TUrlLabel>(modal, "UrlLabel1")->setText(QStringLiteral("changed"));
            Child<QPushButton>(modal, "btnClose")->click();
        });
        ShowModalFresh<TAboutBox>(nullptr);
        // No event loop runs between the return and this check, so the box must already be
        // destroyed when ShowModalFresh returns.
        QVERIFY(first.isNull());

        OnModal([&](QWidget* modal) {
            auto* box = qobject_cast<TAboutBox*>(modal);
            QVERIFY(box);
            QCOMPARE(Child<TUrlLabel>(box, "UrlLabel1")->text(),
                     QString::fromUtf8(build::WebAddress));
            Child<QPushButton>(box, "btnClose")->click();
        });
        ShowModalFresh<TAboutBox>(nullptr);

        QPointer<QWidget> disclaimer;
        OnModal([&](QWidget* modal) {
            QVERIFY(qobject_cast<TfrmDisclaim*>(modal));
            disclaimer = modal;
            Child<QToolButton>(modal, "btnClose")->click();
        });
        ShowModalFresh<TfrmDisclaim>(nullptr);
        QVERIFY(disclaimer.isNull());
    }

    void disclaimerLayoutAndTexts() {
        TfrmDisclaim d;
        QCOMPARE(d.windowTitle(), QStringLiteral("Disclaimer"));
        QVERIFY(HasNoBorderIcons(d));
        namespace geometry = disclaim_geometry;
        // As wide as designed, and taller by what the notes need beyond their boxes.
        const int grown = d.height() - geometry::window.height();
        QVERIFY(grown >= 0);
        QCOMPARE(d.width(), geometry::window.width());
        QCOMPARE(d.minimumSize(), d.maximumSize());
        QCOMPARE(d.font().family(), InstalledFamily(QStringLiteral("MS Sans Serif")));
        QCOMPARE(d.font().pixelSize(), 11);
        // Only the bottom edge of the panel moves with the growth; its top and sides stay as
        // designed.
        QCOMPARE(Child<QWidget>(d, "Panel1")->geometry(), geometry::panel.adjusted(0, 0, 0, grown));

        // The notes are listed from top to bottom, and the loop depends on that order because it
        // adds up the growth as it goes.
        const struct {
            QLabel* label;
            QString text;
            QRect geometry;
            QColor colour;
            bool bold;
        } notes[] = {
            {Child<QLabel>(d, "Label3"),
             "NOTE:  While effort was made to ensure the accuracy of these calculations,",
             geometry::note, Qt::black, false},
            {Child<QLabel>(d, "Label10"),
             "there is  NO WARRANTY,  expressed or implied, for the accuracy or applicability "
             "of this information to your particular financial question.",
             geometry::warning, QColor(238, 0, 0), true},
            {Child<QLabel>(d, "Label12"),
             "Please consult your own financial advisor before making any financial decision.",
             geometry::advice, Qt::black, false},
        };
        const QImage image = d.grab().toImage();
        // Growth of the notes handled so far. If the first is 6 pixels taller than its box and the
        // second 4, the second is expected 6 lower, the third 10 lower, and with no growth in the
        // third the dialog must be 10 taller.
        int below = 0;
        for (const auto& note : notes) {
            QCOMPARE(note.label->text(), note.text);
            QVERIFY(TextContrast(image, &d, note.label) >= 4.5);
            // Each box where designed, below the growth of those above it, never condensed.
            QCOMPARE(note.label->pos(), note.geometry.topLeft() + QPoint(0, below));
            QCOMPARE(note.label->width(), note.geometry.width());
            QVERIFY(note.label->height() >= note.geometry.height());
            below += note.label->height() - note.geometry.height();
            // 0 is QFont's AnyStretch and 100 its normal width, so either means that the letters
            // were not narrowed to fit.
            QVERIFY(note.label->font().stretch() == 0 || note.label->font().stretch() == 100);
            QCOMPARE(TextColour(note.label), note.colour);
            QCOMPARE(note.label->font().bold(), note.bold);
            QVERIFY(note.label->wordWrap());
            QVERIFY(note.label->alignment().testFlag(Qt::AlignHCenter));
            QVERIFY(!note.label->autoFillBackground());
            // The wrapped text fits the label's box.
            QVERIFY2(note.label->heightForWidth(note.geometry.width()) <= note.label->height(),
                     qPrintable(note.text));
        }

        auto* close = Child<QToolButton>(d, "btnClose");
        QCOMPARE(close->text(), QStringLiteral(" &OK"));
        QCOMPARE(close->geometry(), geometry::btnClose.translated(0, grown));
        // The notes' growth must account for all of the dialog's, leaving no extra height
        // elsewhere.
        QCOMPARE(below, grown);
        QCOMPARE(close->statusTip(), QStringLiteral(" Close Disclaimer"));
        QCOMPARE(close->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
        QVERIFY(!close->icon().isNull());
    }

    void disclaimerClosesWithAltO() {
        TfrmDisclaim d;
        d.show();
        QVERIFY(QTest::qWaitForWindowActive(&d));
        QTest::keyClick(&d, Qt::Key_Escape);
        QVERIFY(d.isVisible());
        // The ampersand in " &OK" makes Alt+O the button's shortcut.
        QTest::keyClick(&d, Qt::Key_O, Qt::AltModifier);
        QTRY_VERIFY(!d.isVisible()); // a shortcut animates the click
        QCOMPARE(d.result(), int(QDialog::Accepted));
    }

    // Enter presses the focused OK, whose focus frame shows from the start.
    void disclaimerTakesEnterOnItsFocusedButton() {
        TfrmDisclaim d;
        d.show();
        QVERIFY(QTest::qWaitForWindowActive(&d));
        auto* ok = Child<QToolButton>(d, "btnClose");
        QCOMPARE(QApplication::focusWidget(), ok);
        const QImage focused = ok->grab().toImage();
        // Focus is taken away only to get a second picture to compare, and given back before the
        // key press.
        ok->clearFocus();
        QVERIFY2(ok->grab().toImage() != focused, "no focus frame");
        ok->setFocus();
        QTest::keyClick(ok, Qt::Key_Return);
        QTRY_VERIFY(!d.isVisible());
        QCOMPARE(d.result(), int(QDialog::Accepted));
    }

    void helpCommandsShowTheirTopics_data() {
        QTest::addColumn<int>("command");
        // What data means depends on the command: a topic number for HELP_CONTEXT, a pointer to
        // the keyword's text for HELP_PARTIALKEY, where 0 stands for no keyword.
        QTest::addColumn<quintptr>("data");
        QTest::addColumn<int>("topic");
        QTest::addColumn<bool>("index");
        QTest::newRow("contents") << HELP_CONTENTS << quintptr(0) << 1 << false;
        QTest::newRow("print preview") << HELP_CONTEXT << quintptr(35) << 35 << false;
        QTest::newRow("help on help") << HELP_HELPONHELP << quintptr(0) << 90 << false;
        // A search without a keyword opens the index with no topic chosen, hence -1.
        QTest::newRow("search") << HELP_PARTIALKEY << quintptr(0) << -1 << true;
    }

    void helpCommandsShowTheirTopics() {
        QFETCH(int, command);
        QFETCH(quintptr, data);
        QFETCH(int, topic);
        QFETCH(bool, index);
        HelpSystem help;
        help.setHelpFile(kHelpFile);
        QVERIFY(help.HelpCommand(command, data));
        QCOMPARE(help.lastCommand(), command);
        QCOMPARE(help.lastData(), data);
        THelpViewer* viewer = help.viewer();
        QVERIFY(viewer && viewer->isVisible());
        QCOMPARE(viewer->CurrentTopic(), topic);
        QCOMPARE(viewer->CurrentPage() == THelpViewer::Page::Index, index);
        if (topic == 35)
            QVERIFY(Child<QTextBrowser>(viewer, "browser")
                        ->toPlainText()
                        .contains(QStringLiteral("Zoom Out")));
        if (index) {
            QVERIFY(Child<QLineEdit>(viewer, "search")->text().isEmpty());
            QVERIFY(QTest::qWaitForWindowActive(viewer));
            QCOMPARE(QApplication::focusWidget(), Child<QLineEdit>(viewer, "search"));
        }

        QVERIFY(help.HelpCommand(HELP_QUIT, 0));
        QCOMPARE(help.lastCommand(), HELP_QUIT);
        // The viewer must be gone as soon as the command returns, without waiting for events.
        QVERIFY(!help.viewer());
    }

    void helpViewerSearchLinksAndHistory() {
        HelpSystem help;
        help.setHelpFile(kHelpFile);
        QVERIFY(help.HelpCommand(HELP_CONTENTS, 0));
        THelpViewer* viewer = help.viewer();
        QVERIFY(help.HelpCommand(HELP_PARTIALKEY, 0));
        QCOMPARE(help.viewer(), viewer); // one instance

        auto* search = Child<QLineEdit>(viewer, "search");
        auto* keywords = Child<QListWidget>(viewer, "keywords");
        auto* found = Child<QListWidget>(viewer, "topicsFound");
        search->setFocus();
        // Matching goes by the beginning of the keyword and ignores case, so "PRINT P" selects
        // "Print Preview".
        QTest::keyClicks(search, QStringLiteral("PRINT P"));
        QCOMPARE(keywords->currentItem()->text(), QStringLiteral("Print Preview"));
        QCOMPARE(found->count(), 2);
        QTest::keyClick(search, Qt::Key_Return);
        QCOMPARE(viewer->CurrentTopic(), 20);
        QTest::keyClick(search, Qt::Key_Down);
        QCOMPARE(keywords->currentItem()->text(), QStringLiteral("printer"));

        // A text that no keyword begins with clears both the selection and the topics, so Return
        // has nothing to open and topic 20 stays.
        QTest::keyClicks(search, QStringLiteral("qqq"));
        QCOMPARE(keywords->currentRow(), -1);
        QCOMPARE(found->count(), 0);
        QTest::keyClick(search, Qt::Key_Return);
        QCOMPARE(viewer->CurrentTopic(), 20);

        // Emits the browser's signal directly in place of a click on a link. The history is now 1,
        // 20, 35: two steps back give 20 and 1, one forward gives 20. Neither opening the index
        // nor the failed search left an entry.
        emit Child<QTextBrowser>(viewer, "browser")
            ->anchorClicked(QUrl(QStringLiteral("topic:35")));
        QCOMPARE(viewer->CurrentTopic(), 35);
        viewer->Back();
        QCOMPARE(viewer->CurrentTopic(), 20);
        viewer->Back();
        QCOMPARE(viewer->CurrentTopic(), 1);
        viewer->Forward();
        QCOMPARE(viewer->CurrentTopic(), 20);

        // The command gets the address of these bytes as a number, so the array must live until
        // the call returns.
        const QByteArray keyword("tolva");
        QVERIFY(help.HelpCommand(HELP_PARTIALKEY, reinterpret_cast<quintptr>(keyword.constData())));
        QCOMPARE(keywords->currentItem()->text(), QStringLiteral("tolva.ini"));
    }

    // The index in the order of the reader's language, and a word found whatever its case:
    // Ä beside A and Ü beside U, not after Z as their bytes would put them.
    void helpIndexFollowsTheLanguage() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("tolva_de.hlp"));
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        // The keywords are written out of order, so any order seen later is the viewer's. The
        // literal is split after \x9C because a hex escape takes in every hex digit that follows,
        // and the "be" of "ber" would count as such.
        out.write("QUORBEL HELP 1\n@contents 1\n@helponhelp 1\n\n@topic 1\n@title Inhalt\n"
                  "@keywords Zins; \xC3\x9C"
                  "ber Quorbel; Umfang; \xC3\xA4ltere Werte; Ablauf\n"
                  "Text.\n");
        // Closing writes out the buffered text before HelpFile::Load reads the file.
        out.close();
        // The default locale is shared by the whole process, so German is set just while the
        // viewer is built. The order and the lookups below must hold after the system's locale is
        // back.
        QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
        THelpViewer viewer(std::make_shared<const HelpFile>(HelpFile::Load(file.toStdString())));
        QLocale::setDefault(QLocale::system());
        auto* keywords = Child<QListWidget>(viewer, "keywords");
        QStringList order;
        for (int row = 0; row < keywords->count(); ++row)
            order << keywords->item(row)->text();
        QCOMPARE(order, QStringList({"Ablauf", "ältere Werte", "Über Quorbel", "Umfang", "Zins"}));
        viewer.ShowIndex(QStringLiteral("über"));
        QCOMPARE(keywords->currentItem()->text(), QStringLiteral("Über Quorbel"));
        viewer.ShowIndex(QStringLiteral("UM"));
        QCOMPARE(keywords->currentItem()->text(), QStringLiteral("Umfang"));
        QCOMPARE(Child<QListWidget>(viewer, "topicsFound")->count(), 1);
    }

    void unusableHelpFilesAreReported() {
        QList<messages::Request> shown;
        // Answers at once in place of a message box, so no window waits for a user, and keeps each
        // request for the checks.
        messages::SetHandler([&](const messages::Request& r) {
            shown << r;
            return messages::Answer::Ok;
        });
        QTemporaryDir dir;
        const QString bad = dir.filePath(QStringLiteral("tolva.hlp"));
        QFile file(bad);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The length is given because the text holds a zero byte, at which a write without it
        // would stop after 3 of the 13 bytes.
        file.write("?_\x03\x00 not ours", 13);
        file.close();
        const QString missing = dir.filePath(QStringLiteral("missing/tolva.hlp"));

        // Neither file can be used, one being absent along with its directory. Each command must
        // fail with exactly one message naming the file and open no viewer, yet still be recorded
        // as the last command.
        for (const QString& name : {missing, bad}) {
            HelpSystem help;
            help.setHelpFile(name);
            for (int command : {HELP_CONTENTS, HELP_PARTIALKEY, HELP_HELPONHELP, HELP_CONTEXT}) {
                shown.clear();
                QVERIFY(!help.HelpCommand(command, command == HELP_CONTEXT ? 35 : 0));
                QCOMPARE(help.lastCommand(), command);
                QCOMPARE(shown.size(), 1);
                QCOMPARE(shown[0].caption, QStringLiteral("Quorbel, 2.3"));
                QCOMPARE(shown[0].icon, messages::Icon::Exclamation);
                QVERIFY2(shown[0].text.contains(name), qPrintable(shown[0].text));
                QVERIFY(!help.viewer());
            }
            shown.clear();
            // Quitting needs no help file, so it succeeds silently even here.
            QVERIFY(help.HelpCommand(HELP_QUIT, 0));
            QVERIFY(shown.isEmpty());
        }

        // A topic the file lacks: reported, and the open topic stays.
        HelpSystem help;
        help.setHelpFile(kHelpFile);
        QVERIFY(help.HelpCommand(HELP_CONTEXT, 35));
        shown.clear();
        QVERIFY(!help.HelpCommand(HELP_CONTEXT, 4242));
        QCOMPARE(shown.size(), 1);
        QVERIFY(shown[0].text.contains(QStringLiteral("4242")));
        QCOMPARE(help.viewer()->CurrentTopic(), 35);
        QVERIFY(!help.HelpCommand(0x7777, 0));
    }

    void helpFromAModalWindowIsUsable() {
        HelpSystem help;
        help.setHelpFile(kHelpFile);
        {
            // The block ends the dialog's life before the checks below it, while help, declared
            // outside, lives on and has to notice that its viewer was deleted with its parent.
            QDialog modal;
            OnModal([&](QWidget* active) {
                QVERIFY(help.HelpCommand(HELP_CONTEXT, 35));
                // A window of the modal one is not blocked by it.
                QCOMPARE(help.viewer()->parentWidget(), active);
                active->close();
            });
            modal.exec();
        }
        // The viewer went with the modal window; the next command makes a new one.
        QVERIFY(!help.viewer());
        QVERIFY(help.HelpCommand(HELP_CONTENTS, 0));
        QVERIFY(help.viewer()->isVisible());
        QVERIFY(!help.viewer()->parentWidget());
    }
};

// Supplies main() with a QApplication. The moc file is included after it because a class with
// Q_OBJECT defined in a .cpp file needs its generated code in the same unit.
QTEST_MAIN(DialogsTest)
#include "Dialogs_test.moc"
