// Typed views of string grid cells addressed by real row, dates and times, and the values of form controls in cell text.
#include <string>

#include "grid/core/ExtGrid.h"
#include "grid/core/ExtGridHiddenRows.h"
#include "grid/foundation/EsgHTMLEUtil.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/NumberText.h"
#include "platform/rtl/StrUtils.h"

namespace grid {

// Writes the text of a cell addressed by its real row: a hidden row keeps it in its saved
// line of that column, a shown row gets it through SetCellEx at its displayed index.
void TExtGridCellAccess::SetAllCellText(int ACol, int ARow, const std::string& Value)
{
    TExtStringGrid& g = Grid();
    if (ARow < 0) throw VIdoZovuVozir("Invalid row accessed");
    if (g.NumHiddenRows() > 0 && g.IsHiddenRow(ARow)) {
        for (int i = 0; i < g.GridItemCount(); ++i) {
            TGridItem& item = g.GridItems(i);
            if (item.Idx() != ARow) continue;
            const int rc = g.RealColIndex(ACol);
            while (item.Items().Count() <= rc) item.Items().Add("");
            item.Items().Put(rc, Value);
            return;
        }
    }
    g.SetCellEx(ACol, g.NumHiddenRows() > 0 ? g.DisplRowIndex(ARow) : ARow, Value);
}

// No float path here: a text holding a decimal separator is no integer.
int TExtGridCellAccess::GetAllInts(int ACol, int ARow)
{
    const std::string text = rtl::Trim(Grid().AllCellText(ACol, ARow));
    if (text.empty() || text == "-") return 0;
    int value = 0;
    if (!rtl::TryStrToInt(text, value)) throw VIdoZovuVozir("Cell does not contain integer value");
    return value;
}

void TExtGridCellAccess::SetAllInts(int ACol, int ARow, int Value)
{
    SetAllCellText(ACol, ARow, std::to_string(Value));
}

void TExtGridCellAccess::SetAllFloats(int ACol, int ARow, double Value)
{
    SetAllCellText(ACol, ARow, rtl::Format(Grid().FloatFormat(), {Value}));
}

double TExtGridCellAccess::GetDates(int ACol, int ARow)
{
    return rtl::StrToDate(rtl::Trim(Grid().GetCellEx(ACol, ARow)));
}

void TExtGridCellAccess::SetDates(int ACol, int ARow, double Value)
{
    TExtStringGrid& g = Grid();
    if (Value <= 0 && !g.FShowNullDates) {
        g.SetCellEx(ACol, ARow, "");
        return;
    }
    g.SetCellEx(ACol, ARow, rtl::DateToStr(Value));
}

double TExtGridCellAccess::GetTimes(int ACol, int ARow)
{
    return rtl::StrToTime(rtl::Trim(Grid().GetCellEx(ACol, ARow)));
}

void TExtGridCellAccess::SetTimes(int ACol, int ARow, double Value)
{
    Grid().SetCellEx(ACol, ARow, rtl::TimeToStr(Value));
}

std::string TExtGridCellAccess::GetCtrlVal(int ACol, int ARow, const std::string& ID)
{
    std::string value;
    GetControlTagValue(Grid().GetCellEx(ACol, ARow), ID, value);
    return value;
}

// Only a cell that holds the control is written back.
void TExtGridCellAccess::SetCtrlVal(int ACol, int ARow, const std::string& ID, const std::string& Value)
{
    TExtStringGrid& g = Grid();
    std::string text = g.GetCellEx(ACol, ARow);
    if (SetControlTagValue(text, ID, Value)) g.SetCellEx(ACol, ARow, text);
}

}  // namespace grid
