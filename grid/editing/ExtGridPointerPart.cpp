// The string grid's public accessors of the state its pointer part holds.
#include "grid/editing/ExtGridPointerPart.h"

namespace grid {

bool TExtStringGrid::ScrollLock() const { return PointerPart().FScrollLock; }

bool TExtStringGrid::GridBlink() const { return PointerPart().FGridBlink; }

int TExtStringGrid::Movecell() const { return PointerPart().FMovecell; }

int TExtStringGrid::MoveRowInd() const { return PointerPart().FMoveRowInd; }

TExtStringGrid::TMouseSelectMode TExtStringGrid::MouseSelectMode() const { return PointerPart().FMouseSelectMode; }

bool TExtStringGrid::SpinUpClick() const { return PointerPart().FSpinUpClick; }

bool TExtStringGrid::SpinDnClick() const { return PointerPart().FSpinDnClick; }

const std::string& TExtStringGrid::CtrlDownId() const { return PointerPart().FCtrlDownId; }

bool TExtStringGrid::CellSelectorMode() const { return PointerPart().FCellSelectorMode; }

void TExtStringGrid::SetCellSelectorMode(bool Value) { PointerPart().FCellSelectorMode = Value; }

bool TExtStringGrid::Panning() const { return PointerPart().FWheelPan; }

rtl::TPoint TExtStringGrid::PanStart() const { return PointerPart().FWheelPanPos; }

int TExtStringGrid::WheelScrollLines() const { return PointerPart().FWheelScrollLines; }

rtl::TPoint TExtStringGrid::LastHintPos() const { return PointerPart().FLastHintPos; }

const std::string& TExtStringGrid::LastAnchorHint() const { return PointerPart().FLastAnchorHint; }

bool TExtStringGrid::MouseResize() const { return PointerPart().FMouseResize; }

int TExtStringGrid::ScrollSteps() const { return PointerPart().FScrollSteps; }

TDragScrollDirections TExtStringGrid::DragScrollDirections() const { return PointerPart().FDragScrollDirections; }

}  // namespace grid
