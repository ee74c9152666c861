// The print preview form: one page of a grid's printout at a time, paged by buttons and keys.
#include "grid/data/GridPrintPreview.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "grid/core/ExtGrid.h"
#include "platform/gfx/Bitmap.h"
#include "platform/print/Printer.h"
#include "platform/ui/StdCtrlsButtons.h"

namespace grid {

namespace {
constexpr int ToolbarHeight = 32;
constexpr int PageMargin = 8;

// Shrinks the sheet into R with cairo's smoothing filter: each pixel of the preview averages
// the sheet's pixels under it, so a one-pixel rule or a row of letters shows, lighter, where
// sampling one pixel in a few would drop it.
void DrawShrunk(gfx::TCanvas& Canvas, const rtl::TRect& R, const gfx::TBitmap& Sheet)
{
    if (rtl::IsRectEmpty(R) || Sheet.Width() <= 0 || Sheet.Height() <= 0) return;
    cairo_surface_flush(Sheet.Surface());
    cairo_t* cr = Canvas.Handle();
    cairo_save(cr);
    cairo_rectangle(cr, R.Left, R.Top, R.Width(), R.Height());
    cairo_clip(cr);
    cairo_translate(cr, R.Left, R.Top);
    cairo_scale(cr, static_cast<double>(R.Width()) / Sheet.Width(), static_cast<double>(R.Height()) / Sheet.Height());
    cairo_set_source_surface(cr, Sheet.Surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_paint(cr);
    cairo_restore(cr);
}
}  // namespace

TGridPrintPreview::TGridPrintPreview(rtl::TComponent* AOwner, TExtStringGrid& Grid) : ui::TForm(AOwner), FGrid(Grid)
{
    SetBounds(0, 0, 560, 800);
    SetKeyPreview(true);
    FPrev = AddButton("<", PageMargin);
    FNext = AddButton(">", PageMargin + 48);
    FPrint = AddButton("Print", PageMargin + 104);
    FPrev->OnClick = [this](rtl::TObject*) { SetPage(FPage - 1); };
    FNext->OnClick = [this](rtl::TObject*) { SetPage(FPage + 1); };
    FPrint->OnClick = [this](rtl::TObject*) { FGrid.Print(); };
    UpdateCaption();
}

ui::TButton* TGridPrintPreview::AddButton(const std::string& caption, int left)
{
    auto* b = new ui::TButton(this);
    b->SetParent(this);
    b->SetBounds(left, 4, caption.size() > 1 ? 64 : 40, ToolbarHeight - 8);
    b->SetCaption(caption);
    return b;
}

void TGridPrintPreview::SetPage(int Value)
{
    const int page = std::clamp(Value, 1, std::max(1, FPageCount));
    if (page == FPage) return;
    FPage = page;
    UpdateCaption();
    Invalidate();
}

void TGridPrintPreview::UpdateCaption()
{
    SetText("Print preview - page " + std::to_string(FPage) + " of " + std::to_string(FPageCount));
}

rtl::TRect TGridPrintPreview::PageRect() const
{
    const rtl::TSize paper = PaperSize();
    const double ratio = static_cast<double>(paper.cx) / std::max(1, paper.cy);
    const int availW = std::max(1, ClientWidth() - 2 * PageMargin);
    const int availH = std::max(1, ClientHeight() - ToolbarHeight - 2 * PageMargin);
    int w = availW, h = static_cast<int>(availW / ratio);
    if (h > availH) {
        h = availH;
        w = static_cast<int>(availH * ratio);
    }
    const int left = (ClientWidth() - w) / 2;
    const int top = ToolbarHeight + PageMargin;
    return {left, top, left + w, top + h};
}

rtl::TSize TGridPrintPreview::PaperSize() const
{
    const print::TPrinter& printer = print::Printer();
    const rtl::TSize paper = printer.PaperSize();
    return printer.Orientation() == print::poPortrait ? paper : rtl::TSize{paper.cy, paper.cx};
}

rtl::TRect TGridPrintPreview::PrintableRect() const
{
    const print::TPrinter& printer = print::Printer();
    const rtl::TRect page = PageRect();
    const rtl::TSize paper = PaperSize();
    rtl::TRect m = printer.Margins();
    if (printer.Orientation() == print::poLandscape) m = {m.Top, m.Right, m.Bottom, m.Left};
    const double sx = static_cast<double>(page.Width()) / std::max(1, paper.cx);
    const double sy = static_cast<double>(page.Height()) / std::max(1, paper.cy);
    return {page.Left + static_cast<int>(std::lround(m.Left * sx)),
            page.Top + static_cast<int>(std::lround(m.Top * sy)),
            page.Right - static_cast<int>(std::lround(m.Right * sx)),
            page.Bottom - static_cast<int>(std::lround(m.Bottom * sy))};
}

// The page is drawn at the screen's resolution the size of the printer's page, so that it
// holds what the printed page holds.
std::unique_ptr<gfx::TBitmap> TGridPrintPreview::FullSizePage() const
{
    const print::TPrinter& printer = print::Printer();
    const int width = printer.PageWidth() * gfx::ScreenPixelsPerInch / printer.PixelsPerInch();
    const int height = printer.PageHeight() * gfx::ScreenPixelsPerInch / printer.PixelsPerInch();
    auto sheet = std::make_unique<gfx::TBitmap>(width, height);
    sheet->Canvas().Brush().SetColor(gfx::clWhite);
    sheet->Canvas().FillRect({0, 0, width, height});
    FGrid.SetPreviewPage(FPage);
    FGrid.PrintPreview(sheet->Canvas(), {0, 0, width, height});
    return sheet;
}

void TGridPrintPreview::PaintWindow()
{
    gfx::TCanvas& canvas = PaintCanvas();
    canvas.Brush().SetStyle(gfx::bsSolid);
    canvas.Brush().SetColor(gfx::clBtnShadow);
    canvas.FillRect(ClientRect());
    // The whole sheet of paper, and on it the printer's printable area, where the page's
    // drawing starts as it does on the printed sheet.
    canvas.Brush().SetColor(gfx::clWhite);
    canvas.FillRect(PageRect());
    DrawShrunk(canvas, PrintableRect(), *FullSizePage());
    if (FGrid.PrintNrOfPages() != FPageCount) {
        FPageCount = std::max(1, FGrid.PrintNrOfPages());
        UpdateCaption();
    }
    ui::TForm::PaintWindow();
}

void TGridPrintPreview::KeyDown(ui::WORD& Key, ui::TShiftState Shift)
{
    if (Key == ui::VK_NEXT) {
        SetPage(FPage + 1);
        Key = 0;
    } else if (Key == ui::VK_PRIOR) {
        SetPage(FPage - 1);
        Key = 0;
    }
    ui::TForm::KeyDown(Key, Shift);
}

}  // namespace grid
