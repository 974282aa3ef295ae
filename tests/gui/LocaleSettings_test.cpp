/*
 * Checks how a Qt locale becomes the program's regional settings, and how amounts, percentages and
 * months look when written with them. Most tests build the settings from a named locale and so do
 * not depend on the machine's own; one sets environment variables to see which of them decides the
 * month names. The table-driven tests come in pairs: a `_data` slot fills the rows and Qt Test
 * calls the slot of the same name once for each row.
 */
#include "LocaleSettings.h"
#include "NumberFormat.h"
#include "YearMonth.h"

#include <QDate>
#include <QTest>

using namespace quorbel;

class LocaleSettingsTest : public QObject {
    Q_OBJECT
private slots:
    void mapsLocales_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("symbol");
        // The two codes choose where the symbol stands, as the rows show. Positive: 0 writes
        // $786.70, 2 writes the symbol first with a space, 3 the symbol last with a space.
        // Negative: 0 writes ($24,900.00), 8 a leading minus with the symbol last, 14 parentheses
        // round a symbol with a space.
        QTest::addColumn<int>("positive");
        QTest::addColumn<int>("negative");
        QTest::addColumn<QString>("thousands");
        QTest::addColumn<QString>("decimal");
        QTest::addColumn<QString>("payment"); // 786.70 then -24,900, then 8.75 per cent
        QTest::newRow("en_US") << "en_US"
                               << "$" << 0 << 0 << ","
                               << "."
                               << "$786.70|($24,900.00)|8.75%";
        QTest::newRow("de_DE") << "de_DE"
                               << "€" << 3 << 8 << "."
                               << ","
                               << "786,70 €|-24.900,00 €|8,75\u00A0%";
        // A French reader writes a minus sign, not the accountant's parentheses.
        QTest::newRow("fr_FR") << "fr_FR"
                               << "€" << 3 << 8 << "\u202F"
                               << ","
                               << "786,70 €|-24\u202F900,00 €|8,75\u202F%";
        // A no-break space that groups the digits also stands between number and symbol.
        QTest::newRow("de_AT") << "de_AT"
                               << "€" << 3 << 8 << "\u00A0"
                               << ","
                               << "786,70 €|-24\u00A0900,00 €|8,75\u00A0%";
        // The digits are grouped with one kind of no-break space and the percent sign is set off
        // with a narrower one, so the two cannot be derived from each other.
        QTest::newRow("fr_CA") << "fr_CA"
                               << "$" << 3 << 8 << "\u00A0"
                               << ","
                               << "786,70 $|-24\u00A0900,00 $|8,75\u202F%";
        QTest::newRow("es_ES") << "es_ES"
                               << "€" << 3 << 8 << "."
                               << ","
                               << "786,70 €|-24.900,00 €|8,75\u00A0%";
        // The symbol is a word of three letters, and the point separates decimals although the
        // language is German: the country decides, not the language alone.
        QTest::newRow("de_CH") << "de_CH"
                               << "CHF" << 3 << 8 << "’"
                               << "."
                               << "786.70 CHF|-24’900.00 CHF|8.75\u00A0%";
        // The row with the symbol in front and a space after it; negative amounts stand in
        // parentheses here, and the percent sign follows without a space.
        QTest::newRow("nl_NL") << "nl_NL"
                               << "€" << 2 << 14 << "."
                               << ","
                               << "€ 786,70|(€ 24.900,00)|8,75%";
        // The symbol is the full-width yen sign. The two decimals come from the call in the test,
        // not from the currency.
        QTest::newRow("ja_JP") << "ja_JP"
                               << "￥" << 0 << 0 << ","
                               << "."
                               << "￥786.70|(￥24,900.00)|8.75%";
        // The locale without a country must still give usable settings, the same as for en_US.
        QTest::newRow("C") << "C"
                           << "$" << 0 << 0 << ","
                           << "."
                           << "$786.70|($24,900.00)|8.75%";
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
        // 786.7004 has more digits than are shown and must come out as 786.70. The percentage is
        // passed as 8.75 and not as a fraction; nothing is multiplied by 100.
        const QString shown = QString::fromStdString(FormatCurrency(786.7004L, 10, 2, r)) + "|" +
                              QString::fromStdString(FormatCurrency(-24900, 10, 2, r)) + "|" +
                              QString::fromStdString(FormatPercent(8.75L, 5, r));
        QCOMPARE(shown, payment);
    }

    // A month is written with the locale's month names, as Qt writes the same pattern, and
    // in English exactly as before where the locale has no names of its own.
    void monthsInTheLocalesWords_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("abbreviated"); // September 2027 in "d MMM yyyy"
        // September is telling because its short form is not three letters long everywhere:
        // cutting the full name would give "Sep" where German writes "Sept." with a point.
        QTest::newRow("de_DE") << "de_DE"
                               << "Sept. 2027";
        QTest::newRow("fr_FR") << "fr_FR"
                               << "sept. 2027";
        QTest::newRow("en_US") << "en_US"
                               << "Sep 2027";
        QTest::newRow("C") << "C"
                           << "Sep 2027";
    }
    void monthsInTheLocalesWords() {
        QFETCH(QString, name);
        QFETCH(QString, abbreviated);
        const QLocale locale(name);
        RegionalSettings r = RegionalFromLocale(locale);
        // Short names, full names, and a pattern without a day and with a two-digit year. The
        // expected text comes from Qt with the pattern that `YearMonthPattern` derives, so the
        // twelve names need not be listed here; the first of the month only completes the date.
        for (const char* pattern : {"d MMM yyyy", "d MMMM yyyy", "MMMM-yy"}) {
            r.shortDateFormat = pattern;
            for (int month = 1; month <= 12; ++month)
                QCOMPARE(QString::fromStdString(FormatYearMonth({2027, month}, r)),
                         locale.toString(QDate(2027, month, 1),
                                         QString::fromStdString(YearMonthPattern(r))));
        }
        r.shortDateFormat = "d MMM yyyy";
        QCOMPARE(QString::fromStdString(FormatYearMonth({2027, 9}, r)), abbreviated);
    }

    // The names come with the dates' patterns, from the time category.
    void monthsFollowTheTimeCategory() {
        // The variables belong to the whole process and would affect later tests, so their values
        // are kept for putting back.
        const QByteArray saved[] = {qgetenv("LC_ALL"), qgetenv("LC_TIME"), qgetenv("LANG")};
        // An empty LC_ALL counts as not set; a value in it would override both variables below.
        qputenv("LC_ALL", "");
        // French for the time category against German for the rest: "février" instead of "Februar"
        // shows which of the two supplied the names.
        qputenv("LC_TIME", "fr_FR.UTF-8");
        qputenv("LANG", "de_DE.UTF-8");
        RegionalSettings r = RegionalFromEnvironment();
        // Put back before the first check, since a failing QCOMPARE leaves the function at once.
        // The month is formatted only afterwards, so `r` must itself carry what it needs for the
        // names.
        qputenv("LC_ALL", saved[0]);
        qputenv("LC_TIME", saved[1]);
        qputenv("LANG", saved[2]);
        QCOMPARE(QString::fromStdString(r.currencySymbol), QStringLiteral("€"));
        r.shortDateFormat = "MMMM yyyy";
        QCOMPARE(QString::fromStdString(FormatYearMonth({2027, 2}, r)),
                 QStringLiteral("février 2027"));
    }

    // Qt's long time format can include the time zone; the settings are to keep just hours,
    // minutes and seconds.
    void longTimeHasNoZone() {
        const RegionalSettings r = RegionalFromLocale(QLocale("de_DE"));
        QCOMPARE(QString::fromStdString(r.longTimeFormat), QStringLiteral("HH:mm:ss"));
    }
};

QTEST_MAIN(LocaleSettingsTest)
#include "LocaleSettings_test.moc"
