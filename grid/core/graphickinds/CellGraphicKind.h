// One cell-graphic kind as an object: the room it takes in the cell layout, when a cell is sized to its contents and in print, and its drawing.
//
// A new kind is one class in the file of its family here (or a new file), derived from
// TCellGraphicKind and overriding what differs from a graphic that takes no room, ended by
// its accessor `const TCellGraphicKind& XxxGraphicKind() { static const TXxx kind; return
// kind; }`; the accessor is declared in CellGraphicKinds.cpp and added to its KindTable.
// The grid's layout, content sizing, printing and paint stage do not change. Its enumerator
// goes at the end of TCellType and its name at the end of TCellType's names
// (grid/core/GridTypes.cpp); storing, sorting and exporting cells are the data layer's.
#pragma once

#include "grid/core/ExtGridGraphicPainter.h"

namespace grid {

// How a cell is being sized to its contents.
struct TCellContentSizing {
    gfx::TCanvas& Canvas;  // measures the texts a graphic shows
    int ExtraHeight;       // height of the cell taken by other contents
    double Scale;          // the print or zoom scale texts are measured at (never 0)
    bool WithText;         // the cell holds text
    bool Beside;           // the graphic stands before or after the text
    bool Over;             // the graphic stands above or under the text
};

// The size a graphic asks for when its cell is sized to its contents.
struct TCellContentSize {
    rtl::TPoint Size{0, 0};
    // A full-width or full-height graphic asks for the whole cell in that direction unless
    // its kind keeps its own size.
    bool KeepsOwnSize = false;
};

// The measuring and drawing of one or more cell-graphic kinds. The defaults are those of a
// graphic that takes no room: no size in any layout, the text shown beside it.
class TCellGraphicKind {
public:
    virtual ~TCellGraphicKind() = default;
    // The room it takes in the cell layout on screen and whether the cell's text is drawn.
    virtual TCellGraphicMeasure Measure(const TCellGraphicCell&) const { return {}; }
    // The size it asks for when its cell is sized to its contents.
    virtual TCellContentSize ContentSize(const TCellGraphicCell&, const TCellContentSizing&) const { return {}; }
    // Its size in print, in a column ColWidth wide and a row RowHeight high.
    virtual rtl::TPoint PrintSize(const TCellGraphicCell&, int /*ColWidth*/, int /*RowHeight*/) const { return {0, 0}; }
    // Draws it in the painter's placed rectangle (G) or area (R); false when the cell's
    // comment marker must not follow.
    virtual bool Draw(TCellGraphicPainter&) const { return true; }
    // It is laid out in the whole cell rectangle, not in the cell less the text offset.
    virtual bool FillsCell() const { return false; }
    // A box or button the user clicks: with an alignment supplied for the cell it follows
    // the text's alignment.
    virtual bool FollowsTextAlignment() const { return false; }
};

// The object serving a graphic kind; kinds the cell graphic stage does not draw (ctNone,
// ctEmpty, ctValue, ctComment, ctSummary, ctScrollbar, ctBalloon) get one with the defaults.
const TCellGraphicKind& CellGraphicKindOf(TCellType Kind);

}  // namespace grid
