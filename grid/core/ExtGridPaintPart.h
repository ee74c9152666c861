// The state of the string grid's cell painting: scratch objects of the cell font and graphic, the last text stage's measures and the rich-text controls.
#pragma once

#include <memory>

#include "grid/core/CellGraphics.h"
#include "grid/core/ExtGrid.h"
#include "grid/core/ExtGridPart.h"
#include "platform/gfx/GraphicsObjects.h"
#include "platform/rtl/Types.h"

namespace grid {

class TExtRichEdit;

// Read and written only by the painting code of grid/core (cell fonts and graphics, the text
// stage, rich-text cells).
class TExtGridPaintPart : public TExtGridPart {
public:
    // The font GetCellFont answers for a cell with its own properties ("cf"), and the graphic
    // GetCellGraphic answers for column 0 under HotmailRowSelect.
    gfx::TFont FCellFont;
    TCellGraphic FCellGraphic;
    // The vertical text flag and the "hg" text height of the last plain text drawn.
    unsigned FVAlign = 0;
    int FLastTextHeight = 0;
    // The hidden rich edit that renders rich-text cells and the in-place rich editor: made on
    // first use as components the grid owns, so the grid frees them.
    TExtRichEdit* FRichEdit = nullptr;
    TExtRichEdit* FInplaceRichEdit = nullptr;
    // The indent of rich text in its cell.
    rtl::TPoint FXYRTFOffset{0, 0};
};

// The grid's part, made on first use; inline so that loops over cells pay one test, not a call.
inline TExtGridPaintPart& TExtStringGrid::PaintPart() const { return PartIn<TExtGridPaintPart>(FPaintPart); }

}  // namespace grid
