// Tests of which published settings of a string grid Assign copies from another grid, walked through the class registry.
#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "grid/core/ExtGrid.h"
#include "platform/backend/HeadlessBackend.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/Forms.h"

using namespace grid;

namespace {

class AssignSettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        App = std::make_unique<ui::TApplication>();
        App->SetBackend(std::make_unique<ui::THeadlessBackend>());
        RegisterExtGridClasses();
        Registry = &ui::TClassRegistry::Instance();
        Class = Registry->Find("TExtStringGrid");
        ASSERT_NE(Class, nullptr);
    }
    void TearDown() override { App.reset(); }

    const ui::TPropertyInfo& Property(const std::string& name) const { return *Registry->FindProperty(Class, name); }

    // The property's value as a form description would write it.
    std::string Text(TExtStringGrid& grid, const std::string& name) const
    {
        return Property(name).Get(&grid).ToText();
    }

    // Gives the grid's property a value other than the one it has: the other truth value, a
    // longer text, a larger number, or the first other name of an enumeration or colour.
    // Nothing when no value the property takes changes it.
    std::optional<std::string> Change(TExtStringGrid& grid, const std::string& name) const
    {
        const ui::TPropertyInfo& p = Property(name);
        const ui::TPropValue before = p.Get(&grid);
        std::vector<ui::TPropValue> candidates;
        switch (before.Kind) {
        case ui::TValueKind::Ident:
            if (before.Str == "True" || before.Str == "False") {
                candidates.push_back(ui::TPropValue::MakeIdent(before.Str == "True" ? "False" : "True"));
                break;
            }
            // An enumeration takes its ordinals; a colour any number.
            for (long long v : {1LL, 0LL, 2LL, 3LL, 4LL, 5LL, 0x123456LL}) candidates.push_back(ui::TPropValue::MakeInt(v));
            break;
        case ui::TValueKind::Integer:
            for (long long step : {3LL, 1LL, 0x123456LL, -1LL}) candidates.push_back(ui::TPropValue::MakeInt(before.Int + step));
            break;
        case ui::TValueKind::String: candidates.push_back(ui::TPropValue::MakeString(before.Str + "x")); break;
        case ui::TValueKind::Float: candidates.push_back(ui::TPropValue::MakeFloat(before.Float + 0.5)); break;
        case ui::TValueKind::Set: {
            ui::TPropValue other = before;
            other.Set.clear();
            candidates.push_back(other);
            break;
        }
        default: break;
        }
        const std::string was = before.ToText();
        for (const ui::TPropValue& v : candidates) {
            ui::TReadContext ctx;
            try {
                p.Set(&grid, v, ctx);
            } catch (const std::exception&) {
                continue;
            }
            if (Text(grid, name) != was) return Text(grid, name);
        }
        return std::nullopt;
    }

    // The readable value properties of the grid itself (not those of the objects it owns,
    // which their own Assign copies).
    std::vector<std::string> OwnValueProperties() const
    {
        std::vector<std::string> names;
        for (const std::string& name : Registry->PropertyNames(Class)) {
            const ui::TPropertyInfo* p = Registry->FindProperty(Class, name);
            if (name.find('.') == std::string::npos && p->Kind == ui::TPropertyInfo::pkValue && p->Get && p->Set)
                names.push_back(name);
        }
        return names;
    }

    // The registry keeps names upper-cased.
    static std::string Upper(std::string name)
    {
        for (char& ch : name) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        return name;
    }

    std::unique_ptr<ui::TApplication> App;
    ui::TClassRegistry* Registry = nullptr;
    const ui::TClassInfo* Class = nullptr;
};

// The grid's own published settings that Assign copies from another grid. The layout
// (counts, default sizes, options, and the row heights and column widths behind FixedRowHeight
// and FixedColWidth) comes with them.
const std::set<std::string> CopiedSettings{
    "ActiveCellColor", "ActiveCellColorTo", "ActiveCellShow", "ActiveRowColor", "ActiveRowShow", "Align",
    "AnchorHint", "AutoFilterUpdate", "AutoHideSelection", "AutoNumAlign", "AutoSize", "AutoThemeAdapt",
    "BorderColor", "ColCount", "DefaultColWidth", "DefaultEditor", "DefaultRowHeight", "DisabledFontColor",
    "EditWithTags", "EnableBlink", "EnableHTML", "EnhRowColMove", "EnhTextSize", "ExcelStyleDecimalSeparator",
    "FilterDropDownAuto", "FilterDropDownCheck", "FilterDropDownCheckUnCheckAll", "FilterDropDownClear",
    "FilterDropDownColumns", "FilterDropDownMultiCol",
    "FilterDropDownRow", "FixedAsButtons", "FixedColWidth", "FixedCols", "FixedFooters", "FixedRightCols", "FixedRowAlways", "FixedRowHeight", "FixedRows",
    "GridLineColor", "GridLineWidth", "HighlightColor", "HighlightTextColor", "HintColor", "HintShowCells",
    "HintShowLargeText", "HintShowLargeTextPos", "HoverRow", "HoverRowColor", "HoverRowColorTo", "Hovering",
    "HTMLHint", "HTMLKeepLineBreak", "IntegralHeight", "IntelliPan", "IntelliZoom", "InvalidEntryIcon",
    "InvalidEntryText", "InvalidEntryTitle", "Look", "Lookup", "LookupCaseSensitive", "LookupHistory",
    "MaxComboLength", "MaxEditLength", "Multilinecells", "Options", "RowCount", "ScrollBarAlways", "ScrollBars",
    "ScrollColor", "ScrollHints", "ScrollProportional", "ScrollSynch", "ScrollType", "ScrollWidth", "SelectionColor",
    "SelectionColorTo", "SelectionMirrorColor", "SelectionMirrorColorTo", "SelectionResizer", "SelectionRTFKeep",
    "SelectionTextColor",
};

}  // namespace

// Each published setting is changed alone on a source grid, which is then assigned to a new
// grid: a copied setting arrives with the source's value, every other is what a copy of an
// unchanged grid has. One at a time, so that a setting copied later (the look sets colours
// of its own) cannot hide one copied earlier.
TEST_F(AssignSettingsTest, AssignCopiesExactlyTheCopiedSettingsOfTheGrid)
{
    TExtStringGrid unchanged(nullptr);
    TExtStringGrid base(nullptr);
    base.Assign(&unchanged);
    std::set<std::string> copied;
    for (const std::string& name : CopiedSettings) copied.insert(Upper(name));
    std::vector<std::string> unchangeable;
    std::set<std::string> seen;
    for (const std::string& name : OwnValueProperties()) {
        TExtStringGrid src(nullptr);
        const std::optional<std::string> changed = Change(src, name);
        if (!changed) {
            unchangeable.push_back(name);
            continue;
        }
        seen.insert(name);
        TExtStringGrid dst(nullptr);
        dst.Assign(&src);
        if (copied.count(name) != 0)
            EXPECT_EQ(Text(dst, name), *changed) << name << " is copied";
        else
            EXPECT_EQ(Text(dst, name), Text(base, name)) << name << " is not copied";
    }
    for (const std::string& name : copied) EXPECT_EQ(seen.count(name), 1u) << name << " was not tried";
    // Only settings that take no value here: the version is the component's, and a grid
    // without a parent has no place in a tab order.
    EXPECT_EQ(unchangeable, (std::vector<std::string>{"VERSION", "TABORDER"}));
}
