// The steps the special editor kinds share: placing a control over a cell, showing it, and hiding it again.
#include "grid/editing/SpecialEditorKind.h"

#include "platform/ui/Controls.h"
#include "platform/ui/Messages.h"

namespace grid {

void PlaceOverCell(ui::TWinControl& Control, const rtl::TRect& Rect)
{
    Control.SetBounds(Rect.Left, Rect.Top, Rect.Width() - 1, Rect.Height() - 1);
}

void ShowEditorControl(ui::TWinControl& Control, gfx::TColor Color)
{
    Control.SetEnabled(true);
    Control.SetVisible(true);
    // After enabling: a flat combo puts back the colour it had before it was disabled.
    Control.SetColor(Color);
    if (Control.CanFocus()) Control.SetFocus();
}

void SendStartChar(ui::TWinControl& Control, char32_t StartChar)
{
    if (StartChar != 0) Control.Perform(ui::WM_CHAR, static_cast<ui::WPARAM>(StartChar), 0);
}

void HideEditorControl(ui::TWinControl& Control, ui::TWinControl& Grid)
{
    const bool hadFocus = Control.Focused();
    Control.SetEnabled(false);
    Control.SetVisible(false);
    if (hadFocus && Grid.CanFocus()) Grid.SetFocus();
}

}  // namespace grid
