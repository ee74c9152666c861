// The state of the string grid's chrome: its windows around the cells, the floating footer, column stretching and the look's theme memory.
#pragma once

#include <memory>

#include "grid/core/ExtGrid.h"
#include "grid/core/ExtGridPart.h"
#include "grid/core/FooterPanel.h"
#include "grid/core/HeaderDragButton.h"
#include "grid/core/HoverButtonsWindow.h"
#include "grid/core/ThinScrollBar.h"
#include "grid/foundation/ExtStyleIF.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrlsButtons.h"

namespace grid {

class ITExtStringGridSelect;

// Read and written only by the chrome's own files (ExtGridChrome.cpp, ExtGridDesignHelper.cpp,
// ExtGridStyles.cpp, ExtGridFooter.cpp, ExtGridColumnStretch.cpp, ExtGridFocusWindow.cpp,
// ExtGridScrollHint.cpp) and the grid's construction, window creation and row count
// (ExtGridCreate.cpp, ExtGridLifecycle.cpp, ExtGridCounts.cpp). The part is made at
// construction with its grid, which it serves for its whole life: the steps below work on the
// grid through Grid. The footer panel comes first, so that it is freed after the windows below
// it, as before they shared a part.
class TExtGridChromePart final : public TExtGridPart {
public:
    explicit TExtGridChromePart(TExtStringGrid& AGrid) : Grid(AGrid) {}

    TExtStringGrid& Grid;  // the grid this part belongs to

    // The panel that paints the floating footer, made by CreateFooterPanel at construction.
    std::unique_ptr<TFooterPanel> FFooterPanel;
    // The one selection listener.
    ITExtStringGridSelect* FISelect = nullptr;
    // Set while a row mover changes the row count itself, so that the footer row is not
    // moved a second time and the hidden rows it moved stay.
    bool FRowMoversOwnFooterRow = false;

    // The thin scroll controls of the ssMetro scroll type: nil until created.
    std::unique_ptr<TScrollControl> vscrlctrl;
    std::unique_ptr<TScrollControl> hscrlctrl;
    // Run time only: the in-cell scroll bar (FScrollBar), the scroll bar cells are painted
    // with (FPaintScrollBar), the header drag button (MoveButton) and the hover-button
    // form (FButtonForm).
    std::unique_ptr<ui::TScrollBar> ScrollBar;
    std::unique_ptr<ui::TScrollBar> PaintScrollBar;
    std::unique_ptr<THeaderDragButton> MoveButton;
    std::unique_ptr<TNoActiveForm> ButtonForm;
    // Design helper item under the cursor at the last hit test (255: none), and the menu
    // of looks its "Set look" item opens.
    int DesignHelperItem = 255;
    std::unique_ptr<ui::TPopupMenu> LookMenu;
    // The flat scroll bars are never on here: the platform lacks their functions.
    bool FFlatScrollBars = false;
    TScrollType FScrollType = ssNormal;
    // The design helper's "Column numbers" item.
    bool FShowColumnNumbers = true;
    // The border's outline is drawn inside the grid's bounds.
    bool FFitCellsInGrid = true;
    // The scroll hint beside the cursor while a thumb is dragged: owned by the grid as a
    // component, made at the first thumb drag.
    ui::THintWindow* FScrollHintWindow = nullptr;
    bool FScrollHintShown = false;

    // The colour tones handed over last and the Office theme applied last.
    TColorTones FTones{};
    TOfficeTheme FOldOfficeTheme = otUnknown;

    // Column stretching runs: set while ApplyColumnStretch sizes the columns.
    bool FIsColChanging = false;
    bool FColchgFlg = true;

    // The footer panel made, parented to the grid's window, and its rows following a change
    // of the row count.
    void CreateFooterObjects();
    void ParentFooterPanel();
    void FooterRowCountChanged(int OldRowCount);
    // The run-time windows made with the grid, and their window parts once it has a window.
    void CreateChromeObjects();
    void CreateChromeWindowParts();
    void PaintBorderOn(gfx::TCanvas& canvas);
    // Column stretching follows the column-size settings.
    void BindColumnStretch();
};

// The grid's part, made on first use; inline so that loops over cells pay one test, not a call.
inline TExtGridChromePart& TExtStringGrid::ChromePart() const
{
    return PartIn<TExtGridChromePart>(FChromePart, const_cast<TExtStringGrid&>(*this));
}

}  // namespace grid
