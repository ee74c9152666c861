// The date-and-time editor kind (edDateTimeEdit): a picker of both, stored as short date and short time.
#include <algorithm>

#include "grid/core/ExtGrid.h"
#include "grid/editing/GridSpinEditors.h"
#include "grid/editing/SpecialEditorKind.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatSettings.h"

namespace grid {

namespace {

class TDateTimeEditorKind : public TSpecialEditorKind {
public:
    // The picker keeps its own height when the cell is lower.
    void Place(TSpecialEditorOpening& Cell) const override
    {
        TGridDateTimePicker& dtp = *Cell.Grid.DateAndTimePicker();
        dtp.SetParent(&Cell.Grid);
        rtl::TDateTime v = 0;
        if (Cell.Text.empty() || !rtl::TryStrToDateTime(Cell.Text, v)) v = rtl::Now();
        Cell.Grid.SetOriginalDateTime(v);
        dtp.SetKind(dkDateTime);
        dtp.SetBorderStyle(ui::bsNone);
        Cell.Grid.GetEditorProp(Cell.RealCol, Cell.Row, nullptr);
        const rtl::TRect& r = Cell.Rect;
        dtp.SetBounds(r.Left, r.Top, r.Width() - 1, std::max(dtp.Height(), r.Height() - 1));
        dtp.SetDateTime(v);
    }

    void Open(TSpecialEditorOpening& Cell) const override
    {
        ShowEditorControl(*Cell.Grid.DateAndTimePicker(), Cell.Color);
    }

    // An unchecked picker empties the cell.
    void Store(const TSpecialEditorClosing& Cell) const override
    {
        TGridDateTimePicker& dtp = *Cell.Grid.DateAndTimePicker();
        const double v = dtp.GetDateTime();
        Cell.Grid.SetCellFromEditor(
            Cell.RealCol, Cell.Row,
            dtp.Checked() ? rtl::DateToStr(v) + " " + rtl::FormatDateTime(rtl::FormatSettings.ShortTimeFormat, v)
                          : std::string());
    }

    void Close(const TSpecialEditorClosing& Cell) const override
    {
        HideEditorControl(*Cell.Grid.DateAndTimePicker(), Cell.Grid);
    }
};

}  // namespace

const TSpecialEditorKind& DateTimeEditorKind()
{
    static const TDateTimeEditorKind kind;
    return kind;
}

}  // namespace grid
