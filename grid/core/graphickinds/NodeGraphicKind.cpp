// Node cells: the node glyph of a node row and its tree lines, in each node look.
#include <cmath>

#include "grid/core/GridOptionsCells.h"
#include "grid/core/graphickinds/CellGraphicKind.h"
#include "grid/foundation/ExtUtilDraw.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/FrameControls.h"

namespace grid {

namespace {

// Print size of a node cell in both directions, whatever the column width and row height.
constexpr int NodePrintSize = 20;
constexpr int LeafSize = 12;
// Used only to centre the XP glyph vertically; its drawn width and height come from the glyph
// bitmap.
constexpr int XPNodeSize = 10;
// The drawn box sits 4 pixels in from the glyph rectangle's left edge and is 8 pixels square.
constexpr int BoxLeft = 4;
constexpr int BoxSide = 8;
// Raised-edge colours for the 3D box: light on the top and left, shadow on the right and bottom.
constexpr gfx::TColor EdgeShadow = 0x808080;
constexpr gfx::TColor EdgeLight = 0xFFFFFF;

void Line(gfx::TCanvas& canvas, int x1, int y1, int x2, int y2)
{
    canvas.MoveTo(x1, y1);
    canvas.LineTo(x2, y2);
}

// ctNode: the expand or contract glyph of a node row (contracted when CellBoolean) with its
// tree lines, laid out in the whole cell. It takes no room on screen (the node indent
// leaves room for it) and 20 x 20 pixels in print.
class TNodeKind : public TCellGraphicKind {
public:
    rtl::TPoint PrintSize(const TCellGraphicCell&, int, int) const override { return {NodePrintSize, NodePrintSize}; }

    bool FillsCell() const override { return true; }

    // Tree lines, then the glyph of the node's look. The bitmap looks (leaf, XP, own glyphs)
    // end the graphic stage: they answer false so that no comment marker follows.
    bool Draw(TCellGraphicPainter& P) const override
    {
        const TCellNode& node = P.Grid.CellNode();
        const int indent = P.Grid.GetNodeIndent(P.Row);
        const bool contracted = P.Graphic.CellBoolean();
        rtl::TRect r = P.Cell;
        // Moves r to the start of this row's node level. For example, with an indent of 30 and a
        // NodeIndent of 15, r begins 15 pixels into the cell, and the tree line below falls at 15
        // + 7 + 2 = 24.
        r.Left += indent - node.NodeIndent();
        // Fixed rows get no tree lines.
        if (node.ShowTree() && P.Row >= P.Grid.FixedRows()) {
            P.Canvas.Pen().SetColor(node.TreeColor());
            P.Canvas.Pen().SetWidth(1);
            P.Canvas.Pen().SetStyle(gfx::psSolid);
            const int x = r.Left + node.NodeIndent() / 2 + 2;
            const int middle = (P.Cell.Top + P.Cell.Bottom) / 2;
            const bool hasNext = P.Row + 1 < P.Grid.RowCount();
            const int nextIndent = hasNext ? P.Grid.GetNodeIndent(P.Row + 1) : 0;
            // The lower half-line runs on to an indented next row. It is left out when the node is
            // contracted and the next row sits at a shallower level.
            if (hasNext && nextIndent > 0 && !(contracted && nextIndent < indent))
                Line(P.Canvas, x, middle, x, P.Cell.Bottom);
            // The upper half-line joins a previous row at the same or a deeper level.
            if (P.Row > 0 && P.Grid.GetNodeIndent(P.Row - 1) >= indent) Line(P.Canvas, x, P.Cell.Top, x, middle);
        }

        r = P.Cell;
        // Glyphs start half a node indent plus 4 pixels left of the row's indent. With 30 and 15
        // that is 30 - 7 - 4 = 19 pixels into the cell.
        r.Left += indent - node.NodeIndent() / 2 - 4;
        // Colour the glyph bitmaps treat as transparent. When the brush has none, it is the grid
        // colour without fixed columns, or the fixed colour with them. A visible selection
        // overrides both.
        gfx::TColor background = P.Canvas.Brush().Color();
        if (background == gfx::clNone) background = P.Grid.FixedCols() == 0 ? P.Grid.Color() : P.Grid.FixedColor();
        if (P.Work.Selected && P.Grid.SelectionVisible()) background = P.Grid.SelectionColor();
        const double scale = P.ScaleFactor();

        switch (node.NodeType()) {
        case cnLeaf:
            if (const gfx::TBitmap* glyph = GlyphBitmap(contracted ? "ESGLEAFCLOSE" : "ESGLEAFOPEN"))
                DrawBitmapScaledTransparent(
                    P.Canvas, *glyph, background,
                    rtl::Bounds(r.Left, r.Top + (r.Height() - LeafSize) / 2, LeafSize, LeafSize), scale);
            return false;
        case cnXP:
            if (const gfx::TBitmap* glyph = GlyphBitmap(contracted ? "XPNODEC" : "XPNODEO")) {
                // The XP glyph moves left as the scale grows: 4 pixels at 1.0, 2 pixels at 1.5,
                // none at 2.0.
                const int dx = 4 - static_cast<int>(std::lround((scale - 1) * 4));
                const int y = r.Top + (r.Height() - XPNodeSize) / 2;
                DrawBitmapScaledTransparent(P.Canvas, *glyph, background,
                                            rtl::Bounds(r.Left + dx, y, glyph->Width(), glyph->Height()), scale);
            }
            return false;
        case cnGlyph:
            // Own glyphs are used only when both are set. Otherwise the look falls through to the
            // plain box.
            if (!node.ExpandGlyph().Empty() && !node.ContractGlyph().Empty()) {
                const gfx::TBitmap& glyph = contracted ? node.ContractGlyph() : node.ExpandGlyph();
                // Both states are centred by the contract glyph's height and drawn unscaled.
                const int y = r.Top + (r.Height() - node.ContractGlyph().Height()) / 2;
                DrawBitmapScaledTransparent(P.Canvas, glyph, background,
                                            rtl::Bounds(r.Left, y, glyph.Width(), glyph.Height()), 1.0);
                return false;
            }
            break;
        default: break;
        }

        const int top = r.Top + (r.Height() - BoxSide) / 2;
        rtl::TRect box = rtl::Rect(r.Left + BoxLeft, top, r.Left + BoxLeft + BoxSide, top + BoxSide);
        P.Canvas.Brush().SetStyle(gfx::bsSolid);
        P.Canvas.Brush().SetColor(node.Color());
        // cn3D paints the box with light top and left edges and shadow right and bottom edges.
        if (node.NodeType() == cn3D) {
            rtl::TRect frame = box;
            P.Canvas.FillRect(frame);
            P.Canvas.Pen().SetColor(EdgeLight);
            Line(P.Canvas, frame.Left, frame.Bottom - 1, frame.Left, frame.Top);
            Line(P.Canvas, frame.Left, frame.Top, frame.Right, frame.Top);
            P.Canvas.Pen().SetColor(EdgeShadow);
            Line(P.Canvas, frame.Right - 1, frame.Top, frame.Right - 1, frame.Bottom);
            Line(P.Canvas, frame.Left, frame.Bottom - 1, frame.Right, frame.Bottom - 1);
        }
        if (node.NodeType() == cnFlat) {
            P.Canvas.Pen().SetColor(node.NodeColor());
            P.Canvas.Pen().SetWidth(1);
            // The outline reaches one pixel past the box's right and bottom. The line at top + 4
            // is the minus sign, and the vertical one added when contracted turns it into a plus.
            P.Canvas.Rectangle(box.Left, box.Top, box.Right + 1, box.Bottom + 1);
            Line(P.Canvas, box.Left + 2, box.Top + 4, box.Left + 7, box.Top + 4);
            if (contracted) Line(P.Canvas, box.Left + 4, box.Top + 2, box.Left + 4, box.Top + 7);
            return true;
        }
        P.Canvas.FillRect(box);
        // Remaining looks draw a soft raised edge when contracted and a sunken one when expanded.
        gfx::DrawEdge(P.Canvas, box, contracted ? gfx::EDGE_RAISED : gfx::EDGE_SUNKEN, gfx::BF_RECT | gfx::BF_SOFT);
        return true;
    }
};

}  // namespace

const TCellGraphicKind& NodeGraphicKind()
{
    // One stateless instance, built on the first call and shared by every node cell.
    static const TNodeKind kind;
    return kind;
}

}  // namespace grid
