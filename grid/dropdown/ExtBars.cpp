// The header and footer bars of a drop-down's pop-up.
#include "grid/dropdown/ExtBars.h"

#include "grid/dropdown/DropDownRoutines.h"
#include "grid/dropdown/ExtDropDownEdit.h"
#include "grid/foundation/EsgHTMLE.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/ImageList.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/PopupWindow.h"

namespace grid {

// A footer gets a footer appearance and captures the mouse; a header gets a header appearance.
// Either appearance is the bar's own copy, which SetExtDropDown overwrites from the linked
// drop-down.
TExtBar::TExtBar(rtl::TComponent* AOwner, bool footer) : ui::TCustomControl(AOwner), FFooter(footer)
{
    if (footer)
        FAppearance = std::make_unique<TFooterAppearance>(this);
    else
        FAppearance = std::make_unique<THeaderAppearance>(this);
    // The private copy's visibility and height follow into the bar.
    FAppearance->FOnChange = [this](rtl::TObject*) {
        SetVisible(FAppearance->Visible());
        SetBounds(Left(), Top(), Width(), FAppearance->Height());
    };
    // Only the footer captures the mouse. It is the bar that can show the size grip, and MouseDown
    // releases that capture before it hands a grip press to the pop-up.
    FControlStyle = ui::csAcceptsControls | ui::csClickEvents | ui::csDoubleClicks | (footer ? ui::csCaptureMouse : 0u);
}

// Moves the free notification from the old image list to the new one, so that Notification can
// clear the pointer when the list is destroyed. Buttons made earlier keep the list CreateButtons
// handed them.
void TExtBar::SetImages(gfx::TImageList* value)
{
    if (FImages == value) return;
    if (FImages != nullptr) FImages->RemoveFreeNotification(this);
    FImages = value;
    if (FImages != nullptr) FImages->FreeNotification(this);
    Invalidate();
}

void TExtBar::Notification(rtl::TComponent* AComponent, rtl::TOperation Operation)
{
    ui::TCustomControl::Notification(AComponent, Operation);
    // With the pointer cleared, PaintImage skips the image and the next CreateButtons gives the
    // buttons no list.
    if (Operation == rtl::opRemove && AComponent == FImages) SetImages(nullptr);
}

// Links the bar to a drop-down: it takes the drop-down's image list and copies the drop-down's
// footer or header appearance into the bar's copy. A null drop-down only drops the images, and the
// appearance keeps its last copy.
void TExtBar::SetExtDropDown(TExtCustomDropDown* value)
{
    FExtDropDown = value;
    if (value == nullptr) {
        SetImages(nullptr);
        return;
    }
    SetImages(value->Images());
    if (FFooter)
        FAppearance->Assign(&value->DropDownFooter());
    else
        FAppearance->Assign(&value->DropDownHeader());
}

void TExtBar::RebuildButtons()
{
    // Without a linked drop-down there are no button items to read, so the existing buttons stay
    // as they are.
    if (FExtDropDown != nullptr) CreateButtons();
}

void TExtBar::ClearButtons()
{
    // The bar deletes the buttons it created, from last to first, before emptying the list.
    for (int i = FButtonList.Count() - 1; i >= 0; --i) delete FButtonList.GetItemsEx(i);
    FButtonList.Clear();
}

// Builds one TExtButton per button item of the linked footer or header appearance. Each button's
// tag holds its item index, which ButtonClicked reports.
void TExtBar::CreateButtons()
{
    if (FExtDropDown == nullptr) return;
    ClearButtons();
    // Buttons are capped at the inner height. For example, a 30-pixel header has 30 - 2 - 3 = 25
    // inner pixels, so an item asking for 28 gets 25.
    const int largest = InnerRect().Height();
    const int count = FFooter ? FExtDropDown->DropDownFooter().Buttons().Count()
                              : FExtDropDown->DropDownHeader().Buttons().Count();
    for (int i = 0; i < count; ++i) {
        // Footer items are read through their THeaderButton part for caption, image, size and
        // enabled state. The footer's modal result is read by casting back to TFooterButton.
        const THeaderButton* item = FFooter ? static_cast<const THeaderButton*>(FExtDropDown->DropDownFooter().Buttons().Items(i))
                                            : FExtDropDown->DropDownHeader().Buttons().Items(i);
        auto* button = new TExtButton(this);
        button->SetParent(this);
        button->SetAppearance(&FExtDropDown->ButtonAppearance());
        button->SetCaption(item->Caption());
        button->SetImages(FImages);
        button->SetImageIndex(item->ImageIndex());
        button->SetEnabled(item->Enabled());
        if (FFooter) {
            button->SetExtDropDown(FExtDropDown);
            button->SetModalResult(static_cast<const TFooterButton*>(item)->ModalResult());
        }
        // The button first sizes itself to its content. An item Width or Height above zero
        // overrides that measure; zero or less keeps it.
        button->FitToContent();
        int width = item->Width() > 0 ? item->Width() : button->Width();
        int height = item->Height() > 0 ? item->Height() : button->Height();
        button->SetBounds(0, 0, width, std::min(height, largest));
        button->SetTag(i);
        button->OnClick = [this](rtl::TObject* sender) { ButtonClicked(sender); };
        FButtonList.Add(button);
    }
    ArrangeButtons();
}

void TExtBar::ButtonClicked(rtl::TObject* sender)
{
    // Anything but a TExtButton, or a bar without a linked drop-down, is ignored. Otherwise the
    // bar's footer or header click event gets the drop-down as sender and the item index from the
    // tag.
    auto* button = dynamic_cast<TExtButton*>(sender);
    if (button == nullptr || FExtDropDown == nullptr) return;
    const TBarButtonClickEvent& event =
        FFooter ? FExtDropDown->OnDropDownFooterButtonClick : FExtDropDown->OnDropDownHeaderButtonClick;
    if (event) event(FExtDropDown, static_cast<int>(button->Tag()));
}

bool TExtBar::SizeGripShows() const
{
    // The grip shows only on a footer, and only when the footer appearance asks for it and the
    // drop-down is sizeable.
    if (!FFooter || FExtDropDown == nullptr) return false;
    return static_cast<const TFooterAppearance&>(*FAppearance).SizeGrip() && FExtDropDown->DropDownSizeable();
}

rtl::TRect TExtBar::InnerRect() const
{
    rtl::TRect r = ClientRect();
    // A header keeps 2 pixels free on the left, top and right and 3 at the bottom. A footer keeps
    // 2 all round, but 14 on the right when the grip shows. For example, a 200-wide footer with
    // the grip ends its inner area at 186.
    if (!FFooter) return rtl::Rect(r.Left + 2, r.Top + 2, r.Right - 2, r.Bottom - 3);
    return rtl::Rect(r.Left + 2, r.Top + 2, r.Right - (SizeGripShows() ? 14 : 2), r.Bottom - 2);
}

void TExtBar::ArrangeButtons()
{
    const rtl::TRect inner = InnerRect();
    // With right alignment the buttons are stacked leftwards from the inner right edge in list
    // order, so the first button is rightmost. Otherwise they run left to right from the inner
    // left edge.
    int x = FAppearance->ButtonAlignment() == baRight ? inner.Right : inner.Left;
    for (TExtButton* b : FButtonList) {
        // The top is (inner.Bottom - height) / 2, but never above inner.Top. For example, with
        // inner.Bottom 22 and a 16-pixel button, the top is 3.
        int top = std::max(inner.Top, (inner.Bottom - b->Height()) / 2);
        if (FAppearance->ButtonAlignment() == baRight) {
            x -= b->Width();
            b->SetBounds(x, top, b->Width(), b->Height());
        } else {
            b->SetBounds(x, top, b->Width(), b->Height());
            x += b->Width();
        }
    }
}

void TExtBar::Resize()
{
    ui::TCustomControl::Resize();
    // Button positions depend on the bar's size through InnerRect, so every resize places the
    // buttons again.
    ArrangeButtons();
}

// The bar's own handler draws it when set; otherwise the linked drop-down's header or footer
// handler, looked up now so that one assigned while the pop-up is open runs at the next paint.
// True when a handler drew the bar.
bool TExtBar::DoDrawBackGround(gfx::TCanvas& Canvas, rtl::TRect Rect)
{
    if (OnDrawBackGround) {
        OnDrawBackGround(this, Canvas, Rect);
        return true;
    }
    if (FExtDropDown == nullptr) return false;
    if (FFooter && FExtDropDown->OnDrawFooter) {
        FExtDropDown->OnDrawFooter(this, Canvas, Rect);
        return true;
    }
    if (!FFooter && FExtDropDown->OnDrawHeader) {
        FExtDropDown->OnDrawHeader(this, Canvas, Rect);
        return true;
    }
    return false;
}

// The caption's text as the bar's own handler, or else the drop-down's, gives it.
void TExtBar::DoGetText(std::string& Text)
{
    // The bar's own handler replaces the drop-down's entirely. With no handler at all, Text keeps
    // the appearance caption it came in with.
    if (OnGetText) {
        OnGetText(this, Text);
    } else if (FExtDropDown == nullptr) {
        return;
    } else if (FFooter) {
        if (FExtDropDown->OnGetFooterText) FExtDropDown->OnGetFooterText(this, Text);
    } else if (FExtDropDown->OnGetHeaderText) {
        FExtDropDown->OnGetHeaderText(this, Text);
    }
}

void TExtBar::Paint()
{
    gfx::TCanvas& c = Canvas();
    rtl::TRect r = ClientRect();
    // A handler that draws the bar takes over all of it: no image, caption or grip is painted
    // then.
    if (DoDrawBackGround(c, r)) return;
    const TBarAppearance& a = *FAppearance;
    PaintBackground(c, r);
    PaintBorder(c, r);
    const int bw = a.BorderWidth();
    rtl::TRect content = rtl::Rect(r.Left + bw, r.Top + bw, r.Right - bw, r.Bottom - bw);
    // PaintImage moves the content's left edge past the image, so the caption starts after it.
    PaintImage(c, content);
    PaintCaption(c, content);
    if (SizeGripShows()) PaintSizeGrip(c, r);
}

void TExtBar::PaintBackground(gfx::TCanvas& c, const rtl::TRect& r)
{
    const TBarAppearance& a = *FAppearance;
    // Only a ColorTo other than clNone gives the 80-band gradient. With both colours none, nothing
    // is filled and whatever lies below shows through.
    if (a.ColorTo() == gfx::clNone) {
        if (a.Color() != gfx::clNone) {
            c.Brush().SetColor(a.Color());
            c.FillRect(r);
        }
    } else {
        DrawBandedGradient(c, a.Color(), a.ColorTo(), a.GradientDirection() == gdHorizontal, r, 80);
    }
}

// The background is the one the bar paints for itself: a background handler's when one is
// set, else the bar's colours and frame.
void TExtBar::PaintBackgroundInto(gfx::TCanvas& canvas, const rtl::TRect& area)
{
    // Renders the whole bar's background into a bitmap of the bar's size. Then it copies the
    // `area` part of that bitmap to the canvas's origin.
    gfx::TBitmap image(Width(), Height());
    rtl::TRect all = ClientRect();
    if (!DoDrawBackGround(image.Canvas(), all)) {
        PaintBackground(image.Canvas(), all);
        PaintBorder(image.Canvas(), all);
    }
    canvas.CopyRect(rtl::Rect(0, 0, area.Width(), area.Height()), image.Canvas(), area);
}

void TExtBar::PaintBorder(gfx::TCanvas& c, const rtl::TRect& r)
{
    const TBarAppearance& a = *FAppearance;
    // No border is drawn when its colour is none or its width is zero or less.
    if (a.BorderColor() == gfx::clNone || a.BorderWidth() <= 0) return;
    c.Pen().SetColor(a.BorderColor());
    c.Pen().SetWidth(a.BorderWidth());
    // Without a pop-up frame of its own the bar closes its outline on every side.
    const bool ownFrame = FExtDropDown == nullptr || FExtDropDown->DropDownBorderWidth() <= 0 ||
                          FExtDropDown->DropDownBorderColor() == gfx::clNone;
    // A header draws its bottom line and a footer its top line: the edge that faces the pop-up's
    // content.
    if (!FFooter) {
        c.MoveTo(r.Left, r.Bottom - 1);
        c.LineTo(r.Right, r.Bottom - 1);
        if (ownFrame) {
            c.MoveTo(r.Left, r.Bottom - 1);
            c.LineTo(r.Left, r.Top);
            c.LineTo(r.Right, r.Top);
            c.LineTo(r.Right, r.Bottom - 1);
        }
    } else {
        c.MoveTo(r.Left, r.Top);
        c.LineTo(r.Right, r.Top);
        if (ownFrame) {
            c.MoveTo(r.Left, r.Top);
            c.LineTo(r.Left, r.Bottom);
            c.LineTo(r.Right, r.Bottom);
            c.LineTo(r.Right, r.Top);
        }
    }
    c.Pen().SetWidth(1);
    c.Brush().SetStyle(gfx::bsClear);
    // A 1-pixel rectangle in the border colour mixed with white, weight 20, follows. It is shifted
    // by the border width off the thick line (down for a footer, up for a header).
    c.Pen().SetColor(MixColors(a.BorderColor(), gfx::clWhite, 20));
    if (FFooter)
        c.Rectangle(r.Left, r.Top + a.BorderWidth(), r.Right, r.Bottom);
    else
        c.Rectangle(r.Left, r.Top, r.Right, r.Bottom - a.BorderWidth());
    c.Brush().SetStyle(gfx::bsSolid);
}

// The bar's image at the left of the content, vertically centred; the caption follows it.
void TExtBar::PaintImage(gfx::TCanvas& c, rtl::TRect& content)
{
    const int index = FAppearance->ImageIndex();
    if (index < 0 || FImages == nullptr) return;
    FImages->Draw(c, content.Left + 4, content.Top + (content.Height() - FImages->Height()) / 2, index);
    // The caption starts 4 pixels after the image, with 4 more before it. For example, a 16-wide
    // list moves the left edge by 24.
    content.Left += 4 + FImages->Width() + 4;
}

void TExtBar::PaintCaption(gfx::TCanvas& c, rtl::TRect content)
{
    std::string text = FAppearance->Caption();
    DoGetText(text);
    if (text.empty()) return;
    // The caption ends 2 pixels left of the last button in the list.
    if (!FButtonList.Empty()) content.Right = FButtonList.Last()->Left() - 2;
    c.Font().Assign(&FAppearance->Font());
    THtmlRenderOptions options;
    options.PointX = 0;
    options.PointY = 0;
    options.HoveredAnchor = 0;
    options.ShadowShift = 1;
    options.WrapWords = true;
    options.Zoom = 0;
    options.AnchorColor = 0xFF0000;
    options.ShadowColor = 0x808080;
    // The first pass only measures the text. If the text is shorter than the area, the draw pass
    // starts lower by half the difference. For example, an area of 24 and a text of 14 start 5
    // pixels down.
    options.MeasureOnly = true;
    THtmlRenderResult measured;
    RenderHtmlText(c, text, content, options, measured);
    if (content.Height() > measured.ContentHeight) content.Top += (content.Height() - measured.ContentHeight) / 2;
    options.MeasureOnly = false;
    THtmlRenderResult drawn;
    RenderHtmlText(c, text, content, options, drawn);
}

void TExtBar::PaintSizeGrip(gfx::TCanvas& c, const rtl::TRect& r)
{
    const int bw = FAppearance->BorderWidth();
    // Six 2x2 squares form a staircase in the bottom-right corner, each over a white square
    // shifted one pixel right and down. The left edge is 16 pixels left of the inner border.
    const int l = r.Right - bw - 16;
    const int b = r.Bottom;
    const rtl::TPoint squares[] = {{l + 4, b - 5}, {l + 8, b - 5}, {l + 12, b - 5},
                                   {l + 12, b - 9}, {l + 12, b - 13}, {l + 8, b - 9}};
    for (const rtl::TPoint& p : squares) {
        c.Brush().SetColor(gfx::clWhite);
        c.FillRect(rtl::Rect(p.X + 1, p.Y + 1, p.X + 3, p.Y + 3));
        c.Brush().SetColor(FAppearance->BorderColor());
        c.FillRect(rtl::Rect(p.X, p.Y, p.X + 2, p.Y + 2));
    }
}

void TExtBar::MouseDown(ui::TMouseButton Button, ui::TShiftState Shift, int X, int Y)
{
    // A left press within 12 pixels of the right edge and 15 of the bottom counts as a grip press.
    // The capture is released and a bottom-right border hit is sent to the parent, so the press
    // does not reach the bar.
    if (Button == ui::mbLeft && SizeGripShows() && X > Width() - 12 && Y > Height() - 15) {
        // The pop-up sizes itself from its bottom-right corner.
        ui::SetCaptureControl(nullptr);
        if (ui::TWinControl* popup = Parent())
            popup->Perform(ui::TPopupWindow::NcLeftButtonDown, ui::TPopupWindow::HitBottomRight, 0);
        return;
    }
    ui::TCustomControl::MouseDown(Button, Shift, X, Y);
}

}  // namespace grid
