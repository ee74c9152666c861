// Registration of the drop-down edits with their published properties for form descriptions.
#include "grid/dropdown/ExtDropDownRegistration.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <type_traits>

#include "grid/dropdown/CalculatorRegistration.h"
#include "grid/dropdown/ColorPickerRegistration.h"
#include "grid/dropdown/DateTimePickerRegistration.h"
#include "grid/dropdown/DetailDropDownRegistration.h"
#include "grid/dropdown/ExtControlDropDown.h"
#include "grid/dropdown/ImagePickerRegistration.h"
#include "grid/dropdown/ListDropDownRegistration.h"
#include "grid/dropdown/GridDropDownRegistration.h"
#include "grid/dropdown/MultiColumnDropDownRegistration.h"
#include "grid/dropdown/TimePickerRegistration.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/GraphicsObjects.h"
#include "platform/gfx/ImageList.h"
#include "platform/rtl/HiddenCharacters.h"
#include "platform/ui/ClassRegistry.h"

namespace grid {

namespace {

using ui::TClassInfo;
using ui::TPropValue;
using ui::TReadContext;
using T = TExtCustomDropDown;

// Builds a colour property from a getter and setter pair. On reading, an integer is taken as the
// colour itself, and an identifier is turned into a colour by IdentToColor. Anything else, or an
// identifier IdentToColor does not know, is reported through ctx.Fail. On writing, the colour is
// written as an identifier when ColorToIdent finds a name for it, and as an integer otherwise, so
// named colours round-trip by name.
ui::TPropertyInfo Color(gfx::TColor (T::*get)() const, void (T::*set)(gfx::TColor))
{
    ui::TPropertyInfo p;
    p.Set = [set](rtl::TComponent* c, const TPropValue& v, TReadContext& ctx) {
        gfx::TColor color = 0;
        if (v.Kind == ui::TValueKind::Integer) color = static_cast<gfx::TColor>(v.Int);
        else if (v.Kind != ui::TValueKind::Ident || !gfx::IdentToColor(v.Str, color))
            ctx.Fail("Invalid property value " + rtl::ShownValue(v.ToText()) + ": a colour expected");
        (static_cast<T*>(c)->*set)(color);
    };
    p.Get = [get](rtl::TComponent* c) {
        const gfx::TColor color = (static_cast<T*>(c)->*get)();
        std::string ident;
        if (gfx::ColorToIdent(color, ident)) return TPropValue::MakeIdent(ident);
        return TPropValue::MakeInt(color);
    };
    return p;
}

// Follows the same reading rules as the setter built by Color, but returns the colour instead of
// storing it. The header and footer setters need this form, because they store into the bar's
// appearance object rather than into the edit through a member pointer.
gfx::TColor ReadColor(const TPropValue& v, TReadContext& ctx)
{
    gfx::TColor color = 0;
    if (v.Kind == ui::TValueKind::Integer) return static_cast<gfx::TColor>(v.Int);
    if (v.Kind != ui::TValueKind::Ident || !gfx::IdentToColor(v.Str, color))
        ctx.Fail("Invalid property value " + rtl::ShownValue(v.ToText()) + ": a colour expected");
    return color;
}

// A bitmap's bytes in a description: a 4-byte length followed by the file, or the file alone.
std::string BitmapBytes(const std::string& data)
{
    // A length prefix is recognised only when the first four bytes, read in host byte order, equal
    // the count of bytes after them. For example, 104 bytes whose first four read as 100 give back
    // the last 100 bytes; if they read as anything else, all 104 bytes are kept. Data shorter than
    // four bytes is returned unchanged.
    if (data.size() >= 4) {
        std::uint32_t size = 0;
        // Copying the bytes with memcpy reads the length without assuming the string's buffer is
        // aligned for a 32-bit integer.
        std::memcpy(&size, data.data(), 4);
        if (size == data.size() - 4) return data.substr(4);
    }
    return data;
}

// Adapts an int getter and setter to IntProperty, which works in long long. Values are widened on
// writing and cast back to int on reading.
ui::TPropertyInfo Int(int (T::*get)() const, void (T::*set)(int))
{
    return ui::IntProperty<T>([get](T* x) { return static_cast<long long>((x->*get)()); },
                              [set](T* x, long long v) { (x->*set)(static_cast<int>(v)); });
}

// Wraps a bool getter and setter for BoolProperty unchanged.
ui::TPropertyInfo Bool(bool (T::*get)() const, void (T::*set)(bool))
{
    return ui::BoolProperty<T>([get](T* x) { return (x->*get)(); }, [set](T* x, bool v) { (x->*set)(v); });
}

// The buttons of a bar, written as a collection of items with Caption, ImageIndex, Enabled,
// Width, Height (and, in the footer, ModalResult).
template <typename TButtons>
void ReadButtons(TButtons& buttons, const TPropValue& v, TReadContext& ctx)
{
    // A value that is not a collection is reported before anything is touched.
    if (v.Kind != ui::TValueKind::Collection) ctx.Fail("Invalid property value: a collection < … > expected");
    // The existing buttons are cleared first, so the collection in the description replaces the
    // bar's buttons instead of adding to them.
    buttons.Clear();
    for (const ui::TCollectionItem& item : v.Items) {
        auto* button = buttons.Add();
        for (const ui::TPropItem& p : item.Props) {
            // The context's line is moved to each property, so a failure is reported at the item's
            // own line rather than at the start of the collection.
            ctx.Line = p.Line;
            if (p.Name == "Caption") button->SetCaption(ui::ValueToString(p.Value, ctx));
            else if (p.Name == "ImageIndex") button->SetImageIndex(static_cast<int>(ui::ValueToInt(p.Value, ctx)));
            else if (p.Name == "Enabled") button->SetEnabled(ui::ValueToBool(p.Value, ctx));
            else if (p.Name == "Width") button->SetWidth(static_cast<int>(ui::ValueToInt(p.Value, ctx)));
            else if (p.Name == "Height") button->SetHeight(static_cast<int>(ui::ValueToInt(p.Value, ctx)));
            else if constexpr (std::is_same_v<TButtons, TFooterButtons>) {
                // This branch is compiled only for footer buttons, so only a footer item may carry
                // ModalResult. Any other name reaching this point is reported as unknown.
                if (p.Name == "ModalResult") button->SetModalResult(static_cast<int>(ui::ValueToInt(p.Value, ctx)));
                else ctx.Fail("Property " + rtl::ShownValue(p.Name) + " does not exist");
            } else {
                // In a header item, any name outside the five shared ones is reported as unknown,
                // ModalResult included.
                ctx.Fail("Property " + rtl::ShownValue(p.Name) + " does not exist");
            }
        }
    }
}

// Caption, colours, sizes, font and buttons of DropDownHeader or DropDownFooter.
template <typename TAppearance>
void BarProperties(TClassInfo& c, const std::string& prefix, TAppearance& (T::*bar)() const)
{
    // Turns a setter on the appearance into a ValueProperty on the edit. The bar is fetched
    // through the member pointer on each read, so one set of lambdas serves both DropDownHeader
    // and DropDownFooter. Only a setter is given to these properties.
    auto value = [bar](std::function<void(TAppearance&, const TPropValue&, TReadContext&)> set) {
        return ui::ValueProperty<T>(
            [bar, set](T* x, const TPropValue& v, TReadContext& ctx) { set((x->*bar)(), v, ctx); });
    };
    c.Property(prefix + ".Visible", value([](TAppearance& a, const TPropValue& v, TReadContext& ctx) {
                   a.SetVisible(ui::ValueToBool(v, ctx));
               }));
    c.Property(prefix + ".Caption", value([](TAppearance& a, const TPropValue& v, TReadContext& ctx) {
                   a.SetCaption(ui::ValueToString(v, ctx));
               }));
    c.Property(prefix + ".Height", value([](TAppearance& a, const TPropValue& v, TReadContext& ctx) {
                   a.SetHeight(static_cast<int>(ui::ValueToInt(v, ctx)));
               }));
    c.Property(prefix + ".BorderWidth", value([](TAppearance& a, const TPropValue& v, TReadContext& ctx) {
                   a.SetBorderWidth(static_cast<int>(ui::ValueToInt(v, ctx)));
               }));
    c.Property(prefix + ".ImageIndex", value([](TAppearance& a, const TPropValue& v, TReadContext& ctx) {
                   a.SetImageIndex(static_cast<int>(ui::ValueToInt(v, ctx)));
               }));
    c.Property(prefix + ".Color",
               value([](TAppearance& a, const TPropValue& v, TReadContext& ctx) { a.SetColor(ReadColor(v, ctx)); }));
    c.Property(prefix + ".ColorTo",
               value([](TAppearance& a, const TPropValue& v, TReadContext& ctx) { a.SetColorTo(ReadColor(v, ctx)); }));
    c.Property(prefix + ".BorderColor", value([](TAppearance& a, const TPropValue& v, TReadContext& ctx) {
                   a.SetBorderColor(ReadColor(v, ctx));
               }));
    c.Property(prefix + ".Font.Name", value([](TAppearance& a, const TPropValue& v, TReadContext& ctx) {
                   a.Font().SetName(ui::ValueToString(v, ctx));
               }));
    c.Property(prefix + ".Font.Color", value([](TAppearance& a, const TPropValue& v, TReadContext& ctx) {
                   a.Font().SetColor(ReadColor(v, ctx));
               }));
    c.Property(prefix + ".Font.Height", value([](TAppearance& a, const TPropValue& v, TReadContext& ctx) {
                   a.Font().SetHeight(static_cast<int>(ui::ValueToInt(v, ctx)));
               }));
    c.Property(prefix + ".GradientDirection", value([](TAppearance& a, const TPropValue& v, TReadContext& ctx) {
                   const std::string d = ui::ValueToIdent(v, ctx);
                   // Only the two identifiers gdHorizontal and gdVertical are accepted; any other
                   // identifier is reported.
                   if (d != "gdHorizontal" && d != "gdVertical")
                       ctx.Fail("Invalid property value " + rtl::QuotedValue(d));
                   // The comparison picks between only the two accepted values, so gdHorizontal
                   // maps to horizontal and everything else to vertical.
                   a.SetGradientDirection(d == "gdHorizontal" ? gdHorizontal : gdVertical);
               }));
    c.Property(prefix + ".ButtonAlignment", value([](TAppearance& a, const TPropValue& v, TReadContext& ctx) {
                   const std::string d = ui::ValueToIdent(v, ctx);
                   // Only baLeft and baRight are accepted here, checked in the same way as
                   // GradientDirection.
                   if (d != "baLeft" && d != "baRight") ctx.Fail("Invalid property value " + rtl::QuotedValue(d));
                   a.SetButtonAlignment(d == "baLeft" ? baLeft : baRight);
               }));
    c.Property(prefix + ".Buttons",
               value([](TAppearance& a, const TPropValue& v, TReadContext& ctx) { ReadButtons(a.Buttons(), v, ctx); }));
}

// Registers the properties of TExtCustomDropDown. They are written as flat names, with dotted
// paths such as DropDownHeader.Caption used for the properties of nested objects.
void RegisterCustomDropDown(TClassInfo& c)
{
    c.Property("Text", ui::StringProperty<T>([](T* x) { return x->GetText(); },
                                             [](T* x, const std::string& v) { x->SetText(v); }));
    c.Property("EditorEnabled", Bool(&T::EditorEnabled, &T::SetEditorEnabled));
    // SetDropDownWidth also forgets the width the user last dragged the pop-up to, so a width from
    // a description takes effect at the next opening.
    c.Property("DropDownWidth", Int(&T::DropDownWidth, &T::SetDropDownWidth));
    // SetDropDownHeight ignores negative values but still forgets the height the user last dragged
    // the pop-up to.
    c.Property("DropDownHeight", Int(&T::DropDownHeight, &T::SetDropDownHeight));
    c.Property("DropDownBorderWidth", Int(&T::DropDownBorderWidth, &T::SetDropDownBorderWidth));
    c.Property("DropDownColor", Color(&T::DropDownColor, &T::SetDropDownColor));
    c.Property("DropDownColorTo", Color(&T::DropDownColorTo, &T::SetDropDownColorTo));
    c.Property("DropDownBorderColor", Color(&T::DropDownBorderColor, &T::SetDropDownBorderColor));
    c.Property("DropDownSizeable", Bool(&T::DropDownSizeable, &T::SetDropDownSizeable));
    c.Property("DropDownShadow", Bool(&T::DropDownShadow, &T::SetDropDownShadow));
    c.Property("ForceShadow", Bool(&T::ForceShadow, &T::SetForceShadow));
    // Each identifier maps to exactly one position. Under dpAuto, PlaceDropDown opens the pop-up
    // below the edit when it fits above the screen's bottom, and above the edit otherwise.
    c.Property("DropPosition",
               ui::EnumProperty<T, TDropPosition>(
                   {{"dpAuto", dpAuto}, {"dpDown", dpDown}, {"dpUp", dpUp}}, [](T* x) { return x->DropPosition(); },
                   [](T* x, TDropPosition v) { x->SetDropPosition(v); }));
    c.Property("EmptyText", ui::StringProperty<T>([](T* x) { return x->EmptyText(); },
                                                  [](T* x, const std::string& v) { x->SetEmptyText(v); }));
    c.Property("EmptyTextFocused", Bool(&T::EmptyTextFocused, &T::SetEmptyTextFocused));
    // The four font styles are read as a set of bit flags that are OR-ed together. For example,
    // [fsBold, fsUnderline] gives 1 + 4 = 5.
    c.Property("EmptyTextStyle",
               ui::SetProperty<T>(
                   {{"fsBold", 1u}, {"fsItalic", 2u}, {"fsUnderline", 4u}, {"fsStrikeOut", 8u}},
                   [](T* x) { return static_cast<unsigned>(x->EmptyTextStyle().Bits()); },
                   [](T* x, unsigned bits) {
                       // Only the low eight bits are passed on, which is enough to hold all four
                       // flags.
                       x->SetEmptyTextStyle(gfx::TFontStyles::FromBits(static_cast<std::uint8_t>(bits)));
                   }));
    c.Property("ReturnIsTab", Bool(&T::ReturnIsTab, &T::SetReturnIsTab));
    c.Property("DefaultHandling", Bool(&T::DefaultHandling, &T::SetDefaultHandling));
    c.Property("FocusDraw", Bool(&T::FocusDraw, &T::SetFocusDraw));
    c.Property("Flat", Bool(&T::Flat, &T::SetFlat));
    c.Property("DisabledBorder", Bool(&T::DisabledBorder, &T::SetDisabledBorder));
    c.Property("BorderColor", Color(&T::BorderColor, &T::SetBorderColor));
    c.Property("FocusBorderColor", Color(&T::FocusBorderColor, &T::SetFocusBorderColor));
    c.Property("DropDownEnabled", Bool(&T::DropDownEnabled, &T::SetDropDownEnabled));
    c.Property("DropDownButtonWidth", Int(&T::DropDownButtonWidth, &T::SetDropDownButtonWidth));
    c.Property("DropDownButtonHint",
               ui::StringProperty<T>([](T* x) { return x->DropDownButtonHint(); },
                                     [](T* x, const std::string& v) { x->SetDropDownButtonHint(v); }));
    // The glyph must be given as binary data. BitmapBytes then drops an optional length prefix
    // before the bytes are decoded.
    c.Property("DropDownButtonGlyph.Data", ui::ValueProperty<T>([](T* x, const TPropValue& v, TReadContext& ctx) {
                   if (v.Kind != ui::TValueKind::Binary) ctx.Fail("Invalid property value: binary data { … } expected");
                   const std::string bytes = BitmapBytes(v.Str);
                   gfx::TBitmap glyph;
                   try {
                       // Decoding happens into a local bitmap first, so a load that throws is
                       // reported through ctx.Fail with the decoder's message before
                       // SetDropDownButtonGlyph is reached.
                       glyph.LoadFromBytes(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
                   } catch (const std::exception& e) {
                       ctx.Fail(std::string("Invalid glyph: ") + e.what());
                   }
                   x->SetDropDownButtonGlyph(&glyph);
               }));
    c.Property("Etched", Bool(&T::Etched, &T::SetEtched));
    c.Property("Images", ui::ComponentProperty<T, gfx::TImageList>([](T* x) { return x->Images(); },
                                                                   [](T* x, gfx::TImageList* v) { x->SetImages(v); }));
    c.Property("FocusControl",
               ui::ComponentProperty<T, ui::TWinControl>([](T* x) { return x->FocusControl(); },
                                                         [](T* x, ui::TWinControl* v) { x->SetFocusControl(v); }));
    // Version reads back the control's own; a written value is ignored.
    c.Property("Version", ui::StringProperty<T>([](T* x) { return x->Version(); }, [](T*, const std::string&) {}));
    {
        using namespace dropdown;
        // Each listed identifier maps to the enumerator of the same spelling, and the mapping is
        // used both for reading and for writing.
        c.Property("LabelPosition", ui::EnumProperty<T, TLabelPosition>(
                                        {{"lpLeftTop", lpLeftTop},
                                         {"lpLeftCenter", lpLeftCenter},
                                         {"lpLeftBottom", lpLeftBottom},
                                         {"lpTopLeft", lpTopLeft},
                                         {"lpBottomLeft", lpBottomLeft},
                                         {"lpLeftTopLeft", lpLeftTopLeft},
                                         {"lpLeftCenterLeft", lpLeftCenterLeft},
                                         {"lpLeftBottomLeft", lpLeftBottomLeft},
                                         {"lpTopCenter", lpTopCenter},
                                         {"lpBottomCenter", lpBottomCenter},
                                         {"lpRightTop", lpRightTop},
                                         {"lpRightCenter", lpRightCenter},
                                         {"lpRighBottom", lpRighBottom},
                                         {"lpTopRight", lpTopRight},
                                         {"lpBottomRight", lpBottomRight}},
                                        [](T* x) { return x->LabelPosition(); },
                                        [](T* x, TLabelPosition v) { x->SetLabelPosition(v); }));
    }
    c.Property("LabelCaption", ui::StringProperty<T>([](T* x) { return x->LabelCaption(); },
                                                     [](T* x, const std::string& v) { x->SetLabelCaption(v); }));
    c.Property("LabelMargin", Int(&T::LabelMargin, &T::SetLabelMargin));
    c.Property("LabelTransparent", Bool(&T::LabelTransparent, &T::SetLabelTransparent));
    c.Property("LabelAlwaysEnabled", Bool(&T::LabelAlwaysEnabled, &T::SetLabelAlwaysEnabled));
    c.Property("OnLabelClick", ui::EventProperty(&T::OnLabelClick));
    c.Property("OnLabelDblClick", ui::EventProperty(&T::OnLabelDblClick));
    // The header and footer share one property set. The footer adds SizeGrip below, and its
    // buttons additionally accept ModalResult.
    BarProperties<THeaderAppearance>(c, "DropDownHeader", &T::DropDownHeader);
    BarProperties<TFooterAppearance>(c, "DropDownFooter", &T::DropDownFooter);
    c.Property("DropDownFooter.SizeGrip", ui::ValueProperty<T>([](T* x, const TPropValue& v, TReadContext& ctx) {
                   x->DropDownFooter().SetSizeGrip(ui::ValueToBool(v, ctx));
               }));
    // The two stored extras: ordinals, and reading stores the field only.
    c.Property("SelectionColorStyle",
               ui::IntProperty<T>(
                   [](T* x) { return static_cast<long long>(x->SelectionColorStyle()); },
                   [](T* x, long long v) { x->StoreSelectionColorStyle(static_cast<TSelectionColorStyle>(v)); }));
    c.Property("JyxStyle",
               ui::IntProperty<T>([](T* x) { return static_cast<long long>(x->GetComponentStyle()); },
                                  [](T* x, long long v) { x->StoreComponentStyle(static_cast<TJyxStyle>(v)); }));
    // These events take part in the pop-up protocol. OnBeforeDropDown runs first when the pop-up
    // opens, OnDropDown may refuse the opening, and OnGetDropDownPos may move the corner. When the
    // pop-up closes, OnBeforeDropUp runs before the size is kept, and OnDropUp runs after the
    // close with the cancel flag.
    c.Property("OnBeforeDropDown", ui::EventProperty(&T::OnBeforeDropDown));
    c.Property("OnDropDown", ui::EventProperty(&T::OnDropDown));
    c.Property("OnBeforeDropUp", ui::EventProperty(&T::OnBeforeDropUp));
    c.Property("OnDropUp", ui::EventProperty(&T::OnDropUp));
    c.Property("OnGetDropDownPos", ui::EventProperty(&T::OnGetDropDownPos));
    // The button-click, drawing and text events of the two bars are also registered here, by
    // member, like the pop-up events above.
    c.Property("OnDropDownHeaderButtonClick", ui::EventProperty(&T::OnDropDownHeaderButtonClick));
    c.Property("OnDropDownFooterButtonClick", ui::EventProperty(&T::OnDropDownFooterButtonClick));
    c.Property("OnDrawHeader", ui::EventProperty(&T::OnDrawHeader));
    c.Property("OnDrawFooter", ui::EventProperty(&T::OnDrawFooter));
    c.Property("OnGetHeaderText", ui::EventProperty(&T::OnGetHeaderText));
    c.Property("OnGetFooterText", ui::EventProperty(&T::OnGetFooterText));
}

}  // namespace

// Registers every drop-down edit class. Each class names its parent, so the abstract base comes
// first, then TExtDropDown, then TExtControlDropDown, and after them the families registered by
// the other registration units.
void RegisterDropDownClasses(ui::TClassRegistry& registry)
{
    // TExtDropDown is registered only by this function, so finding it means an earlier call has
    // already run. A repeated call therefore returns without registering anything twice.
    if (registry.Find("TExtDropDown") != nullptr) return;
    RegisterCustomDropDown(registry.RegisterAbstract<TExtCustomDropDown>("TExtCustomDropDown", "TCustomEdit"));
    registry.Register<TExtDropDown>("TExtDropDown", "TExtCustomDropDown");
    TClassInfo& control = registry.Register<TExtControlDropDown>("TExtControlDropDown", "TExtDropDown");
    // SetControl ignores the edit itself and the control already set. It hides the new control and
    // records its size, which UpdateDropDownSize later uses to size the pop-up.
    control.Property("Control", ui::ComponentProperty<TExtControlDropDown, ui::TControl>(
                                    [](TExtControlDropDown* x) { return x->Control(); },
                                    [](TExtControlDropDown* x, ui::TControl* v) { x->SetControl(v); }));
    // These registrations run after TExtControlDropDown, so the family classes can name any of the
    // three base classes above as their parent.
    RegisterListDropDownClasses(registry);
    RegisterMultiColumnDropDown(registry);
    RegisterGridDropDown(registry);
    RegisterColorPickerClasses(registry);
    RegisterImagePickerClasses(registry);
    RegisterDateTimePickerClasses(registry);
    RegisterTimePickerDropDown(registry);
    RegisterDetailDropDown(registry);
    RegisterCalculatorClasses(registry);
}

// Registers into the shared registry returned by TClassRegistry::Instance.
void RegisterDropDownClasses() { RegisterDropDownClasses(ui::TClassRegistry::Instance()); }

}  // namespace grid
