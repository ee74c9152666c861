// The messages that name a picture size the decoders refuse.
#include "platform/gfx/ImageLimits.h"

namespace gfx {

std::string ImageSizeRefusal(const std::string& what, long long width, long long height)
{
    if (IsDecodableSize(width, height)) return "";
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    if (width <= 0 || height <= 0) return what + " has no pixels (" + size + ")";
    return what + " of " + size + " pixels is larger than the limit of " + std::to_string(MaxImageSide) +
           " pixels a side and " + std::to_string(MaxImagePixels) + " pixels in all";
}

}  // namespace gfx
