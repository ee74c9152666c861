// Registration of the standard controls, dialogs and menus with their published properties.
#include "platform/ui/StdCtrlsRegistration.h"

#include <cstring>

#include "platform/rtl/Utf8.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/CheckLst.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Mask.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/rtl/HiddenCharacters.h"

namespace ui {

namespace {

// Bool adapts a const getter and a bool setter, both given as member-function pointers, into the
// two plain callables BoolProperty expects. The pointers are captured by value, so each lambda
// calls the member on whatever object the property is applied to.
template <typename T>
TPropertyInfo Bool(bool (T::*get)() const, void (T::*set)(bool))
{
    return BoolProperty<T>([get](T* x) { return (x->*get)(); }, [set](T* x, bool v) { (x->*set)(v); });
}

// Int widens the int getter's result to long long for IntProperty and narrows on write with
// static_cast<int>. Int itself does no range check, so a stored value is passed to the setter
// after that cast whatever its size.
template <typename T>
TPropertyInfo Int(int (T::*get)() const, void (T::*set)(int))
{
    return IntProperty<T>([get](T* x) { return static_cast<long long>((x->*get)()); },
                          [set](T* x, long long v) { (x->*set)(static_cast<int>(v)); });
}

// Str forwards ready-made std::function accessors. Unlike Bool and Int it takes lambdas rather
// than member pointers, so callers can adapt getters that return or take strings in other shapes.
template <typename T>
TPropertyInfo Str(std::function<std::string(T*)> get, std::function<void(T*, const std::string&)> set)
{
    return StringProperty<T>(std::move(get), std::move(set));
}

// A string list written as Items.Strings = ( 'a' 'b' ).
template <typename T>
TPropertyInfo StringsProperty(std::function<rtl::TStrings&(T*)> list)
{
    // StringsProperty gives a reader that replaces the whole list from a parenthesised value and a
    // writer that rebuilds such a value, with one string item per entry in list order.
    return ValueProperty<T>(
        [list](T* x, const TPropValue& v, TReadContext& ctx) {
            // A value of any other kind, such as a single string, is reported through ctx.Fail
            // with this message.
            if (v.Kind != TValueKind::List) ctx.Fail("Invalid property value: a list ( … ) expected");
            rtl::TStrings& strings = list(x);
            // BeginUpdate and EndUpdate bracket the Clear and all the Add calls, so the list sees
            // them as one batch of changes rather than one change per entry.
            strings.BeginUpdate();
            // Clearing first makes a stored list replace the current entries instead of appending
            // to them. For example, a memo holding 'x' that reads ( 'a' 'b' ) ends with exactly
            // 'a' and 'b'.
            strings.Clear();
            for (const TPropValue& item : v.List) strings.Add(ValueToString(item, ctx));
            strings.EndUpdate();
        },
        [list](T* x) {
            // The writer reads through the same accessor as the reader, so reading a value back
            // yields the entries as the control currently holds them.
            TPropValue v;
            v.Kind = TValueKind::List;
            rtl::TStrings& strings = list(x);
            for (int i = 0; i < strings.Count(); ++i) v.List.push_back(TPropValue::MakeString(strings[i]));
            return v;
        });
}

// BitmapBytes drops a leading 4-byte size only when that size equals the number of bytes after it.
// For example, 104 bytes whose first four read as 100 become the last 100 bytes. If the first four
// read as anything else, the data is returned unchanged. The size is copied with memcpy, so it is
// read in the machine's own byte order.
std::string BitmapBytes(const std::string& data)
{
    // Data shorter than 4 bytes cannot carry the prefix and falls through to be returned whole.
    if (data.size() >= 4) {
        std::uint32_t size = 0;
        std::memcpy(&size, data.data(), 4);
        if (size == data.size() - 4) return data.substr(4);
    }
    return data;
}

// IgnoreDesignerProps binds each listed name to IgnoredProperty(). These names are then registered
// on the class with that handler instead of with accessors of their own.
void IgnoreDesignerProps(TClassInfo& c, std::initializer_list<const char*> names)
{
    for (const char* name : names) c.Property(name, IgnoredProperty());
}

// AlignmentNames is shared by TLabel, TEdit, TMemo and TPanel, so the same three identifiers map
// to the same TAlignment values on each of them.
const std::vector<std::pair<std::string, TAlignment>> AlignmentNames = {
    {"taLeftJustify", taLeftJustify}, {"taRightJustify", taRightJustify}, {"taCenter", taCenter}};
// LayoutNames serves TLabel.Layout only. TPanel.VerticalAlignment maps other identifiers onto the
// same TTextLayout values.
const std::vector<std::pair<std::string, TTextLayout>> LayoutNames = {
    {"tlTop", tlTop}, {"tlCenter", tlCenter}, {"tlBottom", tlBottom}};

// Each block registers a class under its stored name together with its parent's name, and then
// attaches that class's own properties. TButtonControl is registered before TCheckBox and
// TRadioButton, which both name it as their parent.
void RegisterButtons(TClassRegistry& r)
{
    {
        using T = TButton;
        // Register returns the class's TClassInfo, and every following Property call adds an entry
        // to that same record.
        TClassInfo& c = r.Register<T>("TButton", "TCustomControl");
        c.Property("Default", Bool<T>(&T::Default, &T::SetDefault));
        c.Property("Cancel", Bool<T>(&T::Cancel, &T::SetCancel));
        // ModalResult is stored as an identifier but kept as an int. The table maps each name to
        // its code, so mrCancel reads as 2 and a result of 6 writes as mrYes.
        c.Property("ModalResult",
                   EnumProperty<T, int>(
                       {{"mrNone", 0},
                        {"mrOk", 1},
                        {"mrCancel", 2},
                        {"mrAbort", 3},
                        {"mrRetry", 4},
                        {"mrIgnore", 5},
                        {"mrYes", 6},
                        {"mrNo", 7},
                        {"mrAll", 8},
                        {"mrNoToAll", 9},
                        {"mrYesToAll", 10},
                        {"mrClose", 11}},
                       [](T* x) { return x->ModalResult(); }, [](T* x, int v) { x->SetModalResult(v); }));
        c.Property("WordWrap", Bool<T>(&T::WordWrap, &T::SetWordWrap));
        // These names belong to button features that have no accessor on TButton here, so they are
        // only bound to the ignored handler.
        IgnoreDesignerProps(c, {"ImageIndex", "Images", "Style", "CommandLinkHint", "ElevationRequired"});
    }
    {
        using T = TLabel;
        TClassInfo& c = r.Register<T>("TLabel", "TGraphicControl");
        c.Property("Alignment", EnumProperty<T, TAlignment>(
                                    AlignmentNames, [](T* x) { return x->Alignment(); },
                                    [](T* x, TAlignment v) { x->SetAlignment(v); }));
        c.Property("Layout",
                   EnumProperty<T, TTextLayout>(
                       LayoutNames, [](T* x) { return x->Layout(); }, [](T* x, TTextLayout v) { x->SetLayout(v); }));
        c.Property("AutoSize", Bool<T>(&T::AutoSize, &T::SetAutoSize));
        c.Property("WordWrap", Bool<T>(&T::WordWrap, &T::SetWordWrap));
        c.Property("Transparent", Bool<T>(&T::Transparent, &T::SetTransparent));
        IgnoreDesignerProps(c, {"FocusControl", "ShowAccelChar", "EllipsisPosition", "GlowSize", "StyleElements"});
    }
    // RegisterAbstract returns the TClassInfo, so the Property calls chain on it. Alignment reuses
    // the taLeftJustify and taRightJustify identifiers but maps them onto TLeftRight. This table
    // has no taCenter entry.
    r.RegisterAbstract<TButtonControl>("TButtonControl", "TCustomControl")
        .Property("Alignment", EnumProperty<TButtonControl, TLeftRight>(
                                   {{"taLeftJustify", taLeft}, {"taRightJustify", taRight}},
                                   [](TButtonControl* x) { return x->Alignment(); },
                                   [](TButtonControl* x, TLeftRight v) { x->SetAlignment(v); }))
        .Property("WordWrap", Bool<TButtonControl>(&TButtonControl::WordWrap, &TButtonControl::SetWordWrap))
        .Property("Checked", BoolProperty<TButtonControl>([](TButtonControl* x) { return x->Checked(); },
                                                          [](TButtonControl* x, bool v) { x->SetChecked(v); }));
    {
        using T = TCheckBox;
        TClassInfo& c = r.Register<T>("TCheckBox", "TButtonControl");
        // State carries the third, grayed state, while Checked comes from TButtonControl.
        // AllowGrayed is registered as a separate property next to it.
        c.Property("State", EnumProperty<T, TCheckBoxState>(
                                {{"cbUnchecked", cbUnchecked}, {"cbChecked", cbChecked}, {"cbGrayed", cbGrayed}},
                                [](T* x) { return x->State(); }, [](T* x, TCheckBoxState v) { x->SetState(v); }));
        c.Property("AllowGrayed", Bool<T>(&T::AllowGrayed, &T::SetAllowGrayed));
    }
    // TRadioButton adds no properties of its own. Its stored values come only from the entries
    // registered for TButtonControl.
    r.Register<TRadioButton>("TRadioButton", "TButtonControl");
    {
        using T = TScrollBar;
        TClassInfo& c = r.Register<T>("TScrollBar", "TCustomControl");
        c.Property("Kind", EnumProperty<T, TScrollBarKind>(
                               {{"sbHorizontal", sbHorizontal}, {"sbVertical", sbVertical}},
                               [](T* x) { return x->Kind(); }, [](T* x, TScrollBarKind v) { x->SetKind(v); }));
        c.Property("Min", Int<T>(&T::Min, &T::SetMin));
        c.Property("Max", Int<T>(&T::Max, &T::SetMax));
        c.Property("Position", Int<T>(&T::Position, &T::SetPosition));
        c.Property("SmallChange", Int<T>(&T::SmallChange, &T::SetSmallChange));
        c.Property("LargeChange", Int<T>(&T::LargeChange, &T::SetLargeChange));
        c.Property("PageSize", Int<T>(&T::PageSize, &T::SetPageSize));
        // EventProperty takes a pointer to the event member itself, so the handler is stored into
        // that field of the object.
        c.Property("OnChange", EventProperty(&T::OnChange));
    }
    {
        using T = TSpeedButton;
        TClassInfo& c = r.Register<T>("TSpeedButton", "TGraphicControl");
        c.Property("Flat", Bool<T>(&T::Flat, &T::SetFlat));
        c.Property("GroupIndex", Int<T>(&T::GroupIndex, &T::SetGroupIndex));
        c.Property("Down", Bool<T>(&T::Down, &T::SetDown));
        c.Property("AllowAllUp", Bool<T>(&T::AllowAllUp, &T::SetAllowAllUp));
        c.Property("NumGlyphs", Int<T>(&T::NumGlyphs, &T::SetNumGlyphs));
        // Glyph.Data is given a reader lambda only. The binary value has any matching size prefix
        // removed by BitmapBytes before the glyph is loaded from the remaining bytes.
        c.Property("Glyph.Data", ValueProperty<T>([](T* x, const TPropValue& v, TReadContext& ctx) {
                       // A non-binary value is reported through ctx before any decoding is tried.
                       if (v.Kind != TValueKind::Binary) ctx.Fail("Invalid property value: binary data { … } expected");
                       std::string bytes = BitmapBytes(v.Str);
                       x->Glyph().LoadFromBytes(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
                   }));
        IgnoreDesignerProps(c, {"Layout", "Spacing", "Margin", "Transparent", "ImageIndex", "Images"});
    }
}

// TCustomEdit is registered as abstract and carries the properties shared by TEdit, TMemo and
// TMaskEdit. TComboBox in RegisterLists also names it as its parent.
void RegisterEdits(TClassRegistry& r)
{
    using T = TCustomEdit;
    TClassInfo& c = r.RegisterAbstract<T>("TCustomEdit", "TCustomControl");
    c.Property("MaxLength", Int<T>(&T::MaxLength, &T::SetMaxLength));
    c.Property("ReadOnly", Bool<T>(&T::ReadOnly, &T::SetReadOnly));
    c.Property("NumbersOnly", Bool<T>(&T::NumbersOnly, &T::SetNumbersOnly));
    c.Property("AutoSelect", Bool<T>(&T::AutoSelect, &T::SetAutoSelect));
    c.Property("HideSelection", Bool<T>(&T::HideSelection, &T::SetHideSelection));
    // PasswordChar is kept as a single code point. Reading it gives "#0" when no character is set,
    // and otherwise the character's UTF-8 encoding.
    c.Property(
        "PasswordChar",
        Str<T>([](T* x) { return x->PasswordChar() == 0 ? std::string("#0") : rtl::Utf8EncodeChar(x->PasswordChar()); },
               [](T* x, const std::string& v) {
                   // The stored text is decoded from UTF-8 and only its first code point is kept.
                   // "*" sets U+002A, "ab" sets 'a', and an empty string sets 0, which means no
                   // password character.
                   std::u32string chars = rtl::Utf8Decode(v);
                   x->SetPasswordChar(chars.empty() ? 0 : chars[0]);
               }));
    // BorderStyle is exposed as bsNone/bsSingle but kept as a thickness. bsSingle writes a
    // thickness of 2 and bsNone writes 0. Reading returns bsSingle for any positive thickness, so
    // a thickness of 1 also reads back as bsSingle.
    c.Property("BorderStyle",
               EnumProperty<T, int>(
                   {{"bsNone", 0}, {"bsSingle", 1}}, [](T* x) { return x->BorderThickness() > 0 ? 1 : 0; },
                   [](T* x, int v) { x->SetBorderThickness(v ? 2 : 0); }));
    c.Property("OnChange", EventProperty(&T::OnChange));
    IgnoreDesignerProps(c, {"AutoSize", "CharCase", "ImeMode", "ImeName", "OEMConvert", "TextHint", "BevelKind",
                            "BevelInner", "BevelOuter", "BevelEdges", "StyleElements"});
    {
        // TEdit and TMemo both map the stored Alignment onto TextAlignment, using the shared
        // AlignmentNames table.
        TClassInfo& e = r.Register<TEdit>("TEdit", "TCustomEdit");
        e.Property("Alignment", EnumProperty<TEdit, TAlignment>(
                                    AlignmentNames, [](TEdit* x) { return x->TextAlignment(); },
                                    [](TEdit* x, TAlignment v) { x->SetTextAlignment(v); }));
    }
    {
        using M = TMemo;
        TClassInfo& m = r.Register<M>("TMemo", "TCustomEdit");
        // Lines.Strings uses the list reader, so loading a memo replaces every line it currently
        // holds.
        m.Property("Lines.Strings", StringsProperty<M>([](M* x) -> rtl::TStrings& { return x->Lines(); }));
        m.Property(
            "ScrollBars",
            EnumProperty<M, TScrollStyle>(
                {{"ssNone", ssNone}, {"ssHorizontal", ssHorizontal}, {"ssVertical", ssVertical}, {"ssBoth", ssBoth}},
                [](M* x) { return x->ScrollBars(); }, [](M* x, TScrollStyle v) { x->SetScrollBars(v); }));
        m.Property("WordWrap", Bool<M>(&M::WordWrap, &M::SetWordWrap));
        m.Property("WantReturns", Bool<M>(&M::WantReturns, &M::SetWantReturns));
        m.Property("WantTabs", Bool<M>(&M::WantTabs, &M::SetWantTabs));
        m.Property("Alignment", EnumProperty<M, TAlignment>(
                                    AlignmentNames, [](M* x) { return x->TextAlignment(); },
                                    [](M* x, TAlignment v) { x->SetTextAlignment(v); }));
    }
    {
        using M = TMaskEdit;
        TClassInfo& m = r.Register<M>("TMaskEdit", "TCustomEdit");
        m.Property("EditMask",
                   Str<M>([](M* x) { return x->EditMask(); }, [](M* x, const std::string& v) { x->SetEditMask(v); }));
    }
}

// TCustomListBox holds the list properties. TListBox adds nothing of its own, while TCheckListBox
// adds check handling on top.
void RegisterLists(TClassRegistry& r)
{
    {
        using T = TCustomListBox;
        TClassInfo& c = r.RegisterAbstract<T>("TCustomListBox", "TCustomControl");
        // Items.Strings replaces the whole item list. It is registered before ItemIndex, so the
        // items exist when the index is set, provided entries are applied in the order they are
        // stored.
        c.Property("Items.Strings", StringsProperty<T>([](T* x) -> rtl::TStrings& { return x->Items(); }));
        c.Property("ItemIndex", Int<T>(&T::ItemIndex, &T::SetItemIndex));
        c.Property("Sorted", Bool<T>(&T::Sorted, &T::SetSorted));
        c.Property("ItemHeight", Int<T>(&T::ItemHeight, &T::SetItemHeight));
        c.Property("Style", EnumProperty<T, TListBoxStyle>(
                                {{"lbStandard", lbStandard},
                                 {"lbOwnerDrawFixed", lbOwnerDrawFixed},
                                 {"lbOwnerDrawVariable", lbOwnerDrawVariable},
                                 {"lbVirtual", lbVirtual},
                                 {"lbVirtualOwnerDraw", lbVirtualOwnerDraw}},
                                [](T* x) { return x->Style(); }, [](T* x, TListBoxStyle v) { x->SetStyle(v); }));
        IgnoreDesignerProps(c, {"MultiSelect", "ExtendedSelect", "Columns", "IntegralHeight", "BorderStyle",
                                "BevelKind", "BevelInner", "BevelOuter", "AutoComplete", "StyleElements"});
        r.Register<TListBox>("TListBox", "TCustomListBox");
        // The TCheckListBox record is kept in cl so that its extra properties and ignored names
        // attach to it and not to TCustomListBox.
        TClassInfo& cl = r.Register<TCheckListBox>("TCheckListBox", "TCustomListBox");
        cl.Property("AllowGrayed", Bool<TCheckListBox>(&TCheckListBox::AllowGrayed, &TCheckListBox::SetAllowGrayed));
        cl.Property("OnClickCheck", EventProperty(&TCheckListBox::OnClickCheck));
        IgnoreDesignerProps(cl, {"Flat", "HeaderColor", "HeaderBackgroundColor"});
    }
    {
        using T = TComboBox;
        // TComboBox names TCustomEdit as its parent, so MaxLength, ReadOnly, PasswordChar,
        // BorderStyle and the edit's ignored names apply to it alongside the entries below.
        TClassInfo& c = r.Register<T>("TComboBox", "TCustomEdit");
        c.Property("Items.Strings", StringsProperty<T>([](T* x) -> rtl::TStrings& { return x->Items(); }));
        c.Property("ItemIndex", Int<T>(&T::ItemIndex, &T::SetItemIndex));
        c.Property("Sorted", Bool<T>(&T::Sorted, &T::SetSorted));
        c.Property("DropDownCount", Int<T>(&T::DropDownCount, &T::SetDropDownCount));
        c.Property("AutoComplete", Bool<T>(&T::AutoComplete, &T::SetAutoComplete));
        c.Property("Style", EnumProperty<T, TComboBoxStyle>(
                                {{"csDropDown", csDropDown},
                                 {"csSimple", csSimple},
                                 {"csDropDownList", csDropDownList},
                                 {"csOwnerDrawFixed", csOwnerDrawFixed},
                                 {"csOwnerDrawVariable", csOwnerDrawVariable}},
                                [](T* x) { return x->Style(); }, [](T* x, TComboBoxStyle v) { x->SetStyle(v); }));
        c.Property("OnSelect", EventProperty(&T::OnSelect));
        c.Property("OnDropDown", EventProperty(&T::OnDropDown));
        c.Property("OnCloseUp", EventProperty(&T::OnCloseUp));
        IgnoreDesignerProps(c, {"ItemHeight", "AutoDropDown", "AutoCloseUp", "ExtendedUI"});
    }
}

// The bevels table is local because only TPanel uses it. One copy serves both BevelOuter and
// BevelInner.
void RegisterExtCtrls(TClassRegistry& r)
{
    const std::vector<std::pair<std::string, TBevelCut>> bevels = {
        {"bvNone", bvNone}, {"bvLowered", bvLowered}, {"bvRaised", bvRaised}, {"bvSpace", bvSpace}};
    {
        using T = TPanel;
        TClassInfo& c = r.Register<T>("TPanel", "TCustomControl");
        c.Property("BevelOuter",
                   EnumProperty<T, TBevelCut>(
                       bevels, [](T* x) { return x->BevelOuter(); }, [](T* x, TBevelCut v) { x->SetBevelOuter(v); }));
        c.Property("BevelInner",
                   EnumProperty<T, TBevelCut>(
                       bevels, [](T* x) { return x->BevelInner(); }, [](T* x, TBevelCut v) { x->SetBevelInner(v); }));
        c.Property("BevelWidth", Int<T>(&T::BevelWidth, &T::SetBevelWidth));
        c.Property("BorderWidth", Int<T>(&T::BorderWidth, &T::SetBorderWidth));
        // TPanel's BorderStyle stores the same bsNone/bsSingle identifiers as TCustomEdit, but
        // maps them onto TBorderStyle values instead of a thickness.
        c.Property("BorderStyle",
                   EnumProperty<T, TBorderStyle>(
                       {{"bsNone", bsNoneBorder}, {"bsSingle", bsSingleBorder}}, [](T* x) { return x->BorderStyle(); },
                       [](T* x, TBorderStyle v) { x->SetBorderStyle(v); }));
        c.Property("Alignment", EnumProperty<T, TAlignment>(
                                    AlignmentNames, [](T* x) { return x->Alignment(); },
                                    [](T* x, TAlignment v) { x->SetAlignment(v); }));
        // VerticalAlignment uses its own identifiers, taAlignTop, taVerticalCenter and
        // taAlignBottom, for the three TTextLayout values that LayoutNames names differently.
        c.Property("VerticalAlignment",
                   EnumProperty<T, TTextLayout>(
                       {{"taAlignTop", tlTop}, {"taVerticalCenter", tlCenter}, {"taAlignBottom", tlBottom}},
                       [](T* x) { return x->VerticalAlignment(); },
                       [](T* x, TTextLayout v) { x->SetVerticalAlignment(v); }));
        c.Property("ShowCaption", Bool<T>(&T::ShowCaption, &T::SetShowCaption));
        IgnoreDesignerProps(c, {"FullRepaint", "Locked", "BevelKind", "BevelEdges", "StyleElements", "UseDockManager"});
    }
    {
        using T = TImage;
        TClassInfo& c = r.Register<T>("TImage", "TGraphicControl");
        c.Property("Stretch", Bool<T>(&T::Stretch, &T::SetStretch));
        c.Property("Center", Bool<T>(&T::Center, &T::SetCenter));
        c.Property("Proportional", Bool<T>(&T::Proportional, &T::SetProportional));
        c.Property("Transparent", Bool<T>(&T::Transparent, &T::SetTransparent));
        c.Property("AutoSize", Bool<T>(&T::AutoSize, &T::SetAutoSize));
        // Picture.Data passes the binary value through GraphicBytes, which strips the class-name
        // header and any matching size prefix. The class name it extracts is not used here; the
        // picture is loaded from the remaining bytes alone.
        c.Property("Picture.Data", ValueProperty<T>([](T* x, const TPropValue& v, TReadContext& ctx) {
                       if (v.Kind != TValueKind::Binary) ctx.Fail("Invalid property value: binary data { … } expected");
                       std::string className;
                       std::string bytes = GraphicBytes(v.Str, className);
                       x->Picture().LoadFromBytes(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
                   }));
        IgnoreDesignerProps(c, {"IncrementalDisplay"});
    }
}

void RegisterComCtrls(TClassRegistry& r)
{
    {
        using T = TTabSheet;
        TClassInfo& c = r.Register<T>("TTabSheet", "TCustomControl");
        c.Property("TabVisible", Bool<T>(&T::TabVisible, &T::SetTabVisible));
        c.Property("ImageIndex", Int<T>(&T::ImageIndex, &T::SetImageIndex));
        c.Property("PageIndex", Int<T>(&T::PageIndex, &T::SetPageIndex));
        // PageControl links a sheet to another component through ComponentProperty, using a typed
        // TPageControl pointer in both directions.
        c.Property("PageControl",
                   ComponentProperty<T, TPageControl>([](T* x) { return x->PageControl(); },
                                                      [](T* x, TPageControl* v) { x->SetPageControl(v); }));
        c.Property("OnShow", EventProperty(&T::OnShow));
        c.Property("OnHide", EventProperty(&T::OnHide));
        IgnoreDesignerProps(c, {"Highlighted"});
    }
    {
        using T = TPageControl;
        TClassInfo& c = r.Register<T>("TPageControl", "TCustomControl");
        // ActivePage refers to a TTabSheet component in the same way that TTabSheet.PageControl
        // refers back to the page control.
        c.Property("ActivePage", ComponentProperty<T, TTabSheet>([](T* x) { return x->ActivePage(); },
                                                                 [](T* x, TTabSheet* v) { x->SetActivePage(v); }));
        c.Property("OnChange", EventProperty(&T::OnChange));
        c.Property("OnChanging", EventProperty(&T::OnChanging));
        IgnoreDesignerProps(c, {"MultiLine", "Style", "TabHeight", "TabWidth", "TabPosition", "Images", "HotTrack",
                                "RaggedRight", "ScrollOpposite", "OwnerDraw", "TabIndex"});
    }
    {
        using T = TStatusBar;
        TClassInfo& c = r.Register<T>("TStatusBar", "TCustomControl");
        c.Property("SimplePanel", Bool<T>(&T::SimplePanel, &T::SetSimplePanel));
        c.Property("SimpleText", Str<T>([](T* x) { return x->SimpleText(); },
                                        [](T* x, const std::string& v) { x->SetSimpleText(v); }));
        c.Property("SizeGrip", Bool<T>(&T::SizeGrip, &T::SetSizeGrip));
        // Panels reads a collection value < … >. The existing panels are cleared and one panel is
        // added per stored item, and each item's properties are then applied to the new panel in
        // their stored order.
        c.Property("Panels", ValueProperty<T>([](T* x, const TPropValue& v, TReadContext& ctx) {
                       if (v.Kind != TValueKind::Collection)
                           ctx.Fail("Invalid property value: a collection < … > expected");
                       x->Panels().Clear();
                       for (const TCollectionItem& item : v.Items) {
                           TStatusPanel& panel = x->Panels().Add();
                           for (const TPropItem& p : item.Props) {
                               // ctx.Line is set to each property's own line, so a failure while
                               // converting it reports that line.
                               ctx.Line = p.Line;
                               // Width passes through ValueToInt and is narrowed to int with
                               // static_cast, with no range check here.
                               if (p.Name == "Width") panel.SetWidth(static_cast<int>(ValueToInt(p.Value, ctx)));
                               else if (p.Name == "Text") panel.SetText(ValueToString(p.Value, ctx));
                               else if (p.Name == "Alignment") {
                                   std::string a = ValueToIdent(p.Value, ctx);
                                   // Any identifier other than taCenter or taRightJustify falls
                                   // back to left justification. For example, taCenter gives
                                   // taCenter and an unknown name gives taLeftJustify.
                                   panel.SetAlignment(a == "taCenter"         ? taCenter
                                                      : a == "taRightJustify" ? taRightJustify
                                                                              : taLeftJustify);
                               } else if (p.Name == "Bevel") {
                                   std::string b = ValueToIdent(p.Value, ctx);
                                   // The Bevel mapping works the same way: pbNone and pbRaised are
                                   // matched, and every other identifier gives pbLowered.
                                   panel.SetBevel(b == "pbNone" ? pbNone : b == "pbRaised" ? pbRaised : pbLowered);
                               } else if (p.Name != "Style") {
                                   ctx.Fail("Property " + rtl::ShownValue(p.Name) + " does not exist");
                               }
                           }
                       }
                   }));
        IgnoreDesignerProps(c, {"AutoHint", "UseSystemFont"});
    }
    {
        using T = TTrackBar;
        TClassInfo& c = r.Register<T>("TTrackBar", "TCustomControl");
        c.Property("Min", Int<T>(&T::Min, &T::SetMin));
        c.Property("Max", Int<T>(&T::Max, &T::SetMax));
        c.Property("Position", Int<T>(&T::Position, &T::SetPosition));
        c.Property("Frequency", Int<T>(&T::Frequency, &T::SetFrequency));
        c.Property("LineSize", Int<T>(&T::LineSize, &T::SetLineSize));
        c.Property("PageSize", Int<T>(&T::PageSize, &T::SetPageSize));
        c.Property("Orientation", EnumProperty<T, TTrackBarOrientation>(
                                      {{"trHorizontal", trHorizontal}, {"trVertical", trVertical}},
                                      [](T* x) { return x->Orientation(); },
                                      [](T* x, TTrackBarOrientation v) { x->SetOrientation(v); }));
        c.Property("TickStyle",
                   EnumProperty<T, TTickStyle>(
                       {{"tsNone", tsNone}, {"tsAuto", tsAuto}, {"tsManual", tsManual}},
                       [](T* x) { return x->TickStyle(); }, [](T* x, TTickStyle v) { x->SetTickStyle(v); }));
        c.Property("TickMarks",
                   EnumProperty<T, TTickMark>(
                       {{"tmBottomRight", tmBottomRight}, {"tmTopLeft", tmTopLeft}, {"tmBoth", tmBoth}},
                       [](T* x) { return x->TickMarks(); }, [](T* x, TTickMark v) { x->SetTickMarks(v); }));
        c.Property("OnChange", EventProperty(&T::OnChange));
        IgnoreDesignerProps(c, {"SelStart", "SelEnd", "ThumbLength", "SliderVisible", "ShowSelRange"});
    }
    {
        using T = TDateTimePicker;
        TClassInfo& c = r.Register<T>("TDateTimePicker", "TCustomControl");
        c.Property("Kind", EnumProperty<T, TDateTimeKind>(
                               {{"dtkDate", dtkDate}, {"dtkTime", dtkTime}, {"dtkDateTime", dtkDateTime}},
                               [](T* x) { return x->Kind(); }, [](T* x, TDateTimeKind v) { x->SetKind(v); }));
        c.Property("DateFormat", EnumProperty<T, TDTDateFormat>(
                                     {{"dfShort", dfShort}, {"dfLong", dfLong}}, [](T* x) { return x->DateFormat(); },
                                     [](T* x, TDTDateFormat v) { x->SetDateFormat(v); }));
        // Date and Time are exchanged as doubles through FloatProperty. Unlike the int-based
        // helpers, no conversion is applied in this file.
        c.Property("Date", FloatProperty<T>([](T* x) { return x->Date(); }, [](T* x, double v) { x->SetDate(v); }));
        c.Property("Time", FloatProperty<T>([](T* x) { return x->Time(); }, [](T* x, double v) { x->SetTime(v); }));
        c.Property("Format",
                   Str<T>([](T* x) { return x->Format(); }, [](T* x, const std::string& v) { x->SetFormat(v); }));
        c.Property("OnChange", EventProperty(&T::OnChange));
        IgnoreDesignerProps(
            c, {"DateMode", "ShowCheckbox", "Checked", "ParseInput", "CalAlignment", "MinDate", "MaxDate"});
    }
}

// Menu items and dialogs name TComponent as their parent rather than a control class.
void RegisterMenusAndDialogs(TClassRegistry& r)
{
    {
        using T = TMenuItem;
        TClassInfo& c = r.Register<T>("TMenuItem", "TComponent");
        // This hook attaches each menu item to the component it is nested in. The static_cast
        // relies on this hook being stored only in TMenuItem's record.
        c.SetParentComponent = [](rtl::TComponent* child, rtl::TComponent* enclosing) {
            static_cast<TMenuItem*>(child)->SetParentComponent(enclosing);
        };
        c.Property("Caption",
                   Str<T>([](T* x) { return x->Caption(); }, [](T* x, const std::string& v) { x->SetCaption(v); }));
        c.Property("Checked", Bool<T>(&T::Checked, &T::SetChecked));
        c.Property("Enabled", Bool<T>(&T::Enabled, &T::SetEnabled));
        c.Property("Visible", Bool<T>(&T::Visible, &T::SetVisible));
        c.Property("RadioItem", Bool<T>(&T::RadioItem, &T::SetRadioItem));
        c.Property("AutoCheck", Bool<T>(&T::AutoCheck, &T::SetAutoCheck));
        c.Property("Default", Bool<T>(&T::Default, &T::SetDefault));
        c.Property("GroupIndex", Int<T>(&T::GroupIndex, &T::SetGroupIndex));
        // ShortCut goes through IntProperty directly, because the value is a TShortCut rather than
        // an int. It is widened to long long on read and cast back to TShortCut on write.
        c.Property("ShortCut", IntProperty<T>([](T* x) { return static_cast<long long>(x->ShortCut()); },
                                              [](T* x, long long v) { x->SetShortCut(static_cast<TShortCut>(v)); }));
        c.Property("Hint", Str<T>([](T* x) { return x->Hint(); }, [](T* x, const std::string& v) { x->SetHint(v); }));
        c.Property("OnClick", EventProperty(&T::OnClick));
        IgnoreDesignerProps(c, {"ImageIndex", "Bitmap.Data"});
    }
    {
        using T = TPopupMenu;
        TClassInfo& c = r.Register<T>("TPopupMenu", "TComponent");
        c.Property("AutoPopup", Bool<T>(&T::AutoPopup, &T::SetAutoPopup));
        c.Property("Alignment",
                   EnumProperty<T, TPopupAlignment>(
                       {{"paLeft", paLeft}, {"paRight", paRight}, {"paCenter", paCenter}},
                       [](T* x) { return x->Alignment(); }, [](T* x, TPopupAlignment v) { x->SetAlignment(v); }));
        c.Property("OnPopup", EventProperty(&T::OnPopup));
        IgnoreDesignerProps(c, {"Left", "Top", "Images", "AutoHotkeys", "TrackButton"});
    }
    {
        using T = TOpenDialog;
        TClassInfo& c = r.Register<T>("TOpenDialog", "TComponent");
        c.Property("Title",
                   Str<T>([](T* x) { return x->Title(); }, [](T* x, const std::string& v) { x->SetTitle(v); }));
        c.Property("Filter",
                   Str<T>([](T* x) { return x->Filter(); }, [](T* x, const std::string& v) { x->SetFilter(v); }));
        c.Property("FilterIndex", Int<T>(&T::FilterIndex, &T::SetFilterIndex));
        c.Property("InitialDir", Str<T>([](T* x) { return x->InitialDir(); },
                                        [](T* x, const std::string& v) { x->SetInitialDir(v); }));
        c.Property("FileName",
                   Str<T>([](T* x) { return x->FileName(); }, [](T* x, const std::string& v) { x->SetFileName(v); }));
        c.Property("DefaultExt", Str<T>([](T* x) { return x->DefaultExt(); },
                                        [](T* x, const std::string& v) { x->SetDefaultExt(v); }));
        // Options is a set of named flags. SetProperty maps each identifier to its flag, and
        // Options and SetOptions exchange the whole set as one unsigned value.
        c.Property("Options", SetProperty<T>(
                                  {{"ofReadOnly", ofReadOnly},
                                   {"ofOverwritePrompt", ofOverwritePrompt},
                                   {"ofHideReadOnly", ofHideReadOnly},
                                   {"ofNoChangeDir", ofNoChangeDir},
                                   {"ofAllowMultiSelect", ofAllowMultiSelect},
                                   {"ofExtensionDifferent", ofExtensionDifferent},
                                   {"ofPathMustExist", ofPathMustExist},
                                   {"ofFileMustExist", ofFileMustExist},
                                   {"ofCreatePrompt", ofCreatePrompt},
                                   {"ofEnableSizing", ofEnableSizing}},
                                  [](T* x) { return x->Options(); }, [](T* x, unsigned v) { x->SetOptions(v); }));
        c.Property("OnShow", EventProperty(&T::OnShow));
        c.Property("OnClose", EventProperty(&T::OnClose));
        IgnoreDesignerProps(c, {"Left", "Top", "OptionsEx", "HelpContext"});
        // TSaveDialog adds nothing of its own and takes every TOpenDialog property by naming it as
        // its parent. It is registered right after TOpenDialog.
        r.Register<TSaveDialog>("TSaveDialog", "TOpenDialog");
    }
}

}  // namespace

// Picture data as a description stores it: the graphic's class name (length byte first),
// then the graphic's own data, which for bitmaps and JPEG pictures starts with its size.
std::string GraphicBytes(const std::string& data, std::string& className)
{
    // For empty data the result is an empty string and className is left untouched.
    if (data.empty()) return {};
    // The first byte gives the class name's length, so a name can be 0 to 255 bytes long.
    std::size_t n = static_cast<unsigned char>(data[0]);
    // When the stated length runs past the end of the data, the data is returned as it came and
    // className is left unchanged.
    if (1 + n > data.size()) return data;
    className = data.substr(1, n);
    // For example, a one-byte 7, then "TBitmap", then a 4-byte size reading 100 and 100 data
    // bytes: className becomes "TBitmap" and rest is 104 bytes long.
    std::string rest = data.substr(1 + n);
    if (rest.size() >= 4) {
        std::uint32_t size = 0;
        std::memcpy(&size, rest.data(), 4);
        // Continuing that example, 100 equals 104 - 4, so the prefix is dropped and 100 bytes are
        // returned. Graphic data that does not start with a matching size is returned whole.
        if (size == rest.size() - 4) rest = rest.substr(4);
    }
    return rest;
}

// The groups run in a fixed order. TCustomEdit is registered in RegisterEdits before RegisterLists
// registers TComboBox as its child.
void RegisterStandardControls(TClassRegistry& registry)
{
    RegisterButtons(registry);
    RegisterEdits(registry);
    RegisterLists(registry);
    RegisterExtCtrls(registry);
    RegisterComCtrls(registry);
    RegisterMenusAndDialogs(registry);
}

void RegisterStandardControls()
{
    // The static flag makes every call after the first return without registering the classes into
    // the shared registry again.
    static bool done = false;
    if (done) return;
    done = true;
    RegisterStandardControls(TClassRegistry::Instance());
}

}  // namespace ui
