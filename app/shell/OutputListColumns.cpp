// The output-variable check lists drawn as two columns: code, then description.
#include "app/shell/OutputListColumns.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/gfx/Canvas.h"
#include "platform/ui/CheckLst.h"

namespace app {

namespace {

constexpr int TextInset = 2;   // from the item's left to its text, as a plain list draws it
constexpr int ColumnGap = 10;  // between the widest code and the descriptions
constexpr int RightInset = 4;

// The code (the item's first token) and the description (the rest, leading blanks dropped).
std::pair<std::string, std::string> SplitItem(const std::string& item)
{
    const std::size_t codeEnd = item.find(' ');
    if (codeEnd == std::string::npos) return {item, std::string()};
    const std::size_t descStart = item.find_first_not_of(' ', codeEnd);
    return {item.substr(0, codeEnd), descStart == std::string::npos ? std::string() : item.substr(descStart)};
}

// The two columns' places, measured once, when the list first needs them.
struct TColumnPlaces {
    int DescLeft = 0;  // from the item's left to its description
    int Extent = 0;    // the list's horizontal extent
};

TColumnPlaces MeasureColumns(ui::TCheckListBox& list)
{
    gfx::TCanvas measure;
    measure.Font().Assign(&list.Font());
    int codeWidth = 0, descWidth = 0;
    for (int i = 0; i < list.Count(); ++i) {
        const auto [code, description] = SplitItem(list.Items().Get(i));
        codeWidth = std::max(codeWidth, measure.TextWidth(code));
        descWidth = std::max(descWidth, measure.TextWidth(description));
    }
    TColumnPlaces places;
    places.DescLeft = TextInset + codeWidth + ColumnGap;
    places.Extent = list.ItemTextLeft() + places.DescLeft + descWidth + RightInset;
    return places;
}

}  // namespace

void ShowOutputListInColumns(ui::TCheckListBox& list)
{
    // Measuring every item takes long next to the rest of the start, and a list on a page
    // not shown may never be drawn: the widths are measured when the list first needs them.
    auto places = std::make_shared<std::optional<TColumnPlaces>>();
    auto placesOf = [places, &list]() -> const TColumnPlaces& {
        if (!*places) *places = MeasureColumns(list);
        return **places;
    };
    list.SetStyle(ui::lbOwnerDrawFixed);
    list.SetScrollWidthSource([placesOf] { return placesOf().Extent; });
    list.OnDrawItem = [placesOf](ui::TCustomListBox* control, int index, rtl::TRect rect, unsigned state) {
        const int descLeft = placesOf().DescLeft;
        gfx::TCanvas& c = control->Canvas();
        const bool selected = (state & 1u) != 0;
        if (selected) {
            c.Brush().SetStyle(gfx::bsSolid);
            c.Brush().SetColor(gfx::clHighlight);
            c.FillRect(rect);
        }
        c.Font().Assign(&control->Font());
        if (!control->Enabled()) c.Font().SetColor(gfx::clGrayText);
        else if (selected) c.Font().SetColor(gfx::clHighlightText);
        c.Brush().SetStyle(gfx::bsClear);
        const auto [code, description] = SplitItem(control->Items().Get(index));
        const unsigned flags = gfx::DT_SINGLELINE | gfx::DT_VCENTER | gfx::DT_NOPREFIX;
        rtl::TRect codeRect = rect;
        codeRect.Left += TextInset;
        codeRect.Right = std::min(rect.Right, rect.Left + descLeft);
        c.DrawText(code, codeRect, flags);
        rtl::TRect descRect = rect;
        descRect.Left += descLeft;
        c.DrawText(description, descRect, flags);
        if (selected && control->Focused()) {
            c.Brush().SetStyle(gfx::bsSolid);
            c.DrawFocusRect(rtl::Rect(rect.Left, rect.Top, std::min(rect.Right, control->ClientWidth()), rect.Bottom));
        }
    };
}

}  // namespace app
