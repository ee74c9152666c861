// String grid special editors: opening the editor control of a cell's kind over the cell and storing its value on close.
#include "grid/core/ExtGrid.h"
#include "grid/editing/ExtGridEditingPart.h"
#include "grid/editing/GridCombo.h"
#include "grid/editing/SpecialEditorKind.h"
#include "platform/gfx/GraphicsObjects.h"

namespace grid {

namespace {

// The background colour and alignment the cell is painted with, outside any selection.
struct TCellLook {
    gfx::TColor Color;
    ui::TAlignment Alignment;
};

}  // namespace

bool TExtGridEditing::SetComboSelectionString(const std::string& S)
{
    const int i = EditCombo() != nullptr ? EditCombo()->Items().IndexOf(S) : -1;
    if (i < 0) return false;
    Grid().EditingPart().FComboIdx = i;
    return true;
}

void TExtGridEditing::SetComboSelection(int Idx)
{
    TExtStringGrid& g = Grid();
    g.EditingPart().FComboIdx = Idx;
    g.EditingPart().FForceComboSel = true;
}

bool TExtGridEditing::IsInlineEditor(TEditorType Kind)
{
    switch (Kind) {
    case edNormal: case edNumeric: case edPositiveNumeric: case edFloat: case edPositiveFloat:
    case edCapital: case edMixedCase: case edLowerCase: case edUpperCase: case edPassword:
    case edValidChars:
        return true;
    default:
        return false;
    }
}

void TExtGridEditing::ShowSpecialEditor(int ACol, int ARow)
{
    TExtStringGrid& g = Grid();
    TExtGridEditingPart& editing = g.EditingPart();
    const TEditorType kind = EditControl();
    // A program's own control through the grid's EditLink (nothing without one).
    if (kind == edCustom) {
        ShowEditLink(ACol, ARow);
        return;
    }
    // Kinds whose controls this grid does not have open nothing: the edit mode stays on
    // without a control until the edit is closed.
    const TSpecialEditorKind* editor = SpecialEditorKindOf(kind);
    if (editor == nullptr) return;
    editing.FEditing = true;
    g.FSpecialEditor = true;
    editing.FEditActive = true;
    // The text Escape brings back and the value validation compares with, as the in-place
    // editor records them when it fills itself. An editor reopened on a refused value shows
    // that value for correcting and is still checked against the text the edit started from.
    const bool reopening = editing.FReopenRefused;
    editing.FReopenRefused = false;
    if (!reopening) {
        SetCellCache(g.GetCellEx(ACol, ARow));
        SaveOldCellValue(ACol, ARow);
    }
    const rtl::TRect r = g.CellRect(ACol, ARow);
    const int realCol = g.RealColIndex(ACol);
    std::string text = reopening ? editing.FInvalidCache : g.GetEditText(ACol, ARow);
    // The cell's look as painting starts it, without the selection colours.
    TCellLook look{};
    {
        gfx::TBrush brush;
        gfx::TFont font;
        gfx::TColor colorTo = gfx::clNone, mirror = gfx::clNone, mirrorTo = gfx::clNone;
        ui::TAlignment align = g.GetDefaultAlignment();
        TVAlignment valign = vtaTop;
        bool wordWrap = false;
        TCellGradientDirection gradient = GradientVertical;
        ui::TGridDrawState state = 0;
        g.InitCellLook(ACol, ARow, state, brush, colorTo, font);
        g.GetVisualProperties(ACol, ARow, state, false, false, true, brush, colorTo, mirror, mirrorTo, font, align,
                              valign, wordWrap, gradient);
        look = {brush.Color() == gfx::clNone ? g.Color() : brush.Color(), align};
    }
    TSpecialEditorOpening cell{.Grid = g,
                               .Kind = kind,
                               .Col = ACol,
                               .Row = ARow,
                               .RealCol = realCol,
                               .Rect = r,
                               .Text = std::move(text),
                               .Color = look.Color,
                               .Alignment = look.Alignment,
                               .Reopening = reopening,
                               .StartChar = editing.FStartEditChar,
                               .EditMask = [&g, ACol, ARow] { return g.GetEditMask(ACol, ARow); },
                               .ComboIdx = editing.FComboIdx,
                               .ForceComboSel = editing.FForceComboSel};
    editor->Place(cell);
    editor->Open(cell);
    editing.FStartEditChar = 0;
}

void TExtGridEditing::HideSpecialEditor(int ACol, int ARow)
{
    TExtStringGrid& g = Grid();
    TExtGridEditingPart& editing = g.EditingPart();
    if (g.HasState(rtl::csDestroying)) return;
    g.FSpecialEditor = false;
    editing.FStartEditChar = 0;
    if (g.FocusHelper().Enabled()) g.HideFocusWindow();
    editing.FBlockKill = true;
    const int realCol = g.RealColIndex(ACol);
    const TEditorType kind = EditControl();
    if (kind == edCustom) {
        HideEditLink(ACol, ARow);
    } else if (const TSpecialEditorKind* editor = SpecialEditorKindOf(kind)) {
        const TSpecialEditorClosing cell{g, kind, ACol, ARow, realCol};
        editor->Store(cell);
        editor->Close(cell);
    }
    g.SetEditorMode(false);
    if (!IsInlineEditor(kind) && editing.FEditActive) PostEditMessage(ACol, ARow);
    editing.FBlockKill = false;
    editing.FEditActive = false;
}

}  // namespace grid
