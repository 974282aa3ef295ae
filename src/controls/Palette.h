#pragma once
#include <QPalette>

class QTextEdit;

namespace quorbel {

// A desktop palette whose windows are dark: light text on dark ground.
bool IsDark(const QPalette& palette);
// The style's own light palette. What is drawn on white or silver by design (the payment
// table, the print preview, the white panels) takes it on a dark desktop, so that its
// fixed colours keep their contrast with everything drawn on them.
QPalette LightPalette();
// The palette for such a widget: its own on a light desktop, the light one on a dark desktop.
QPalette PaletteOnLight(const QWidget* widget);

// `ink` in its own hue, made lighter on a dark ground or darker on a light one just as far
// as it takes to keep 4.5:1 against `ground`.
QColor ReadableOn(const QColor& ink, const QColor& ground);
// Links of a text view that keep 4.5:1 against its ground, for the text it is given next.
void KeepLinksReadable(QTextEdit* view);
// Radio buttons and check boxes on a dark desktop: the style fills their unchecked
// indicators with the ground colour, which hides them; they get a light fill and a dark mark.
void KeepIndicatorsVisible(QWidget* button);

// Grey and red as light as they can be and still keep 4.5:1 against white, for the
// fixed texts of the white panels.
inline constexpr QColor kGreyOnWhite(117, 117, 117);
inline constexpr QColor kRedOnWhite(238, 0, 0);

} // namespace quorbel
