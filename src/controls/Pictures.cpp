/*
 * Reads a picture as image, pixmap or icon, each form built from the one before; a failed read
 * yields a null image.
 */
#include "Pictures.h"

#include <QImageReader>

namespace quorbel {

QImage BundledImage(const QString& resource, const char* format) {
    QImageReader reader(resource, format);
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QPixmap BundledPicture(const QString& resource) {
    return QPixmap::fromImage(BundledImage(resource));
}

QIcon BundledIcon(const QString& resource) {
    return QIcon(BundledPicture(resource));
}

} // namespace quorbel
