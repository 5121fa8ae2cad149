#pragma once

#include <QImage>

#include "platform/ui/Picture.h"

namespace pt {

// A view of the picture's pixels, valid while the picture is.
QImage ViewAsImage(const Picture& picture);
Picture ToPicture(const QImage& image);

}  // namespace pt
