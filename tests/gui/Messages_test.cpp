/*
 * Opens live modal message boxes through messages::Show and measures them from inside their own
 * event loop. Show does not return until the box is closed, so a test queues its probe with a
 * zero-delay timer first, and the probe ends by clicking Ok. What it measured stays in locals that
 * are checked after Show returns.
 */
#include "Messages.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace quorbel;

// Runs on a high-dpi screen, where the box has the least room in its own units.
class MessagesTest : public QObject {
    Q_OBJECT

private slots:
    void boxesKeepTheLinesOfTheirTexts_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        // Checks line ends as well as wrapping: "\n\r" is expected to arrive as one "\n", so
        // "\n\r\n\r" leaves a single blank line.
        QTest::newRow("math error")
            << QStringLiteral("Results of this calculation cannot be determined\n\r"
                              "using the values you have entered.\n\r\n\r"
                              "Please try again with different values.")
            << QStringLiteral("Results of this calculation cannot be determined\n"
                              "using the values you have entered.\n\n"
                              "Please try again with different values.");
        const QString oneLine = QStringLiteral("'250,000' is not a valid floating point value.");
        QTest::newRow("one line") << oneLine << oneLine;
    }

    void boxesKeepTheLinesOfTheirTexts() {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(qApp->devicePixelRatio(), 2.0);
        // If no label carries the expected text, these starting values make both checks below
        // fail.
        int laidOut = -1;
        int asWritten = -2;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            for (QLabel* label : box->findChildren<QLabel*>()) {
                if (label->text() == shown) {
                    laidOut = label->heightForWidth(label->width());
                    // The math error has three newlines, so four lines of height are allowed; one
                    // wrapped line would exceed that.
                    asWritten = label->fontMetrics().lineSpacing() *
                                static_cast<int>(shown.count(u'\n') + 1);
                }
            }
            box->button(QMessageBox::Ok)->click();
        });
        QCOMPARE(messages::Show({text, QStringLiteral("Information")}), messages::Answer::Ok);
        QVERIFY(laidOut > 0);
        QVERIFY2(laidOut <= asWritten, "a line of the text was broken");
    }

    // A short text in a box wide enough for its caption in the title bar.
    void boxesShowTheirCaptionWhole() {
        const QString caption = QStringLiteral("Quorbel, 2.3 - Connection Error");
        int width = 0;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            width = box->width();
            box->button(QMessageBox::Ok)->click();
        });
        // The text "503" is far narrower than the caption, so the width has to come from the
        // caption.
        messages::Show({QStringLiteral("503"), caption});
        QVERIFY2(width >= QFontMetrics(QApplication::font()).horizontalAdvance(caption) +
                              3 * QFontMetrics(QApplication::font()).height(),
                 qPrintable(QString::number(width)));
    }
};

int main(int argc, char** argv) {
    // Qt reads this variable while the application object is constructed, so it is set before
    // that.
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    MessagesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "Messages_test.moc"
