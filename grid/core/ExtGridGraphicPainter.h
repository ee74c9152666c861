// The painter of one cell graphic: its placed rectangle, the comment marker and the helpers the graphic kinds draw with (used inside grid/core only).
#pragma once

#include <string>

#include "grid/core/CellGraphics.h"
#include "grid/core/ExtGrid.h"

namespace gfx {
class TBitmap;
}

namespace grid {

class TCellGraphicKind;

// What a graphic takes in the cell layout.
struct TCellGraphicMeasure {
    int Width = 0;
    int Height = 0;
    bool TextShown = true;
};

// A graphic with the cell it stands in, as its kind measures it.
struct TCellGraphicCell {
    TExtStringGrid& Grid;
    const TCellGraphic& Graphic;
    int Col;
    int Row;
    // The grid's screen scale (1 at 96 dpi).
    double ScaleFactor;
};

// One paint of one cell's graphic. R is the cell rectangle shrunk by the text offset (the
// bars use the whole cell), G the graphic's placed rectangle inside it.
struct TCellGraphicPainter {
    TExtStringGrid& Grid;
    gfx::TCanvas& Canvas;
    int Col;
    int Row;
    rtl::TRect Cell;
    TCellGraphic& Graphic;
    const TExtStringGrid::TCellGraphicPaint& Work;
    rtl::TRect R{};
    rtl::TRect G{};

    // Places the graphic and draws it with its comment marker; returns the space left beside it.
    rtl::TRect Paint();

    void Place(const TCellGraphicKind& kind, const TCellGraphicMeasure& m);
    void DrawCommentMarker();
    bool CellEditable();
    // The cell's number, false when its text does not convert (painting never raises).
    bool CellFloat(double& value);
    bool CellInt(int& value);
    // The graphic and its cell as its kind measures them.
    TCellGraphicCell Measured() const { return {Grid, Graphic, Col, Row, Grid.FScaleFactor}; }
    // The grid's screen scale (1 at 96 dpi).
    double ScaleFactor() const { return Grid.FScaleFactor; }
    // The scale the kinds draw at: the print scale while printing, else the screen's.
    double DrawScale() const { return Work.Printing ? Work.Scale : Grid.FScaleFactor; }
};

// A glyph bitmap of the program's resources, decoded once; nullptr when it is not embedded.
const gfx::TBitmap* GlyphBitmap(const std::string& name);
// The bitmap drawn at (x, y) with the colour of its bottom-left pixel left out.
void DrawTransparentBitmap(gfx::TCanvas& canvas, int x, int y, const gfx::TBitmap& bitmap);

}  // namespace grid
