/*
 * Compares the texts that the program shows in the desktop's language with a table of expected
 * ones. The tests build real windows, run the program once, or provoke errors, and hand the texts
 * they collect to `CheckText` or `CheckTexts`, which choose between an exact comparison and a "not
 * English" check. Two further tests need no table: one measures labels and buttons for cut-off
 * text, the other looks for access keys used twice in a window or menu. The language comes from
 * the process environment and stays the same for the whole run, so each language needs a run of
 * its own.
 */
#include "About.h"
#include "AffordWindow.h"
#include "Application.h"
#include "Disclaim.h"
#include "Exceptions.h"
#include "HelpFile.h"
#include "HelpViewer.h"
#include "IniFile.h"
#include "Main.h"
#include "Messages.h"
#include "Parts.h"
#include "Preview.h"
#include "RegionalState.h"
#include "Schedule.h"
#include "ScheduleWindow.h"
#include "SettingsPath.h"
#if QUORBEL_UPDATE_CHECK
#include "HttpClient.h"
#include "UpdateCheck.h"
#include "UpdateWindows.h"
#include "WUpdate.h"
#endif

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>
#include <vector>

using namespace quorbel;

// Run once in English and once for each shipped translation (LANG de_DE, fr_FR, ..., see
// CMakeLists.txt): the windows speak the desktop's language, and English exactly as the program
// has always spoken it. A language with a table below shows exactly its texts; one without
// (a translation just added) must at least show none of the English ones.
namespace {

// One language's texts, character for character: the `&` of access keys, leading spaces and the
// kind of ellipsis all count in the comparison. The tables fill this struct by position, and most
// members have the same type, so a member added or moved here must be added or moved in each table
// too, or texts end up silently under the wrong name.
struct Expected {
    QStringList menuBar;
    // In menu order, with separators left out, as `Texts` collects them.
    QStringList fileMenu;
    // In the order in which `previewButtons` asks for the buttons, not by their object names.
    QStringList previewButtons;
    QString stopBox; // a math error as the application's error box shows it
    QString yes;     // Qt's own button
    QString helpContents;
    QString usageStart;
    QString partMissing; // how the message on a part that cannot be loaded begins
    QString notRegular;  // why a settings file that is a device cannot be written
    QString httpBusy;
    // The three entries answer to the months 12, 24 and 13 in `pluralForms`, so the order matters.
    QStringList payoffTimes; // 12, 24 and 13 months, in the language's plural forms
};

const QMap<QString, Expected>& Tables() {
    // Built once and never changed afterwards, so the pointers that `Table` hands out stay valid
    // until the program ends.
    static const QMap<QString, Expected> expected = {
        {"en",
         {{"&File", "&Internet", "&Help"},
          {"&New", "&Open...", "&Save", "Sa&ve As...", "&Recent Files", "&Print",
           "What Can I &Afford ...", "&Compare Loans...", "E&xit"},
          {" Zoom &Out", " &100%", " Zoom &in", " PD&F", " &Print", " &Close"},
          "Floating point division by zero.",
          "&Yes",
          "Quorbel Help Contents",
          "Usage: quorbel",
          "cannot load libquorbel_missing.so: ",
          "Not a regular file",
          "HTTP component is busy",
          {"1 year", "2 years", "1 year 1 month"}}},
        {"de",
         {{"&Datei", "&Internet", "&Hilfe"},
          {"&Neu", "Ö&ffnen …", "&Speichern", "Speichern &unter …", "&Zuletzt geöffnet", "&Drucken",
           "Was kann ich mir &leisten …", "Darlehen &vergleichen …", "&Beenden"},
          {" Ver&kleinern", " &100%", " Ver&größern", " &PDF", " &Drucken", " &Schließen"},
          "Gleitkommadivision durch null.",
          "&Ja",
          "Inhalt der Hilfe zu Quorbel",
          "Aufruf: quorbel",
          "libquorbel_missing.so kann nicht geladen werden: ",
          "Ist keine gewöhnliche Datei",
          "Die HTTP-Komponente ist beschäftigt",
          {"1 Jahr", "2 Jahre", "1 Jahr und 1 Monat"}}},
        {"fr",
         {{"&Fichier", "&Internet", "&Aide"},
          {"&Nouveau", "&Ouvrir…", "&Enregistrer", "Enregistrer &sous…", "Fichiers &récents",
           "&Imprimer", "&Combien puis-je emprunter…", "Com&parer des prêts…", "&Quitter"},
          {" &Réduire", " &100%", " A&grandir", " &PDF", "&Imprimer", " &Fermer"},
          "Division par zéro en virgule flottante.",
          "&Oui",
          "Sommaire de l'aide de Quorbel",
          "Usage\u00A0: quorbel",
          "impossible de charger libquorbel_missing.so\u00A0: ",
          "N'est pas un fichier ordinaire",
          "Le composant HTTP est occupé",
          {"1 an", "2 ans", "1 an et 1 mois"}}},
        {"es",
         {{"&Archivo", "&Internet", "A&yuda"},
          {"&Nuevo", "&Abrir…", "&Guardar", "Guardar &como…", "Archivos &recientes", "&Imprimir",
           "¿Cuánto puedo &pagar?…", "Co&mparar préstamos…", "&Salir"},
          {" &Reducir", " &100%", " &Ampliar", " PD&F", " &Imprimir", " &Cerrar"},
          "División por cero en coma flotante.",
          "&Sí",
          "Contenido de la ayuda de Quorbel",
          "Uso: quorbel",
          "no se puede cargar libquorbel_missing.so: ",
          "No es un archivo normal",
          "El componente HTTP está ocupado",
          {"1 año", "2 años", "1 año y 1 mes"}}},
    };
    return expected;
}

// The desktop language's table, or none.
const Expected* Table() {
    // Only the language part of the locale name selects a table: "de_DE" gives "de", so another
    // country with the same language would share it. The English run finds the "en" table and is
    // therefore compared exactly, like the other languages that have one.
    const auto found = Tables().find(QLocale::system().name().section(u'_', 0, 0));
    return found == Tables().end() ? nullptr : &*found;
}

// Which part of a shown text the table fixes. Start and End serve messages whose other part
// varies, such as a path or the reason for a failure.
enum class Match { Whole, Start, End };

bool Matches(const QString& shown, const QString& expected, Match match) {
    switch (match) {
    case Match::Start:
        return shown.startsWith(expected);
    case Match::End:
        return shown.endsWith(expected);
    // Whole leaves the switch and falls to the plain comparison below.
    case Match::Whole:
        break;
    }
    return shown == expected;
}

// `shown` is the language's text of `field`, or, in a language without a table, not the
// English one.
void CheckText(const QString& shown, QString Expected::*field, Match match = Match::Whole) {
    // The checks in here return from this helper only, not from the test that called it. After a
    // failure the caller goes on to its next statement, so code after a `CheckText` must not rely
    // on the text having matched.
    if (const Expected* table = Table()) {
        QVERIFY2(Matches(shown, table->*field, match),
                 qPrintable(shown + QStringLiteral(" instead of ") + table->*field));
        return;
    }
    // With no table the same kind of match is turned round: for Start, a text fails if it begins
    // with the English beginning, whatever follows.
    QVERIFY2(!Matches(shown, Tables()[QStringLiteral("en")].*field, match),
             qPrintable(QStringLiteral("still in English: ") + shown));
}

// Without a table the list is compared as a whole, so a single differing entry is enough. Some
// entries are rightly the same in several languages, such as "&Internet" or " &100%", and a check
// of each entry would reject them.
void CheckTexts(const QStringList& shown, QStringList Expected::*field) {
    if (const Expected* table = Table()) {
        QCOMPARE(shown, table->*field);
        return;
    }
    QVERIFY2(shown != Tables()[QStringLiteral("en")].*field,
             qPrintable(QStringLiteral("still in English: ") + shown.join(u'|')));
}

QStringList Texts(const QList<QAction*>& actions) {
    QStringList texts;
    for (const QAction* action : actions)
        if (!action->isSeparator())
            texts << action->text();
    return texts;
}

// The access key of a caption ("E&xit": x), or nothing; "&&" is a plain "&".
QChar AccessKey(const QString& text) {
    // The loop stops one short of the end because a marker needs a character after it; a trailing
    // "&" is no access key.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        // Lower case, so that "&Print" and "&print" count as the same key.
        if (text[i + 1] != u'&')
            return text[i + 1].toLower();
        // Steps over the second "&" of a pair. Without this, "R&&D" would be read as having the
        // access key "d".
        ++i;
    }
    return {};
}

// Every access key in `texts` once only; the texts that share one otherwise.
QString SharedKeys(const QStringList& texts) {
    // Sorted by key, so the report comes out in the same order on each run. "E&xit" and "E&xport"
    // both land under "x" and are reported as "E&xit|E&xport "; a text without a key is left out,
    // and an empty result means there is no clash.
    QMap<QChar, QStringList> byKey;
    for (const QString& text : texts)
        if (const QChar key = AccessKey(text); !key.isNull())
            byKey[key] << text;
    QString shared;
    for (const QStringList& same : byKey)
        if (same.size() > 1)
            shared += same.join(u'|') + u' ';
    return shared;
}

// The captions a window's keys reach: its buttons, labels, group boxes and menu bar.
QStringList WindowCaptions(const QWidget* window) {
    // The search covers nested children as well, so captions inside group boxes count towards the
    // same window. Of a menu bar only the top titles are taken: the entries of a menu need to
    // differ just among themselves and are checked menu by menu in the test.
    QStringList texts;
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
        texts << button->text();
    // In rich text an "&" begins an HTML entity, which would be mistaken for an access key.
    for (const QLabel* label : window->findChildren<QLabel*>())
        if (label->textFormat() != Qt::RichText)
            texts << label->text();
    for (const QGroupBox* group : window->findChildren<QGroupBox*>())
        texts << group->title();
    for (const QMenuBar* bar : window->findChildren<QMenuBar*>())
        texts << Texts(bar->actions());
    return texts;
}

} // namespace

// What of a window's texts is cut off: a label or a button narrower than its text, or one
// reaching out of its parent. Qt's size hints keep a few pixels of margin around the text
// that a control may do without.
QStringList Clipped(const QWidget* window) {
    // Slack in pixels for the size hints. It is added to the actual width, so a text may exceed
    // its control by up to 4 pixels before it is reported.
    constexpr int kMargin = 4;
    QStringList clipped;
    // A widget's geometry is given in its parent's coordinates, so it can be compared directly
    // with the parent's own rectangle. A widget that reaches over any edge counts, even if its
    // text would fit.
    const auto outside = [](const QWidget* widget) {
        const QWidget* parent = widget->parentWidget();
        return parent && !parent->rect().contains(widget->geometry());
    };
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        // `isVisibleTo` asks whether the label would show along with the window, so labels hidden
        // on purpose are skipped. Labels that carry a picture have no text to cut.
        if (!label->isVisibleTo(window) || label->text().isEmpty() || !label->pixmap().isNull())
            continue;
        // A wrapping label adapts to its width by growing downwards, so it is cut when the height
        // needed at its present width exceeds the height it has. A label on one line is cut when
        // it is too narrow.
        const bool cut = label->wordWrap() ? label->heightForWidth(label->width()) > label->height()
                                           : label->sizeHint().width() > label->width() + kMargin;
        if (cut || outside(label))
            clipped << QStringLiteral("%1 \"%2\" (%3 of %4 px%5)")
                           .arg(label->objectName(), label->text())
                           .arg(label->sizeHint().width())
                           .arg(label->width())
                           .arg(outside(label) ? QStringLiteral(", outside") : QString());
    }
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(window) || button->text().isEmpty())
            continue;
        // A push button's size hint has a style's least width whatever its text; its text
        // needs its own width and a little padding.
        const int needed =
            qobject_cast<const QPushButton*>(button)
                ? button->fontMetrics().horizontalAdvance(QString(button->text()).remove(u'&')) + 12
                : button->sizeHint().width();
        // For a push button whose text is 60 pixels wide, `needed` is 72: a width of 68 still
        // passes, 67 is reported. The "&" was taken out before measuring because it is not drawn
        // as a character.
        if (needed > button->width() + kMargin || outside(button))
            clipped << QStringLiteral("%1 \"%2\" (%3 of %4 px%5)")
                           .arg(button->objectName(), button->text())
                           .arg(needed)
                           .arg(button->width())
                           .arg(outside(button) ? QStringLiteral(", outside") : QString());
    }
    return clipped;
}

// The slots are independent of each other: each builds the windows it needs as locals, which are
// gone when it ends.
class LanguageTest : public QObject {
    Q_OBJECT
private slots:
    void mainWindowMenus() {
        TfrmMain form;
        CheckTexts(Texts(form.menuBar()->actions()), &Expected::menuBar);
        // Takes the first entry of the menu bar to be the File menu, which the check above has
        // confirmed by its place in the list.
        CheckTexts(Texts(form.menuBar()->actions().first()->menu()->actions()),
                   &Expected::fileMenu);
    }

    void messageBoxes() {
        QStringList shown;
        // The handler takes the place of a real box, which would wait for a click and block the
        // run. It refers to the local `shown`, so it must not outlive this test.
        messages::SetHandler([&shown](const messages::Request& request) {
            shown << request.text;
            return messages::Answer::Ok;
        });
        TApplication::Instance()->ShowException(std::make_exception_ptr(EZeroDivide()));
        // Removed before the first check: a failing QCOMPARE returns at once and would leave the
        // handler pointing at a list that no longer exists.
        messages::SetHandler({});
        QCOMPARE(shown.size(), 1);
        CheckText(shown.first(), &Expected::stopBox);

        // Never shown; it is built only to read the caption that Qt's own translation gives to a
        // standard button.
        QMessageBox box(QMessageBox::Question, QString(), QString(),
                        QMessageBox::Yes | QMessageBox::No);
        CheckText(box.button(QMessageBox::Yes)->text(), &Expected::yes);
    }

    void pluralForms() {
        QStringList shown;
        // 12 gives a singular year alone, 24 a plural, and 13 a year joined with a single month,
        // which the languages connect differently: "1 year 1 month", but "1 Jahr und 1 Monat".
        for (int months : {12, 24, 13})
            shown << QString::fromStdString(PayoffTime(months));
        CheckTexts(shown, &Expected::payoffTimes);
    }

    void previewButtons() {
        TfrmPreview preview;
        QStringList texts;
        // The captions are expected in the table's order, which doesn't follow the object names:
        // `bbZoomIn` is compared with " &100%" and `bbZoomW` with " Zoom &in". A button renamed in
        // the window must be renamed here too, as the result of the search is used directly.
        for (const char* name : {"bbZoomOut", "bbZoomIn", "bbZoomW", "bbPdf", "bbPrint", "bbClose"})
            texts << preview.findChild<QAbstractButton*>(QString::fromLatin1(name))->text();
        CheckTexts(texts, &Expected::previewButtons);
    }

    void helpContents() {
        const HelpFile help = HelpFile::Load(HelpFileName().toStdString());
        CheckText(QString::fromStdString(help.Contents().title), &Expected::helpContents);
    }

    void commandLineUsage() {
        QProcess program;
        // The program runs as a process of its own and inherits this one's environment, so it
        // speaks the language under test.
        program.start(QStringLiteral(QUORBEL_PROGRAM), {QStringLiteral("--help")});
        QVERIFY(program.waitForFinished(30000));
        const QString usage = QString::fromUtf8(program.readAllStandardOutput());
        // Only the beginning is in the table; the options that follow may change without touching
        // this test.
        CheckText(usage, &Expected::usageStart, Match::Start);
    }

    // The errors of files, parts and the HTTP client that reach a user.
    void errorMessages() {
        // Runs something that is expected to fail and returns the message of its exception. If
        // nothing is thrown the result is empty, which cannot match a table's text. Exceptions of
        // other types pass through and fail the test.
        const auto message = [](const std::function<void()>& fails) {
            try {
                fails();
            } catch (const Exception& e) {
                return QString::fromStdString(e.Message());
            }
            return QString();
        };
        const QString part =
            message([] { parts::EntryPoint("libquorbel_missing.so", "quorbel_missing"); });
        // What follows the colon is the reason for the failure, which the table leaves open.
        CheckText(part, &Expected::partMissing, Match::Start);

        const QTemporaryDir dir;
        const QString device = dir.filePath(QStringLiteral("tolva.ini"));
        // The link gives a device an ordinary name inside the temporary directory, so the settings
        // file is refused for what it is and not for where it lies. It disappears with the
        // directory.
        QVERIFY(QFile::link(QStringLiteral("/dev/null"), device));
        const QString settings =
            message([&] { IniFile(device.toStdString()).WriteString("LastValues", "Loan", "1"); });
        CheckText(settings, &Expected::notRegular, Match::End);

#if QUORBEL_UPDATE_CHECK
        // A request runs on after its start; a second one meanwhile is refused.
        const QString nowhere = QStringLiteral("http://127.0.0.1:9/");
        TUpdateCheck check;
        check.settings.homeUrl = nowhere;
        // Called outside `message`, so an error in the first start would surface as a test failure
        // and could not be taken for the expected refusal of the second.
        check.StartInfo();
        CheckText(message([&] { check.StartInfo(); }), &Expected::httpBusy);
        // Declared before the client and so destroyed after it: the client holds a pointer to this
        // buffer while its request runs.
        QBuffer body;
        body.open(QIODevice::WriteOnly);
        const std::unique_ptr<THttpClient> client(THttpClient::Create(nullptr));
        client->SetRcvdStream(&body);
        client->URL = nowhere;
        client->GetASync();
        CheckText(message([&] { client->GetASync(); }), &Expected::httpBusy);
        // Ends the pending request before the client and its buffer go. It is reached even when
        // the check above fails, because that returns only from `CheckText`.
        client->Cancel();
#endif
    }

    // Every window shows its texts whole in the language.
    void textsFitTheirWindows() {
        TfrmMain main;
        TfrmPreview preview;
        TAboutBox about;
        TfrmDisclaim disclaimer;
        // Sample figures that give the schedule and the afford window something to show; nothing
        // here depends on the results.
        const TableInputs table{100000, 30, 8.75L, kDefaultStepIndex, kDefaultStepIndex};
        TfrmSchedule schedule(CellScheduleInputs(table, kRateColumn, kLoanRow, 0, Regional()),
                              nullptr);
        TfrmAfford afford(
            table, 786.70L, [](Extended) {}, nullptr);
        THelpViewer help(
            std::make_shared<const HelpFile>(HelpFile::Load(HelpFileName().toStdString())));
        // Plain pointers to the locals above, which own the windows and outlive the list.
        std::vector<QWidget*> windows{&main,     &preview, &about, &disclaimer,
                                      &schedule, &afford,  &help};
#if QUORBEL_UPDATE_CHECK
        TfrmUpdate update(main.WebFileInfo);
        TWaitForm wait(QCoreApplication::translate("WebFileInfo", "Checking For Update..."),
                       QApplication::font());
        TWebDlProgress download(QCoreApplication::translate("WebFileInfo", "Downloading Update"),
                                QApplication::font());
        // Reports some progress first, so that whatever text it brings is measured too.
        download.ShowProgress(800000, 3000000);
        // The Update Center last: shown, it starts its check.
        windows.insert(windows.end(), {&wait, &download, &update});
#endif
        // Gathered over all windows and checked once at the end, so one run names each cut text
        // instead of stopping at the first.
        QStringList clipped;
        for (QWidget* window : windows) {
            window->show();
            // The sizes are meaningful only once the window is on screen and its layouts have been
            // applied, so the measuring waits for that.
            QVERIFY(QTest::qWaitForWindowExposed(window));
            for (const QString& text : Clipped(window))
                clipped << window->metaObject()->className() + QStringLiteral(": ") + text;
            window->hide();
        }
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral(" | "))));
    }

    void accessKeysAreUniqueInEveryWindowAndMenu() {
        TfrmMain main;
        TfrmPreview preview;
        TAboutBox about;
        TfrmDisclaim disclaimer;
        const TableInputs table{100000, 30, 8.75L, kDefaultStepIndex, kDefaultStepIndex};
        TfrmSchedule schedule(CellScheduleInputs(table, kRateColumn, kLoanRow, 0, Regional()),
                              nullptr);
        TfrmAfford afford(
            table, 786.70L, [](Extended) {}, nullptr);
        THelpViewer help(
            std::make_shared<const HelpFile>(HelpFile::Load(HelpFileName().toStdString())));
        // The windows are never shown here: captions and access keys exist as soon as a window is
        // built.
        std::vector<const QWidget*> windows{&main,     &preview, &about, &disclaimer,
                                            &schedule, &afford,  &help};
#if QUORBEL_UPDATE_CHECK
        TfrmUpdate update(main.WebFileInfo);
        windows.push_back(&update);
#endif
        for (const QWidget* window : windows) {
            const QString shared = SharedKeys(WindowCaptions(window));
            QVERIFY2(shared.isEmpty(),
                     qPrintable(window->objectName() + QStringLiteral(": ") + shared));
        }
        // Submenus are found as well, each compared within itself, since a key needs to be unique
        // only in the menu that is open.
        for (const QMenu* menu : main.findChildren<QMenu*>()) {
            const QString shared = SharedKeys(Texts(menu->actions()));
            QVERIFY2(shared.isEmpty(), qPrintable(menu->title() + QStringLiteral(": ") + shared));
        }
    }
};

// Builds a `TApplication` instead of using QTEST_MAIN, because `messageBoxes` reaches for its
// instance. It must exist before the first window does, and the result of the run becomes the exit
// code.
int main(int argc, char** argv) {
    TApplication app(argc, argv);
    LanguageTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "Language_test.moc"
