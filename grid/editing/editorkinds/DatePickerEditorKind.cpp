// The date picker editor kinds: a date (edDateEdit, edDateEditUpDown) or a time (edTimeEdit) in one picker control.
#include "grid/core/ExtGrid.h"
#include "grid/core/GridOptions.h"
#include "grid/editing/GridSpinEditors.h"
#include "grid/editing/SpecialEditorKind.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/ui/Messages.h"

namespace grid {

namespace {

// The date a date picker opens with: OnCustomStrToDate decides when assigned, otherwise the
// text is read as a locale date and time; an empty text or one that does not read gives now.
double DateOfEditText(TExtStringGrid& g, const std::string& Text)
{
    rtl::TDateTime v = rtl::Now();
    if (Text.empty()) return v;
    if (g.OnCustomStrToDate) {
        bool valid = true;
        g.OnCustomStrToDate(&g, Text, v, valid);
        return valid ? v : rtl::Now();
    }
    if (!rtl::TryStrToDateTime(Text, v)) v = rtl::Now();
    return v;
}

// The time a time picker opens with: the text read as a time, else now.
double TimeOfEditText(const std::string& Text)
{
    rtl::TDateTime v = 0;
    if (Text.empty() || !rtl::TryStrToTime(Text, v)) v = rtl::Now();
    return v;
}

class TDatePickerEditorKind : public TSpecialEditorKind {
public:
    void Place(TSpecialEditorOpening& Cell) const override
    {
        TGridDatePicker& dp = *Cell.Grid.DateTimePicker();
        dp.SetParent(&Cell.Grid);
        dp.ReCreate();
        const bool time = Cell.Kind == edTimeEdit;
        const rtl::TDateTime v = time ? TimeOfEditText(Cell.Text) : DateOfEditText(Cell.Grid, Cell.Text);
        dp.SetKind(time ? ui::dtkTime : ui::dtkDate);
        Cell.Grid.GetEditorProp(Cell.RealCol, Cell.Row, nullptr);
        PlaceOverCell(dp, Cell.Rect);
        dp.SetDateTime(v);
    }

    // A date picker drops its calendar at once with DirectDateDrop; a time picker takes no
    // start character.
    void Open(TSpecialEditorOpening& Cell) const override
    {
        TGridDatePicker& dp = *Cell.Grid.DateTimePicker();
        ShowEditorControl(dp, Cell.Color);
        if (Cell.Kind == edTimeEdit) return;
        if (Cell.Grid.MouseActions().DirectDateDrop()) dp.Perform(ui::WM_KEYDOWN, ui::VK_F4, 0);
        SendStartChar(dp, Cell.StartChar);
    }

    void Store(const TSpecialEditorClosing& Cell) const override
    {
        TGridDatePicker& dp = *Cell.Grid.DateTimePicker();
        if (Cell.Kind == edTimeEdit) {
            // The picker's own display format, when it has one, is the time format read.
            rtl::TFormatSettings fs = rtl::FormatSettings;
            if (!dp.Format().empty()) fs.LongTimeFormat = dp.Format();
            Cell.Grid.SetCellFromEditor(Cell.RealCol, Cell.Row, rtl::TimeToStr(dp.DateTime(), fs));
        } else {
            Cell.Grid.SetCellFromEditor(Cell.RealCol, Cell.Row, rtl::DateToStr(dp.DateTime()));
        }
    }

    void Close(const TSpecialEditorClosing& Cell) const override
    {
        HideEditorControl(*Cell.Grid.DateTimePicker(), Cell.Grid);
    }
};

}  // namespace

const TSpecialEditorKind& DatePickerEditorKind()
{
    static const TDatePickerEditorKind kind;
    return kind;
}

}  // namespace grid
