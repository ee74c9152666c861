// The string grid's windows around its cells: creation, thin scroll controls, scroll type, flat scroll bars and the button form.
#include "grid/core/ExtGrid.h"
#include "grid/core/ExtGridChromePart.h"
#include "platform/ui/Controls.h"

namespace grid {

namespace {

constexpr int AuxScrollBarWidth = 17;
constexpr int MetroThickness = 6;
constexpr int ButtonFormWidth = 200;
constexpr int ButtonFormHeight = 22;

std::unique_ptr<TScrollControl> NewScrollControl(TExtStringGrid* grid, TScrollDirection direction)
{
    auto c = std::make_unique<TScrollControl>(grid);
    c->SetDirection(direction);
    c->SetParent(grid);
    if (direction == sdVertical) {
        c->SetWidth(MetroThickness);
        c->SetAlign(ui::alRight);
    } else {
        c->SetHeight(MetroThickness);
        c->SetAlign(ui::alBottom);
    }
    c->SetVisible(true);
    return c;
}

}  // namespace

// The thin scroll controls start as nil; the run-time windows exist only outside design.
void TExtGridChromePart::CreateChromeObjects()
{
    if (Grid.HasState(rtl::csDesigning)) return;
    MoveButton = std::make_unique<THeaderDragButton>(&Grid);
    MoveButton->SetGrid(&Grid);
    MoveButton->SetParent(&Grid);
    MoveButton->SetEnabled(false);
    MoveButton->SetVisible(false);
    ScrollBar = std::make_unique<ui::TScrollBar>(&Grid);
    ScrollBar->OnMouseLeave = [&grid = Grid](rtl::TObject*) {
        if (ui::TScrollBar* bar = grid.CellScrollBar()) bar->SetVisible(false);
    };
    PaintScrollBar = std::make_unique<ui::TScrollBar>(&Grid);
    ButtonForm = std::make_unique<TNoActiveForm>(&Grid);
    ButtonForm->SetEnabled(true);
    ButtonForm->SetBounds(ButtonForm->Left(), ButtonForm->Top(), ButtonFormWidth, ButtonFormHeight);
    ButtonForm->OnMouseLeave = [&grid = Grid](rtl::TObject*) { grid.HideButtonForm(); };
}

// Window creation: thin scroll controls for ssMetro, the auxiliary scroll bars as hidden
// vertical children of the grid, and the flat scroll bars for the other looks.
void TExtGridChromePart::CreateChromeWindowParts()
{
    if (Grid.HasState(rtl::csDesigning)) return;
    if (FScrollType == ssMetro) Grid.CreateMetroScrollControls();
    for (ui::TScrollBar* bar : {Grid.CellScrollBar(), Grid.PaintScrollBar()}) {
        if (bar == nullptr) continue;
        bar->SetVisible(false);
        bar->SetParent(&Grid);
        bar->SetTabStop(false);
        bar->SetKind(ui::sbVertical);
        bar->SetWidth(AuxScrollBarWidth);
    }
    if (FScrollType != ssNormal && !Grid.HasState(rtl::csLoading)) Grid.InitFlatScrollBars();
}

void TExtGridChrome::CreateMetroScrollControls()
{
    TExtStringGrid& g = Grid();
    TExtGridChromePart& c = g.ChromePart();
    if (c.vscrlctrl == nullptr) c.vscrlctrl = NewScrollControl(&g, sdVertical);
    if (c.hscrlctrl == nullptr) c.hscrlctrl = NewScrollControl(&g, sdHorizontal);
}

void TExtGridChrome::FreeMetroScrollControls()
{
    TExtGridChromePart& c = Grid().ChromePart();
    c.vscrlctrl.reset();
    c.hscrlctrl.reset();
}

TScrollType TExtGridChrome::ScrollType() const { return Grid().ChromePart().FScrollType; }
TScrollControl* TExtGridChrome::vscrlctrl() const { return Grid().ChromePart().vscrlctrl.get(); }
TScrollControl* TExtGridChrome::hscrlctrl() const { return Grid().ChromePart().hscrlctrl.get(); }
ui::TScrollBar* TExtGridChrome::CellScrollBar() const { return Grid().ChromePart().ScrollBar.get(); }
ui::TScrollBar* TExtGridChrome::PaintScrollBar() const { return Grid().ChromePart().PaintScrollBar.get(); }
THeaderDragButton* TExtGridChrome::MoveButton() const { return Grid().ChromePart().MoveButton.get(); }
TNoActiveForm* TExtGridChrome::ButtonForm() const { return Grid().ChromePart().ButtonForm.get(); }

// The flat looks (ssFlat, ssEncarta) need the flat scroll bar functions of the platform's
// common controls, looked up at run time; this platform has none, so the flat flag stays
// off and the platform scroll bars keep their own look.
void TExtGridChrome::SetScrollType(TScrollType v)
{
    TExtStringGrid& g = Grid();
    TExtGridChromePart& part = g.ChromePart();
    if (v == part.FScrollType) return;
    part.FScrollType = v;
    if (v == ssFlat || v == ssEncarta) InitFlatScrollBars();
    else DoneFlatScrollBars();
    if (!g.HandleAllocated()) return;
    if (v == ssMetro) {
        CreateMetroScrollControls();
        g.SetScrollBars(ui::ssNone);
    } else if (vscrlctrl() != nullptr || hscrlctrl() != nullptr) {
        FreeMetroScrollControls();
        g.SetScrollBars(ui::ssBoth);
    }
}

void TExtGridChrome::InitFlatScrollBars() { Grid().ChromePart().FFlatScrollBars = false; }
void TExtGridChrome::DoneFlatScrollBars() { Grid().ChromePart().FFlatScrollBars = false; }

void TExtGridChrome::HideButtonForm()
{
    TNoActiveForm* form = ButtonForm();
    if (form != nullptr) ui::ShowWindow(form->Handle(), ui::SW_HIDE);
}

}  // namespace grid
