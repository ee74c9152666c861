// The table of cell-graphic kinds: which object measures and draws the graphic of each kind.
#include <array>
#include <cstddef>
#include <utility>

#include "grid/core/graphickinds/CellGraphicKind.h"

namespace grid {

// Each kind's object, defined in its family's file beside this one.
const TCellGraphicKind& BitmapGraphicKind();
const TCellGraphicKind& IconGraphicKind();
const TCellGraphicKind& ImageListGraphicKind();
const TCellGraphicKind& DataImageGraphicKind();
const TCellGraphicKind& MultiImageGraphicKind();
const TCellGraphicKind& CheckBoxGraphicKind();
const TCellGraphicKind& RowCheckBoxGraphicKind();
const TCellGraphicKind& DataCheckBoxGraphicKind();
const TCellGraphicKind& TriStateCheckBoxGraphicKind();
const TCellGraphicKind& RadioGroupGraphicKind();
const TCellGraphicKind& RadioButtonGraphicKind();
const TCellGraphicKind& PictureGraphicKind();
const TCellGraphicKind& FilePictureGraphicKind();
const TCellGraphicKind& DataPictureGraphicKind();
const TCellGraphicKind& ProgressGraphicKind();
const TCellGraphicKind& XPProgressGraphicKind();
const TCellGraphicKind& RangeIndicatorGraphicKind();
const TCellGraphicKind& ProgressPieGraphicKind();
const TCellGraphicKind& ButtonGraphicKind();
const TCellGraphicKind& ExpandGraphicKind();
const TCellGraphicKind& ShapeGraphicKind();
const TCellGraphicKind& RatingGraphicKind();
const TCellGraphicKind& RotatedGraphicKind();
const TCellGraphicKind& NodeGraphicKind();
const TCellGraphicKind& InterfaceGraphicKind();

namespace {

using TKindObject = const TCellGraphicKind& (*)();

constexpr std::pair<TCellType, TKindObject> KindTable[] = {
    {ctBitmap, &BitmapGraphicKind},
    {ctIcon, &IconGraphicKind},
    {ctImageList, &ImageListGraphicKind},
    {ctDataImage, &DataImageGraphicKind},
    {ctImages, &MultiImageGraphicKind},
    {ctCheckBox, &CheckBoxGraphicKind},
    {ctRowCheckBox, &RowCheckBoxGraphicKind},
    {ctDataCheckBox, &DataCheckBoxGraphicKind},
    {ctVirtCheckBox, &DataCheckBoxGraphicKind},
    {ctTriStateCheckBox, &TriStateCheckBoxGraphicKind},
    {ctRadio, &RadioGroupGraphicKind},
    {ctRadioButton, &RadioButtonGraphicKind},
    {ctPicture, &PictureGraphicKind},
    {ctFilePicture, &FilePictureGraphicKind},
    {ctDataPicture, &DataPictureGraphicKind},
    {ctProgress, &ProgressGraphicKind},
    {ctXPProgress, &XPProgressGraphicKind},
    {ctRangeIndicator, &RangeIndicatorGraphicKind},
    {ctProgressPie, &ProgressPieGraphicKind},
    {ctButton, &ButtonGraphicKind},
    {ctBitButton, &ButtonGraphicKind},
    {ctExpand, &ExpandGraphicKind},
    {ctShape, &ShapeGraphicKind},
    {ctRating, &RatingGraphicKind},
    {ctRotated, &RotatedGraphicKind},
    {ctNode, &NodeGraphicKind},
    {ctInterface, &InterfaceGraphicKind},
};

// Kinds the graphic stage does not draw: no room, nothing drawn.
class TUndrawnGraphicKind : public TCellGraphicKind {};

// One entry for every value a kind's byte holds, so that painting a cell looks its kind up
// without a search or a range check.
constexpr std::size_t KindCount = std::size_t{1} << (8 * sizeof(TCellType));

std::array<const TCellGraphicKind*, KindCount> MakeKindIndex()
{
    static const TUndrawnGraphicKind undrawn;
    std::array<const TCellGraphicKind*, KindCount> index{};
    index.fill(&undrawn);
    for (const auto& [kind, object] : KindTable) index[kind] = &object();
    return index;
}

}  // namespace

const TCellGraphicKind& CellGraphicKindOf(TCellType Kind)
{
    static const std::array<const TCellGraphicKind*, KindCount> index = MakeKindIndex();
    return *index[Kind];
}

}  // namespace grid
