#include "Palette.h"

#include <QApplication>
#include <QStyle>
#include <QWidget>

namespace quorbel {

bool IsDark(const QPalette& palette) {
    return palette.color(QPalette::Window).lightness() <
           palette.color(QPalette::WindowText).lightness();
}

QPalette LightPalette() {
    QPalette light = QApplication::style()->standardPalette();
    // Some styles' own palette follows the desktop's; the light one is then made here.
    if (IsDark(light)) {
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

} // namespace quorbel
