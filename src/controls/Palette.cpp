/*
 * Works out colours that stay legible when the desktop is dark. One group of functions tells dark
 * palettes from light ones and supplies a light palette for widgets that need it; the other
 * measures contrast and shifts a colour's lightness until it can be read. The functions for links
 * and indicators apply these results to a given widget.
 */
#include "Palette.h"

#include <QApplication>
#include <QStyle>
#include <QTextDocument>
#include <QTextEdit>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace quorbel {
namespace {

constexpr double kReadableContrast = 4.5;

// Relative luminance and contrast as the accessibility guidelines define them.
double Luminance(const QColor& colour) {
    const auto channel = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

// The order of the arguments doesn't matter. White against black gives 1.05 / 0.05 = 21, and two
// equal colours give 1.
double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

bool IsDark(const QPalette& palette) {
    return palette.color(QPalette::Window).lightness() <
           palette.color(QPalette::WindowText).lightness();
}

QPalette LightPalette() {
    QPalette light = QApplication::style()->standardPalette();
    // Some styles' own palette follows the desktop's; the light one is then made here.
    if (IsDark(light)) {
        // Qt derives the remaining roles from this one colour; the roles set below are fixed to
        // plain white and black.
        light = QPalette(QColor(240, 240, 240));
        light.setColor(QPalette::Base, Qt::white);
        light.setColor(QPalette::Text, Qt::black);
        light.setColor(QPalette::WindowText, Qt::black);
        light.setColor(QPalette::ButtonText, Qt::black);
    }
    return light;
}

QPalette PaletteOnLight(const QWidget* widget) {
    return IsDark(widget->palette()) ? LightPalette() : widget->palette();
}

QColor ReadableOn(const QColor& ink, const QColor& ground) {
    const bool lighter = ground.lightness() < 128;
    QColor shown = ink.toHsl();
    // An ink that already has the contrast skips the loop and keeps its lightness. Otherwise
    // lightness moves one step at a time with hue and saturation held, and when the scale runs
    // out, white or black is the answer.
    for (int lightness = shown.lightness(); Contrast(shown, ground) < kReadableContrast;) {
        lightness += lighter ? 1 : -1;
        if (lightness < 0 || lightness > 255)
            return lighter ? Qt::white : Qt::black;
        shown = QColor::fromHsl(shown.hslHue(), shown.hslSaturation(), lightness);
    }
    return shown.toRgb();
}

void KeepLinksReadable(QTextEdit* view) {
    // The text's links take the application's link colour as it is read in.
    const QColor link = ReadableOn(QGuiApplication::palette().color(QPalette::Link),
                                   view->palette().color(QPalette::Base));
    // A default style sheet affects only HTML set after it, so call this before filling the view,
    // and again before refilling it if the palette has changed.
    view->document()->setDefaultStyleSheet(
        QStringLiteral("a { color: %1; }").arg(link.name(QColor::HexRgb)));
}

void KeepIndicatorsVisible(QWidget* button) {
    QPalette palette = button->palette();
    if (!IsDark(palette))
        return;
    const QPalette light = LightPalette();
    // Only these two roles change. Window and WindowText stay dark and light, so a repeated call
    // still finds a dark palette and gives the same result.
    palette.setColor(QPalette::Base, light.color(QPalette::Base));
    palette.setColor(QPalette::Text, light.color(QPalette::Text));
    button->setPalette(palette);
}

} // namespace quorbel
