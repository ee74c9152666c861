// The grid's rich edit as the in-place editor: its focus changes and the keys it hands to the grid.
#include "grid/core/ExtGrid.h"
#include "grid/core/ExtRichEdit.h"
#include "grid/editing/ExtGridEditLink.h"
#include "platform/ui/Grids.h"
#include "platform/ui/Messages.h"

namespace grid {

void TExtRichEdit::WndProc(ui::TMessage& Message)
{
    // A focus change caused by a custom editor's pop-up closing is none of this editor's.
    if (Message.Msg == ui::WM_KILLFOCUS && FGrid->EditLink() != nullptr && FGrid->EditLink()->InvokedFocusChange())
        return;
    // The focus going to the grid ends the edit first: the rich text goes into the cell.
    if (Message.Msg == ui::WM_KILLFOCUS && IsInplaceEditor() && FGrid->SpecialEditorOpen() &&
        ui::TWinControl::FindControl(static_cast<ui::HWND>(Message.WParam)) == FGrid)
        FGrid->HideInplaceEdit();
    ui::TRichEdit::WndProc(Message);
    if (Message.Msg == ui::WM_GETDLGCODE) Message.Result |= ui::DLGC_WANTTAB;
}

void TExtRichEdit::KeyDown(ui::WORD& Key, ui::TShiftState Shift)
{
    const ui::WORD key = Key;
    ui::TRichEdit::KeyDown(Key, Shift);
    if (!IsInplaceEditor() || !Visible()) return;
    if (key == ui::VK_ESCAPE) {
        // Escape discards the edit: the editor gets back the content it opened with, so
        // closing it stores nothing and the cell keeps its text.
        Key = 0;
        SetRtfText(FOpenedRtf);
        FGrid->HideInplaceEdit();
        if (FGrid->CanFocus()) FGrid->SetFocus();
        return;
    }
    const bool tab = key == ui::VK_TAB && (FGrid->Options() & ui::goTabs) != 0;
    const bool upDown = (key == ui::VK_UP || key == ui::VK_DOWN) && !FGrid->WordWrap() && !FGrid->Multilinecells();
    if (!tab && !upDown) return;
    Key = 0;
    // Taking the focus stores the edited text in the cell and closes this editor.
    if (FGrid->CanFocus()) FGrid->SetFocus();
    FGrid->Perform(ui::WM_KEYDOWN, key, 0);
    if (tab) FGrid->ShowInplaceEdit();
}

}  // namespace grid
