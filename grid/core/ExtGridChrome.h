// The string grid's chrome: scroll bars and scroll controls, footers and the floating footer
// panel, the design helper, the focus window and border, balloon and scroll hints.
// A base of TExtStringGrid, declared apart so that the grid's header lists them by name only;
// defined beside their code on the grid's own state.
#pragma once

#include <string>

#include "grid/core/ExtGridChromeTypes.h"
#include "grid/core/ExtGridFacet.h"
#include "platform/ui/StdCtrlsButtons.h"

namespace ui {
class THintWindow;
}

namespace grid {

class TExtStringGrid;
class TGridFocusWindow;

class TExtGridChrome : public TExtGridFacet<TExtGridChrome> {
public:
    // Footers, scroll bars and controls, design helper, focus window and border, balloon and
    // scroll hints.
    // --- scroll bars
    TScrollBarAlways ScrollBarAlways() const;
    void SetScrollBarAlways(TScrollBarAlways v);
    TScrollType ScrollType() const;
    // Switches between the platform scroll bars and the thin scroll controls.
    void SetScrollType(TScrollType v);
    // --- footers and the floating footer panel
    // The panel that paints the floating footer: made first by CreateFooterPanel, owned by the grid.
    class TFooterPanel* FooterPanel() const;
    gfx::TCanvas& FooterCanvas() const;
    virtual class TFooterPanel* CreateFooterPanel();
    virtual void AppendRow();
    // Repaints the floating footer panel.
    void UpdateFooter();
    // Recomputes the footer cells in the last row; column -1 means every column.
    virtual void CalcFooter(int ACol);
    virtual void UpdateFooterColumn(int ACol);
    virtual void RecalcFooter(int ACol);
    virtual void RecalcAllFooters();
    // --- scroll controls, drag button, button form, design helper
    // Thin scroll controls of the ssMetro scroll type (nil until created).
    void CreateMetroScrollControls();
    void FreeMetroScrollControls();
    TScrollControl* vscrlctrl() const;
    TScrollControl* hscrlctrl() const;
    // Flat scroll bars: the looks of ssFlat and ssEncarta need platform functions that this
    // platform lacks, so the flat flag stays off and the platform scroll bars remain.
    void InitFlatScrollBars();
    void DoneFlatScrollBars();
    // Run time only, else nil: the in-cell scroll bar (hides itself when the mouse leaves
    // it), the scroll bar cells are painted with, the header drag button and the form
    // that carries the hover buttons.
    ui::TScrollBar* CellScrollBar() const;
    ui::TScrollBar* PaintScrollBar() const;
    THeaderDragButton* MoveButton() const;
    TNoActiveForm* ButtonForm() const;
    // Hides the window of the button form.
    virtual void HideButtonForm();
    // Design-time quick configuration panel in the bottom-right corner.
    virtual void PaintDesignHelper();
    virtual void DesignHelperClick(int X, int Y);
    // 1 "Allow edit", 2 "Column numbers", 3 "Set look", 4 close, 255 nothing.
    int DesignHelperHitTest(int X, int Y);
    // The designer's hit test: 1 where the helper wants the click, else the platform's answer.
    void CMDesignHitTest(ui::TMessage& Message);
    virtual void DesignEditingChanged(bool Editing);
    bool ShowColNrs() const;
    // The menu of looks the helper's "Set look" item shows (nil before the first time).
    ui::TPopupMenu* DesignLookMenu() const;
    // Captions of the looks as the design helper shows them ("" for glCustom).
    static std::string GetLookCaption(TGridLook ALook);
    static std::string GetLookName(TGridLook ALook);
    // --- focus window and border
    // The glowing frame around the cell being edited (ARect in client coordinates), shown
    // only with FocusHelper.Enabled; PlaceFocusWindow follows the current cell and hides the
    // frame while that cell is scrolled out of view.
    void ShowFocusWindow(const rtl::TRect& ARect);
    void PlaceFocusWindow();
    void HideFocusWindow();
    // Paints the window border in BorderColor: during the non-client paint on its canvas,
    // otherwise by asking for that paint.
    void PaintBorder();
    TGridFocusWindow* FocusWindow() const;
    // --- balloon hints
    // Balloon tooltip: one tooltip window per grid window while Balloon.Enable is on.
    void BalloonInit();
    void BalloonDone();
    // The tooltip window (FHToolTip); 0 while there is none.
    ui::HWND BalloonToolTip() const;
    // The cell whose balloon text was supplied last; (-1, -1) before the first.
    rtl::TPoint LastBalloonPos() const;
    // --- the scroll hint: "Col : N" or "Row : N" beside the cursor while a thumb is dragged
    // (ScrollHints chooses the directions; OnScrollHint may reword it)
    ui::THintWindow* ScrollHintWindow() const;
    bool ScrollHintShown() const;
    void ScrollHintMessage(const ui::TMessage& Message);

};

}  // namespace grid
