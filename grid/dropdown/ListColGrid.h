// The part the two list drop-downs' pop-up tables share, over the string grid each derives from:
// the owning drop-down, a copy of its columns, the header and line settings, the image list,
// OnSelect, and the flags that tell a row chosen by a key or the mouse from a wheel step.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "grid/foundation/FlagScope.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/GraphicsObjects.h"
#include "platform/gfx/ImageList.h"
#include "platform/rtl/Component.h"
#include "platform/rtl/Types.h"
#include "platform/ui/Events.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/Messages.h"

namespace grid {

using TListDrawCellEvent =
    std::function<void(rtl::TObject* Sender, int Column, int Row, gfx::TCanvas& ACanvas, rtl::TRect ARect)>;
using TListGetCellTextEvent = std::function<void(rtl::TObject* Sender, int Column, int Row, std::string& Text)>;
using TListGetCellPropEvent = std::function<void(rtl::TObject* Sender, int Column, int Row, gfx::TFont& Font,
                                                 gfx::TColor& AColor, gfx::TColor& AColorTo)>;

// TGridBase is the string grid the table derives from, TColumns the family's column list and
// TDropDown the drop-down that owns the table.
template <class TGridBase, class TColumns, class TDropDown>
class TListColGrid : public TGridBase {
public:
    explicit TListColGrid(rtl::TComponent* AOwner)
        : TGridBase(AOwner), FColumns(std::make_unique<TColumns>(this)), FHeaderFont(std::make_unique<gfx::TFont>())
    {
    }
    std::string ClassName() const override { return "TExtColGrid"; }

    TDropDown* DropDown() const { return FExtDropDown; }
    void SetDropDown(TDropDown* value) { FExtDropDown = value; }
    TColumns& Columns() const { return *FColumns; }
    void SetColumns(const TColumns* value) { FColumns->Assign(value); }
    gfx::TColor LineColor() const { return FLineColor; }
    void SetLineColor(gfx::TColor value) { FLineColor = value; }
    gfx::TColor FixedLineColor() const { return FFixedLineColor; }
    void SetFixedLineColor(gfx::TColor value) { FFixedLineColor = value; }
    gfx::TColor HeaderColor() const { return FHeaderColor; }
    void SetHeaderColor(gfx::TColor value) { FHeaderColor = value; }
    gfx::TColor HeaderColorTo() const { return FHeaderColorTo; }
    void SetHeaderColorTo(gfx::TColor value) { FHeaderColorTo = value; }
    int HeaderHeight() const { return FHeaderHeight; }
    void SetHeaderHeight(int value) { FHeaderHeight = value; }
    gfx::TFont& HeaderFont() const { return *FHeaderFont; }
    void SetHeaderFont(const gfx::TFont* value) { FHeaderFont->Assign(value); }
    // The table's own line width; the string grid's line width is set to 0.
    int GridLineWidth() const { return FGridLineWidth; }
    void SetGridLineWidth(int value)
    {
        FGridLineWidth = value;
        TGridBase::SetGridLineWidth(0);
        this->Invalidate();
    }
    // The image list the image columns use; forgotten when it is freed.
    gfx::TImageList* Images() const { return FImages; }
    void SetImages(gfx::TImageList* value)
    {
        if (FImages != nullptr) FImages->RemoveFreeNotification(this);
        FImages = value;
        if (FImages != nullptr) FImages->FreeNotification(this);
    }

    // Kept for form descriptions; the drop-down's own events do the work.
    TListGetCellTextEvent OnGetCellText;
    TListDrawCellEvent OnDrawCell;
    TListGetCellPropEvent OnGetCellProp;
    // A row was chosen by Enter or a click.
    ui::TNotifyEvent OnSelect;

    virtual void DoSelect()
    {
        if (OnSelect) OnSelect(this);
    }

    // The current row was chosen by a key or the mouse, not by the wheel.
    bool FConfirmSelection = false;
    // A wheel step is moving the current row.
    bool FMouseWheelSelection = false;
    // The row at the last mouse press.
    int FOldRow = 0;

protected:
    void Notification(rtl::TComponent* AComponent, rtl::TOperation Operation) override
    {
        TGridBase::Notification(AComponent, Operation);
        if (Operation == rtl::opRemove && AComponent != nullptr && AComponent == FImages &&
            !this->HasState(rtl::csDestroying))
            FImages = nullptr;
    }
    // Alt with Up or Down belongs to the drop-down's edit, which opens and closes the pop-up
    // with it; true when the key went there.
    bool PassAltArrowToDropDown(ui::WORD Key, ui::TShiftState Shift)
    {
        if ((Key != ui::VK_UP && Key != ui::VK_DOWN) || !(Shift & ui::ssAlt)) return false;
        if (FExtDropDown != nullptr) FExtDropDown->Perform(ui::WM_KEYDOWN, Key, 0);
        return true;
    }
    // A wheel step scrolls the rows and moves the current row without choosing it.
    bool DoMouseWheelDown(ui::TShiftState Shift, rtl::TPoint MousePos) override
    {
        return WheelStep(true, Shift, MousePos);
    }
    bool DoMouseWheelUp(ui::TShiftState Shift, rtl::TPoint MousePos) override
    {
        return WheelStep(false, Shift, MousePos);
    }

private:
    bool WheelStep(bool down, ui::TShiftState Shift, rtl::TPoint MousePos)
    {
        FConfirmSelection = false;
        TFlagScope wheel(FMouseWheelSelection);
        return down ? TGridBase::DoMouseWheelDown(Shift, MousePos) : TGridBase::DoMouseWheelUp(Shift, MousePos);
    }

    TDropDown* FExtDropDown = nullptr;
    std::unique_ptr<TColumns> FColumns;
    gfx::TColor FHeaderColor = 0xFFFFFF;
    gfx::TColor FHeaderColorTo = 0x808080;
    gfx::TColor FLineColor = 0x808080;
    gfx::TImageList* FImages = nullptr;
    int FHeaderHeight = 25;
    std::unique_ptr<gfx::TFont> FHeaderFont;
    gfx::TColor FFixedLineColor = 0xD1BBA4;
    int FGridLineWidth = 1;
};

}  // namespace grid
