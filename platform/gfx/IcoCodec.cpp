// Icon and cursor files: the largest, deepest image of the directory, DIB or PNG.
#include <cstring>

#include "platform/gfx/ImageCodecs.h"

namespace gfx {

// Picks one directory entry by score w×h×64 + bit count, keeping the earlier entry on a tie. For
// example, 32×32 at 32 bits scores 65568 and 48×48 at 8 bits scores 147464, so the 48×48 entry
// wins.
bool DecodeIco(const std::uint8_t* data, std::size_t size, TDecodedImage& out)
{
    out.Clear();
    if (!data || size < 6) return false;
    const int type = data[2] | (data[3] << 8);
    const int count = data[4] | (data[5] << 8);
    // Both reserved bytes must be zero and the type must be 1 (icon) or 2 (cursor). An empty
    // directory is refused.
    if (data[0] != 0 || data[1] != 0 || (type != 1 && type != 2) || count <= 0) return false;
    // Each directory entry is 16 bytes, so all of them must fit after the 6-byte header. The count
    // is at most 65535, so this product cannot overflow.
    if (6 + static_cast<std::size_t>(count) * 16 > size) return false;
    int best = -1;
    long long bestScore = -1;
    for (int i = 0; i < count; ++i) {
        const std::uint8_t* e = data + 6 + i * 16;
        // A stored width or height of 0 stands for 256.
        const int w = e[0] ? e[0] : 256, h = e[1] ? e[1] : 256;
        // Cursor entries contribute no bit count to the score.
        const int bits = type == 1 ? (e[6] | (e[7] << 8)) : 0;
        const long long score = static_cast<long long>(w) * h * 64 + bits;
        if (score > bestScore) {
            bestScore = score;
            best = i;
        }
    }
    const std::uint8_t* e = data + 6 + best * 16;
    const std::uint32_t bytes = e[8] | (e[9] << 8) | (e[10] << 16) | (std::uint32_t(e[11]) << 24);
    const std::uint32_t offset = e[12] | (e[13] << 8) | (e[14] << 16) | (std::uint32_t(e[15]) << 24);
    // Writing the test as bytes > size − offset, once offset ≤ size holds, keeps the sum offset +
    // bytes from overflowing.
    if (offset > size || bytes > size - offset || bytes == 0) return false;
    const std::uint8_t* image = data + offset;
    // PNG data is recognised by its signature. Anything else is read as a DIB with the icon's AND
    // mask.
    const bool ok = bytes >= 8 && std::memcmp(image, "\x89PNG", 4) == 0 ? DecodePng(image, bytes, out)
                                                                         : DecodeDib(image, bytes, out, true);
    // Refuse takes its reason by value, so the message is copied before Clear empties `out`.
    if (!ok) return out.Refuse(out.Error);  // the image's own reason (its size, its format)
    out.Format = TImageFormat::Ico;
    return true;
}

}  // namespace gfx
