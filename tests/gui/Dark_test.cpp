#include "AffordWindow.h"
#include "AlignGrid.h"
#include "FindChild.h"
#include "Main.h"
#include "Messages.h"
#include "SettingsPath.h"
#include "X11TestMain.h"
#if QUORBEL_UPDATE_CHECK
#include "../update/TestHttpServer.h"
#include "WUpdate.h"
#include "WebFileInfo.h"
#endif

#include <QAction>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <memory>

using namespace quorbel;

namespace {

double Luminance(QRgb rgb) {
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) +
           0.0722 * channel(qBlue(rgb));
}

double Contrast(QRgb a, QRgb b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of the text drawn in `area` of a rendering: the commonest colour there is
// the ground, the colour that stands out most from it is the ink.
double TextContrast(const QImage& image, const QRect& area) {
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000];
    QRgb ground = 0;
    int most = 0;
    for (auto it = counts.begin(); it != counts.end(); ++it)
        if (it.value() > most) {
            most = it.value();
            ground = it.key();
        }
    double best = 1;
    for (auto it = counts.begin(); it != counts.end(); ++it)
        best = std::max(best, Contrast(ground, it.key()));
    return best;
}

} // namespace

// The windows through the desktop's own theme plug-in, as a person with a dark desktop
// (GTK_THEME=Adwaita:dark, the default here) or a light one sees them: every heading and label
// keeps 4.5:1.
class DarkTest : public QObject {
    Q_OBJECT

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
        // Each text is judged in a rendering of its window at the moment it shows.
        struct Text {
            QString what;
            QImage image;
            QRect area;
        };
        QList<Text> texts;
        const auto add = [&texts](QWidget* window, const QList<std::pair<QString, QRect>>& areas) {
            const QImage image = window->grab().toImage();
            for (const auto& [what, area] : areas)
                texts.append({window->objectName() + " " + what, image, area});
        };
        const auto widget = [](QWidget* window, const char* name) {
            auto* w = Child<QWidget>(window, name);
            return QRect(w->mapTo(window, QPoint(0, 0)), w->size());
        };
        const auto cell = [](QWidget* window, QAbstractItemView* view, int column, int row) {
            const QRect r = view->visualRect(view->model()->index(row, column));
            return QRect(view->viewport()->mapTo(window, r.topLeft()), r.size())
                .adjusted(2, 2, -2, -2);
        };

        auto* grid = Child<TStringAlignGrid>(form, "grdPayment");
        const auto payment = [&](int column, int row) {
            return cell(form.get(), grid, column, row);
        };
        add(form.get(), {
                            {"corner", payment(0, 0)},
                            {"rate heading", payment(4, 0)},
                            {"loan heading", payment(0, 1)},
                            {"payment", payment(1, 1)},
                            {"entered payment", payment(4, 6)},
                            {"yellow column", payment(4, 2)},
                            {"maker's title", widget(form.get(), "Label6")},
                            {"Loan:", widget(form.get(), "Label1")},
                            {"loan step caption", widget(form.get(), "Label4")},
                            {"rate step caption", widget(form.get(), "Label5")},
                        });

        Child<QAction>(form, "mnuFileAfford")->trigger();
        auto* afford = form->findChild<TfrmAfford*>();
        QVERIFY(afford && QTest::qWaitForWindowExposed(afford));
        auto* loans = Child<QTableWidget>(afford, "grdAfford");
        add(afford, {
                        {"budget caption", widget(afford, "lblBudget")},
                        {"term and rate", widget(afford, "lblTerms")},
                        {"loan", widget(afford, "lblLoan")},
                        {"answer", widget(afford, "lblAnswer")},
                        {"loan of a term and rate", cell(afford, loans, 3, 2)},
                    });
        afford->close();

#if QUORBEL_UPDATE_CHECK
        {
            // Before its check, and after one that found a newer version.
            TestHttpServer server;
            server.SetPage("/info.html", "<HTML><HEAD><META HTTP-EQUIV=\"version\" CONTENT=\"2.4\">"
                                         "</HEAD></HTML>");
            form->WebFileInfo->setHomeUrl(server.Url("/info.html"));
            TfrmUpdate center(form->WebFileInfo, form.get());
            center.setObjectName(QStringLiteral("Update Center"));
            add(&center, {
                             {"heading", widget(&center, "Label7")},
                             {"caption", widget(&center, "Label1")},
                             {"name", widget(&center, "lblApplicationName")},
                             {"status", widget(&center, "lblUpdateStatus")},
                             {"newest version", widget(&center, "lblVersion")},
                         });
            center.show();
            center.activateWindow();
            QTRY_VERIFY(Child<QWidget>(center, "btnRetrieveUpdate")->isVisible());
            add(&center, {
                             {"status after the check", widget(&center, "lblUpdateStatus")},
                             {"version after the check", widget(&center, "lblVersion")},
                         });
            center.close();
        }
#endif

        for (const Text& text : texts) {
            const double contrast = TextContrast(text.image, text.area);
            QVERIFY2(contrast >= 4.5, qPrintable(text.what + ": " + QString::number(contrast)));
        }
        form.reset();
        messages::SetHandler({});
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
