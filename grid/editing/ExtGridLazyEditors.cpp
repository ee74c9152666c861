// String grid editors made on first use (spin, date, date-and-time) and the grid's handling of the date editors' events.
#include "grid/core/ExtGrid.h"
#include "grid/core/GridLazyEditors.h"
#include "grid/core/GridOptions.h"
#include "grid/editing/ExtGridEditingPart.h"
#include "grid/editing/GridSpinEditors.h"
#include "platform/rtl/DateTime.h"

namespace grid {

namespace {

// Every lazily made editor is the grid's child, hidden and disabled until the grid shows it.
void PlaceHidden(TExtStringGrid& grid, ui::TWinControl& editor)
{
    editor.SetParent(&grid);
    editor.SetVisible(false);
    editor.SetEnabled(false);
}

}  // namespace

TGridSpin* TExtGridEditing::SpinEdit()
{
    TExtStringGrid& g = Grid();
    if (!g.FLazyEditors) g.FLazyEditors = std::make_unique<TGridLazyEditors>();
    auto& field = g.FLazyEditors->EditSpin;
    if (!field) {
        auto spin = std::make_unique<TGridSpin>(&g);
        PlaceHidden(g, *spin);
        spin->SetBorderThickness(0);
        spin->SetIsWinXP(g.FIsWinXP);
        field = std::move(spin);
    }
    return static_cast<TGridSpin*>(field.get());
}

TGridDatePicker* TExtGridEditing::DateTimePicker()
{
    TExtStringGrid& g = Grid();
    if (!g.FLazyEditors) g.FLazyEditors = std::make_unique<TGridLazyEditors>();
    auto& field = g.FLazyEditors->EditDate;
    if (!field) {
        auto picker = std::make_unique<TGridDatePicker>(&g);
        PlaceHidden(g, *picker);
        picker->OnChange = [&g](rtl::TObject* Sender) { g.EditingPart().DatePickerChanged(Sender); };
        picker->OnCloseUp = [&g](rtl::TObject* Sender) { g.EditingPart().DatePickerCloseUp(Sender); };
        picker->OnDropDown = [&g](rtl::TObject* Sender) { g.EditingPart().DatePickerDropDown(Sender); };
        field = std::move(picker);
    }
    return static_cast<TGridDatePicker*>(field.get());
}

TGridDateTimePicker* TExtGridEditing::DateAndTimePicker()
{
    TExtStringGrid& g = Grid();
    if (!g.FLazyEditors) g.FLazyEditors = std::make_unique<TGridLazyEditors>();
    auto& field = g.FLazyEditors->EditDateTime;
    if (!field) {
        auto picker = std::make_unique<TGridDateTimePicker>(&g);
        PlaceHidden(g, *picker);
        picker->SetKind(dkDateTime);
        picker->OnCloseUp = [&g](rtl::TObject* Sender) { g.EditingPart().DatePickerCloseUp(Sender); };
        picker->OnChange = [&g](rtl::TObject* Sender) { g.EditingPart().DateTimePickerChanged(Sender); };
        field = std::move(picker);
    }
    return static_cast<TGridDateTimePicker*>(field.get());
}

void TExtGridEditingPart::DateTimePickerChanged(rtl::TObject*)
{
    if (!Grid.OnDateTimeChange || !Grid.FLazyEditors || !Grid.FLazyEditors->EditDateTime) return;
    Grid.OnDateTimeChange(&Grid, Grid.Col(), Grid.Row(), Grid.DateAndTimePicker()->GetDateTime());
}

void TExtGridEditingPart::DatePickerChanged(rtl::TObject*)
{
    if (!Grid.OnEditChange) return;
    std::string text = Grid.DateTimePicker()->PickerText();
    Grid.OnEditChange(&Grid, Grid.Col(), Grid.Row(), text);
}

// The close-up event takes the row before the column. With DirectDateClose the edit ends
// at once and, with AdvanceOnEnter, moves on.
void TExtGridEditingPart::DatePickerCloseUp(rtl::TObject*)
{
    if (Grid.OnDatePickerCloseUp) Grid.OnDatePickerCloseUp(&Grid, Grid.Row(), Grid.Col());
    if (!Grid.MouseActions().DirectDateClose()) return;
    Grid.HideInplaceEdit();
    if (Grid.CanFocus()) Grid.SetFocus();
    if (Grid.Navigation().AdvanceOnEnter()) Grid.AdvanceEdit(Grid.Col(), Grid.Row(), true, false, true, true, false);
}

// The calendar takes the picker's looks and is sized to what they need, two pixels wider
// and higher each way.
void TExtGridEditingPart::DatePickerDropDown(rtl::TObject*)
{
    TGridDatePicker* picker = Grid.DateTimePicker();
    if (ui::TCalendarPopup* calendar = picker->Calendar()) {
        unsigned style = 0;
        if (!picker->ShowToday()) style |= ui::MCS_NOTODAY;
        if (!picker->ShowTodayCircle()) style |= ui::MCS_NOTODAYCIRCLE;
        if (picker->Weeknumbers()) style |= ui::MCS_WEEKNUMBERS;
        calendar->SetStyle(style);
        rtl::TRect need = calendar->MinReqRect();
        calendar->SetBounds(calendar->Left(), calendar->Top(), need.Width() + 4, need.Height() + 4);
    }
    if (Grid.OnDatePickerDropDown) Grid.OnDatePickerDropDown(&Grid, Grid.Row(), Grid.Col());
}

}  // namespace grid
