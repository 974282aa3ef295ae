// The yardstick for the first print preview: a Qt main window whose File > Print shows Qt's
// own print preview dialog with the same chart page, made the same way and sized to the
// screen's work area before it is shown.
#include "Fonts.h"
#include "PaymentTable.h"
#include "Qrchart.h"
#include "ReportEngine.h"

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>

#include <optional>

namespace {

using namespace quorbel;

void ShowPreview(QMainWindow& window) {
    const TableInputs inputs{100000, 30, 8.75L, kDefaultStepIndex, kDefaultStepIndex};
    TQRPaymentChart chart;
    chart.SetSource({MakePaymentTable(inputs, RegionalSettings::UnitedStates()), true, inputs.loan,
                     inputs.interest, inputs.term});
    const std::optional<TQRPrinter> pages = chart.Rep.Prepare(DefaultPaper());

    QPrinter printer;
    QPrintPreviewDialog dialog(&printer, &window);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, [&pages](QPrinter* target) {
        QPainter painter(target);
        DrawPage(painter, pages->Page(1), target->resolution() / kDesignDpi);
    });
    dialog.setGeometry(window.screen()->availableGeometry());
    dialog.exec();
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    MapDesignFonts();
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Preview"));
    // Something to take the keyboard, as the program's first field does.
    window.setCentralWidget(new QLineEdit(&window));
    QMenu* file = window.menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("&Print"), &window, [&window] { ShowPreview(window); });
    file->addAction(QStringLiteral("E&xit"), &app, &QApplication::quit);
    window.resize(564, 428);
    window.show();
    window.activateWindow();
    return app.exec();
}
