// The string grid's drag-and-drop and drag-scrolling settings: their copying and change notifications.
#include "grid/core/GridOptionsDragDrop.h"

#include "grid/foundation/EsgDragDrop.h"
#include "platform/rtl/Component.h"

namespace grid {

// An equal value returns before anything else, so OnDropTargetChange never fires twice for the
// same value. At design time the value is still stored but the callback is skipped, and with no
// owner the callback runs whenever one is set.
void TDragDropSettings::SetOleDropTarget(bool v)
{
    if (v == FOleDropTarget) return;
    FOleDropTarget = v;
    if (FOwner != nullptr && FOwner->HasState(rtl::csDesigning)) return;
    if (OnDropTargetChange) OnDropTargetChange(v);
}

// Unlike SetOleDropTarget there is no equality check: every call stores v and passes it to
// SetRtfDropAccepted, even when it repeats the current value.
void TDragDropSettings::SetOleDropRTF(bool v)
{
    FOleDropRTF = v;
    SetRtfDropAccepted(v);
}

// Writes the fields directly, bypassing both setters, so neither OnDropTargetChange nor
// SetRtfDropAccepted runs. The owner, the callback, SourceY and DeltaY stay as they were, and a
// source of another class is ignored.
void TDragDropSettings::Assign(const rtl::TPersistent* Source)
{
    const auto* src = dynamic_cast<const TDragDropSettings*>(Source);
    if (src == nullptr) return;
    FOleDropTarget = src->FOleDropTarget;
    FOleDropSource = src->FOleDropSource;
    FOleAcceptFiles = src->FOleAcceptFiles;
    FOleAcceptText = src->FOleAcceptText;
    FOleAcceptURLs = src->FOleAcceptURLs;
    FOleEntireRows = src->FOleEntireRows;
    FOleInsertRows = src->FOleInsertRows;
    FOleAppendRows = src->FOleAppendRows;
    FOleRemoveRows = src->FOleRemoveRows;
    FOleCopyAlways = src->FOleCopyAlways;
    FOleColumnDragDrop = src->FOleColumnDragDrop;
    FOleColumnReorder = src->FOleColumnReorder;
    FOleColumnsOnly = src->FOleColumnsOnly;
    FOleColumnPicker = src->FOleColumnPicker;
    FOleDropRTF = src->FOleDropRTF;
    FShowCells = src->FShowCells;
}

void TDragScrollDelays::Assign(const rtl::TPersistent* Source)
{
    const auto* src = dynamic_cast<const TDragScrollDelays*>(Source);
    if (src == nullptr) return;
    FInitialDelay = src->FInitialDelay;
    FRepeatDelay = src->FRepeatDelay;
}

void TDragScrollMargins::Assign(const rtl::TPersistent* Source)
{
    const auto* src = dynamic_cast<const TDragScrollMargins*>(Source);
    if (src == nullptr) return;
    FTopMargin = src->FTopMargin;
    FBottomMargin = src->FBottomMargin;
    FLeftMargin = src->FLeftMargin;
    FRightMargin = src->FRightMargin;
}

// Both parts are created here because Delays() and Margins() dereference them unchecked.
TDragScrollOptions::TDragScrollOptions()
    : FDelays(std::make_unique<TDragScrollDelays>()), FMargins(std::make_unique<TDragScrollMargins>())
{
}

TDragScrollOptions::~TDragScrollOptions() = default;

// Copies into the existing Margins and Delays objects rather than replacing them, so references
// taken from Margins() and Delays() stay valid.
void TDragScrollOptions::Assign(const rtl::TPersistent* Source)
{
    const auto* src = dynamic_cast<const TDragScrollOptions*>(Source);
    if (src == nullptr) return;
    FMargins->Assign(src->FMargins.get());
    FDelays->Assign(src->FDelays.get());
    FActive = src->FActive;
}

}  // namespace grid
