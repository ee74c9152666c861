// Decoded pictures (PNG, JPEG, GIF, icons) and TPicture, which picks the format from the data.
#include "platform/gfx/Picture.h"

#include <cairo.h>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/CanvasImpl.h"

namespace gfx {

// --- TRasterImage ---

void TRasterImage::Draw(TCanvas& canvas, const rtl::TRect& rect) const
{
    // Empty also covers a picture with no frames, so FFrame is only used when there is at least
    // one frame.
    if (Empty()) return;
    const TImageFrame& frame = FImage.Frames[static_cast<std::size_t>(FFrame)];
    // Every frame holds the whole picture area, so the picture's width serves as both size and
    // stride.
    TCanvas::TImpl::PaintPixels(canvas, rect, frame.Pixels.data(), FImage.Width, FImage.Height, FImage.Width, true);
}

void TRasterImage::LoadFromBytes(const std::uint8_t* data, std::size_t size)
{
    // The raw bytes are kept even when decoding fails, so SaveToBytes gives back exactly what was
    // loaded.
    FBytes.assign(data, data + size);
    // The frame is reset before decoding because the new picture may have fewer frames.
    FFrame = 0;
    // LoadError is cleared on success and otherwise takes the decoder's reason.
    SetLoadError(DecodeImage(data, size, FImage) ? std::string() : FImage.Error);
    Changed();
}

void TRasterImage::SetFrame(int index)
{
    // An index out of range or equal to the current frame changes nothing and fires no change.
    if (index < 0 || index >= FrameCount() || index == FFrame) return;
    FFrame = index;
    Changed();
}

void TRasterImage::ToBitmap(TBitmap& bitmap) const
{
    bitmap.SetPixelFormat(pf32bit);
    // Pictures without alpha give a bitmap whose alpha is ignored.
    bitmap.SetAlphaFormat(FImage.HasAlpha ? afPremultiplied : afIgnored);
    if (Empty()) {
        bitmap.SetSize(0, 0);
        return;
    }
    bitmap.SetPixels(FImage.Width, FImage.Height, FImage.Frames[static_cast<std::size_t>(FFrame)].Pixels.data(),
                     FImage.Width);
}

void TRasterImage::Assign(const rtl::TPersistent* source)
{
    if (source == this) return;
    // Another raster image is copied as it stands: bytes, decoded frames and shown frame, with no
    // second decode.
    if (auto* r = dynamic_cast<const TRasterImage*>(source)) {
        FBytes = r->FBytes;
        FImage = r->FImage;
        FFrame = r->FFrame;
        SetLoadError(r->LoadError());
        SetTransparent(r->Transparent());
        Changed();
        return;
    }
    // Any other graphic passes through its saved bytes. The format is then detected from those
    // bytes, so it may differ from this object's class.
    if (auto* g = dynamic_cast<const TGraphic*>(source)) {
        const TBytes bytes = g->SaveToBytes();
        LoadFromBytes(bytes.data(), bytes.size());
        return;
    }
    TGraphic::Assign(source);
}

void TPngImage::AssignBitmap(const TBitmap& bitmap)
{
    TBytes png;
    if (!bitmap.Empty()) {
        const std::uint32_t* first = bitmap.ScanLine(0);
        // The stride is the spacing between the first two scan lines, whatever the bitmap's row
        // layout. A single row uses its width.
        const int stride = bitmap.Height() > 1 ? static_cast<int>(bitmap.ScanLine(1) - first) : bitmap.Width();
        EncodePng(bitmap.Width(), bitmap.Height(), first, stride, png);
    }
    // An empty bitmap gives no bytes, so the image loads empty with a decode error.
    LoadFromBytes(png.data(), png.size());
}

std::unique_ptr<TGraphic> CreateGraphic(TImageFormat format)
{
    switch (format) {
    case TImageFormat::Bmp: return std::make_unique<TBitmap>();
    case TImageFormat::Png: return std::make_unique<TPngImage>();
    case TImageFormat::Jpeg: return std::make_unique<TJPEGImage>();
    case TImageFormat::Gif: return std::make_unique<TGIFImage>();
    case TImageFormat::Ico: return std::make_unique<TIcon>();
    default: return std::make_unique<TRasterImage>();
    }
}

// --- TPicture ---

TPicture::TPicture() = default;
TPicture::~TPicture() = default;

namespace {

// Only bitmaps and raster images can be cloned. Any other graphic gives null, which leaves the
// picture empty.
std::unique_ptr<TGraphic> CloneGraphic(const TGraphic& g)
{
    std::unique_ptr<TGraphic> copy;
    if (dynamic_cast<const TBitmap*>(&g)) copy = std::make_unique<TBitmap>();
    else if (auto* r = dynamic_cast<const TRasterImage*>(&g)) copy = CreateGraphic(r->Format());
    if (!copy) return nullptr;
    copy->Assign(&g);
    return copy;
}

}  // namespace

// The graphic's OnChange is pointed at this picture on every change. Any handler set on it before
// is replaced, so edits to the graphic reach the picture's OnChange.
void TPicture::Changed()
{
    if (FGraphic) {
        FGraphic->OnChange = [this](rtl::TObject*) {
            if (OnChange) OnChange(this);
        };
    }
    if (OnChange) OnChange(this);
}

void TPicture::SetGraphic(const TGraphic* graphic)
{
    // A copy is stored, and the caller keeps ownership of its graphic.
    FGraphic = graphic ? CloneGraphic(*graphic) : nullptr;
    Changed();
}

void TPicture::SetGraphic(std::unique_ptr<TGraphic> graphic)
{
    FGraphic = std::move(graphic);
    Changed();
}

TBitmap& TPicture::Bitmap()
{
    // An existing bitmap is returned without firing a change. Otherwise the old graphic is
    // replaced and destroyed, so references to it stop being valid.
    if (auto* b = dynamic_cast<TBitmap*>(FGraphic.get())) return *b;
    auto bitmap = std::make_unique<TBitmap>();
    if (FGraphic) bitmap->Assign(FGraphic.get());
    TBitmap& result = *bitmap;
    FGraphic = std::move(bitmap);
    Changed();
    return result;
}

int TPicture::Width() const { return FGraphic ? FGraphic->Width() : 0; }
int TPicture::Height() const { return FGraphic ? FGraphic->Height() : 0; }

void TPicture::LoadFromFile(const std::string& fileName)
{
    const TBytes bytes = ReadAllBytes(fileName);
    LoadFromBytes(bytes.data(), bytes.size());
    // CreateGraphic returns a graphic for every format, so FGraphic is set here even when the data
    // fails to decode.
    FGraphic->NameFileInLoadError(fileName);
}

const std::string& TPicture::LoadError() const
{
    // A static empty string keeps the returned reference valid when there is no graphic.
    static const std::string none;
    return FGraphic ? FGraphic->LoadError() : none;
}

void TPicture::LoadFromBytes(const std::uint8_t* data, std::size_t size)
{
    // Unrecognised data gets a TRasterImage, which loads empty with the "no PNG, JPEG…" reason.
    std::unique_ptr<TGraphic> graphic = CreateGraphic(DetectImageFormat(data, size));
    graphic->LoadFromBytes(data, size);
    // The old graphic is replaced only after the new one has loaded.
    FGraphic = std::move(graphic);
    Changed();
}

void TPicture::LoadFromStream(rtl::TStream& stream)
{
    const TBytes bytes = ReadStreamBytes(stream);
    LoadFromBytes(bytes.data(), bytes.size());
}

void TPicture::SaveToFile(const std::string& fileName) const
{
    // With no graphic the file is written empty.
    if (FGraphic) FGraphic->SaveToFile(fileName);
    else WriteAllBytes(fileName, nullptr, 0);
}

void TPicture::Assign(const rtl::TPersistent* source)
{
    if (source == this) return;
    if (!source) {
        // The cast selects the copying overload, which clears the picture for null.
        SetGraphic(static_cast<const TGraphic*>(nullptr));
        return;
    }
    if (auto* p = dynamic_cast<const TPicture*>(source)) {
        // Copies the other picture's graphic. If that picture is empty, this one is cleared.
        SetGraphic(p->Graphic());
        return;
    }
    if (auto* g = dynamic_cast<const TGraphic*>(source)) {
        SetGraphic(g);
        return;
    }
    rtl::TPersistent::Assign(source);
}

}  // namespace gfx
