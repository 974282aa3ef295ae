#include "About.h"
#include "AffordWindow.h"
#include "AlignGrid.h"
#include "Contrast.h"
#include "Disclaim.h"
#include "FindChild.h"
#include "HelpCall.h"
#include "HelpViewer.h"
#include "Main.h"
#include "Messages.h"
#include "Palette.h"
#include "RegionalState.h"
#include "Schedule.h"
#include "ScheduleWindow.h"
#include "SettingsPath.h"
#include "X11TestMain.h"

#include <QLabel>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>

#include <memory>

using namespace quorbel;

// The windows through the desktop's own theme plug-in, as a person with a dark desktop
// (GTK_THEME=Adwaita:dark, the default here) or a light one sees them: every heading and
// label keeps 4.5:1.
class DarkTest : public QObject {
    Q_OBJECT

    // Every text of these labels as the window draws it now, with the other areas given.
    static void Readable(QWidget* window, const QList<QLabel*>& labels,
                         const QList<std::pair<QString, QRect>>& areas = {}) {
        const QImage image = window->grab().toImage();
        for (const QLabel* label : labels)
            if (!label->text().isEmpty() && !label->isHidden()) {
                const double contrast = TextContrast(image, window, label);
                QVERIFY2(contrast >= 4.5,
                         qPrintable(label->text() + ": " + QString::number(contrast)));
            }
        for (const auto& [what, area] : areas) {
            const double contrast = TextContrast(image, area);
            QVERIFY2(contrast >= 4.5, qPrintable(what + ": " + QString::number(contrast)));
        }
    }

private slots:
    void headingsAndLabelsStayReadable() {
        // Without the plug-in the desktop stays light and a dark run shows nothing.
        const bool dark = qgetenv("GTK_THEME").endsWith(":dark");
        if (dark && QGuiApplication::palette().color(QPalette::Window).lightness() >= 128) {
            if (qEnvironmentVariableIsSet("CI"))
                QFAIL("the dark desktop theme did not load (package qt6-gtk-platformtheme)");
            QSKIP("the dark desktop theme did not load");
        }
        QTemporaryDir dir;
        qputenv(kConfigDirVariable, QFile::encodeName(dir.path()));
        messages::SetHandler([](const messages::Request&) { return messages::Answer::Ok; });
        auto form = std::make_unique<TfrmMain>();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        form->CalculatePaymentTable();
        QCoreApplication::processEvents();
        const QImage image = form->grab().toImage();

        auto* grid = Child<TStringAlignGrid>(form, "grdPayment");
        const auto cell = [&](int column, int row) {
            const QRect r = grid->visualRect(grid->model()->index(row, column));
            return QRect(grid->viewport()->mapTo(form.get(), r.topLeft()), r.size())
                .adjusted(2, 2, -2, -2);
        };
        const auto widget = [&](const char* name) {
            auto* w = Child<QWidget>(form, name);
            return QRect(w->mapTo(form.get(), QPoint(0, 0)), w->size());
        };
        const QList<std::pair<QString, QRect>> texts = {
            {"corner", cell(0, 0)},
            {"rate heading", cell(4, 0)},
            {"loan heading", cell(0, 1)},
            {"payment", cell(1, 1)},
            {"entered payment", cell(4, 6)},
            {"yellow column", cell(4, 2)},
            {"maker's title", widget("Label6")},
            {"Loan:", widget("Label1")},
            {"loan step caption", widget("Label4")},
            {"rate step caption", widget("Label5")},
        };
        for (const auto& [what, area] : texts) {
            const double contrast = TextContrast(image, area);
            QVERIFY2(contrast >= 4.5, qPrintable(what + ": " + QString::number(contrast)));
        }
        form.reset();
        messages::SetHandler({});
    }

    // The fixed colours of the white panels, the faint grey and the red among them.
    void dialogTextsStayReadable() {
        TAboutBox about;
        TfrmDisclaim disclaimer;
        for (QWidget* window :
             {static_cast<QWidget*>(&about), static_cast<QWidget*>(&disclaimer)}) {
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window));
            Readable(window, Child<QWidget>(window, "Panel1")->findChildren<QLabel*>());
        }
    }

    // The afford window in the desktop's own colours: its captions, its answer and its loans.
    void affordTextsStayReadable() {
        TfrmAfford afford({100000, 30, 8.75, 3, 3}, 786.70, {}, nullptr);
        afford.show();
        QVERIFY(QTest::qWaitForWindowExposed(&afford));
        auto* loans = Child<QTableWidget>(afford, "grdAfford");
        const QRect cell = loans->visualRect(loans->model()->index(2, 3));
        Readable(&afford, afford.findChildren<QLabel*>(),
                 {{"a loan", QRect(loans->viewport()->mapTo(&afford, cell.topLeft()), cell.size())
                                 .adjusted(2, 2, -2, -2)}});
    }

    // The help's links keep 4.5:1 against the topic's ground.
    void helpLinksStayReadable() {
        TApplication::Instance()->setHelpFile(
            QStringLiteral(QUORBEL_SOURCE_DIR "/resources/tolva.hlp"));
        QVERIFY(help::Call(help::HELP_CONTENTS, 0));
        QWidget* viewer = TApplication::Instance()->help().viewer();
        QVERIFY(viewer && QTest::qWaitForWindowExposed(viewer));
        auto* browser = Child<QTextBrowser>(viewer, "browser");
        QCoreApplication::processEvents();
        const QImage image = browser->viewport()->grab().toImage();
        int links = 0;
        for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                if (!fragment.charFormat().isAnchor())
                    continue;
                QTextCursor cursor(browser->document());
                cursor.setPosition(fragment.position());
                const QRect start = browser->cursorRect(cursor);
                cursor.setPosition(fragment.position() + fragment.length());
                const QRect end = browser->cursorRect(cursor);
                if (end.top() != start.top() || !image.rect().contains(end))
                    continue; // broken over two lines or out of view
                const double contrast =
                    TextContrast(image, start.united(end).adjusted(1, 0, -1, 0));
                QVERIFY2(contrast >= 4.5,
                         qPrintable(fragment.text() + ": " + QString::number(contrast)));
                ++links;
            }
        QVERIFY(links > 0);
        help::Call(help::HELP_QUIT, 0);
    }

    // An unchecked radio button's circle stands out from the window: on a dark desktop 3:1, as
    // a control's outline should; the light desktop's style draws its own lighter ring.
    void radioButtonsShowUnchecked() {
        QTemporaryDir dir;
        qputenv(kConfigDirVariable, QFile::encodeName(dir.path()));
        const TableInputs table{100000, 30, 8.75L, kDefaultStepIndex, kDefaultStepIndex};
        TfrmSchedule window(CellScheduleInputs(table, kRateColumn, kLoanRow, 0, Regional()),
                            nullptr);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* button = Child<QRadioButton>(window, "rbByYear");
        QVERIFY(!button->isChecked());
        QStyleOptionButton option;
        option.initFrom(button);
        const QRect indicator =
            button->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, button);
        const QImage image = button->grab().toImage();
        const QRgb ground = window.palette().color(QPalette::Window).rgb();
        double contrast = 1;
        for (int y = indicator.top(); y <= indicator.bottom(); ++y)
            for (int x = indicator.left(); x <= indicator.right(); ++x)
                contrast = std::max(contrast, Contrast(image.pixel(x, y), ground));
        const bool dark = IsDark(window.palette());
        QVERIFY2(contrast >= (dark ? 3 : 2), qPrintable(QString::number(contrast)));
    }
};

int main(int argc, char** argv) {
    // GTK keeps its caches and settings in a home of the test's own.
    const QTemporaryDir home;
    if (!home.isValid())
        return 1;
    for (const char* variable : {"HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME"})
        qputenv(variable, QFile::encodeName(home.path() + "/" + variable));
    // A dark desktop as GNOME sets it, through the theme plug-in Qt has for it.
    qputenv("QT_QPA_PLATFORMTHEME", "gtk3");
    if (!qEnvironmentVariableIsSet("GTK_THEME"))
        qputenv("GTK_THEME", "Adwaita:dark");
    return RunOnXServer<DarkTest>(argc, argv, "1280x1024x24");
}

#include "Dark_test.moc"
