#pragma once
#include <QIcon>
#include <QImage>
#include <QPixmap>

namespace quorbel {

// Pictures of the program's own resources, read in their known format. A picture whose format
// Qt has to guess, or an icon made from a file name, first loads every image-format and
// icon-engine plugin installed, which is most of a window's start-up time.
QImage BundledImage(const QString& resource, const char* format = "png");
QPixmap BundledPicture(const QString& resource);
QIcon BundledIcon(const QString& resource);

} // namespace quorbel
