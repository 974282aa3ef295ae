#include "Parts.h"
#include "SchedulePicture.h"

#include <QApplication>
#include <QChartView>
#include <QTest>

#include <malloc.h>

using namespace quorbel;

namespace {

std::size_t HeapInUse() {
    return mallinfo2().uordblks;
}

// Makes, draws and destroys one picture as a schedule window does.
void OpenAndClose() {
    static const schedule_picture::Api& api = *parts::Load<schedule_picture::Entry>(
        schedule_picture::kFileName, schedule_picture::kEntry)();
    QChartView* view = api.create(nullptr);
    std::vector<ScheduleYear> years(30);
    for (int i = 0; i < 30; ++i)
        years[static_cast<std::size_t>(i)] = {.year = i + 1,
                                              .interest = 700000 - 20000 * i,
                                              .principal = 300000 + 20000 * i,
                                              .balance = 9'000'000 - 300000 * i};
    api.draw(view, years, 10'000'000);
    delete view;
}

} // namespace

class SchedulePictureTest : public QObject {
    Q_OBJECT

private slots:
    void fiftyPicturesLeaveNothingBehind() {
        // The first ones fill Qt's caches (fonts, styles) for good.
        for (int i = 0; i < 5; ++i)
            OpenAndClose();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const std::size_t before = HeapInUse();
        for (int i = 0; i < 50; ++i)
            OpenAndClose();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const std::size_t after = HeapInUse();
        // A chart lost with each picture would be some 30 KB each.
        QVERIFY2(after < before + 256 * 1024,
                 qPrintable(QStringLiteral("grew by %1 bytes").arg(after - before)));
    }
};

QTEST_MAIN(SchedulePictureTest)
#include "SchedulePicture_test.moc"
