// GDI+ object layer: matrices and regions.
#include "grid/foundation/ExtGDIP.h"

namespace grid {

// --- matrix ---

TGPMatrix::TGPMatrix() { lastResult = gfx::GdipCreateMatrix(&nativeMatrix); }

TGPMatrix::TGPMatrix(float m11, float m12, float m21, float m22, float dx, float dy)
{
    // Each constructor stores the creation status in lastResult, so a failed creation shows in the
    // first GetLastStatus call.
    lastResult = gfx::GdipCreateMatrix2(m11, m12, m21, m22, dx, dy, &nativeMatrix);
}

TGPMatrix::TGPMatrix(const TGPRectF& rect, const TGPPointF* dstplg)
{
    lastResult = gfx::GdipCreateMatrix3(&rect, dstplg, &nativeMatrix);
}

TGPMatrix::TGPMatrix(const TGPRect& rect, const TGPPoint* dstplg)
{
    lastResult = gfx::GdipCreateMatrix3I(&rect, dstplg, &nativeMatrix);
}

TGPMatrix::~TGPMatrix() { gfx::GdipDeleteMatrix(nativeMatrix); }

// Keeps only failures. An Ok result never clears an earlier error: after a failing Scale and a
// succeeding Translate, GetLastStatus still reports the Scale error. The status is returned
// unchanged so each wrapper method can pass it on.
Status TGPMatrix::Record(Status s)
{
    if (s != gfx::Ok) lastResult = s;
    return s;
}

Status TGPMatrix::GetLastStatus()
{
    const Status s = lastResult;
    // Reading clears the stored status, so a second call with no failing call in between returns
    // Ok.
    lastResult = gfx::Ok;
    return s;
}

TGPMatrix* TGPMatrix::Clone()
{
    gfx::GpMatrix* clone = nullptr;
    // The new wrapper receives whatever handle came back, together with the status, and a failure
    // is also recorded on this matrix.
    const Status s = Record(gfx::GdipCloneMatrix(nativeMatrix, &clone));
    return new TGPMatrix(clone, s);
}

Status TGPMatrix::GetElements(float* elements) { return Record(gfx::GdipGetMatrixElements(nativeMatrix, elements)); }

Status TGPMatrix::SetElements(float m11, float m12, float m21, float m22, float dx, float dy)
{
    return Record(gfx::GdipSetMatrixElements(nativeMatrix, m11, m12, m21, m22, dx, dy));
}

float TGPMatrix::OffsetX()
{
    float e[6] = {};
    // Elements come as m11, m12, m21, m22, dx, dy, so index 4 is the horizontal offset. After
    // Translate(5, 7) on the identity it is 5. A failed read gives 0, and its error is kept in
    // lastResult.
    return GetElements(e) == gfx::Ok ? e[4] : 0.0f;
}

float TGPMatrix::OffsetY()
{
    float e[6] = {};
    return GetElements(e) == gfx::Ok ? e[5] : 0.0f;
}

// The identity is written through SetElements, so a failure is recorded like any other.
Status TGPMatrix::Reset() { return SetElements(1, 0, 0, 1, 0, 0); }

Status TGPMatrix::Multiply(const TGPMatrix* matrix, MatrixOrder order)
{
    // A null argument is passed on as a null handle, and whatever status the library returns for
    // it is recorded.
    return Record(gfx::GdipMultiplyMatrix(nativeMatrix, matrix ? matrix->nativeMatrix : nullptr, order));
}

Status TGPMatrix::Translate(float offsetX, float offsetY, MatrixOrder order)
{
    return Record(gfx::GdipTranslateMatrix(nativeMatrix, offsetX, offsetY, order));
}

Status TGPMatrix::Scale(float scaleX, float scaleY, MatrixOrder order)
{
    return Record(gfx::GdipScaleMatrix(nativeMatrix, scaleX, scaleY, order));
}

Status TGPMatrix::Rotate(float angle, MatrixOrder order) { return Record(gfx::GdipRotateMatrix(nativeMatrix, angle, order)); }

// A rotation about the centre: appended, the centre moves to the origin first and back
// last; prepended, the same three steps are put in front in the opposite order.
Status TGPMatrix::RotateAt(float angle, const TGPPointF& center, MatrixOrder order)
{
    if (order == gfx::MatrixOrderAppend) {
        // The statuses of the first two calls are not returned, but each goes through Record, so a
        // failure among them still shows in GetLastStatus.
        Translate(-center.X, -center.Y, order);
        Rotate(angle, order);
        return Translate(center.X, center.Y, order);
    }
    Translate(center.X, center.Y, order);
    Rotate(angle, order);
    return Translate(-center.X, -center.Y, order);
}

Status TGPMatrix::Shear(float shearX, float shearY, MatrixOrder order)
{
    return Record(gfx::GdipShearMatrix(nativeMatrix, shearX, shearY, order));
}

Status TGPMatrix::Invert() { return Record(gfx::GdipInvertMatrix(nativeMatrix)); }

Status TGPMatrix::TransformPoints(TGPPointF* points, int count)
{
    return Record(gfx::GdipTransformMatrixPoints(nativeMatrix, points, count));
}

Status TGPMatrix::TransformPoints(TGPPoint* points, int count)
{
    return Record(gfx::GdipTransformMatrixPointsI(nativeMatrix, points, count));
}

Status TGPMatrix::TransformVectors(TGPPointF* points, int count)
{
    // A vector transform uses only the 2x2 part and leaves out dx and dy: with a translation of
    // (10, 0), the vector (1, 1) stays (1, 1).
    return Record(gfx::GdipVectorTransformMatrixPoints(nativeMatrix, points, count));
}

Status TGPMatrix::TransformVectors(TGPPoint* points, int count)
{
    return Record(gfx::GdipVectorTransformMatrixPointsI(nativeMatrix, points, count));
}

bool TGPMatrix::IsInvertible()
{
    bool result = false;
    // When the query fails, result keeps its false start and the failure is recorded.
    Record(gfx::GdipIsMatrixInvertible(nativeMatrix, &result));
    return result;
}

bool TGPMatrix::IsIdentity()
{
    bool result = false;
    Record(gfx::GdipIsMatrixIdentity(nativeMatrix, &result));
    return result;
}

// --- region ---

TGPRegion::TGPRegion(const TGPRectF& rect) { lastResult = gfx::GdipCreateRegionRect(&rect, &nativeRegion); }
TGPRegion::TGPRegion(const TGPRect& rect) { lastResult = gfx::GdipCreateRegionRectI(&rect, &nativeRegion); }
TGPRegion::TGPRegion(const TGPGraphicsPath* path)
{
    // A null path is passed on as a null handle, and the creation status, failing or not, is
    // stored in lastResult.
    lastResult = gfx::GdipCreateRegionPath(path ? path->Native() : nullptr, &nativeRegion);
}
TGPRegion::~TGPRegion() { gfx::GdipDeleteRegion(nativeRegion); }

Status TGPRegion::Record(Status s)
{
    if (s != gfx::Ok) lastResult = s;
    return s;
}

Status TGPRegion::Exclude(const TGPGraphicsPath* path)
{
    // Removes the path's interior from this region in place.
    return Record(gfx::GdipCombineRegionPath(nativeRegion, path ? path->Native() : nullptr, gfx::CombineModeExclude));
}

Status TGPRegion::Union(const TGPRegion* region)
{
    return Record(gfx::GdipCombineRegionRegion(nativeRegion, region ? region->nativeRegion : nullptr, gfx::CombineModeUnion));
}

}  // namespace grid
