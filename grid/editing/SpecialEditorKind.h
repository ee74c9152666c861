// One special editor kind as an object: how the grid places and opens its control over a cell, and stores and closes it.
#pragma once

#include <functional>
#include <string>

#include "grid/core/GridTypes.h"
#include "platform/gfx/Color.h"
#include "platform/rtl/Types.h"
#include "platform/ui/StdCtrlsEdit.h"

namespace ui {
class TWinControl;
}

namespace grid {

class TExtStringGrid;

// The cell an editor opens over, as the grid found it when the edit started.
struct TSpecialEditorOpening {
    TExtStringGrid& Grid;
    TEditorType Kind;
    int Col;      // displayed column
    int Row;
    int RealCol;  // the column in the grid's own order
    rtl::TRect Rect;
    // The cell's edit text, or the refused value when the editor reopens for correcting it.
    std::string Text;
    // The background and alignment the cell is painted with, outside any selection.
    gfx::TColor Color;
    ui::TAlignment Alignment;
    // The editor reopens on a value validation refused.
    bool Reopening;
    // The character typed to start the edit (0: none), as the grid holds it.
    const char32_t& StartChar;
    // The cell's edit mask (OnGetEditMask), asked for only by kinds that use one.
    std::function<std::string()> EditMask;
    // The combo selection the application requested for this opening (SetComboSelection):
    // the grid's own request, which the opening uses up.
    int& ComboIdx;
    bool& ForceComboSel;
    // A list combo picked its first item for the user: Open reports it as a choice.
    bool AutoPicked = false;
};

// The cell an editor closes on.
struct TSpecialEditorClosing {
    TExtStringGrid& Grid;
    TEditorType Kind;
    int Col;      // displayed column
    int Row;
    int RealCol;  // the column in the grid's own order
};

// The editor control of one or more editor kinds. The grid opens an edit with Place then
// Open, and closes it with Store then Close; each step keeps the kind's own order of
// filling, OnGetEditorProp and placing, which applications see.
class TSpecialEditorKind {
public:
    virtual ~TSpecialEditorKind() = default;
    // Readies the control (made on first use), fills it with the cell's value and puts it
    // over the cell.
    virtual void Place(TSpecialEditorOpening& Cell) const = 0;
    // Enables, shows and focuses the placed control and hands it the start character.
    virtual void Open(TSpecialEditorOpening& Cell) const = 0;
    // Writes the control's value into the cell (SetCellFromEditor).
    virtual void Store(const TSpecialEditorClosing& Cell) const = 0;
    // Disables and hides the control; a control that had the focus hands it to the grid.
    virtual void Close(const TSpecialEditorClosing& Cell) const = 0;
};

// The object serving an editor kind; nil for kinds without a control of the grid's own (the
// inline kinds, edNone, edDataCheckBox and edCustom, whose control is the application's).
const TSpecialEditorKind* SpecialEditorKindOf(TEditorType Kind);

// Steps the kinds share.

// The control over the cell's rectangle, less the grid line.
void PlaceOverCell(ui::TWinControl& Control, const rtl::TRect& Rect);
// Enables, shows, colours and focuses the control.
void ShowEditorControl(ui::TWinControl& Control, gfx::TColor Color);
// Passes the character that started the edit to the control's edit (none when 0).
void SendStartChar(ui::TWinControl& Control, char32_t StartChar);
// Disables and hides the control; when it had the focus, the grid takes it back so that
// keys reach the grid again.
void HideEditorControl(ui::TWinControl& Control, ui::TWinControl& Grid);

}  // namespace grid
