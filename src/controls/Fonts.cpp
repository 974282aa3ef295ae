/*
 * Maps the design's font families to installed ones and builds fonts from the result.
 * MapDesignFonts fills a process-wide table, InstalledFamily fills it on first use if that has not
 * happened yet, and DesignFont asks InstalledFamily. The font database needs the GUI application
 * object, so that has to exist first.
 */
#include "Fonts.h"

#include <QFontDatabase>
#include <QHash>

namespace quorbel {
namespace {

// Metric-compatible or close sans-serif families, best first.
const QHash<QString, QStringList>& Candidates() {
    static const QHash<QString, QStringList> candidates = {
        {QStringLiteral("Arial"),
         {QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
          QStringLiteral("DejaVu Sans")}},
        {QStringLiteral("MS Sans Serif"),
         {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Liberation Sans"),
          QStringLiteral("DejaVu Sans")}},
    };
    return candidates;
}

QHash<QString, QString>& Mapped() {
    static QHash<QString, QString> mapped;
    return mapped;
}

} // namespace

void MapDesignFonts() {
    const QStringList installed = QFontDatabase::families();
    for (auto it = Candidates().begin(); it != Candidates().end(); ++it) {
        QString chosen;
        for (const QString& family : it.value()) {
            // If Arial is missing and Liberation Sans is installed, "Arial" maps to "Liberation
            // Sans", the next in its list.
            if (installed.contains(family, Qt::CaseInsensitive)) {
                chosen = family;
                break;
            }
        }
        if (chosen.isEmpty())
            chosen = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
        Mapped().insert(it.key(), chosen);
        // Code that still asks for the design family gets the installed one.
        if (chosen != it.key())
            QFont::insertSubstitution(it.key(), chosen);
    }
}

QString InstalledFamily(const QString& designFamily) {
    // A run enters each design family, so an empty table means that none has taken place. A family
    // outside the table comes back unchanged.
    if (Mapped().isEmpty())
        MapDesignFonts();
    return Mapped().value(designFamily, designFamily);
}

QFont DesignFont(const QString& designFamily, int pixelSize, bool bold) {
    QFont font(InstalledFamily(designFamily));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

} // namespace quorbel
