#include "About.h"
#include "AffordWindow.h"
#include "Application.h"
#include "Disclaim.h"
#include "FindChild.h"
#include "HelpCall.h"
#include "HelpViewer.h"
#include "Main.h"
#include "Preview.h"
#include "ScheduleWindow.h"
#include "TestReport.h"
#include "WindowSession.h"
#include "X11TestMain.h"
#if QUORBEL_UPDATE_CHECK
#include "../update/TestHttpServer.h"
#include "WebFileInfo.h"
#endif

#include <QAction>
#include <QFrame>
#include <QHeaderView>
#include <QProcess>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <memory>
#include <optional>

using namespace quorbel;

namespace {

QRect Available() {
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// The frame the window manager draws now. Qt reads a frame's extents again only when the
// window is configured: when the manager changes the decoration after that (a maximized
// window loses its borders and grip), frameGeometry() keeps the old extents.
QRect ManagedFrame(const QWidget* window) {
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window->winId()),
                                          QStringLiteral("_NET_FRAME_EXTENTS")});
    xprop.waitForFinished();
    // _NET_FRAME_EXTENTS(CARDINAL) = left, right, top, bottom
    const QStringList extents = QString::fromLatin1(xprop.readAllStandardOutput())
                                    .section(QLatin1Char('='), 1)
                                    .split(QLatin1Char(','));
    if (extents.size() != 4)
        return window->frameGeometry();
    const auto logical = [&](int i) {
        return qRound(extents[i].trimmed().toInt() / window->devicePixelRatioF());
    };
    return window->geometry().adjusted(-logical(0), -logical(2), logical(1), logical(3));
}

// The window on the screen's available area, title bar and all. Scaled, a frame the window
// manager measures in the screen's pixels may round to a unit beyond the area's edge.
bool Within(const QWidget* window) {
    const int slack = window->devicePixelRatioF() > 1 ? 1 : 0;
    const QRect frame = ManagedFrame(window);
    if (Available().adjusted(-slack, -slack, slack, slack).contains(frame))
        return true;
    qWarning() << window->metaObject()->className() << frame << "outside" << Available();
    return false;
}

// Runs act on the modal window of this class that the next step opens, from inside its loop
// (past the windows it opens itself).
void WhenModal(const char* type, std::function<void(QWidget*)> act) {
    // Tries again every 10 ms until a modal window of the class is active; one of another class is
    // left alone. Arm it before the opening call, which returns only once the dialog has closed.
    // The lambda copies act, but type is a bare pointer and must outlive the wait, as a string
    // literal does.
    QTimer::singleShot(10, [type, act] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->inherits(type))
            act(modal);
        else
            WhenModal(type, act);
    });
}

// The preview's toolbar buttons that are shown, with the page label: none may overlap another
// or leave the toolbar.
bool ToolbarClear(QWidget* preview) {
    // geometry() is relative to a widget's parent, so comparing it with toolbar->rect() holds for
    // parts placed directly in the toolbar.
    const auto* toolbar = Child<QFrame>(preview, "Panel1");
    QList<QWidget*> parts = {Child<QWidget>(preview, "Label1")};
    // A hidden button keeps a geometry too and could report an overlap nobody sees, so it is left
    // out.
    for (QToolButton* button : toolbar->findChildren<QToolButton*>())
        if (button->isVisible())
            parts << button;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (!toolbar->rect().contains(parts[i]->geometry())) {
            qWarning() << parts[i]->objectName() << parts[i]->geometry() << "leaves"
                       << toolbar->rect();
            return false;
        }
        // Starting at i + 1 compares each pair once and no part with itself. Parts that merely
        // adjoin pass: x 0 to 49 and x 50 to 99 share no pixel.
        for (qsizetype j = i + 1; j < parts.size(); ++j)
            if (parts[i]->geometry().intersects(parts[j]->geometry())) {
                qWarning() << parts[i]->objectName() << "overlaps" << parts[j]->objectName()
                           << "at width" << preview->width();
                return false;
            }
    }
    return true;
}

} // namespace

// Every window at the scale factor of the run (QT_SCALE_FACTOR), framed by a window manager.
class GeometryTest : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowSession> session_;
    // Declared after session_, so that it is destroyed first even without cleanup().
    std::unique_ptr<TfrmMain> form_;

    // False if the window is not exposed in time; callers wrap it in QVERIFY, which ends the test
    // there.
    bool Start() {
        form_ = std::make_unique<TfrmMain>();
        form_->show();
        return QTest::qWaitForWindowExposed(form_.get());
    }

private slots:
    void init() {
        session_ = std::make_unique<WindowSession>();
        QVERIFY(session_->dir.isValid());
    }

    // Runs after a failed test as well. The form goes first, while the session it was started in
    // still exists.
    void cleanup() {
        form_.reset();
        session_.reset();
    }

    // Within the screen; smaller than its design, it scrolls the design instead of squeezing.
    void mainWindow() {
        QVERIFY(Start());
        QTRY_VERIFY(Within(form_.get()));
        QVERIFY(form_->minimumWidth() >= main_geometry::minimum.width());
        QVERIFY(form_->minimumHeight() >= main_geometry::minimum.height());
        form_->resize(form_->minimumSize());
        QTRY_COMPARE(form_->size(), form_->minimumSize());
        auto* scroller = Child<QScrollArea>(form_, "clientScroller");
        QVERIFY(scroller->widget()->width() >= main_geometry::client.width());
        QVERIFY(scroller->widget()->height() >= main_geometry::client.height());
        QVERIFY(scroller->horizontalScrollBar()->maximum() > 0);
        QVERIFY(scroller->verticalScrollBar()->maximum() > 0);
    }

    void scheduleWindow() {
        QVERIFY(Start());
        form_->CalculatePaymentTable();
        form_->ShowSchedule(4, 6);
        auto* window = form_->findChild<TfrmSchedule*>();
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTRY_VERIFY(Within(window));
        // Its smallest still shows a table and a picture one can read.
        QVERIFY(window->minimumSizeHint().width() <= Available().width());
        QVERIFY(window->minimumSizeHint().height() <= Available().height());
        // Its smallest, or all the screen has room for inside the window's frame.
        const QSize frame = window->frameGeometry().size() - window->size();
        const QSize readable = schedule_geometry::minimum.boundedTo(Available().size() - frame);
        QVERIFY(window->minimumSize().width() >= readable.width());
        QVERIFY(window->minimumSize().height() >= readable.height());
        // Its columns keep their amounts and headings whole, and scroll across instead.
        auto* grid = Child<QTableView>(window, "grdSchedule");
        for (int c = 0; c < grid->model()->columnCount(); ++c) {
            const QString heading = grid->model()->headerData(c, Qt::Horizontal).toString();
            const QString first = grid->model()->index(0, c).data().toString();
            const int width = grid->columnWidth(c);
            QVERIFY2(grid->horizontalHeader()->fontMetrics().horizontalAdvance(heading) < width,
                     qPrintable(heading));
            QVERIFY2(grid->fontMetrics().horizontalAdvance(first) < width, qPrintable(first));
        }
        grid->resize(grid->columnWidth(0) * 2, grid->height());
        QTRY_VERIFY(grid->horizontalScrollBar()->maximum() > 0);
        window->close();
    }

    // Each new schedule window a step lower, all of each within the screen, back at the top
    // when the next step would leave it.
    void cascadedScheduleWindows() {
        QVERIFY(Start());
        form_->CalculatePaymentTable();
        QList<TfrmSchedule*> opened;
        for (int i = 0; i < 8; ++i) {
            form_->ShowSchedule(4, 6);
            TfrmSchedule* window = nullptr;
            for (TfrmSchedule* w : form_->findChildren<TfrmSchedule*>())
                if (!opened.contains(w))
                    window = w;
            QVERIFY(window && QTest::qWaitForWindowExposed(window));
            opened << window;
            QTRY_VERIFY2(Within(window), qPrintable(QString::number(i + 1)));
        }
        for (qsizetype i = 1; i < opened.size(); ++i) {
            const QRect before = opened[i - 1]->frameGeometry();
            const QRect after = opened[i]->frameGeometry();
            QVERIFY2(after.top() > before.top() || after.topLeft() == Available().topLeft(),
                     qPrintable(QStringLiteral("%1: %2,%3 after %4,%5")
                                    .arg(i + 1)
                                    .arg(after.left())
                                    .arg(after.top())
                                    .arg(before.left())
                                    .arg(before.top())));
        }
        for (TfrmSchedule* window : opened)
            window->close();
    }

    void dialogs() {
        QVERIFY(Start());
#if QUORBEL_UPDATE_CHECK
        TestHttpServer server;
        server.SetPage("/info.html", "<HTML><HEAD><META HTTP-EQUIV=\"version\" CONTENT=\"2.4\">"
                                     "</HEAD></HTML>");
        form_->WebFileInfo->setHomeUrl(server.Url("/info.html"));
#endif
        const QList<std::pair<const char*, std::function<void()>>> dialogs = {
            {"quorbel::TAboutBox",
             [&] {
                 ShowModalFresh<TAboutBox>(form_.get());
             }},
            {"quorbel::TfrmDisclaim",
             [&] {
                 ShowModalFresh<TfrmDisclaim>(form_.get());
             }},
#if QUORBEL_UPDATE_CHECK
            {"quorbel::TfrmUpdate",
             [&] {
                 form_->ShowUpdate();
             }},
#endif
        };
        for (const auto& [type, open] : dialogs) {
            bool within = false;
            WhenModal(type, [&within](QWidget* modal) {
                within = QTest::qWaitFor([modal] { return Within(modal); });
                qobject_cast<QDialog*>(modal)->reject();
            });
            open();
            QVERIFY2(within, type);
        }
    }

    void affordWindow() {
        QVERIFY(Start());
        Child<QAction>(form_, "mnuFileAfford")->trigger();
        auto* window = form_->findChild<TfrmAfford*>();
        QVERIFY(window && QTest::qWaitForWindowExposed(window));
        QTRY_VERIFY(Within(window));
        // Its grid is as high as its rows: no empty space under them.
        auto* grid = Child<QTableWidget>(window, "grdAfford");
        QCOMPARE(grid->viewport()->height(), grid->verticalHeader()->length());
        window->close();
    }

    void helpViewer() {
        TApplication::Instance()->setHelpFile(
            QStringLiteral(QUORBEL_SOURCE_DIR "/resources/tolva.hlp"));
        QVERIFY(help::Call(help::HELP_CONTENTS, 0));
        QWidget* viewer = TApplication::Instance()->help().viewer();
        QVERIFY(viewer && QTest::qWaitForWindowExposed(viewer));
        QTRY_VERIFY(Within(viewer));
        help::Call(help::HELP_QUIT, 0);
    }

    // The preview fills the screen; narrowed as far as it goes, its buttons still never meet.
    void previewAndItsToolbar() {
        TestReport report(3);
        const std::optional<quorbel::TQRPrinter> pages = report.report.Prepare(TestReport::Paper());
        TfrmPreview preview;
        preview.SetPages(&*pages);
        preview.show();
        preview.activateWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&preview));
        QTRY_VERIFY(Within(&preview));
        QVERIFY(ToolbarClear(&preview));
        for (const int width : {preview.minimumWidth(), 420, 630, 704, 705, 900}) {
            if (width > Available().width())
                continue;
            preview.resize(width, 400);
            QTRY_COMPARE(preview.width(), width);
            QVERIFY2(ToolbarClear(&preview), qPrintable(QString::number(width)));
        }
    }
};

// The screen is QUORBEL_TEST_SCREEN (Xvfb's WIDTHxHEIGHTxDEPTH), 1280 x 800 unless set; a
// window manager frames the windows, so their title bars count.
int main(int argc, char** argv) {
    const QByteArray screen = qEnvironmentVariableIsSet("QUORBEL_TEST_SCREEN")
                                  ? qgetenv("QUORBEL_TEST_SCREEN")
                                  : QByteArray("1280x800x24");
    return RunOnXServer<GeometryTest>(argc, argv, screen.constData(), Frames::WindowManager);
}

#include "Geometry_test.moc"
