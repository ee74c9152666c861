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
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrlsButtons.h"

namespace grid {

class ITExtStringGridSelect;

// Read and written only by the chrome's own files (ExtGridChrome.cpp, ExtGridDesignHelper.cpp,
// ExtGridStyles.cpp, ExtGridFooter.cpp, ExtGridColumnStretch.cpp). The footer panel comes
// first, so that it is freed after the windows below it, as before they shared a part.
class TExtGridChromePart : public TExtGridPart {
public:
    // The panel that paints the floating footer, made by CreateFooterPanel at construction.
    std::unique_ptr<TFooterPanel> FFooterPanel;
    // The one selection listener.
    ITExtStringGridSelect* FISelect = nullptr;
    // Set while a row mover changes the row count itself, so that the footer row is not
    // moved a second time.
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

    // The colour tones handed over last and the Office theme applied last.
    TColorTones FTones{};
    TOfficeTheme FOldOfficeTheme = otUnknown;

    // Column stretching runs: set while ApplyColumnStretch sizes the columns.
    bool FIsColChanging = false;
    bool FColchgFlg = true;
};

// The grid's part, made on first use; inline so that loops over cells pay one test, not a call.
inline TExtGridChromePart& TExtStringGrid::ChromePart() const { return PartIn<TExtGridChromePart>(FChromePart); }

}  // namespace grid
