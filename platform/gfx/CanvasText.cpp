// TCanvas text output and measuring: TextOut, TextRect, TextExtent and DrawText.
#include <algorithm>
#include <cmath>
#include <string>

#include "platform/gfx/CanvasImpl.h"
#include "platform/gfx/TextEngine.h"

namespace gfx {

using rtl::TRect;

namespace {

void SetTextSource(cairo_t* cr, TColor color)
{
    const std::uint32_t p = ColorToPixel(color);
    // Converts the packed colour channels to cairo's 0 to 1 range, for example 255 to 1.0.
    cairo_set_source_rgb(cr, ((p >> 16) & 0xFF) / 255.0, ((p >> 8) & 0xFF) / 255.0, (p & 0xFF) / 255.0);
}

// Text with "&" accelerator markers removed ("&&" becomes "&"); `underline` receives the byte
// index of the character after the last single "&", or -1.
std::string StripPrefix(const std::string& text, int& underline)
{
    std::string out;
    out.reserve(text.size());
    underline = -1;
    // "&File" gives "File" with underline 0, and "a&&b" gives "a&b" with -1. A later single "&"
    // overrides an earlier one. A trailing "&" is dropped and does not set underline.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&') {
            if (i + 1 < text.size() && text[i + 1] == '&') {
                out += '&';
                ++i;
                continue;
            }
            // The index counts bytes of the stripped text, so it points at the next output
            // character.
            if (i + 1 < text.size()) underline = static_cast<int>(out.size());
            continue;
        }
        out += text[i];
    }
    return out;
}

// Line breaks shown as blanks, for single-line output.
std::string OneLine(const std::string& text)
{
    // Text with no line breaks is returned as it is.
    if (text.find_first_of("\r\n") == std::string::npos) return text;
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            // "\r\n" becomes a single blank, not two.
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
            out += ' ';
        } else if (text[i] == '\n') {
            out += ' ';
        } else {
            out += text[i];
        }
    }
    return out;
}

// Path ellipsis: keeps the last path component and shortens what is before it with "...".
std::string PathEllipsis(const text::TFontFace& face, const std::string& text, int width)
{
    // Text that already fits is returned unchanged.
    if (text::TextWidth(face, text) <= width) return text;
    const std::size_t slash = text.find_last_of("\\/");
    // The tail keeps its leading separator, so "dir\file.txt" keeps "\file.txt" intact.
    const std::string tail = slash == std::string::npos ? std::string() : text.substr(slash);
    std::string head = slash == std::string::npos ? text : text.substr(0, slash);
    // Removes one character at a time from the head until head + "..." + tail fits. If even "..."
    // + tail is too wide, that is returned anyway.
    while (!head.empty()) {
        // drop one UTF-8 character from the end of the head
        std::size_t cut = head.size() - 1;
        while (cut > 0 && (static_cast<unsigned char>(head[cut]) & 0xC0) == 0x80) --cut;
        // Cuts at a UTF-8 lead byte (continuation bytes match 10xxxxxx), so no code point is
        // split.
        head.erase(cut);
        const std::string candidate = head + "..." + tail;
        if (text::TextWidth(face, candidate) <= width) return candidate;
    }
    return "..." + tail;
}

}  // namespace

int TCanvas::TextWidth(const std::string& text) const
{
    return text::TextWidth(text::FaceFor(FFont), text);
}

int TCanvas::TextHeight(const std::string& text) const
{
    (void)text;
    // The text is ignored: every string measures one line of the face's height.
    return text::FaceFor(FFont).Height;
}

rtl::TSize TCanvas::TextExtent(const std::string& text) const
{
    const text::TFontFace& face = text::FaceFor(FFont);
    return {text::TextWidth(face, text), face.Height};
}

TTextMetric TCanvas::TextMetric() const
{
    const text::TFontFace& f = text::FaceFor(FFont);
    TTextMetric m;
    m.Height = f.Height;
    m.Ascent = f.Ascent;
    m.Descent = f.Descent;
    const text::TFaceMetrics sample = text::FaceMetrics(f);
    m.InternalLeading = sample.InternalLeading;
    m.AveCharWidth = sample.AveCharWidth;
    m.MaxCharWidth = sample.MaxCharWidth;
    return m;
}

void TCanvas::TextOut(int x, int y, const std::string& text)
{
    const text::TFontFace& face = text::FaceFor(FFont);
    text::TLayoutSpec spec;
    spec.SingleParagraph = true;
    // Laid out as one paragraph so the width used for the background and pen position covers the
    // whole string.
    const text::TLaidOut laid = text::Layout(face, text, spec);
    if (FImpl->Surface && !text.empty()) {
        cairo_t* cr = TImpl::Context(*this);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        // Orientation is in tenths of a degree, so 900 gives 90 degrees. It is negated because
        // cairo turns clockwise on a y-down surface.
        if (FFont.Orientation() != 0) cairo_rotate(cr, -FFont.Orientation() * M_PI / 1800.0);
        if (FBkMode == OPAQUE) {
            const std::uint32_t p = ColorToPixel(FBkColor);
            cairo_set_source_rgb(cr, ((p >> 16) & 0xFF) / 255.0, ((p >> 8) & 0xFF) / 255.0, (p & 0xFF) / 255.0);
            // The opaque background covers exactly the laid-out width and one line of height.
            cairo_rectangle(cr, 0, 0, laid.Width, face.Height);
            cairo_fill(cr);
        }
        SetTextSource(cr, FFont.Color());
        cairo_move_to(cr, 0, 0);
        pango_cairo_show_layout(cr, laid.Layout);
        cairo_restore(cr);
    }
    // The pen moves past the text even when nothing was painted.
    FPenPos = {x + laid.Width, y};
}

void TCanvas::TextRect(const TRect& rect, int x, int y, const std::string& text)
{
    if (!FImpl->Surface) return;
    // The rectangle is filled with the brush unless the brush is clear.
    if (FBrush.Style() != bsClear) FillRect(rect);
    cairo_t* cr = TImpl::Context(*this);
    cairo_save(cr);
    cairo_rectangle(cr, rect.Left, rect.Top, rect.Width(), rect.Height());
    cairo_clip(cr);
    const int mode = FBkMode;
    // The background is forced transparent for this call so TextOut does not paint an opaque box
    // that ignores the rectangle. The caller's mode is restored afterwards.
    FBkMode = TRANSPARENT;
    TextOut(x, y, text);
    FBkMode = mode;
    // The outer restore removes the clip set above; TextOut's own save and restore is nested
    // inside it.
    cairo_restore(TImpl::Context(*this));
}

int TCanvas::DrawText(const std::string& source, TRect& rect, unsigned flags)
{
    const text::TFontFace& face = text::FaceFor(FFont);
    int underline = -1;
    // With DT_HIDEPREFIX, the markers are still stripped but nothing is underlined.
    std::string text = (flags & DT_NOPREFIX) ? source : StripPrefix(source, underline);
    if (flags & DT_HIDEPREFIX) underline = -1;
    const bool single = (flags & DT_SINGLELINE) != 0;
    if (single) {
        text = OneLine(text);
    } else if (!text.empty() && (text.back() == '\n' || text.back() == '\r')) {
        // A final line break ends the last line; it does not start an empty one.
        const bool crlf = text.size() >= 2 && text.back() == '\n' && text[text.size() - 2] == '\r';
        text.erase(text.size() - (crlf ? 2 : 1));
    }
    // Without DT_EXPANDTABS, tabs show as single blanks.
    if (!(flags & DT_EXPANDTABS)) std::replace(text.begin(), text.end(), '\t', ' ');
    const int width = std::max(0, rect.Width());
    // Path ellipsis applies only to text that is not wrapped.
    if ((flags & DT_PATH_ELLIPSIS) && !(flags & DT_WORDBREAK)) {
        const std::string shortened = PathEllipsis(face, text, width);
        // Once the text is shortened, the underline index no longer points at the same character,
        // so it is dropped.
        if (shortened != text) underline = -1;
        text = shortened;
    }

    text::TLayoutSpec spec;
    spec.SingleParagraph = single;
    spec.WordWrap = (flags & DT_WORDBREAK) && !single;
    spec.BreakLongWords = spec.WordWrap && (flags & DT_EDITCONTROL);
    // Under DT_CALCRECT the ellipsis is switched off, so the measured width is that of the full
    // text.
    spec.EndEllipsis = (flags & (DT_END_ELLIPSIS | DT_WORD_ELLIPSIS)) != 0 && !(flags & DT_CALCRECT);
    // A width of -1 tells the layout not to limit the line width.
    spec.Width = (spec.WordWrap || spec.EndEllipsis) ? width : -1;
    // Wrapped text gets at least one line of height even for a smaller rectangle.
    spec.Height = spec.WordWrap ? std::max(face.Height, rect.Height()) : -1;
    spec.Alignment = (flags & DT_CENTER) ? PANGO_ALIGN_CENTER : (flags & DT_RIGHT) ? PANGO_ALIGN_RIGHT : PANGO_ALIGN_LEFT;
    spec.UnderlineIndex = underline;
    spec.ExpandTabs = (flags & DT_EXPANDTABS) != 0;
    const text::TLaidOut laid = text::Layout(face, text, spec);
    // An empty text still measures one line, as the platform reports it.
    const int textHeight = std::max(laid.Height, face.Height);

    if (flags & DT_CALCRECT) {
        // Only Right and Bottom change: the rectangle grows or shrinks to the measured text.
        rect.Right = rect.Left + laid.Width;
        rect.Bottom = rect.Top + textHeight;
        return textHeight;
    }

    // Horizontal position of the layout box: pango aligns the lines inside it.
    const int boxWidth = spec.Width >= 0 ? width : laid.Width;
    int x = rect.Left;
    // Without a layout width, pango has no box to align in, so centring and right alignment are
    // done here. Example: rect width 100, text 40 gives x = Left + 30.
    if (spec.Width < 0) {
        if (flags & DT_CENTER) x = rect.Left + (width - laid.Width) / 2;
        else if (flags & DT_RIGHT) x = rect.Right - laid.Width;
    }
    // Vertical centring and bottom alignment apply to single lines, as on the platform.
    int y = rect.Top;
    // Example: rect height 30, face height 10 gives y = Top + 10.
    if (single && (flags & DT_VCENTER)) y = rect.Top + (rect.Height() - face.Height) / 2;
    else if (single && (flags & DT_BOTTOM)) y = rect.Bottom - face.Height;

    if (FImpl->Surface && !text.empty()) {
        cairo_t* cr = TImpl::Context(*this);
        cairo_save(cr);
        if (!(flags & DT_NOCLIP)) {
            cairo_rectangle(cr, rect.Left, rect.Top, rect.Width(), rect.Height());
            cairo_clip(cr);
        }
        if (FBkMode == OPAQUE) {
            const std::uint32_t p = ColorToPixel(FBkColor);
            cairo_set_source_rgb(cr, ((p >> 16) & 0xFF) / 255.0, ((p >> 8) & 0xFF) / 255.0, (p & 0xFF) / 255.0);
            int bx = x;
            // With a layout width, pango shifts the lines inside the box, so the background moves
            // by the same amount.
            if (spec.Width >= 0 && (flags & DT_CENTER)) bx = x + (boxWidth - laid.Width) / 2;
            else if (spec.Width >= 0 && (flags & DT_RIGHT)) bx = x + boxWidth - laid.Width;
            cairo_rectangle(cr, bx, y, laid.Width, textHeight);
            cairo_fill(cr);
        }
        SetTextSource(cr, FFont.Color());
        cairo_move_to(cr, x, y);
        pango_cairo_show_layout(cr, laid.Layout);
        cairo_restore(cr);
    }
    // Returns the distance from rect top to the bottom of the text; in the centring example this
    // is 10 + 10 = 20.
    if (single && (flags & (DT_VCENTER | DT_BOTTOM))) return y - rect.Top + textHeight;
    return textHeight;
}

}  // namespace gfx
