// GDI+ stand-in: matrices (cairo matrices) and the world transform they set.
#include <cmath>
#include <type_traits>

#include "platform/gfx/GdiPlusImpl.h"

namespace gfx {

namespace {

// Converts degrees to radians because cairo's rotation takes radians; for example, 90 becomes π/2.
double Rad(double degrees) { return degrees * M_PI / 180.0; }

// Both orders take one operation matrix; a null matrix or a bad order is the caller's fault.
GpStatus Apply(GpMatrix* matrix, const cairo_matrix_t& op, GpMatrixOrder order)
{
    // Both the matrix and the order are checked before anything changes, so a rejected call leaves
    // the matrix as it was.
    if (!matrix || (order != MatrixOrderPrepend && order != MatrixOrderAppend)) return InvalidParameter;
    // Example: an identity matrix given translate(5,0) in either order becomes translate(5,0).
    gdip::CombineMatrix(matrix->M, op, order);
    return Ok;
}

template <typename Point, typename Transform>
GpStatus MapPoints(const GpMatrix* matrix, Point* points, int count, Transform transform)
{
    if (!matrix || !points || count <= 0) return InvalidParameter;
    for (int i = 0; i < count; ++i) {
        double x = points[i].X, y = points[i].Y;
        transform(&matrix->M, &x, &y);
        if constexpr (std::is_same_v<Point, GpPoint>) {
            points[i].X = static_cast<int>(std::lround(x));
            points[i].Y = static_cast<int>(std::lround(y));
        } else {
            points[i].X = static_cast<REAL>(x);
            points[i].Y = static_cast<REAL>(y);
        }
    }
    return Ok;
}

}  // namespace

namespace gdip {

// cairo_matrix_multiply(r, a, b) yields the transform that applies a first and then b. Append
// therefore runs the target and then op; Prepend runs op and then the target. Example: the target
// is translate(10,0) and op is scale(2). Append maps (1,0) to (11,0) and then to (22,0). Prepend
// maps (1,0) to (2,0) and then to (12,0).
void CombineMatrix(cairo_matrix_t& target, const cairo_matrix_t& op, GpMatrixOrder order)
{
    cairo_matrix_t r;
    if (order == MatrixOrderAppend) cairo_matrix_multiply(&r, &target, &op);
    else cairo_matrix_multiply(&r, &op, &target);
    target = r;
}

}  // namespace gdip

GpStatus GdipCreateMatrix(GpMatrix** matrix)
{
    if (!matrix) return InvalidParameter;
    *matrix = new GpMatrix;
    return Ok;
}

// cairo_matrix_init takes xx, yx, xy, yy, x0, y0, so m12 lands in yx and m21 in xy. A point
// therefore maps as x' = m11·x + m21·y + dx and y' = m12·x + m22·y + dy.
GpStatus GdipCreateMatrix2(REAL m11, REAL m12, REAL m21, REAL m22, REAL dx, REAL dy, GpMatrix** matrix)
{
    if (!matrix) return InvalidParameter;
    *matrix = new GpMatrix;
    cairo_matrix_init(&(*matrix)->M, m11, m12, m21, m22, dx, dy);
    return Ok;
}

// Builds the matrix that sends the rectangle's top-left corner to dstplg[0], its top-right to
// dstplg[1] and its bottom-left to dstplg[2]. A zero width or height is rejected because both are
// divisors.
GpStatus GdipCreateMatrix3(const GpRectF* rect, const GpPointF* dstplg, GpMatrix** matrix)
{
    if (!rect || !dstplg || !matrix || rect->Width == 0 || rect->Height == 0) return InvalidParameter;
    // Example: the rect (0,0,10,20) with targets (5,5), (25,5) and (5,45). This gives m11 = 20/10
    // = 2, m12 = 0, m21 = 0, m22 = 40/20 = 2 and an offset of (5,5), so (10,0) maps to (25,5).
    const double m11 = (dstplg[1].X - dstplg[0].X) / double(rect->Width);
    const double m12 = (dstplg[1].Y - dstplg[0].Y) / double(rect->Width);
    const double m21 = (dstplg[2].X - dstplg[0].X) / double(rect->Height);
    const double m22 = (dstplg[2].Y - dstplg[0].Y) / double(rect->Height);
    *matrix = new GpMatrix;
    // The offset is chosen so that the rectangle's own X,Y corner lands exactly on dstplg[0],
    // rather than the origin.
    cairo_matrix_init(&(*matrix)->M, m11, m12, m21, m22, dstplg[0].X - m11 * rect->X - m21 * rect->Y,
                      dstplg[0].Y - m12 * rect->X - m22 * rect->Y);
    return Ok;
}

GpStatus GdipCreateMatrix3I(const GpRect* rect, const GpPoint* dstplg, GpMatrix** matrix)
{
    // Only the inputs it reads are checked here; the null output and a zero size are rejected by
    // the float version.
    if (!rect || !dstplg) return InvalidParameter;
    const GpRectF r{REAL(rect->X), REAL(rect->Y), REAL(rect->Width), REAL(rect->Height)};
    const GpPointF p[3] = {{REAL(dstplg[0].X), REAL(dstplg[0].Y)},
                           {REAL(dstplg[1].X), REAL(dstplg[1].Y)},
                           {REAL(dstplg[2].X), REAL(dstplg[2].Y)}};
    return GdipCreateMatrix3(&r, p, matrix);
}

GpStatus GdipCloneMatrix(const GpMatrix* matrix, GpMatrix** clone)
{
    // The clone is an independent copy of the six values; changing it does not touch the source.
    if (!matrix || !clone) return InvalidParameter;
    *clone = new GpMatrix(*matrix);
    return Ok;
}

GpStatus GdipDeleteMatrix(GpMatrix* matrix)
{
    if (!matrix) return InvalidParameter;
    delete matrix;
    return Ok;
}

GpStatus GdipSetMatrixElements(GpMatrix* matrix, REAL m11, REAL m12, REAL m21, REAL m22, REAL dx, REAL dy)
{
    if (!matrix) return InvalidParameter;
    cairo_matrix_init(&matrix->M, m11, m12, m21, m22, dx, dy);
    return Ok;
}

GpStatus GdipGetMatrixElements(const GpMatrix* matrix, REAL* elements)
{
    if (!matrix || !elements) return InvalidParameter;
    const cairo_matrix_t& m = matrix->M;
    // Written in GDI+ element order m11, m12, m21, m22, dx, dy, so the buffer must hold six
    // values.
    const double values[6] = {m.xx, m.yx, m.xy, m.yy, m.x0, m.y0};
    for (int i = 0; i < 6; ++i) elements[i] = static_cast<REAL>(values[i]);
    return Ok;
}

GpStatus GdipMultiplyMatrix(GpMatrix* matrix, const GpMatrix* other, GpMatrixOrder order)
{
    // The target matrix and the order are validated inside Apply.
    if (!other) return InvalidParameter;
    return Apply(matrix, other->M, order);
}

GpStatus GdipTranslateMatrix(GpMatrix* matrix, REAL dx, REAL dy, GpMatrixOrder order)
{
    cairo_matrix_t op;
    cairo_matrix_init_translate(&op, dx, dy);
    return Apply(matrix, op, order);
}

GpStatus GdipScaleMatrix(GpMatrix* matrix, REAL sx, REAL sy, GpMatrixOrder order)
{
    cairo_matrix_t op;
    cairo_matrix_init_scale(&op, sx, sy);
    return Apply(matrix, op, order);
}

GpStatus GdipRotateMatrix(GpMatrix* matrix, REAL angle, GpMatrixOrder order)
{
    cairo_matrix_t op;
    cairo_matrix_init_rotate(&op, Rad(angle));
    return Apply(matrix, op, order);
}

GpStatus GdipShearMatrix(GpMatrix* matrix, REAL shearX, REAL shearY, GpMatrixOrder order)
{
    cairo_matrix_t op;
    // With xy = shearX and yx = shearY, x' = x + shearX·y and y' = shearY·x + y. For example,
    // shearX 0.5 moves (0,2) to (1,2).
    cairo_matrix_init(&op, 1, shearY, shearX, 1, 0, 0);
    return Apply(matrix, op, order);
}

GpStatus GdipInvertMatrix(GpMatrix* matrix)
{
    if (!matrix) return InvalidParameter;
    cairo_matrix_t inverse = matrix->M;
    // The inverse is worked on a copy, so a singular matrix (determinant zero) is reported and
    // left unchanged.
    if (cairo_matrix_invert(&inverse) != CAIRO_STATUS_SUCCESS) return InvalidParameter;
    matrix->M = inverse;
    return Ok;
}

GpStatus GdipTransformMatrixPoints(const GpMatrix* matrix, GpPointF* points, int count)
{
    return MapPoints(matrix, points, count, cairo_matrix_transform_point);
}

GpStatus GdipTransformMatrixPointsI(const GpMatrix* matrix, GpPoint* points, int count)
{
    return MapPoints(matrix, points, count, cairo_matrix_transform_point);
}

// Distance transforms ignore x0 and y0. Under translate(10,0), a vector of (3,4) stays (3,4).
GpStatus GdipVectorTransformMatrixPoints(const GpMatrix* matrix, GpPointF* points, int count)
{
    return MapPoints(matrix, points, count, cairo_matrix_transform_distance);
}

GpStatus GdipVectorTransformMatrixPointsI(const GpMatrix* matrix, GpPoint* points, int count)
{
    return MapPoints(matrix, points, count, cairo_matrix_transform_distance);
}

GpStatus GdipIsMatrixInvertible(const GpMatrix* matrix, bool* result)
{
    if (!matrix || !result) return InvalidParameter;
    // Inverts a throwaway copy only to learn whether cairo succeeds.
    cairo_matrix_t copy = matrix->M;
    *result = cairo_matrix_invert(&copy) == CAIRO_STATUS_SUCCESS;
    return Ok;
}

GpStatus GdipIsMatrixIdentity(const GpMatrix* matrix, bool* result)
{
    if (!matrix || !result) return InvalidParameter;
    // The comparison is exact, so a matrix within rounding of identity, such as one left by a full
    // 360° rotation, reports false.
    const cairo_matrix_t& m = matrix->M;
    *result = m.xx == 1 && m.yx == 0 && m.xy == 0 && m.yy == 1 && m.x0 == 0 && m.y0 == 0;
    return Ok;
}

GpStatus GdipSetWorldTransform(GpGraphics* graphics, const GpMatrix* matrix)
{
    if (!graphics || !matrix) return InvalidParameter;
    // Stores a copy of the matrix values. A clip already set keeps the transform it was combined
    // under, because CombineClip stores that transform in each clip shape.
    graphics->Transform = matrix->M;
    return Ok;
}

GpStatus GdipGetWorldTransform(GpGraphics* graphics, GpMatrix* matrix)
{
    if (!graphics || !matrix) return InvalidParameter;
    matrix->M = graphics->Transform;
    return Ok;
}

GpStatus GdipMultiplyWorldTransform(GpGraphics* graphics, const GpMatrix* matrix, GpMatrixOrder order)
{
    // The order follows CombineMatrix, so Prepend makes the given matrix act on world coordinates
    // before the existing transform.
    if (!graphics || !matrix || (order != MatrixOrderPrepend && order != MatrixOrderAppend)) return InvalidParameter;
    gdip::CombineMatrix(graphics->Transform, matrix->M, order);
    return Ok;
}

}  // namespace gfx
