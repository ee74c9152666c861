// The table of special editor kinds: which object opens and closes the editor control of each editor kind.
#include <algorithm>
#include <iterator>
#include <utility>

#include "grid/editing/SpecialEditorKind.h"

namespace grid {

// Each kind's object, defined in its own file under editorkinds/.
const TSpecialEditorKind& SpinEditorKind();
// Each accessor returns one kind object that the table below refers to.
const TSpecialEditorKind& ComboEditorKind();
const TSpecialEditorKind& EditBtnEditorKind();
const TSpecialEditorKind& UnitEditBtnEditorKind();
const TSpecialEditorKind& DatePickerEditorKind();
const TSpecialEditorKind& DateTimeEditorKind();
const TSpecialEditorKind& CheckBoxEditorKind();
const TSpecialEditorKind& ButtonEditorKind();
const TSpecialEditorKind& RichEditEditorKind();
const TSpecialEditorKind& ControlDropDownEditorKind();
const TSpecialEditorKind& CalculatorDropDownEditorKind();
const TSpecialEditorKind& TrackbarDropDownEditorKind();
const TSpecialEditorKind& MemoDropDownEditorKind();
const TSpecialEditorKind& DetailDropDownEditorKind();
const TSpecialEditorKind& GridDropDownEditorKind();
const TSpecialEditorKind& ExtGridDropDownEditorKind();
const TSpecialEditorKind& ColorPickerDropDownEditorKind();
const TSpecialEditorKind& TimePickerDropDownEditorKind();
const TSpecialEditorKind& ImagePickerDropDownEditorKind();

namespace {

using TKindObject = const TSpecialEditorKind& (*)();

// Several editor kinds share one object. For example, the four spin kinds all map to
// SpinEditorKind, and the object tells them apart through the Kind field of the opening and
// closing.
constexpr std::pair<TEditorType, TKindObject> KindTable[] = {
    {edSpinEdit, &SpinEditorKind},
    {edFloatSpinEdit, &SpinEditorKind},
    {edTimeSpinEdit, &SpinEditorKind},
    {edDateSpinEdit, &SpinEditorKind},
    {edComboEdit, &ComboEditorKind},
    {edComboList, &ComboEditorKind},
    {edEditBtn, &EditBtnEditorKind},
    {edNumericEditBtn, &EditBtnEditorKind},
    {edFloatEditBtn, &EditBtnEditorKind},
    {edMaskEditBtn, &EditBtnEditorKind},
    {edUnitEditBtn, &UnitEditBtnEditorKind},
    {edNumericUnitEditBtn, &UnitEditBtnEditorKind},
    {edFloatUnitEditBtn, &UnitEditBtnEditorKind},
    {edDateEdit, &DatePickerEditorKind},
    {edDateEditUpDown, &DatePickerEditorKind},
    {edTimeEdit, &DatePickerEditorKind},
    {edDateTimeEdit, &DateTimeEditorKind},
    {edCheckBox, &CheckBoxEditorKind},
    {edButton, &ButtonEditorKind},
    {edRichEdit, &RichEditEditorKind},
    {edControlDropDown, &ControlDropDownEditorKind},
    {edCalculatorDropDown, &CalculatorDropDownEditorKind},
    {edTrackbarDropDown, &TrackbarDropDownEditorKind},
    {edMemoDropDown, &MemoDropDownEditorKind},
    {edDetailDropDown, &DetailDropDownEditorKind},
    {edGridDropDown, &GridDropDownEditorKind},
    {edExtGridDropDown, &ExtGridDropDownEditorKind},
    {edColorPickerDropDown, &ColorPickerDropDownEditorKind},
    {edTimePickerDropDown, &TimePickerDropDownEditorKind},
    {edImagePickerDropDown, &ImagePickerDropDownEditorKind},
};

}  // namespace

// Any kind missing from the table, such as edNone or edCustom, gets nullptr; the grid then has no
// control of its own to place.
const TSpecialEditorKind* SpecialEditorKindOf(TEditorType Kind)
{
    // A linear search in table order; a kind listed twice would get its first entry.
    const auto entry = std::find_if(std::begin(KindTable), std::end(KindTable),
                                    [Kind](const auto& e) { return e.first == Kind; });
    // The accessor is called only when the kind is found, and its reference is returned as a
    // pointer.
    return entry == std::end(KindTable) ? nullptr : &entry->second();
}

}  // namespace grid
