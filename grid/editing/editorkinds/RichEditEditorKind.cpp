// The rich text editor kind (edRichEdit): the grid's in-place rich edit, filled with the cell's rich text.
#include "grid/core/ExtGrid.h"
#include "grid/core/ExtRichEdit.h"
#include "grid/core/GridOptions.h"
#include "grid/editing/SpecialEditorKind.h"

namespace grid {

namespace {

class TRichEditEditorKind : public TSpecialEditorKind {
public:
    // The cell's rich text, filled while the editor may not grow its row; a value refused
    // earlier comes back for correcting. The row may grow again once the editor is open.
    void Place(TSpecialEditorOpening& Cell) const override
    {
        TExtRichEdit& re = Cell.Grid.InplaceRichEdit();
        re.SetParent(&Cell.Grid);
        re.SetBorderThickness(0);
        PlaceOverCell(re, Cell.Rect);
        Cell.Grid.GetEditorProp(Cell.RealCol, Cell.Row, nullptr);
        re.LockResize();
        Cell.Grid.CellToRich(Cell.Col, Cell.Row, re);
        re.RememberContent();
        if (Cell.Reopening) re.SetRtfText(Cell.Text);
        if (Cell.Grid.Navigation().EditSelectAll()) re.SelectAll();
        else re.SetSel(0, 0);
    }

    void Open(TSpecialEditorOpening& Cell) const override
    {
        TExtRichEdit& re = Cell.Grid.InplaceRichEdit();
        ShowEditorControl(re, Cell.Color);
        SendStartChar(re, Cell.StartChar);
        re.UnlockResize();
    }

    // Left unchanged, a plain-text cell stays plain text rather than becoming RTF.
    void Store(const TSpecialEditorClosing& Cell) const override
    {
        TExtRichEdit& re = Cell.Grid.InplaceRichEdit();
        if (re.ContentChanged()) Cell.Grid.SetCellFromEditor(Cell.RealCol, Cell.Row, re.RtfText());
    }

    void Close(const TSpecialEditorClosing& Cell) const override { HideEditorControl(Cell.Grid.InplaceRichEdit(), Cell.Grid); }
};

}  // namespace

const TSpecialEditorKind& RichEditEditorKind()
{
    static const TRichEditEditorKind kind;
    return kind;
}

}  // namespace grid
