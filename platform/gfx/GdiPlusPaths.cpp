// GDI+ stand-in: path points and their types, paths made from them, and cardinal splines.
#include <vector>

#include "platform/gfx/GdiPlusImpl.h"

namespace gfx {

namespace {

// One flattened path point with its GDI+ type byte, as reported to callers.
struct TTypedPoint {
    GpPointF Point;
    std::uint8_t Type;
};

// The path's points with their types; a closed figure flags its last point.
std::vector<TTypedPoint> TypedPoints(const GpPath& path)
{
    // A curve element yields three Bezier points. A close element adds no point and only flags the
    // previous point; a close with no points before it is ignored. Example: Move(0,0), Line(1,0),
    // Close gives Start and then Line|CloseSubpath.
    std::vector<TTypedPoint> out;
    for (const GpPathElement& e : path.Elements) {
        switch (e.Type) {
        case GpPathElement::Move: out.push_back({{REAL(e.X[0]), REAL(e.Y[0])}, PathPointTypeStart}); break;
        case GpPathElement::Line: out.push_back({{REAL(e.X[0]), REAL(e.Y[0])}, PathPointTypeLine}); break;
        case GpPathElement::Curve:
            for (int i = 0; i < 3; ++i) out.push_back({{REAL(e.X[i]), REAL(e.Y[i])}, PathPointTypeBezier});
            break;
        case GpPathElement::Close:
            if (!out.empty()) out.back().Type |= PathPointTypeCloseSubpath;
            break;
        }
    }
    return out;
}

// Joins the current figure with a line when one is open; otherwise it starts a new figure. The
// figure is open afterwards either way.
void Continue(GpPath* path, double x, double y)
{
    path->Elements.push_back({path->FigureOpen ? GpPathElement::Line : GpPathElement::Move, {x, 0, 0}, {y, 0, 0}});
    path->FigureOpen = true;
}

// Converts a cardinal spline to Bezier segments, one per pair of neighbouring points, with k =
// tension/3. At the ends, the missing neighbour is the end point itself. Example: (0,0) to (3,0)
// at tension 0.5 gives k = 1/6 and control points (0.5,0) and (2.5,0).
GpStatus AddCardinal(GpPath* path, const std::vector<GpPointF>& p, REAL tension)
{
    // Fewer than two points has no segment. This includes the empty list that Floats returns for
    // null points.
    if (!path || p.size() < 2) return InvalidParameter;
    const double k = tension / 3.0;
    Continue(path, p[0].X, p[0].Y);
    for (std::size_t i = 0; i + 1 < p.size(); ++i) {
        const GpPointF& before = i > 0 ? p[i - 1] : p[i];
        const GpPointF& after = i + 2 < p.size() ? p[i + 2] : p[i + 1];
        GpPathElement e{GpPathElement::Curve, {}, {}};
        e.X[0] = p[i].X + k * (p[i + 1].X - before.X);
        e.Y[0] = p[i].Y + k * (p[i + 1].Y - before.Y);
        e.X[1] = p[i + 1].X - k * (after.X - p[i].X);
        e.Y[1] = p[i + 1].Y - k * (after.Y - p[i].Y);
        e.X[2] = p[i + 1].X;
        e.Y[2] = p[i + 1].Y;
        path->Elements.push_back(e);
    }
    return Ok;
}

std::vector<GpPointF> Floats(const GpPoint* points, int count)
{
    std::vector<GpPointF> out;
    // Null points or a non-positive count produce an empty list.
    for (int i = 0; points && i < count; ++i) out.push_back({REAL(points[i].X), REAL(points[i].Y)});
    return out;
}

}  // namespace

// Every figure starts with a start point; a Bezier point comes in threes.
GpStatus GdipCreatePath2(const GpPointF* points, const std::uint8_t* types, int count, GpFillMode mode, GpPath** path)
{
    // The output pointer is written only after every point has been accepted, so a failure leaves
    // *path untouched. A count of zero gives an empty path.
    if (!points || !types || count < 0 || !path) return InvalidParameter;
    GpPath built;
    built.Fill = mode;
    for (int i = 0; i < count; ++i) {
        // Masks off the close flag and any other marker bits, leaving only the point kind.
        const int kind = types[i] & PathPointTypePathTypeMask;
        if (kind == PathPointTypeStart) {
            built.Elements.push_back({GpPathElement::Move, {points[i].X, 0, 0}, {points[i].Y, 0, 0}});
        } else if (!built.FigureOpen) {
            // A line or Bezier point needs an open figure, so types that begin with anything but a
            // start point fail.
            return InvalidParameter;
        } else if (kind == PathPointTypeLine) {
            built.Elements.push_back({GpPathElement::Line, {points[i].X, 0, 0}, {points[i].Y, 0, 0}});
        } else if (kind == PathPointTypeBezier && i + 2 < count &&
                   (types[i + 1] & PathPointTypePathTypeMask) == PathPointTypeBezier &&
                   (types[i + 2] & PathPointTypePathTypeMask) == PathPointTypeBezier) {
            built.Elements.push_back({GpPathElement::Curve,
                                      {points[i].X, points[i + 1].X, points[i + 2].X},
                                      {points[i].Y, points[i + 1].Y, points[i + 2].Y}});
            // Skips the two control points just consumed. The close check below then reads the
            // third Bezier point's flags.
            i += 2;
        } else {
            return InvalidParameter;
        }
        // The figure stays open at the end unless the last point carried the close flag. A later
        // curve added to this path then joins it with a line.
        built.FigureOpen = true;
        if (types[i] & PathPointTypeCloseSubpath) {
            built.Elements.push_back({GpPathElement::Close, {}, {}});
            built.FigureOpen = false;
        }
    }
    *path = new GpPath(std::move(built));
    return Ok;
}

GpStatus GdipGetPointCount(GpPath* path, int* count)
{
    // Counts flattened points, so each curve counts three and each close counts none.
    if (!path || !count) return InvalidParameter;
    *count = static_cast<int>(TypedPoints(*path).size());
    return Ok;
}

GpStatus GdipGetPathPoints(GpPath* path, GpPointF* points, int count)
{
    if (!path || !points) return InvalidParameter;
    const std::vector<TTypedPoint> typed = TypedPoints(*path);
    // The buffer must hold every point; its size comes from GdipGetPointCount.
    if (count < static_cast<int>(typed.size())) return InsufficientBuffer;
    for (std::size_t i = 0; i < typed.size(); ++i) points[i] = typed[i].Point;
    return Ok;
}

GpStatus GdipGetPathTypes(GpPath* path, std::uint8_t* types, int count)
{
    if (!path || !types) return InvalidParameter;
    const std::vector<TTypedPoint> typed = TypedPoints(*path);
    if (count < static_cast<int>(typed.size())) return InsufficientBuffer;
    for (std::size_t i = 0; i < typed.size(); ++i) types[i] = typed[i].Type;
    return Ok;
}

GpStatus GdipAddPathCurve(GpPath* path, const GpPointF* points, int count)
{
    if (!points || count < 2) return InvalidParameter;
    // Tension 0.5 is used when the caller gives none.
    return AddCardinal(path, std::vector<GpPointF>(points, points + count), 0.5f);
}

GpStatus GdipAddPathCurveI(GpPath* path, const GpPoint* points, int count)
{
    return AddCardinal(path, Floats(points, count), 0.5f);
}

GpStatus GdipAddPathCurve2I(GpPath* path, const GpPoint* points, int count, REAL tension)
{
    return AddCardinal(path, Floats(points, count), tension);
}

}  // namespace gfx
