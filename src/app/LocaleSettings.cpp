#include "LocaleSettings.h"

#include "NumberFormat.h"

#include <array>

namespace quorbel {
namespace {

// The shape of a currency text: "$" the symbol, "*" the number, " " any blank,
// "-" a minus sign, parentheses as they are.
QString Shape(const QString& text, const QString& symbol, const QLocale& locale) {
    QString shape;
    bool inNumber = false;
    for (qsizetype i = 0; i < text.size();) {
        if (text.mid(i).startsWith(symbol)) {
            shape += u'$';
            i += symbol.size();
            inNumber = false;
            continue;
        }
        const QChar c = text[i++];
        // A group separator is part of the number only between digits: where it is a
        // no-break space (de_AT, fr_CA) the same character also parts the number from the
        // symbol.
        const bool separatorInNumber =
            inNumber && c == locale.groupSeparator() && i < text.size() && text[i].isDigit();
        if (c.isDigit() || c == locale.decimalPoint() || separatorInNumber) {
            if (!inNumber)
                shape += u'*';
            inNumber = true;
            continue;
        }
        inNumber = false;
        if (c.isSpace())
            shape += u' ';
        else if (c == u'-' || c == QChar(0x2212) || locale.negativeSign() == QString(c))
            shape += u'-';
        else if (c == u'(' || c == u')')
            shape += c;
    }
    return shape;
}

template <std::size_t N>
int PatternNumber(const QString& shape, const std::array<const char*, N>& patterns, int fallback) {
    // The index found is itself the format number, so the order of the table matters.
    for (std::size_t i = 0; i < N; ++i)
        if (shape == QLatin1String(patterns[i]))
            return static_cast<int>(i);
    return fallback;
}

// A Qt pattern for the long time without the time-zone part some locales add.
QString WithoutZone(QString format) {
    // For example, "HH:mm:ss t" becomes "HH:mm:ss".
    format.remove(QStringLiteral(" t"));
    return format.trimmed();
}

// The percent sign as the locale writes it after a number: French sets it apart with a narrow
// no-break space, German and Spanish with a no-break space, English not at all.
std::string PercentSuffix(const QLocale& locale) {
    switch (locale.language()) {
    case QLocale::French:
        return "\u202F%";
    case QLocale::German:
    case QLocale::Spanish:
        return "\u00A0%";
    default:
        return "%";
    }
}

} // namespace

RegionalSettings RegionalFromLocale(const QLocale& locale) {
    const QString symbol = locale.currencySymbol();
    if (symbol.isEmpty())
        return RegionalSettings::UnitedStates();

    const QString positiveShape = Shape(locale.toCurrencyString(1.0), symbol, locale);
    const QString negativeShape = Shape(locale.toCurrencyString(-1.0), symbol, locale);

    RegionalSettings r;
    r.currencySymbol = symbol.toStdString();
    r.currencyFormat = PatternNumber(positiveShape, kPositiveCurrencyPatterns, 0);
    const bool symbolFirst = positiveShape.startsWith(u'$');
    // Qt gives French amounts in the accountant's parentheses; a French reader writes a minus.
    const QString minusShape = u'-' + positiveShape;
    r.negCurrencyFormat =
        PatternNumber(locale.language() == QLocale::French ? minusShape : negativeShape,
                      kNegativeCurrencyPatterns, symbolFirst ? 1 : 5);
    r.thousandSeparator = locale.groupSeparator().toStdString();
    r.decimalSeparator = locale.decimalPoint().toStdString();
    r.percentSuffix = PercentSuffix(locale);
    r.currencyThousandSeparator = r.thousandSeparator;
    r.currencyDecimalSeparator = r.decimalSeparator;
    r.shortDateFormat = locale.dateFormat(QLocale::ShortFormat).toStdString();
    r.longDateFormat = locale.dateFormat(QLocale::LongFormat).toStdString();
    r.shortTimeFormat = locale.timeFormat(QLocale::ShortFormat).toStdString();
    r.longTimeFormat = WithoutZone(locale.timeFormat(QLocale::LongFormat)).toStdString();
    for (int month = 1; month <= 12; ++month) {
        const auto at = static_cast<std::size_t>(month - 1);
        r.monthNames[at] = locale.monthName(month, QLocale::LongFormat).toStdString();
        r.shortMonthNames[at] = locale.monthName(month, QLocale::ShortFormat).toStdString();
    }
    return r;
}

RegionalSettings RegionalFromEnvironment() {
    const auto of = [](const char* category) {
        return RegionalFromLocale(QLocale(QString::fromLocal8Bit(LocaleCategoryName(category))));
    };
    RegionalSettings r = of("LC_MONETARY");
    const RegionalSettings numbers = of("LC_NUMERIC");
    r.thousandSeparator = numbers.thousandSeparator;
    r.decimalSeparator = numbers.decimalSeparator;
    r.percentSuffix = numbers.percentSuffix;
    const RegionalSettings times = of("LC_TIME");
    r.shortDateFormat = times.shortDateFormat;
    r.longDateFormat = times.longDateFormat;
    r.shortTimeFormat = times.shortTimeFormat;
    r.longTimeFormat = times.longTimeFormat;
    r.monthNames = times.monthNames;
    r.shortMonthNames = times.shortMonthNames;
    return r;
}

} // namespace quorbel
