// What the string grid's clipboard copy and paste share: rich-text reading and the paste check of a cell.
#pragma once

#include <string>

// The grid's clipboard formats are the drag-and-drop layer's: CF_GRIDCELLS ("TExtStringGrid
// Cells", the binary cell stream) and CF_RTF ("Rich Text Format").
#include "grid/foundation/EsgDragDrop.h"
#include "grid/foundation/TabText.h"

namespace grid {

class TExtStringGrid;

// Plain text of a rich text: destination groups skipped, paragraph marks as CR LF.
std::string RtfToPlainText(const std::string& rtf);

// Whether a paste or cut may change the cell (real column): the grid's editing options, the
// cell's read-only flag and OnCanEditCell; Navigation.AllowClipboardAlways overrides them all.
bool CellEditableForPaste(TExtStringGrid& grid, int ACol, int ARow);

// Refuses (VIdoZovuVozir) a text of that size (MeasureTabText) that the grid's text paste at
// column ACol refuses (a row of more fields than a grid takes columns, more rows than it
// holds), before any change: a drop asks it before it makes rows for the text.
void CheckPastedText(TExtStringGrid& grid, int ACol, const TTabTextSize& Size);

}  // namespace grid
