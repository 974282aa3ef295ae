#include "LocaleSettings.h"
#include "NumberFormat.h"

#include <QTest>

using namespace quorbel;

class LocaleSettingsTest : public QObject {
    Q_OBJECT
private slots:
    void mapsLocales_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<int>("positive");
        QTest::addColumn<int>("negative");
        QTest::addColumn<QString>("thousands");
        QTest::addColumn<QString>("decimal");
        QTest::addColumn<QString>("payment"); // 786.70 then -24,900
        QTest::newRow("en_US") << "en_US"
                               << "$" << 0 << 0 << ","
                               << "."
                               << "$786.70|($24,900.00)";
        QTest::newRow("de_DE") << "de_DE"
                               << "€" << 3 << 8 << "."
                               << ","
                               << "786,70 €|-24.900,00 €";
        QTest::newRow("fr_FR") << "fr_FR"
                               << "€" << 3 << 15 << "\u202F"
                               << ","
                               << "786,70 €|(24\u202F900,00 €)";
        QTest::newRow("de_CH") << "de_CH"
                               << "CHF" << 3 << 8 << "’"
                               << "."
                               << "786.70 CHF|-24’900.00 CHF";
        QTest::newRow("nl_NL") << "nl_NL"
                               << "€" << 2 << 14 << "."
                               << ","
                               << "€ 786,70|(€ 24.900,00)";
        QTest::newRow("ja_JP") << "ja_JP"
                               << "￥" << 0 << 0 << ","
                               << "."
                               << "￥786.70|(￥24,900.00)";
        QTest::newRow("C") << "C"
                           << "$" << 0 << 0 << ","
                           << "."
                           << "$786.70|($24,900.00)";
    }
    void mapsLocales() {
        QFETCH(QString, name);
        QFETCH(QString, symbol);
        QFETCH(int, positive);
        QFETCH(int, negative);
        QFETCH(QString, thousands);
        QFETCH(QString, decimal);
        QFETCH(QString, payment);
        const RegionalSettings r = RegionalFromLocale(QLocale(name));
        QCOMPARE(QString::fromStdString(r.currencySymbol), symbol);
        QCOMPARE(r.currencyFormat, positive);
        QCOMPARE(r.negCurrencyFormat, negative);
        QCOMPARE(QString::fromStdString(r.thousandSeparator), thousands);
        QCOMPARE(QString::fromStdString(r.decimalSeparator), decimal);
        const QString shown = QString::fromStdString(FormatCurrency(786.7004L, 10, 2, r)) + "|" +
                              QString::fromStdString(FormatCurrency(-24900, 10, 2, r));
        QCOMPARE(shown, payment);
    }

    void longTimeHasNoZone() {
        const RegionalSettings r = RegionalFromLocale(QLocale("de_DE"));
        QCOMPARE(QString::fromStdString(r.longTimeFormat), QStringLiteral("HH:mm:ss"));
    }
};

QTEST_MAIN(LocaleSettingsTest)
#include "LocaleSettings_test.moc"
