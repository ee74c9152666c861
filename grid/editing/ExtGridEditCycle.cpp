// String grid editing cycle: edit permission, opening and closing the in-place editor, and re-showing a refused value.
#include "grid/core/ExtGrid.h"
#include "grid/core/ExtGridDisplayText.h"
#include "grid/core/GridCellsChanging.h"
#include "grid/core/GridOptions.h"
#include "grid/editing/ExtGridEditLink.h"
#include "grid/editing/ExtGridEditingPart.h"
#include "grid/editing/ExtInplaceEdit.h"
#include "grid/foundation/EsgHTMLEUtil.h"
#include "grid/foundation/ExtUtilCellText.h"
#include "platform/ui/RegisteredMessages.h"

namespace grid {

namespace {

const ui::UINT& GridEditInvalidMessage()
{
    static const ui::UINT id = ui::RegisterWindowMessage("GridEditInvalid");
    return id;
}

const ui::UINT& GridEditShowMessage()
{
    static const ui::UINT id = ui::RegisterWindowMessage("GridEditShow");
    return id;
}

// Rows, columns or cells are about to change: the open editor closes first and its value
// goes into its own cell. A scroll closes only an editor control lying over its cell (the
// in-place text editor follows its cell). A special editor is closed also where the platform
// grid has already left edit mode (its row and column moves hide only the text editor).
void CloseEditorForChange(TExtStringGrid& g, TCellsChange What)
{
    if (g.SpecialEditorOpen()) {
        // A move of the current cell scrolls the view after the cell has changed: the editor
        // is left to the move, which closes it into the cell it was opened on.
        if (What == ccView && (g.Col() != g.OldCol() || g.Row() != g.OldRow())) return;
        g.HideSpecialEditor(g.Col(), g.Row());
        return;
    }
    if (What == ccView || g.NormalEdit() == nullptr || !g.NormalEdit()->Visible()) return;
    g.HideInplaceEdit();
}

}  // namespace

// --- edit permission

bool TExtGridEditing::IsEditable(int ACol, int ARow)
{
    TExtStringGrid& g = Grid();
    const bool editingOn =
        (g.Options() & ui::goEditing) != 0 || g.MouseActions().RangeSelectAndEdit() || g.FEditDisable;
    if (!editingOn) return false;
    return IsEditableBaseCell(ACol, ARow);
}

bool TExtGridEditing::IsEditableBaseCell(int ACol, int ARow)
{
    TExtStringGrid& g = Grid();
    if (ACol < 0 || ARow < 0) return false;
    const rtl::TPoint base = g.BaseCell(ACol, ARow);
    // A disabled row is shown but not edited.
    if (g.UseEnabledRows() && !g.RowEnabled(base.Y)) return false;
    bool canEdit = true;
    g.IsEditableCell(base.X, base.Y, canEdit);
    return canEdit && !g.IsFixed(base.X, base.Y);
}

// --- opening the editor

// Every request to show an editor asks the cell's permission first: a read-only cell, a
// cell OnCanEditCell refuses, a fixed cell, a cell with a clickable control and an edNone
// cell open nothing, whatever route asked (F2, Enter, typing, goAlwaysShowEditor).
bool TExtStringGrid::CanEditShow()
{
    if (EditingPart().FValidating || FUpdateCount != 0) return false;
    const bool answer = TBaseGrid::CanEditShow();
    if (IsDesigning()) return answer;
    if (!answer) return false;
    const bool inplaceOpen = FInplaceEdit != nullptr && FInplaceEdit->Visible() && !SpecialEditorOpen();
    const rtl::TPoint base = BaseCell(Col(), Row());
    const auto refuse = [this] {
        FEditorMode = false;
        return false;
    };
    if (!inplaceOpen && HasCellControl(base.X, base.Y)) return refuse();
    if (!IsEditableBaseCell(Col(), Row())) return refuse();
    if (inplaceOpen) return true;
    TEditorType kind = DefaultEditor();
    GetCellEditorType(RealColIndex(base.X), base.Y, kind);
    if (kind == edNone) return refuse();
    // A pop-up's deactivation earlier must not keep this edit's editors from their focus
    // handling.
    if (EditLink() != nullptr) EditLink()->SetInvokedFocusChange(false);
    SetEditControl(kind);
    if (IsInlineEditor(kind) || kind == edDataCheckBox) {
        EditingPart().FEditing = true;
        if (FocusHelper().Enabled()) ShowFocusWindow(CellRect(Col(), Row()));
        return true;
    }
    if (SpecialEditorOpen()) return false;
    ShowSpecialEditor(base.X, base.Y);
    if (FocusHelper().Enabled()) ShowFocusWindow(CellRect(Col(), Row()));
    return false;
}

// The editors start from the base cell's text, without HTML tags unless
// EditWithTags; OnGetEditText may change it. A stripped cell is remembered for SetEditText.
std::string TExtStringGrid::GetEditText(int ACol, int ARow)
{
    const rtl::TPoint base = BaseCell(ACol, ARow);
    std::string text = TBaseGrid::GetEditText(base.X, base.Y);
    TExtGridEditingPart::TTagsStrippedForEdit& stripped = EditingPart().FTagsStripped;
    stripped = {};
    // Escaped wide text is edited as the text it stands for.
    if (text.starts_with("|\\")) return DecodeUnicodeEscapes(text);
    if (EditWithTags() || text.find('<') == std::string::npos) return text;
    std::string plain = StripHtmlTags(text);
    if (plain != text) stripped = {base.X, base.Y, std::move(text), plain};
    return plain;
}

const std::string& TExtGridEditing::EditorTextToCell(int ACol, int ARow, const std::string& Text) const
{
    const TExtStringGrid& g = Grid();
    const rtl::TPoint base = g.BaseCell(ACol, ARow);
    const TExtGridEditingPart::TTagsStrippedForEdit& stripped = g.EditingPart().FTagsStripped;
    if (stripped.Col == base.X && stripped.Row == base.Y && Text == stripped.Plain) return stripped.Tagged;
    return Text;
}

// Editor values go to the base cell of a merged block; OnSetEditText
// reports them (only user edits come here: the grid fills its editor without it).
void TExtStringGrid::SetEditText(int ACol, int ARow, const std::string& Value)
{
    const rtl::TPoint base = BaseCell(ACol, ARow);
    // The plain text the editor was given, handed back unchanged (or brought back by Escape),
    // is the tagged cell as it was: leaving an editor must not strip a cell's formatting.
    // Compared by identity: a long text typed into the cell is neither copied nor compared.
    if (const std::string& cell = EditorTextToCell(ACol, ARow, Value); &cell != &Value) {
        TBaseGrid::SetEditText(base.X, base.Y, cell);
        return;
    }
    // A cell of escaped wide text keeps that form while it is edited. Where the cell shows its
    // stored text, that text is looked at where it is: a key typed into a cell of megabytes
    // copies none of it.
    const bool escaped = DisplayTextIsStoredText(*this) ? CellText(base.X, base.Y).starts_with("|\\")
                                                        : GetCellEx(base.X, base.Y).starts_with("|\\");
    if (escaped) TBaseGrid::SetEditText(base.X, base.Y, EncodeUnicodeEscapes(Value));
    else TBaseGrid::SetEditText(base.X, base.Y, Value);
}

void TExtGridEditingPart::StoreEditorText() { Grid.UpdateText(); }

// --- closing the editor

// The editor's text goes into the cell, the editor closes, and the pending edit is
// validated at once: no route out of the editor skips validation.
void TExtGridEditing::HideInplaceEdit()
{
    TExtStringGrid& g = Grid();
    if (!g.EditorMode()) return;
    if (g.SpecialEditorOpen()) {
        HideSpecialEditor(g.Col(), g.Row());
        return;
    }
    if (TExtInplaceEdit* edit = NormalEdit()) edit->HideInvalidEntryBalloon();
    g.HideEditor();
    g.FEditorMode = false;
    g.EditingPart().ValidatePendingEdit();
}

// The editor text is stored first, so the value checked is what the user typed.
bool TExtGridEditingPart::ValidatePendingEdit()
{
    if (!FEditing || FValidating) return true;
    // A special editor is closed first, which stores its value in the cell.
    if (Grid.SpecialEditorOpen()) {
        Grid.HideSpecialEditor(Grid.Col(), Grid.Row());
        if (FInvalidSel) return false;
        if (!FEditing) return true;
    }
    if (Grid.FInplaceEdit != nullptr && Grid.FInplaceEdit->Visible()) Grid.UpdateText();
    return Grid.ValidateCell(Grid.GetCellEx(FOldCol, FOldRow));
}

// "GridEditInvalid": the refused cell becomes current again and its editor reopens, with
// the refused text selected for correcting; the cell itself keeps the value validation
// put back until a value is accepted.
void TExtGridEditingPart::ShowInvalidValue(int ACol, int ARow)
{
    FInvalidSel = false;
    if (ACol != Grid.Col() || ARow != Grid.Row()) {
        FForceSel = true;
        Grid.MoveColRow(ACol, ARow, true, true);
        FForceSel = false;
    }
    if (Grid.CanFocus() && !Grid.Focused() && (Grid.NormalEdit() == nullptr || !Grid.NormalEdit()->Focused()))
        Grid.SetFocus();
    FReopenRefused = true;
    Grid.ShowInplaceEdit();
    FReopenRefused = false;
    if (Grid.SpecialEditorOpen()) return;
    TExtInplaceEdit* edit = Grid.NormalEdit();
    if (edit == nullptr || !edit->Visible()) return;
    FEditing = true;
    edit->SetTextQuietly(FInvalidCache);
    edit->SelectAll();
    edit->ShowInvalidEntryBalloon(Grid.InvalidEntryTitle(), Grid.InvalidEntryText());
}

bool TExtGridEditingPart::EditingMessage(ui::TMessage& Message)
{
    switch (Message.Msg) {
    case ui::WM_KEYDOWN: WMKeyDown(Message); return true;
    case ui::WM_CHAR: WMChar(Message); return true;
    default: break;
    }
    if (Message.Msg == GridEditInvalidMessage()) {
        ShowInvalidValue(static_cast<int>(Message.WParam), static_cast<int>(Message.LParam));
        return true;
    }
    if (Message.Msg == GridEditShowMessage()) {
        Grid.ShowInplaceEdit();
        return true;
    }
    if (Message.Msg == GridCellsChangingMessage()) {
        CloseEditorForChange(Grid, static_cast<TCellsChange>(Message.WParam));
        return true;
    }
    return false;
}

// --- the refused value

// The cell gets the handler's replacement or its text from the edit start back, and the
// edit stays open on the cell. When the value was refused on the way out of the cell (the
// editor no longer has the focus) or an invalid-entry title or text explains it, the
// cursor is held on the cell until "GridEditInvalid" has reopened the editor with the
// refused text selected.
void TExtGridEditingPart::RefuseValue(const std::string& Value, const std::string& NewValue)
{
    const bool replaced = Value != NewValue;
    FNewCellText = Value;
    FInvalidCache = Value;
    FEditing = true;
    FModified = FOldModifiedValue;
    Grid.SetCellEx(FOldCol, FOldRow, replaced ? Value : FOldCellText);
    // Writing the cell refills an open editor; it keeps the refused text for correcting.
    if (TExtInplaceEdit* edit = Grid.NormalEdit(); edit != nullptr && edit->Visible()) edit->SetTextQuietly(Value);
    if (Grid.SpecialEditorOpen() || !Grid.HandleAllocated()) return;
    const bool explained = !Grid.InvalidEntryTitle().empty() || !Grid.InvalidEntryText().empty();
    const bool editorFocused =
        Grid.NormalEdit() != nullptr && Grid.NormalEdit()->Visible() && Grid.NormalEdit()->Focused();
    if (editorFocused && explained)
        Grid.NormalEdit()->ShowInvalidEntryBalloon(Grid.InvalidEntryTitle(), Grid.InvalidEntryText());
    if (editorFocused && !explained) return;
    FInvalidSel = true;
    ui::PostMessage(Grid.Handle(), GridEditInvalidMessage(), static_cast<ui::WPARAM>(FOldCol),
                    static_cast<ui::LPARAM>(FOldRow));
}

void TExtGridCellAccess::SetCurrentEditText(const std::string& Value)
{
    TExtStringGrid& g = Grid();
    if (g.EditorMode() && g.InplaceEditor() != nullptr) g.InplaceEditor()->SetText(Value);
}

}  // namespace grid
