// The string grid's clipboard operations (copy, cut, paste and the selection as text): a base
// of TExtStringGrid, declared apart so that the grid's header lists them by name only; defined
// in grid/data/ExtGridClipboardCopy.cpp and ExtGridClipboardPaste.cpp on the grid's own state.
#pragma once

#include <string>

#include "grid/core/ExtGridFacet.h"
#include "platform/rtl/Types.h"

namespace grid {

class TExtStringGrid;

class TExtGridClipboard : public TExtGridFacet<TExtGridClipboard> {
public:
    // Clipboard text of the selection: TAB between cells, CR LF after rows.
    std::string GetSelectionAsText();
    void CopyToClipBoard();
    void CopySelectionToClipboard();
    void CutToClipboard();
    void CutSelectionToClipboard();
    void CopyToClipboardInternal(const rtl::TRect& R, bool Disjunct);
    void PasteFromClipboard();
    void PasteSelectionFromClipboard();
    // The paste worker and the text parser: number of cells (fields) pasted.
    int PasteFromClipboardInternal(int ACol, int ARow, int& OutRows, int& OutCols);
    int PasteText(int ACol, int ARow, const std::string& Text, int& OutRows, int& OutCols);
    // As above, also telling how many of the text's fields were stored and how many were
    // refused (by a cell that cannot be edited, a paste event or the grid's edge).
    int PasteText(int ACol, int ARow, const std::string& Text, int& OutRows, int& OutCols, int& OutStored,
                  int& OutRefused);
    // Whether the grid takes pasted text at all (editing, clipboard always allowed, or range
    // select and edit): the paste and the drops that write cells ask the same.
    bool TakesPastedText();
    // Writes TAB- and line-separated text at the selection, growing the grid, without editing checks.
    void SetSelectionAsText(const std::string& Value);
    // The cell as a number (empty: 0); VIdoZovuVozir names the position and cell otherwise.
    double CellToReal(int ACol, int ARow);
};

}  // namespace grid
