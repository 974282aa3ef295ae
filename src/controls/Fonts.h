#pragma once
#include <QFont>
#include <QString>

namespace quorbel {

// The windows are designed in "Arial" and "MS Sans Serif". Asking Qt for a family it
// does not have makes it scan every installed font for aliases, which costs about a
// second at start-up, so design families are mapped once to installed ones.
void MapDesignFonts();

// The installed family that stands for a design family.
QString InstalledFamily(const QString& designFamily);

// A font of the design: family, character height in pixels, bold or not.
QFont DesignFont(const QString& designFamily, int pixelSize, bool bold = false);

} // namespace quorbel
