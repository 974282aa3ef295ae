/*
 * Drives the main window through the life of a loan file: opening, changing, the question on
 * closing, saving, a refused file and the list of recent files. Each test gets an empty temporary
 * directory that serves both as settings directory and as place for its loan files. A message
 * handler stands in for the boxes: it records each request in `shown_` and replies with `answer_`,
 * so a test sets the reply first, acts on the window and then looks at what was asked.
 */
#include "BuildSettings.h"
#include "FindChild.h"
#include "LoanFile.h"
#include "Main.h"
#include "Messages.h"
#include "NumCtrl.h"
#include "SettingsPath.h"
#include "WindowTestMain.h"

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace quorbel;

namespace {

// Besides terms with fields in the window it holds "later" and "kept", which land in `otherTerms`
// and `otherMembers` when read. They are there to prove that saving carries along what the program
// does not know.
const char* const kOffer = R"({"format":"quorbel-loan","version":1,"name":"Offer","notes":"n",
"terms":{"loan":"250000","years":"15","rate":"6.5","points":"1.5","later":[1]},"kept":true})";

} // namespace

// One object serves all the tests, so whatever must not leak from one to the next is reset in
// `init`.
class LoanDocumentTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;
    QList<messages::Request> shown_;
    // Read at the moment a message appears, so a test can change the reply between two steps.
    messages::Answer answer_ = messages::Answer::Ok;

    // Needs the directory made in `init`. The file is closed when the function returns, so its
    // content is complete on disk before the window opens it.
    QString Write(const QString& name, const QByteArray& content) const {
        const QString path = dir_->filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(content);
        return path;
    }

private slots:
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        // Set before a test builds its window, so that the window finds the empty directory and
        // not the settings of whoever runs the test.
        qputenv(kConfigDirVariable, QFile::encodeName(dir_->path()));
        shown_.clear();
        messages::SetHandler([this](const messages::Request& request) {
            shown_.append(request);
            return answer_;
        });
    }
    // Also runs after a failed test. The window is a local of the test and already gone by then,
    // so nothing still uses the directory when it is deleted.
    void cleanup() {
        messages::SetHandler({});
        qunsetenv(kConfigDirVariable);
        dir_.reset();
    }

    // A loan opens in the fields and the title; a change asks before it is lost, Cancel keeps
    // the window, Yes saves it with all the window does not show.
    void openChangeAndSave() {
        auto form = std::make_unique<TfrmMain>();
        form->show();
        const QString offer = Write(QStringLiteral("offer.quorbel"), kOffer);
        QVERIFY(form->OpenLoanFile(offer));
        auto* loan = Child<TNumEdit>(form, "edtLoan");
        QCOMPARE(double(loan->value()), 250000.0);
        QCOMPARE(double(Child<TNumEdit>(form, "edtTerm")->value()), 15.0);
        // "[*]" is the place where Qt puts the mark of a modified window; `windowTitle` returns it
        // unreplaced.
        QCOMPARE(form->windowTitle(),
                 QStringLiteral("offer.quorbel[*] - ") + QString::fromUtf8(build::ProductTitle));
        QVERIFY(!form->isWindowModified());

        loan->setValue(300000);
        // The value was set by code, so the test runs the calculation itself before it expects the
        // mark.
        form->CalculatePaymentTable();
        QVERIFY(form->isWindowModified());
        answer_ = messages::Answer::Cancel;
        QVERIFY(!form->close());
        QCOMPARE(shown_.size(), 1);
        QVERIFY(shown_[0].text.contains(QDir::toNativeSeparators(offer)));
        QVERIFY(form->isVisible());

        answer_ = messages::Answer::Yes;
        QVERIFY(form->close());
        const LoanFile saved = ReadLoanFile(offer.toStdString());
        // The changed term is written as bare digits, while "points", untouched, keeps the text it
        // had in the file.
        QCOMPARE(saved.Find("loan")->values.front(), std::string("300000"));
        QCOMPARE(saved.Find("points")->values.front(), std::string("1.5"));
        QCOMPARE(saved.name, std::string("Offer"));
        QVERIFY(saved.otherTerms.find("later") != std::string::npos);
        QVERIFY(saved.otherMembers.find("kept") != std::string::npos);
    }

    // A file that cannot be read is named with its reason and changes nothing.
    void badFileChangesNothing() {
        auto form = std::make_unique<TfrmMain>();
        auto* loan = Child<TNumEdit>(form, "edtLoan");
        // Set beforehand so that a partly loaded file would show: the value must still be there
        // afterwards.
        loan->setValue(123456);
        const QString title = form->windowTitle();
        // Differs from the readable offer in its version, 3 instead of 1, and is expected to be
        // refused for that reason.
        const QString bad = Write(QStringLiteral("bad.quorbel"), R"({"format":"quorbel-loan",)"
                                                                 R"("version":3})");
        QVERIFY(!form->OpenLoanFile(bad));
        QCOMPARE(shown_.size(), 1);
        QCOMPARE(shown_[0].icon, messages::Icon::Stop);
        QVERIFY(shown_[0].text.contains(bad));
        QVERIFY(shown_[0].text.contains(QStringLiteral("newer Quorbel")));
        QCOMPARE(double(loan->value()), 123456.0);
        QCOMPARE(form->windowTitle(), title);
        // Without a file the window has nothing to save and asks nothing.
        QVERIFY(form->close());
        QCOMPARE(shown_.size(), 1);
    }

    // The four files opened last, the newest first, in the File menu.
    void recentFiles() {
        auto form = std::make_unique<TfrmMain>();
        QStringList opened;
        for (int i = 1; i <= 5; ++i) {
            // The newest goes to the front, so after the loop `opened` holds the loans 5, 4, 3, 2,
            // 1.
            opened.prepend(Write(QStringLiteral("loan%1.quorbel").arg(i), kOffer));
            QVERIFY(form->OpenLoanFile(opened.front()));
        }
        // Opens loan 3 again, which must move to the front and not appear twice: the menu then
        // lists 3, 5, 4, 2, and loan 1 has dropped out.
        QVERIFY(form->OpenLoanFile(opened[2]));
        auto* recent = Child<QMenu>(form, "mnuFileRecent");
        // Emitted by hand because the menu is never opened here; its entries are read only after
        // this signal.
        emit recent->aboutToShow();
        QStringList shown;
        for (const QAction* action : recent->actions())
            shown << action->text();
        QCOMPARE(shown, (QStringList{
                            QStringLiteral("&1 ") + opened[2], QStringLiteral("&2 ") + opened[0],
                            QStringLiteral("&3 ") + opened[1], QStringLiteral("&4 ") + opened[3]}));
        // A new start reads the same list.
        auto again = std::make_unique<TfrmMain>();
        // The first window still exists, so the list cannot depend on that window being closed or
        // destroyed.
        auto* recentAgain = Child<QMenu>(again, "mnuFileRecent");
        emit recentAgain->aboutToShow();
        QCOMPARE(recentAgain->actions().size(), 4);
        QVERIFY(shown_.isEmpty());
    }
};

int main(int argc, char** argv) {
    return RunWindowTest<LoanDocumentTest>(argc, argv);
}

#include "LoanDocument_test.moc"
