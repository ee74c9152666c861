// TImageList: storage of masked images and their enabled and greyed drawing.
#include "platform/gfx/ImageList.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/CanvasImpl.h"

namespace gfx {

TImageList::TImageList(rtl::TComponent* owner) : rtl::TComponent(owner) {}

TImageList::TImageList(int width, int height) : rtl::TComponent(nullptr) { SetSize(width, height); }

// Each setter passes the other side unchanged, so it goes through SetSize's clamping and clearing
// too.
void TImageList::SetWidth(int value) { SetSize(value, FHeight); }
void TImageList::SetHeight(int value) { SetSize(FWidth, value); }

// Every stored image has exactly FWidth × FHeight pixels. That is why a real size change discards
// them all, while setting the same size keeps them.
void TImageList::SetSize(int width, int height)
{
    // Sides are clamped to at least 1. For example, SetSize(0, 16) gives 1 × 16.
    width = std::max(1, width);
    height = std::max(1, height);
    if (width == FWidth && height == FHeight) return;
    FWidth = width;
    FHeight = height;
    FImages.clear();
}

namespace {

// Which pixels of an image stay transparent, one byte a pixel, row after row; empty: none.
using TClearPixels = std::vector<std::uint8_t>;

// Cuts the image into pieces of width × height, each pixel opaque unless the image blends
// with its alpha, and the pixels named in clear transparent.
void AppendPieces(std::vector<std::vector<std::uint32_t>>& images, int width, int height, const TBitmap& image,
                  const TClearPixels& clear)
{
    // The image is cut into whole pieces of the list's width, and leftover columns are dropped.
    // For example, an image 50 wide with a width of 16 gives 3 pieces and loses columns 48–49. An
    // image narrower than one piece still gives one piece.
    const int pieces = std::max(1, image.Width() / width);
    // Alpha is kept only for 32-bit bitmaps whose alpha is not ignored. Any other pixel is forced
    // opaque below.
    const bool blend = image.PixelFormat() == pf32bit && image.AlphaFormat() != afIgnored;
    for (int piece = 0; piece < pieces; ++piece) {
        // The piece starts all zero, so any part the image does not cover stays transparent.
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height, 0);
        for (int y = 0; y < std::min(height, image.Height()); ++y) {
            const std::uint32_t* row = image.ScanLine(y);
            // The clear table is laid out at the image's width, not the piece's.
            const std::uint8_t* clearRow = clear.empty() ? nullptr : clear.data() + static_cast<std::size_t>(y) * image.Width();
            for (int x = 0; x < width; ++x) {
                const int sx = piece * width + x;
                if (sx >= image.Width()) break;
                std::uint32_t p = row[sx];
                if (!blend) p |= 0xFF000000u;
                // A cleared pixel becomes fully transparent even after being made opaque.
                if (clearRow && clearRow[sx]) p = 0;
                pixels[static_cast<std::size_t>(y) * width + x] = p;
            }
        }
        images.push_back(std::move(pixels));
    }
}

}  // namespace

// Returns the index of the first piece appended, or −1 for an empty image, which adds nothing.
int TImageList::Add(const TBitmap& image, const TBitmap* mask)
{
    if (image.Empty()) return -1;
    const int first = Count();
    TClearPixels clear;
    if (mask) {
        // White in the mask is transparent; the mask may be smaller than the image.
        clear.assign(static_cast<std::size_t>(image.Width()) * image.Height(), 0);
        // Only the overlap of image and mask is tested. Pixels outside the mask stay drawn.
        for (int y = 0; y < std::min(image.Height(), mask->Height()); ++y) {
            const std::uint32_t* maskRow = mask->ScanLine(y);
            for (int x = 0; x < std::min(image.Width(), mask->Width()); ++x)
                clear[static_cast<std::size_t>(y) * image.Width() + x] = PixelToColor(maskRow[x]) == clWhite;
        }
    }
    AppendPieces(FImages, FWidth, FHeight, image, clear);
    return first;
}

int TImageList::AddMasked(const TBitmap& image, TColor maskColor)
{
    if (image.Empty()) return -1;
    const int first = Count();
    // With clDefault the key is the colour of the bottom-left pixel.
    const TColor key = ColorToRGB(maskColor == clDefault ? image.Canvas().Pixels(0, image.Height() - 1) : maskColor);
    // The pixels of the key colour are the transparent ones: no mask picture is needed.
    TClearPixels clear(static_cast<std::size_t>(image.Width()) * image.Height(), 0);
    for (int y = 0; y < image.Height(); ++y) {
        const std::uint32_t* src = image.ScanLine(y);
        for (int x = 0; x < image.Width(); ++x) clear[static_cast<std::size_t>(y) * image.Width() + x] = PixelToColor(src[x]) == key;
    }
    AppendPieces(FImages, FWidth, FHeight, image, clear);
    return first;
}

// An index out of range is ignored. Later images move down one index.
void TImageList::Delete(int index)
{
    if (index < 0 || index >= Count()) return;
    FImages.erase(FImages.begin() + index);
}

void TImageList::Clear() { FImages.clear(); }

// Draws nothing for an index out of range. Enabled drawing paints the stored pixels with their
// alpha.
void TImageList::Draw(TCanvas& canvas, int x, int y, int index, bool enabled) const
{
    if (index < 0 || index >= Count()) return;
    const std::vector<std::uint32_t>& image = FImages[static_cast<std::size_t>(index)];
    const rtl::TRect dest = rtl::Bounds(x, y, FWidth, FHeight);
    if (enabled) {
        TCanvas::TImpl::PaintPixels(canvas, dest, image.data(), FWidth, FHeight, FWidth, true);
        return;
    }
    // Greyed: the shape of the darker pixels, embossed: highlight offset by one, then shadow.
    auto silhouette = [&](TColor color) {
        std::vector<std::uint32_t> s(image.size(), 0);
        const std::uint32_t px = ColorToPixel(color);
        for (std::size_t i = 0; i < image.size(); ++i) {
            const std::uint32_t p = image[i];
            // Pixels less than half opaque stay transparent in both silhouettes.
            if ((p >> 24) < 128) continue;
            const TColor c = PixelToColor(p);
            // Luminance uses weights of 30, 59 and 11 percent. White (255) is left out, while pure
            // red scores 76 and is drawn.
            const int lum = (GetRValue(c) * 30 + GetGValue(c) * 59 + GetBValue(c) * 11) / 100;
            if (lum < 192) s[i] = px;
        }
        return s;
    };
    const std::vector<std::uint32_t> light = silhouette(clBtnHighlight);
    const std::vector<std::uint32_t> dark = silhouette(clBtnShadow);
    // The highlight is painted one pixel right and down first. The shadow then covers it at the
    // original position, so the highlight shows only along lower-right edges.
    TCanvas::TImpl::PaintPixels(canvas, rtl::Bounds(x + 1, y + 1, FWidth, FHeight), light.data(), FWidth, FHeight, FWidth,
                                true);
    TCanvas::TImpl::PaintPixels(canvas, dest, dark.data(), FWidth, FHeight, FWidth, true);
}

// The bitmap is set to 32-bit premultiplied even for a bad index, which leaves it 0 × 0.
void TImageList::GetBitmap(int index, TBitmap& bitmap) const
{
    bitmap.SetPixelFormat(pf32bit);
    bitmap.SetAlphaFormat(afPremultiplied);
    if (index < 0 || index >= Count()) {
        bitmap.SetSize(0, 0);
        return;
    }
    bitmap.SetPixels(FWidth, FHeight, FImages[static_cast<std::size_t>(index)].data(), FWidth);
}

}  // namespace gfx
