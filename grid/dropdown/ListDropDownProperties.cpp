// Readers shared by the registrations of the two list drop-down families.
#include "grid/dropdown/ListDropDownProperties.h"

#include "platform/gfx/GraphicsObjects.h"
#include "platform/rtl/StringList.h"
#include "platform/rtl/HiddenCharacters.h"

namespace grid {

namespace {

// Maps the three alignment identifiers to their values. Any other identifier goes to ctx.Fail, and
// the value returned after it is the left alignment.
ui::TAlignment ReadAlignment(const ui::TPropValue& v, ui::TReadContext& ctx)
{
    const std::string a = ui::ValueToIdent(v, ctx);
    if (a == "taLeftJustify") return ui::taLeftJustify;
    if (a == "taRightJustify") return ui::taRightJustify;
    if (a == "taCenter") return ui::taCenter;
    ctx.Fail("Invalid property value " + rtl::QuotedValue(a));
    return ui::taLeftJustify;
}

// Only ctText and ctImage pass the check. Checking and choosing are separate steps, so any name
// other than ctText yields ctImage once Fail has been called.
TColumnType ReadColumnType(const ui::TPropValue& v, ui::TReadContext& ctx)
{
    const std::string t = ui::ValueToIdent(v, ctx);
    if (t != "ctText" && t != "ctImage") ctx.Fail("Invalid property value " + rtl::QuotedValue(t));
    return t == "ctText" ? ctText : ctImage;
}

}  // namespace

// An Integer value is taken as the colour number as it stands. An identifier is looked up through
// gfx::IdentToColor. Any other kind of value, or an identifier the lookup does not know, fails the
// read.
gfx::TColor ReadListColor(const ui::TPropValue& v, ui::TReadContext& ctx)
{
    // Starts at 0 so that the returned colour is defined even when the lookup fails.
    gfx::TColor color = 0;
    if (v.Kind == ui::TValueKind::Integer) return static_cast<gfx::TColor>(v.Int);
    if (v.Kind != ui::TValueKind::Ident || !gfx::IdentToColor(v.Str, color))
        ctx.Fail("Invalid property value " + rtl::ShownValue(v.ToText()) + ": a colour expected");
    return color;
}

void RequireListCollection(const ui::TPropValue& v, ui::TReadContext& ctx)
{
    if (v.Kind != ui::TValueKind::Collection) ctx.Fail("Invalid property value: a collection < … > expected");
}

// Names are compared exactly, case included. Font settings arrive as the dotted names Font.Name,
// Font.Color and Font.Height. Integers read through ValueToInt are narrowed to int by a cast.
void ReadListColumnProperty(TListDropDownColumn& col, const ui::TPropItem& p, ui::TReadContext& ctx)
{
    if (p.Name == "Wordwrap") col.SetWordwrap(ui::ValueToBool(p.Value, ctx));
    else if (p.Name == "Width") col.SetWidth(static_cast<int>(ui::ValueToInt(p.Value, ctx)));
    else if (p.Name == "AutoSize") col.SetAutoSize(ui::ValueToBool(p.Value, ctx));
    else if (p.Name == "Header") col.SetHeader(ui::ValueToString(p.Value, ctx));
    else if (p.Name == "Alignment") col.SetAlignment(ReadAlignment(p.Value, ctx));
    else if (p.Name == "Color") col.SetColor(ReadListColor(p.Value, ctx));
    else if (p.Name == "ColumnType") col.SetColumnType(ReadColumnType(p.Value, ctx));
    else if (p.Name == "Font.Name") col.Font().SetName(ui::ValueToString(p.Value, ctx));
    else if (p.Name == "Font.Color") col.Font().SetColor(ReadListColor(p.Value, ctx));
    else if (p.Name == "Font.Height") col.Font().SetHeight(static_cast<int>(ui::ValueToInt(p.Value, ctx)));
    else if (p.Name == "Ellipsis") col.SetEllipsis(ui::ValueToBool(p.Value, ctx));
    else ctx.Fail("Property " + rtl::ShownValue(p.Name) + " does not exist");
}

// Answers true for the two names it handles, so ReadListItems tries the family's own reader only
// for the rest.
bool ReadListItemProperty(TListDropDownItem& item, const ui::TPropItem& p, ui::TReadContext& ctx)
{
    if (p.Name == "ImageIndex") {
        item.SetImageIndex(static_cast<int>(ui::ValueToInt(p.Value, ctx)));
        return true;
    }
    // Any name other than ImageIndex and Text.Strings is left to the caller, which fails the read
    // only if no family reader takes it.
    if (p.Name != "Text.Strings") return false;
    if (p.Value.Kind != ui::TValueKind::List) ctx.Fail("Invalid property value: a list ( … ) expected");
    // Each line is appended to the item's existing text. Every element goes through ValueToString,
    // so a non-string element fails there.
    for (const ui::TPropValue& line : p.Value.List) item.Text().Add(ui::ValueToString(line, ctx));
    return true;
}

}  // namespace grid
