/*
 * Drives a link label the way a user does, with clicks, drags, a double click and its context
 * menu, and checks which address it opens and which colour it shows meanwhile. A replaced link
 * opener records each target in a list instead of starting a browser or mail program. Each test
 * gets a new window with one label, an empty list and that opener, and all of it is taken down
 * again afterwards.
 */
#include "UrlLabel.h"

#include <QBitmap>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QtTest>

using quorbel::TUrlLabel;

class UrlLabelTest : public QObject {
    Q_OBJECT

    struct Opened {
        QString target;
        // Taken inside the opener, because the label has its normal colour back by the time the
        // click has been handled.
        QColor colorWhileOpening;
    };
    QList<Opened> opened;
    // Child of window, which deletes it.
    TUrlLabel* label = nullptr;
    QWidget* window = nullptr;

private slots:
    // Qt Test calls this before each test function, and before each row of one that has data, so
    // no row sees the targets of another.
    void init() {
        opened.clear();
        window = new QWidget;
        window->resize(300, 100);
        label = new TUrlLabel(window);
        label->setGeometry(10, 10, 200, 20);
        quorbel::SetLinkOpener([this](const QString& target) {
            opened.append({target, label->fontColor()});
        });
    }

    void cleanup() {
        // The opener holds a pointer to this test object, so it is taken out before the window
        // goes.
        quorbel::SetLinkOpener({});
        delete window;
    }

    void looksLikeALink() {
        const QCursor hand = quorbel::ScreenCursor(TUrlLabel::HandCursor);
        QCOMPARE(hand.shape(), Qt::BitmapCursor);
        QCOMPARE(hand.hotSpot(), QPoint(5, 0));
        QCOMPARE(hand.bitmap().size(), QSize(32, 32));
        QCOMPARE(hand.mask().size(), QSize(32, 32));
        // The fingertip at the hot spot is drawn; the corner beside it is transparent.
        QCOMPARE(QColor(hand.bitmap().toImage().pixel(5, 0)), QColor(Qt::black));
        QCOMPARE(QColor(hand.mask().toImage().pixel(5, 0)), QColor(Qt::black));
        QCOMPARE(QColor(hand.mask().toImage().pixel(0, 0)), QColor(Qt::white));
        // In a bitmap cursor, a set bit in both images draws black, and a bit set in the mask
        // alone draws white. Were the two images equal, the hand would be a black shape without a
        // white inside.
        QVERIFY(hand.bitmap().toImage() != hand.mask().toImage());
        QCOMPARE(label->cursor().shape(), Qt::BitmapCursor);

        QCOMPARE(label->fontColor(), QColor(0, 0, 255));
        QVERIFY(label->font().underline());
        QCOMPARE(label->activeColor(), QColor(128, 0, 128));
        QCOMPARE(label->CopyMenu()->actions().size(), 1);
        QCOMPARE(label->CopyItem()->text(), QStringLiteral("Copy"));
    }

    void followLink_data() {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("url") << "mailto:a@b.test"
                             << "a@b.test" << QStringList{"mailto:a@b.test"};
        // An address with blanks around it is passed on as it stands; trimming serves to decide
        // whether it is blank, not to change it.
        QTest::newRow("url untrimmed") << " http://x.test/ "
                                       << "x" << QStringList{" http://x.test/ "};
        QTest::newRow("blank url")
            << ""
            << "http://www.corvella.test" << QStringList{"http://www.corvella.test"};
        // An address of nothing but white space counts as blank, so the caption is opened in its
        // place.
        QTest::newRow("blanks url") << "  \t"
                                    << "www.corvella.test" << QStringList{"www.corvella.test"};
        // With nothing to open, the opener must not be called at all, not even with an empty
        // target.
        QTest::newRow("both blank") << " "
                                    << "  " << QStringList{};
    }

    void followLink() {
        QFETCH(QString, url);
        QFETCH(QString, caption);
        QFETCH(QStringList, expected);
        label->setUrl(url);
        label->setText(caption);
        QSignalSpy clicks(label, &TUrlLabel::clicked);
        label->FollowLink();
        // The signal comes once in each row, also in the one where nothing is opened.
        QCOMPARE(clicks.size(), 1);
        QStringList targets;
        for (const Opened& o : opened)
            targets << o.target;
        QCOMPARE(targets, expected);
    }

    void invisibleLabelStillOpens() {
        label->setUrl("http://www.corvella.test/update");
        label->setVisible(false);
        label->FollowLink();
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened[0].target, QStringLiteral("http://www.corvella.test/update"));
    }

    void copyTakesTheCaptionNotTheUrl() {
        label->setUrl("mailto:support@corvella.test");
        label->setText("support@corvella.test");
        // Triggers the menu item without showing the menu. Address and caption differ by the
        // mailto: prefix, which shows which of them was copied.
        label->CopyItem()->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("support@corvella.test"));
        QVERIFY(opened.isEmpty());
    }

    void clickOpensWhileActiveColourShows() {
        window->show();
        // Mouse input is sent after the window is really on the screen.
        QVERIFY(QTest::qWaitForWindowExposed(window));
        label->setText("www.corvella.test");
        QSignalSpy clicks(label, &TUrlLabel::clicked);
        QTest::mousePress(label, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(label->fontColor(), label->activeColor());
        // One pixel away from the press but still inside the label, so it counts as a click.
        QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(6, 5));
        QCOMPARE(clicks.size(), 1);
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened[0].colorWhileOpening, QColor(128, 0, 128));
        QCOMPARE(label->fontColor(), QColor(0, 0, 255));
    }

    void dragOffRestoresColourWithoutOpening() {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        label->setText("www.corvella.test");
        // A colour other than the default blue shows that the label goes back to the colour it had
        // before the press, not to a fixed one.
        label->setFontColor(Qt::darkGreen);
        QSignalSpy clicks(label, &TUrlLabel::clicked);
        QTest::mousePress(label, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(label->fontColor(), QColor(128, 0, 128));
        // The label is 200 by 20 pixels, so (250, 60) is outside it although still over the
        // window.
        QTest::mouseMove(label, QPoint(250, 60));
        QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(250, 60));
        QCOMPARE(label->fontColor(), QColor(Qt::darkGreen));
        QCOMPARE(clicks.size(), 0);
        QVERIFY(opened.isEmpty());
    }

    void doubleClickOpensOnce() {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        label->setText("www.corvella.test");
        // Through the window, so Qt makes the double click as it does from the pointer.
        QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, label->pos() + QPoint(5, 5));
        QCOMPARE(opened.size(), 1);
        QCOMPARE(label->fontColor(), QColor(0, 0, 255));
    }

    void rightButtonOnlyOpensTheMenu() {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        label->setText("www.corvella.test");
        QTest::mousePress(label, Qt::RightButton, {}, QPoint(5, 5));
        QCOMPARE(label->fontColor(), QColor(0, 0, 255));
        // The test sends the menu event itself, between press and release; neither the press nor
        // the menu may change the colour or open the link.
        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(5, 5),
                                    label->mapToGlobal(QPoint(5, 5)));
        QCoreApplication::sendEvent(label, &menuEvent);
        QTest::mouseRelease(label, Qt::RightButton, {}, QPoint(5, 5));
        QVERIFY(label->CopyMenu()->isVisible());
        QCOMPARE(label->fontColor(), QColor(0, 0, 255));
        QVERIFY(opened.isEmpty());
        // An open popup takes the mouse input, so it is closed before the next test.
        label->CopyMenu()->close();
    }

    void eachLabelRefillsTheHandCursor() {
        // Puts a wrong cursor in the shared place, so the hand found there afterwards must come
        // from the constructor of the new label.
        quorbel::SetScreenCursor(TUrlLabel::HandCursor, QCursor(Qt::WaitCursor));
        // Destroyed at the end of this function, before cleanup deletes the window; being a child,
        // it leaves its parent then and is not deleted twice.
        TUrlLabel another(window);
        QCOMPARE(quorbel::ScreenCursor(TUrlLabel::HandCursor).shape(), Qt::BitmapCursor);
    }
};

QTEST_MAIN(UrlLabelTest)
#include "UrlLabel_test.moc"
