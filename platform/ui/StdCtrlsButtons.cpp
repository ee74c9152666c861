// Push button, label, check box and radio button: painting in the classic look, keys and mouse.
#include "platform/ui/StdCtrlsButtons.h"

#include <algorithm>

#include "platform/gfx/FrameControls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Keyboard.h"

namespace ui {

// Both cases draw over a clear brush, so the caption lies on whatever was painted beneath it.
// Enabled text is drawn once in the given colour. Disabled text is drawn twice and ignores the
// colour.
void DrawControlText(gfx::TCanvas& canvas, const std::string& text, rtl::TRect rect, unsigned flags, bool enabled,
                     gfx::TColor color)
{
    canvas.Brush().SetStyle(gfx::bsClear);
    if (enabled) {
        canvas.Font().SetColor(color);
        canvas.DrawText(text, rect, flags);
        return;
    }
    // Disabled text: a white copy one pixel down and right under the grey text.
    rtl::TRect shifted = rect;
    rtl::OffsetRect(shifted, 1, 1);
    canvas.Font().SetColor(gfx::clBtnHighlight);
    canvas.DrawText(text, shifted, flags);
    // The grey pass comes second, so it covers the white copy, and the white shows only along the
    // lower-right edges of the glyphs.
    canvas.Font().SetColor(gfx::clBtnShadow);
    canvas.DrawText(text, rect, flags);
}

// ===== TButton

TButton::TButton(rtl::TComponent* AOwner) : TCustomControl(AOwner)
{
    // The default size is 75 by 25. The face and frame are painted in full by Paint, and
    // csDoubleClicks is cleared from the style flags.
    SetBounds(0, 0, 75, 25);
    FColor = gfx::clBtnFace;
    FTabStop = true;
    FControlStyle |= csOpaque;
    FControlStyle &= ~static_cast<unsigned>(csDoubleClicks);
}

void TButton::SetDefault(bool value)
{
    // Repaints even when the value is unchanged, since the dark outer frame in Paint depends on
    // FDefault.
    FDefault = value;
    Invalidate();
}

void TButton::SetPressed(bool value)
{
    // The early return skips a repaint when the look is unchanged. MouseMove calls this on every
    // move while the mouse button is held.
    if (FPressed == value) return;
    FPressed = value;
    Invalidate();
}

void TButton::Click()
{
    // A nonzero modal result is handed to the parent form before the base Click runs. Without a
    // parent form it is dropped.
    if (FModalResult != 0) {
        if (TCustomForm* form = GetParentForm(this)) form->SetModalResult(FModalResult);
    }
    TCustomControl::Click();
}

void TButton::Paint()
{
    gfx::TCanvas& c = Canvas();
    rtl::TRect r = ClientRect();
    // Holds when this button has the focus. It also holds when this is the default button and the
    // focus is on a control of the same form that is not a TButton, which mirrors the Return rule
    // in WndProc.
    bool focusedLook =
        Focused() || (FDefault && dynamic_cast<TButton*>(FocusedControl()) == nullptr && FocusedControl() != nullptr &&
                      GetParentForm(FocusedControl()) == GetParentForm(this));
    if (focusedLook && Enabled()) {
        // The button Return presses has a dark outer frame.
        c.Brush().SetStyle(gfx::bsSolid);
        c.Brush().SetColor(gfx::clWindowFrame);
        c.FrameRect(r);
        // The face and caption then sit inside the frame. For example, a 75x25 client shrinks to a
        // 73x23 rectangle.
        rtl::InflateRect(r, -1, -1);
    }
    c.Brush().SetColor(Color());
    c.Brush().SetStyle(gfx::bsSolid);
    // Pressed: a flat face with a shadow outline instead of the raised frame control.
    if (FPressed) {
        c.FillRect(r);
        c.Brush().SetColor(gfx::clBtnShadow);
        c.FrameRect(r);
    } else {
        rtl::TRect face = r;
        gfx::DrawFrameControl(c, face, gfx::DFC_BUTTON, gfx::DFCS_BUTTONPUSH);
    }
    rtl::TRect text = r;
    // A pressed caption shifts one pixel down and right, moving with the flat face.
    if (FPressed) rtl::OffsetRect(text, 1, 1);
    c.Font().Assign(&Font());
    // Without wrapping, DT_SINGLELINE lets DT_VCENTER centre the line. With DT_WORDBREAK the
    // vertical centring is done by hand below.
    const unsigned flags = gfx::DT_CENTER | gfx::DT_VCENTER | (FWordWrap ? gfx::DT_WORDBREAK : gfx::DT_SINGLELINE);
    if (FWordWrap) {
        // The lines of a broken caption are centred as one block.
        rtl::TRect calc = text;
        c.DrawText(Caption(), calc, flags | gfx::DT_CALCRECT);
        // Example: a 23-high face with a 16-high block of lines moves down (23-16)/2 = 3 pixels. A
        // 30-high block gives -3, which is clamped to 0, so the text starts at the top and is cut
        // at the bottom.
        text.Top += std::max(0, (text.Height() - calc.Height()) / 2);
    }
    DrawControlText(c, Caption(), text, flags, Enabled(), Font().Color());
    if (Focused()) {
        rtl::TRect focus = r;
        // The focus rectangle lies 3 pixels inside the face, which is already inside the dark
        // frame when that frame is drawn.
        rtl::InflateRect(focus, -3, -3);
        c.Brush().SetStyle(gfx::bsSolid);
        c.Font().SetColor(gfx::clBtnText);
        c.DrawFocusRect(focus);
    }
}

void TButton::SetWordWrap(bool value)
{
    FWordWrap = value;
    Invalidate();
}

void TButton::WndProc(TMessage& Message)
{
    switch (Message.Msg) {
    case CM_DIALOGKEY: {
        // CM_DIALOGKEY carries the virtual key in WParam. Result 1 with a return marks the key as
        // taken; break hands it to the base WndProc.
        int key = static_cast<int>(Message.WParam);
        if (!Showing() || !Enabled()) break;
        bool focusedIsButton = dynamic_cast<TButton*>(FocusedControl()) != nullptr;
        // Return presses the focused button, or the default button when no TButton has the focus.
        // A null focused control also counts, because dynamic_cast of null gives null. Escape
        // presses any cancel button wherever the focus is.
        if ((key == VK_RETURN && (Focused() || (FDefault && !focusedIsButton))) || (key == VK_ESCAPE && FCancel)) {
            Click();
            Message.Result = 1;
            return;
        }
        break;
    }
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        TCustomControl::WndProc(Message);
        // Losing the focus cancels a half-done Space press. The face stays pressed only if the
        // left mouse button still holds it.
        if (Message.Msg == WM_KILLFOCUS) {
            FSpaceDown = false;
            SetPressed(FMouseDown);
        }
        // Default buttons show their frame depending on where the focus is.
        if (TCustomForm* form = GetParentForm(this)) form->Invalidate();
        return;
    case CM_ENABLEDCHANGED:
    case CM_TEXTCHANGED:
        TCustomControl::WndProc(Message);
        // Paint reads Enabled() and Caption(), so either change needs a repaint.
        Invalidate();
        return;
    default: break;
    }
    TCustomControl::WndProc(Message);
}

void TButton::KeyDown(WORD& Key, TShiftState Shift)
{
    TCustomControl::KeyDown(Key, Shift);
    // Only Space with no modifier presses the button. KeyUp then clicks only if FSpaceDown was set
    // here, so a Space held before the focus arrived does nothing.
    if (Key == VK_SPACE && Shift == 0) {
        FSpaceDown = true;
        SetPressed(true);
    }
}

void TButton::KeyUp(WORD& Key, TShiftState Shift)
{
    TCustomControl::KeyUp(Key, Shift);
    if (Key == VK_SPACE && FSpaceDown) {
        FSpaceDown = false;
        SetPressed(false);
        Click();
    }
}

void TButton::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    if (Button == mbLeft) {
        if (CanFocus() && !Focused()) SetFocus();
        FMouseDown = true;
        SetPressed(true);
    }
    TCustomControl::MouseDown(Button, Shift, X, Y);
}

void TButton::MouseMove(TShiftState Shift, int X, int Y)
{
    // While the left button is held, the face pops up when the pointer leaves the client area and
    // sinks again when it comes back.
    if (FMouseDown) SetPressed(rtl::PtInRect(ClientRect(), {X, Y}));
    TCustomControl::MouseMove(Shift, X, Y);
}

void TButton::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    // Only the pressed look is cleared here; no Click is called by this method.
    if (Button == mbLeft) {
        FMouseDown = false;
        SetPressed(false);
    }
    TCustomControl::MouseUp(Button, Shift, X, Y);
}

// ===== TLabel

TLabel::TLabel(rtl::TComponent* AOwner) : TGraphicControl(AOwner)
{
    SetBounds(0, 0, 65, 17);
    FParentColor = true;
    FControlStyle |= csSetCaption;
}

void TLabel::SetAlignment(TAlignment value)
{
    FAlignment = value;
    Invalidate();
}

void TLabel::SetLayout(TTextLayout value)
{
    FLayout = value;
    Invalidate();
}

void TLabel::SetAutoSize(bool value)
{
    // Turning AutoSize on fits the size at once; turning it off keeps the current size.
    FAutoSize = value;
    AdjustBounds();
}

void TLabel::SetWordWrap(bool value)
{
    FWordWrap = value;
    AdjustBounds();
    Invalidate();
}

void TLabel::SetTransparent(bool value)
{
    FTransparent = value;
    Invalidate();
}

void TLabel::SetText(const std::string& value)
{
    TGraphicControl::SetText(value);
    AdjustBounds();
}

void TLabel::Loaded()
{
    // Taking the parent's font changes the font: the size follows once, for the final font,
    // rather than for each change.
    const bool autoSize = FAutoSize;
    FAutoSize = false;
    // The flag is restored on both paths, so an exception from the base Loaded leaves AutoSize as
    // it was.
    try {
        TGraphicControl::Loaded();
    } catch (...) {
        FAutoSize = autoSize;
        throw;
    }
    FAutoSize = autoSize;
    AdjustBounds();
}

void TLabel::FontChanged()
{
    TGraphicControl::FontChanged();
    AdjustBounds();
}

unsigned TLabel::TextFlags() const
{
    // Tabs always expand. Left alignment adds no flag, since left is what DrawText does without
    // DT_RIGHT or DT_CENTER.
    unsigned flags = gfx::DT_EXPANDTABS;
    if (FWordWrap) flags |= gfx::DT_WORDBREAK;
    if (FAlignment == taRightJustify) flags |= gfx::DT_RIGHT;
    else if (FAlignment == taCenter) flags |= gfx::DT_CENTER;
    return flags;
}

void TLabel::AdjustBounds()
{
    // Nothing happens with AutoSize off or while loading. Loaded calls this once after the base
    // Loaded.
    if (!FAutoSize || HasState(rtl::csLoading)) return;
    gfx::TCanvas measure;
    measure.Font().Assign(&Font());
    // An empty caption is measured as one space, so the label keeps one line's height instead of
    // shrinking to zero.
    std::string text = Caption().empty() ? std::string(" ") : Caption();
    // Unwrapped text is measured against a 100000-pixel width so it never breaks. Wrapped text
    // breaks at the current width, so in effect only the height is fitted.
    rtl::TRect r = rtl::Rect(0, 0, FWordWrap ? FWidth : 100000, 0);
    measure.DrawText(text, r, TextFlags() | gfx::DT_CALCRECT);
    int left = FLeft;
    // The right edge or the centre stays put. Example: Left 10 and Width 100 with text 60 wide
    // gives Left 50 when right-aligned, keeping the right edge at 110. Centred, it gives 10 +
    // (100-60)/2 = 30.
    if (FAlignment == taRightJustify && !FWordWrap) left = FLeft + FWidth - r.Width();
    else if (FAlignment == taCenter && !FWordWrap) left = FLeft + (FWidth - r.Width()) / 2;
    SetBounds(left, FTop, r.Width(), r.Height());
}

void TLabel::Paint()
{
    gfx::TCanvas& c = Canvas();
    rtl::TRect r = ClientRect();
    // A transparent label skips the fill and leaves the parent's painting visible.
    if (!FTransparent) {
        c.Brush().SetStyle(gfx::bsSolid);
        c.Brush().SetColor(Color());
        c.FillRect(r);
    }
    c.Font().Assign(&Font());
    unsigned flags = TextFlags();
    if (FLayout != tlTop) {
        rtl::TRect calc = r;
        c.DrawText(Caption(), calc, flags | gfx::DT_CALCRECT);
        // Example: a 40-high label with 16-high text gives an offset of 24. tlBottom moves the
        // text down 24 and tlCenter moves it down 12. Text taller than the label gives a negative
        // offset and moves up.
        int offset = r.Height() - calc.Height();
        r.Top += FLayout == tlBottom ? offset : offset / 2;
    }
    DrawControlText(c, Caption(), r, flags, Enabled(), Font().Color());
}

// ===== TButtonControl

TButtonControl::TButtonControl(rtl::TComponent* AOwner) : TCustomControl(AOwner)
{
    SetBounds(0, 0, 97, 17);
    FColor = gfx::clBtnFace;
    FTabStop = true;
    FControlStyle |= csOpaque;
    // Toggling happens on the release of the button; no second click event.
    FControlStyle &= ~static_cast<unsigned>(csClickEvents | csDoubleClicks);
}

void TButtonControl::SetAlignment(TLeftRight value)
{
    FAlignment = value;
    Invalidate();
}

void TButtonControl::SetWordWrap(bool value)
{
    FWordWrap = value;
    Invalidate();
}

rtl::TRect TButtonControl::CaptionRect() const
{
    rtl::TRect r = ClientRect();
    // 17 pixels are reserved for the 13-pixel mark and a 4-pixel gap. With taRight the mark is at
    // the left and the caption to its right.
    if (FAlignment == taRight) r.Left += 17;
    else r.Right -= 17;
    return r;
}

void TButtonControl::Paint()
{
    gfx::TCanvas& c = Canvas();
    rtl::TRect client = ClientRect();
    c.Brush().SetStyle(gfx::bsSolid);
    c.Brush().SetColor(Color());
    c.FillRect(client);
    // The mark is centred vertically; in a 17-high client top = (17-13)/2 = 2.
    int top = (client.Height() - 13) / 2;
    int left = FAlignment == taRight ? 0 : client.Width() - 13;
    rtl::TRect box = rtl::Bounds(left, top, 13, 13);
    unsigned state = MarkKind();
    if (FState == cbChecked) state |= gfx::DFCS_CHECKED;
    // The grayed state is drawn as checked with the three-state flag added.
    if (FState == cbGrayed) state |= gfx::DFCS_CHECKED | gfx::DFCS_BUTTON3STATE;
    if (FPressed) state |= gfx::DFCS_PUSHED;
    if (!Enabled()) state |= gfx::DFCS_INACTIVE;
    gfx::DrawFrameControl(c, box, gfx::DFC_BUTTON, state);

    c.Font().Assign(&Font());
    rtl::TRect text = CaptionRect();
    unsigned flags = gfx::DT_VCENTER | (FWordWrap ? gfx::DT_WORDBREAK : gfx::DT_SINGLELINE);
    // The text is measured even without wrapping, because the focus rectangle below needs its
    // size.
    rtl::TRect calc = text;
    c.DrawText(Caption(), calc, flags | gfx::DT_CALCRECT);
    if (FWordWrap) text.Top += std::max(0, (text.Height() - calc.Height()) / 2);
    DrawControlText(c, Caption(), text, flags, Enabled(), Font().Color());
    if (Focused() && !Caption().empty()) {
        // The rectangle hugs the measured text with a one-pixel margin. It is centred on the
        // client and clipped to the caption's right edge and the client's bottom. Example: client
        // 17 high, text 13 high gives top (17-13)/2-1 = 1 and bottom min(17, 15+1) = 16.
        rtl::TRect focus = rtl::Rect(text.Left - 1, std::max(0, (client.Height() - calc.Height()) / 2 - 1),
                                     std::min(text.Right, text.Left + calc.Width() + 1),
                                     std::min(client.Bottom, (client.Height() + calc.Height()) / 2 + 1));
        c.Brush().SetStyle(gfx::bsSolid);
        c.DrawFocusRect(focus);
    }
}

void TButtonControl::WndProc(TMessage& Message)
{
    switch (Message.Msg) {
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case CM_ENABLEDCHANGED:
    case CM_TEXTCHANGED:
        if (Message.Msg == WM_KILLFOCUS) {
            FSpaceDown = false;
            // Losing the focus ends a Space press; the pressed look stays only while the mouse
            // holds it.
            FPressed = FMouseDown;
        }
        TCustomControl::WndProc(Message);
        // All four messages change what Paint shows (focus rectangle, disabled look or caption),
        // so each one repaints.
        Invalidate();
        return;
    default: break;
    }
    TCustomControl::WndProc(Message);
}

void TButtonControl::KeyDown(WORD& Key, TShiftState Shift)
{
    TCustomControl::KeyDown(Key, Shift);
    if (Key == VK_SPACE && Shift == 0) {
        FSpaceDown = true;
        FPressed = true;
        Invalidate();
    }
}

void TButtonControl::KeyUp(WORD& Key, TShiftState Shift)
{
    TCustomControl::KeyUp(Key, Shift);
    if (Key == VK_SPACE && FSpaceDown) {
        FSpaceDown = false;
        FPressed = false;
        Invalidate();
        // The pressed state is cleared before Toggle, so any handler it reaches sees the control
        // released.
        Toggle();
    }
}

void TButtonControl::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    if (Button == mbLeft) {
        if (CanFocus() && !Focused()) SetFocus();
        FMouseDown = true;
        FPressed = true;
        Invalidate();
    }
    TCustomControl::MouseDown(Button, Shift, X, Y);
}

void TButtonControl::MouseMove(TShiftState Shift, int X, int Y)
{
    if (FMouseDown) {
        bool inside = rtl::PtInRect(ClientRect(), {X, Y});
        if (inside != FPressed) {
            FPressed = inside;
            Invalidate();
        }
    }
    TCustomControl::MouseMove(Shift, X, Y);
}

void TButtonControl::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    // The FMouseDown test ignores a release with no press of its own. Releasing outside the client
    // area cancels without toggling.
    if (Button == mbLeft && FMouseDown) {
        FMouseDown = false;
        FPressed = false;
        Invalidate();
        if (rtl::PtInRect(ClientRect(), {X, Y})) Toggle();
    }
    TCustomControl::MouseUp(Button, Shift, X, Y);
}

// ===== TCheckBox

TCheckBox::TCheckBox(rtl::TComponent* AOwner) : TButtonControl(AOwner) {}

void TCheckBox::SetState(TCheckBoxState value)
{
    // Setting the current state again does nothing and raises no Click.
    if (FState == value) return;
    FState = value;
    Invalidate();
    // As in the class library, a change made from code is reported as a click too.
    if (!HasState(rtl::csLoading)) Click();
}

void TCheckBox::Toggle()
{
    switch (FState) {
    // With AllowGrayed the cycle is unchecked, grayed, checked, unchecked. Without it the box
    // alternates between unchecked and checked.
    case cbUnchecked: SetState(FAllowGrayed ? cbGrayed : cbChecked); break;
    case cbChecked: SetState(cbUnchecked); break;
    case cbGrayed: SetState(cbChecked); break;
    }
}

unsigned TCheckBox::MarkKind() const { return gfx::DFCS_BUTTONCHECK; }

// ===== TRadioButton

TRadioButton::TRadioButton(rtl::TComponent* AOwner) : TButtonControl(AOwner)
{
    SetBounds(0, 0, 113, 17);
    // Starts outside the tab order. SetChecked makes a radio button a tab stop only while it is
    // checked.
    FTabStop = false;
}

unsigned TRadioButton::MarkKind() const { return gfx::DFCS_BUTTONRADIO; }

void TRadioButton::SetChecked(bool value)
{
    if (Checked() == value) return;
    FState = value ? cbChecked : cbUnchecked;
    SetTabStop(value);
    Invalidate();
    // Unchecking ends here: the siblings are untouched and no Click is raised.
    if (!value) return;
    if (FParent != nullptr) {
        for (int i = 0; i < FParent->ControlCount(); ++i) {
            auto* other = dynamic_cast<TRadioButton*>(FParent->Controls(i));
            // Only radio buttons with the same FParent are cleared. Each sibling's
            // SetChecked(false) returns before its own loop, so nothing cascades further.
            if (other != nullptr && other != this) other->SetChecked(false);
        }
    }
    // Click comes once, after the siblings are cleared, so a handler sees one checked button in
    // the group. Nothing is raised while loading.
    if (!HasState(rtl::csLoading)) Click();
}

void TRadioButton::WndProc(TMessage& Message)
{
    if (Message.Msg == WM_SETFOCUS) {
        TButtonControl::WndProc(Message);
        // Arrow keys move through a group and check the radio button they reach.
        for (int vk : {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN}) {
            // A negative GetKeyState value means the key is down. Focus that arrives while no
            // arrow key is held leaves the state unchanged.
            if (GetKeyState(vk) < 0) {
                SetChecked(true);
                break;
            }
        }
        return;
    }
    TButtonControl::WndProc(Message);
}

}  // namespace ui
