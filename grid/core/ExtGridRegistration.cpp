// Registration of the base grid and the string grid with their published properties for form descriptions.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "grid/core/ExtGrid.h"
#include "grid/core/ExtGridSettingsCopy.h"
#include "grid/core/GridOptionsOwned.h"
#include "grid/core/GridOptionsRecords.h"
#include "grid/core/GridTypes.h"
#include "grid/core/GridUnitRoutines.h"
#include "grid/foundation/EsgDragDrop.h"
#include "platform/gfx/Bitmap.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/HiddenCharacters.h"
#include "platform/rtl/StringList.h"
#include "platform/ui/ClassRegistry.h"

namespace grid {

namespace {

using ui::TClassInfo;
using ui::TPropertyInfo;
using ui::TPropValue;
using ui::TReadContext;

// Builds the property descriptor of a colour setting reached through get and set on any component
// class T. The descriptor holds no object of its own: the registry hands each call its component
// as an rtl::TComponent pointer, and the lambdas cast it back to T, so one descriptor serves every
// instance of the class.
template <typename T>
TPropertyInfo ColorProp(std::function<gfx::TColor(T*)> get, std::function<void(T*, gfx::TColor)> set)
{
    // Only Set and Get are filled in. Every other field of the descriptor keeps its default.
    TPropertyInfo p;
    // set is captured by value because the descriptor outlives this call; a capture by reference
    // would dangle once ColorProp returns.
    p.Set = [set](rtl::TComponent* c, const TPropValue& v, TReadContext& ctx) {
        // color starts at 0 so that it holds a defined value on every path that reaches set.
        gfx::TColor color = 0;
        // An integer is taken as the colour exactly as written, with no range check. For example,
        // 255 is stored as 255.
        if (v.Kind == ui::TValueKind::Integer) {
            color = static_cast<gfx::TColor>(v.Int);
        } else if (v.Kind != ui::TValueKind::Ident || !gfx::IdentToColor(v.Str, color)) {
            ctx.Fail("Invalid property value " + rtl::ShownValue(v.ToText()) + ": a colour expected");
        }
        set(static_cast<T*>(c), color);
    };
    // Writing mirrors reading: colours that have a name are written as identifiers and all others
    // as plain integers, so a written description reads back to the same colour through Set.
    p.Get = [get](rtl::TComponent* c) {
        gfx::TColor color = get(static_cast<T*>(c));
        std::string ident;
        if (gfx::ColorToIdent(color, ident)) return TPropValue::MakeIdent(ident);
        // No name was found for the colour, so its numeric value is written. Set takes that back
        // through its Integer branch.
        return TPropValue::MakeInt(color);
    };
    return p;
}

// An event the string grid inherits from TExtGridEvents, bound as a member of the grid.
template <typename E, typename B>
TPropertyInfo GridEvent(E B::*member)
{
    // A pointer to a member of base B converts implicitly to a pointer to a member of
    // TExtStringGrid only when B is an accessible, unambiguous base of the grid. After the
    // conversion, EventProperty binds the event as a member of the grid class.
    E TExtStringGrid::*own = member;
    return ui::EventProperty(own);
}

// Settings read and written through a getter and setter pair of the string grid.
template <typename V>
using TGetter = V (TExtStringGrid::*)() const;
// A setter type takes its value as V, so only setters declared with exactly that parameter type
// fit these aliases.
template <typename V>
using TSetter = void (TExtStringGrid::*)(V);

// Binds a string setting straight on the grid class, with no copy stage. Settings registered this
// way never get a copier, so CopyPublishedSettings does not copy them.
TPropertyInfo StringField(TGetter<std::string> get, TSetter<std::string> set)
{
    // The member pointers are captured by value. The descriptor calls them on whichever grid the
    // registry passes in.
    return ui::StringProperty<TExtStringGrid>([get](TExtStringGrid* g) { return (g->*get)(); },
                                              [set](TExtStringGrid* g, const std::string& v) { (g->*set)(v); });
}

// Binds an enum setting on the grid class, like StringField: names pairs each identifier with its
// value, and no copier is collected.
template <typename E>
TPropertyInfo EnumField(std::vector<std::pair<std::string, E>> names, TGetter<E> get, TSetter<E> set)
{
    // The name table is moved into the descriptor, which keeps it for reading and writing
    // identifiers.
    return ui::EnumProperty<TExtStringGrid, E>(
        std::move(names), [get](TExtStringGrid* g) { return (g->*get)(); },
        [set](TExtStringGrid* g, E v) { (g->*set)(v); });
}

// One row of the tables of same-typed settings in RegisterLook and RegisterEditingAndData. Each
// row is handed unchanged to the matching TGridSettings method.
template <typename V>
struct TAccess {
    // The property name exactly as form descriptions write it.
    const char* Name;
    TGetter<V> Get;
    TSetter<V> Set;
    // The stage handed to TGridSettings::Add. A row marked Never or AsField is registered but gets
    // no copier.
    TSettingCopy Copy;
};

// A copy AssignSettings makes of one published setting, at its stage.
struct TSettingCopier {
    // Compared with the Stage argument of CopyPublishedSettings. Only copiers of that stage run in
    // one call.
    TSettingCopy Stage;
    // Reads the setting from the source grid through its getter and writes it into the destination
    // through its setter, so anything the setter does also happens on the destination.
    std::function<void(TExtStringGrid&, const TExtStringGrid&)> Copy;
};

// The published settings of grid class G: each registered for form descriptions together
// with the stage at which AssignSettings copies it from another grid (TSettingCopy). With
// Copies set, the copies are collected as the settings are registered.
template <typename G>
struct TGridSettings {
    // The class the properties go to. For SettingCopiers this is a scratch class that is thrown
    // away afterwards.
    TClassInfo& Class;
    // Null means the settings are only registered. When it points to a list, each copyable setting
    // also appends a copier there.
    std::vector<TSettingCopier>* Copies = nullptr;

    // V and W are deduced separately, so a getter returning a value can pair with a setter whose
    // parameter type differs, as long as V converts to W in the copier's call.
    template <typename V, typename W>
    void Add(const std::string& name, TPropertyInfo info, V (G::*get)() const, void (G::*set)(W), TSettingCopy copy)
    {
        // The property is registered whatever Copies holds, so the registry's class and the copier
        // list are filled by the same calls.
        Class.Property(name, std::move(info));
        // Never settings are not copied at all, and AsField settings get no copier from here, so
        // only the remaining stages reach the list.
        if (Copies == nullptr || copy == TSettingCopy::Never || copy == TSettingCopy::AsField) return;
        // Copiers are appended in registration order. CopyPublishedSettings later replays them in
        // that order within each stage, so the order of the Register calls is also the order of
        // the copies.
        Copies->push_back(
            {copy, [get, set](TExtStringGrid& dst, const TExtStringGrid& src) { (dst.*set)((src.*get)()); }});
    }
    // A bool setting: the descriptor and the copier go through the same getter and setter pair.
    void Bool(const char* name, bool (G::*get)() const, void (G::*set)(bool), TSettingCopy copy)
    {
        Add(name, ui::BoolProperty<G>([get](G* g) { return (g->*get)(); }, [set](G* g, bool v) { (g->*set)(v); }), get,
            set, copy);
    }
    // A colour setting: ColorProp supplies the reading and writing of names or numbers.
    void Color(const char* name, gfx::TColor (G::*get)() const, void (G::*set)(gfx::TColor), TSettingCopy copy)
    {
        Add(name, ColorProp<G>([get](G* g) { return (g->*get)(); }, [set](G* g, gfx::TColor v) { (g->*set)(v); }), get,
            set, copy);
    }
    // The descriptor carries integers as long long. The getter widens to it, and the setter
    // narrows back to int with static_cast before the grid's setter sees the value.
    void Int(const char* name, int (G::*get)() const, void (G::*set)(int), TSettingCopy copy)
    {
        Add(name,
            ui::IntProperty<G>([get](G* g) { return static_cast<long long>((g->*get)()); },
                               [set](G* g, long long v) { (g->*set)(static_cast<int>(v)); }),
            get, set, copy);
    }
    // A string setting. The lambda takes a const reference, and the grid's setter receives its own
    // std::string copy of it.
    void Text(const char* name, std::string (G::*get)() const, void (G::*set)(std::string), TSettingCopy copy)
    {
        Add(name,
            ui::StringProperty<G>([get](G* g) { return (g->*get)(); },
                                  [set](G* g, const std::string& v) { (g->*set)(v); }),
            get, set, copy);
    }
    // An enum setting with its table of identifiers. The copier copies the enum value directly and
    // never goes through the names.
    template <typename E>
    void Enum(const char* name, std::vector<std::pair<std::string, E>> names, E (G::*get)() const, void (G::*set)(E),
              TSettingCopy copy)
    {
        Add(name,
            ui::EnumProperty<G, E>(
                std::move(names), [get](G* g) { return (g->*get)(); }, [set](G* g, E v) { (g->*set)(v); }),
            get, set, copy);
    }
};
using TStringGridSettings = TGridSettings<TExtStringGrid>;

// A string list written as ColumnHeaders.Strings = ( 'a' 'b' ).
TPropertyInfo StringsField(std::function<rtl::TStringList&(TExtStringGrid*)> list)
{
    // A string-list property given only a reading function: each read replaces the grid's list
    // with the items of a parenthesised list.
    return ui::ValueProperty<TExtStringGrid>([list](TExtStringGrid* g, const TPropValue& v, TReadContext& ctx) {
        // Any value kind other than List goes to Fail. An empty list "( )" is a List with no
        // items.
        if (v.Kind != ui::TValueKind::List) ctx.Fail("Invalid property value: a list ( … ) expected");
        // The accessor is asked again on each read, so the strings land in whichever list the
        // given grid owns at that moment.
        rtl::TStringList& strings = list(g);
        // Clear followed by the adds sits between BeginUpdate and EndUpdate, so the list goes from
        // its old contents to the read items as one batched update.
        strings.BeginUpdate();
        // Clearing first makes the read list replace the old contents instead of appending to
        // them. An empty list leaves the grid's list empty.
        strings.Clear();
        // Each item goes through ValueToString with the reader's context, which handles any item
        // that is no string.
        for (const TPropValue& item : v.List) strings.Add(ui::ValueToString(item, ctx));
        strings.EndUpdate();
    });
}

// Name, Size, Height, Color, Style and Charset of a font the grid owns.
void FontProperties(TClassInfo& c, const std::string& prefix, std::function<gfx::TFont&(TExtStringGrid*)> font)
{
    using T = TExtStringGrid;
    // font is called on every access instead of being resolved once, so the properties always
    // reach the font object the given grid owns at that moment.
    c.Property(prefix + ".Name", ui::StringProperty<T>([font](T* g) { return font(g).Name(); },
                                                       [font](T* g, const std::string& v) { font(g).SetName(v); }));
    // Size and Height are registered separately. Each is read into its own setter on the same
    // font, in the order the description gives them.
    c.Property(prefix + ".Size",
               ui::IntProperty<T>([font](T* g) { return font(g).Size(); },
                                  [font](T* g, long long v) { font(g).SetSize(static_cast<int>(v)); }));
    // Height is stored as the font's own Height value, with no conversion to or from Size here.
    c.Property(prefix + ".Height",
               ui::IntProperty<T>([font](T* g) { return font(g).Height(); },
                                  [font](T* g, long long v) { font(g).SetHeight(static_cast<int>(v)); }));
    // The font colour uses the same name-or-number colour property as the grid's colours.
    c.Property(prefix + ".Color", ColorProp<T>([font](T* g) { return font(g).Color(); },
                                               [font](T* g, gfx::TColor v) { font(g).SetColor(v); }));
    // The set members map to bits 1, 2, 4 and 8. For example, [fsBold, fsUnderline] reads as 1 + 4
    // = 5 and writes back as the same two names.
    c.Property(prefix + ".Style", ui::SetProperty<T>(
                                      {{"fsBold", 1u}, {"fsItalic", 2u}, {"fsUnderline", 4u}, {"fsStrikeOut", 8u}},
                                      [font](T* g) { return static_cast<unsigned>(font(g).Style().Bits()); },
                                      [font](T* g, unsigned bits) {
                                          // The bits are narrowed to one byte before FromBits. All
                                          // four named bits fit into it.
                                          font(g).SetStyle(gfx::TFontStyles::FromBits(static_cast<std::uint8_t>(bits)));
                                      }));
    // Charset is accepted and discarded, so descriptions that still carry it read without an error
    // and leave the font unchanged.
    c.Property(prefix + ".Charset", ui::IgnoredProperty());
}

// Properties of an option object the grid owns, written as "Object.Property".
template <typename O>
struct TOptionRegistrar {
    // The class the option properties are registered on.
    TClassInfo& Class;
    // Ends with a dot, and each property name is appended with no separator. For example,
    // "BackGround." plus "Top" gives "BackGround.Top".
    std::string Prefix;
    // Finds the option object inside a given grid. Each registered lambda captures a copy of it
    // and calls it on every access.
    std::function<O&(TExtStringGrid*)> Object;

    // A bool member of the option object, reached as Object(grid).get() and
    // Object(grid).set(value).
    void Bool(const char* name, bool (O::*get)() const, void (O::*set)(bool))
    {
        // obj is a copy of the std::function because the registrar is a local of the Register
        // functions, while the lambdas stored in the class descriptors must outlive it.
        auto obj = Object;
        Class.Property(Prefix + name,
                       ui::BoolProperty<TExtStringGrid>([obj, get](TExtStringGrid* g) { return (obj(g).*get)(); },
                                                        [obj, set](TExtStringGrid* g, bool v) { (obj(g).*set)(v); }));
    }
    // A colour member of the option object, read and written by ColorProp.
    void Color(const char* name, gfx::TColor (O::*get)() const, void (O::*set)(gfx::TColor))
    {
        // Copied for the same reason as in Bool: the descriptor must not refer back to the
        // registrar.
        auto obj = Object;
        Class.Property(Prefix + name,
                       ColorProp<TExtStringGrid>([obj, get](TExtStringGrid* g) { return (obj(g).*get)(); },
                                                 [obj, set](TExtStringGrid* g, gfx::TColor v) { (obj(g).*set)(v); }));
    }
    template <typename I>
    void Int(const char* name, I (O::*get)() const, void (O::*set)(I))
    {
        // As in Bool, obj is captured as a copy.
        auto obj = Object;
        Class.Property(Prefix + name,
                       ui::IntProperty<TExtStringGrid>(
                           [obj, get](TExtStringGrid* g) { return static_cast<long long>((obj(g).*get)()); },
                           [obj, set](TExtStringGrid* g, long long v) { (obj(g).*set)(static_cast<I>(v)); }));
    }
    // A string member of the option object. Like every registrar property, it has no copy stage.
    void Text(const char* name, std::string (O::*get)() const, void (O::*set)(std::string))
    {
        auto obj = Object;
        Class.Property(Prefix + name, ui::StringProperty<TExtStringGrid>(
                                          [obj, get](TExtStringGrid* g) { return (obj(g).*get)(); },
                                          [obj, set](TExtStringGrid* g, const std::string& v) { (obj(g).*set)(v); }));
    }
    // An enum member with its table of identifiers, moved into the descriptor.
    template <typename E>
    void Enum(const char* name, std::vector<std::pair<std::string, E>> names, E (O::*get)() const, void (O::*set)(E))
    {
        auto obj = Object;
        Class.Property(Prefix + name, ui::EnumProperty<TExtStringGrid, E>(
                                          std::move(names), [obj, get](TExtStringGrid* g) { return (obj(g).*get)(); },
                                          [obj, set](TExtStringGrid* g, E v) { (obj(g).*set)(v); }));
    }
};

// Builds a registrar for the option object that a const getter of the grid returns by non-const
// reference. The prefix is the name plus a dot, so for example "ControlLook" registers CheckSize
// as "ControlLook.CheckSize".
template <typename O>
TOptionRegistrar<O> Options(TClassInfo& c, const char* name, O& (TExtStringGrid::*object)() const)
{
    // The member pointer is captured by value. The returned registrar is used only within the
    // calling Register function.
    return TOptionRegistrar<O>{c, std::string(name) + ".",
                               [object](TExtStringGrid* g) -> O& { return (g->*object)(); }};
}

// The ControlLook properties. They are all registered through the registrar, so
// CopyPublishedSettings copies none of them.
void RegisterControlLook(TClassInfo& c)
{
    using O = TControlLook;
    auto r = Options(c, "ControlLook", &TExtStringGrid::ControlLook);
    // E is named explicitly because a braced list of pairs cannot deduce the enum type.
    r.Enum<TControlStyle>("ControlStyle",
                          {{"csClassic", csClassic},
                           {"csFlat", csFlat},
                           {"csWinXP", csWinXP},
                           {"csBorland", csBorland},
                           {"csJyx", csJyx},
                           {"csGlyph", csGlyph},
                           {"csTheme", csTheme}},
                          &O::ControlStyle, &O::SetControlStyle);
    r.Int("CheckSize", &O::CheckSize, &O::SetCheckSize);
    r.Int("RadioSize", &O::RadioSize, &O::SetRadioSize);
    r.Int("DropDownButtonWidth", &O::DropDownButtonWidth, &O::SetDropDownButtonWidth);
    r.Int("DropDownCount", &O::DropDownCount, &O::SetDropDownCount);
    r.Int("HintMaxWidth", &O::HintMaxWidth, &O::SetHintMaxWidth);
    // The margins shrink the cell rectangle on each side before DrawXPProgress, DrawRangeIndicator
    // and the themed bar of DrawProgress draw into it.
    r.Int("ProgressMarginX", &O::ProgressMarginX, &O::SetProgressMarginX);
    r.Int("ProgressMarginY", &O::ProgressMarginY, &O::SetProgressMarginY);
    // DrawProgress reads this value: at 1 or more, the bar's inner height is this value times the
    // screen or print scale; below 1, the inner bar is the rectangle shrunk by 2 on each side.
    r.Int("ProgressHeight", &O::ProgressHeight, &O::SetProgressHeight);
    r.Bool("CheckAlwaysActive", &O::CheckAlwaysActive, &O::SetCheckAlwaysActive);
    r.Bool("RadioAlwaysActive", &O::RadioAlwaysActive, &O::SetRadioAlwaysActive);
    r.Bool("RadioRange", &O::RadioRange, &O::SetRadioRange);
    r.Bool("NoDisabledCheckRadioLook", &O::NoDisabledCheckRadioLook, &O::SetNoDisabledCheckRadioLook);
    r.Bool("NoDisabledButtonLook", &O::NoDisabledButtonLook, &O::SetNoDisabledButtonLook);
    r.Bool("FlatButton", &O::FlatButton, &O::SetFlatButton);
    r.Bool("ButtonPrefix", &O::ButtonPrefix, &O::SetButtonPrefix);
    r.Bool("DropDownAlwaysVisible", &O::DropDownAlwaysVisible, &O::SetDropDownAlwaysVisible);
    r.Bool("SpinButtonsAlwaysVisible", &O::SpinButtonsAlwaysVisible, &O::SetSpinButtonsAlwaysVisible);
    r.Bool("FixedDropDownButton", &O::FixedDropDownButton, &O::SetFixedDropDownButton);
    // Together with ControlStyle csWinXP or csTheme and active themes, this makes DrawProgress
    // draw the themed bar and chunk instead of the coloured text bar.
    r.Bool("ProgressXP", &O::ProgressXP, &O::SetProgressXP);
    r.Color("Color", &O::Color, &O::SetColor);
    r.Color("CommentColor", &O::CommentColor, &O::SetCommentColor);
    // DrawProgress passes this colour on to DrawTextProgressBar as the frame of the plain bar,
    // both with and without a value.
    r.Color("ProgressBorderColor", &O::ProgressBorderColor, &O::SetProgressBorderColor);
    r.Color("FixedGradientFrom", &O::FixedGradientFrom, &O::SetFixedGradientFrom);
    r.Color("FixedGradientTo", &O::FixedGradientTo, &O::SetFixedGradientTo);
    r.Color("FixedGradientMirrorFrom", &O::FixedGradientMirrorFrom, &O::SetFixedGradientMirrorFrom);
    r.Color("FixedGradientMirrorTo", &O::FixedGradientMirrorTo, &O::SetFixedGradientMirrorTo);
    r.Color("FixedGradientHoverFrom", &O::FixedGradientHoverFrom, &O::SetFixedGradientHoverFrom);
    r.Color("FixedGradientHoverTo", &O::FixedGradientHoverTo, &O::SetFixedGradientHoverTo);
    r.Color("FixedGradientHoverMirrorFrom", &O::FixedGradientHoverMirrorFrom, &O::SetFixedGradientHoverMirrorFrom);
    r.Color("FixedGradientHoverMirrorTo", &O::FixedGradientHoverMirrorTo, &O::SetFixedGradientHoverMirrorTo);
    r.Color("FixedGradientHoverBorder", &O::FixedGradientHoverBorder, &O::SetFixedGradientHoverBorder);
    r.Color("FixedGradientDownFrom", &O::FixedGradientDownFrom, &O::SetFixedGradientDownFrom);
    r.Color("FixedGradientDownTo", &O::FixedGradientDownTo, &O::SetFixedGradientDownTo);
    r.Color("FixedGradientDownMirrorFrom", &O::FixedGradientDownMirrorFrom, &O::SetFixedGradientDownMirrorFrom);
    r.Color("FixedGradientDownMirrorTo", &O::FixedGradientDownMirrorTo, &O::SetFixedGradientDownMirrorTo);
    r.Color("FixedGradientDownBorder", &O::FixedGradientDownBorder, &O::SetFixedGradientDownBorder);
}

// The sort settings, the filter drop-down and the filter edit. Each is registered on the class
// only, with no copier.
void RegisterSortAndFilter(TClassInfo& c)
{
    {
        using O = TSortSettings;
        auto r = Options(c, "SortSettings", &TExtStringGrid::SortSettings);
        // One table serves both direction properties. Enum takes its names by value, so each
        // registration keeps its own copy.
        std::vector<std::pair<std::string, TSortDirection>> dirs{{"sdAscending", sdAscending},
                                                                 {"sdDescending", sdDescending}};
        r.Int("Column", &O::Column, &O::SetColumn);
        r.Enum("Direction", dirs, &O::Direction, &O::SetDirection);
        r.Enum("InitSortDirection", dirs, &O::InitSortDirection, &O::SetInitSortDirection);
        r.Bool("Show", &O::Show, &O::SetShow);
        r.Bool("IndexShow", &O::IndexShow, &O::SetIndexShow);
        r.Color("IndexColor", &O::IndexColor, &O::SetIndexColor);
        // The index key table is written inline because it serves only this property.
        r.Enum<TIndexSortKey>("IndexSortKey", {{"ikShift", ikShift}, {"ikCtrl", ikCtrl}}, &O::IndexSortKey,
                              &O::SetIndexSortKey);
        r.Int("Row", &O::Row, &O::SetRow);
        r.Bool("Full", &O::Full, &O::SetFull);
        r.Bool("SingleColumn", &O::SingleColumn, &O::SetSingleColumn);
        r.Bool("IgnoreBlanks", &O::IgnoreBlanks, &O::SetIgnoreBlanks);
        r.Enum<TSortBlankPosition>("BlankPos", {{"blFirst", blFirst}, {"blLast", blLast}}, &O::BlankPos,
                                   &O::SetBlankPos);
        r.Bool("AutoFormat", &O::AutoFormat, &O::SetAutoFormat);
        // The identifiers of the sort styles come from EnumIdentPairs, so they follow that enum's
        // own list of identifiers instead of a table written here.
        r.Enum("DefaultFormat", EnumIdentPairs<TSortStyle>(), &O::DefaultFormat, &O::SetDefaultFormat);
        r.Bool("IgnoreCase", &O::IgnoreCase, &O::SetIgnoreCase);
        r.Bool("NormalCellsOnly", &O::NormalCellsOnly, &O::SetNormalCellsOnly);
        r.Bool("FixedCols", &O::FixedCols, &O::SetFixedCols);
        r.Bool("UndoSort", &O::UndoSort, &O::SetUndoSort);
        r.Bool("AutoColumnMerge", &O::AutoColumnMerge, &O::SetAutoColumnMerge);
        r.Bool("AutoSortForGrouping", &O::AutoSortForGrouping, &O::SetAutoSortForGrouping);
        r.Bool("SortOnVirtualCells", &O::SortOnVirtualCells, &O::SetSortOnVirtualCells);
        r.Color("HeaderColor", &O::HeaderColor, &O::SetHeaderColor);
        r.Color("HeaderColorTo", &O::HeaderColorTo, &O::SetHeaderColorTo);
        r.Color("HeaderMirrorColor", &O::HeaderMirrorColor, &O::SetHeaderMirrorColor);
        r.Color("HeaderMirrorColorTo", &O::HeaderMirrorColorTo, &O::SetHeaderMirrorColorTo);
    }
    {
        using O = TFilterDropDown;
        auto r = Options(c, "FilterDropDown", &TExtStringGrid::FilterDropDown);
        r.Bool("AutoSize", &O::AutoSize, &O::SetAutoSize);
        r.Int("Width", &O::Width, &O::SetWidth);
        r.Int("Height", &O::Height, &O::SetHeight);
        r.Bool("ColumnWidth", &O::ColumnWidth, &O::SetColumnWidth);
        r.Color("Color", &O::Color, &O::SetColor);
        r.Text("TextChecked", &O::TextChecked, &O::SetTextChecked);
        r.Text("TextUnChecked", &O::TextUnChecked, &O::SetTextUnChecked);
        r.Bool("CaseSensitive", &O::CaseSensitive, &O::SetCaseSensitive);
        r.Bool("Sorted", &O::Sorted, &O::SetSorted);
        r.Bool("IgnoreHTML", &O::IgnoreHTML, &O::SetIgnoreHTML);
        r.Enum<TFilterMethod>("Method", {{"fmExpression", fmExpression}, {"fmLiteral", fmLiteral}}, &O::Method,
                              &O::SetMethod);
        // The drop-down's font gets the nested prefix "FilterDropDown.Font", so its members read
        // as "FilterDropDown.Font.Name" and so on.
        FontProperties(c, "FilterDropDown.Font",
                       [](TExtStringGrid* g) -> gfx::TFont& { return g->FilterDropDown().Font(); });
    }
    {
        using O = TFilterEdit;
        // The filter edit has its own Row, separate from the grid's FilterDropDownRow registered
        // in RegisterEditingAndData.
        auto r = Options(c, "FilterEdit", &TExtStringGrid::FilterEdit);
        r.Bool("Enabled", &O::Enabled, &O::SetEnabled);
        r.Int("Row", &O::Row, &O::SetRow);
        r.Enum<TFilterDropDownColumns>("Columns", {{"fdNormal", fdNormal}, {"fdAll", fdAll}}, &O::Columns,
                                       &O::SetColumns);
        r.Color("Color", &O::Color, &O::SetColor);
        r.Bool("CaseSensitive", &O::CaseSensitive, &O::SetCaseSensitive);
    }
}

// Grouping, background, floating footer, cell nodes, size while typing and hover buttons, each
// under its own prefix.
void RegisterGroupingAndDisplay(TClassInfo& c)
{
    {
        using O = TGrouping;
        auto r = Options(c, "Grouping", &TExtStringGrid::Grouping);
        r.Bool("MergeHeader", &O::MergeHeader, &O::SetMergeHeader);
        r.Bool("MergeSummary", &O::MergeSummary, &O::SetMergeSummary);
        r.Bool("Summary", &O::Summary, &O::SetSummary);
        r.Color("HeaderColor", &O::HeaderColor, &O::SetHeaderColor);
        r.Color("HeaderColorTo", &O::HeaderColorTo, &O::SetHeaderColorTo);
        r.Color("HeaderTextColor", &O::HeaderTextColor, &O::SetHeaderTextColor);
        r.Bool("HeaderUnderline", &O::HeaderUnderline, &O::SetHeaderUnderline);
        r.Color("HeaderLineColor", &O::HeaderLineColor, &O::SetHeaderLineColor);
        r.Int("HeaderLineWidth", &O::HeaderLineWidth, &O::SetHeaderLineWidth);
        r.Color("SummaryColor", &O::SummaryColor, &O::SetSummaryColor);
        r.Color("SummaryColorTo", &O::SummaryColorTo, &O::SetSummaryColorTo);
        r.Color("SummaryTextColor", &O::SummaryTextColor, &O::SetSummaryTextColor);
        r.Bool("SummaryLine", &O::SummaryLine, &O::SetSummaryLine);
        r.Color("SummaryLineColor", &O::SummaryLineColor, &O::SetSummaryLineColor);
        r.Int("SummaryLineWidth", &O::SummaryLineWidth, &O::SetSummaryLineWidth);
        r.Bool("ShowGroupCount", &O::ShowGroupCount, &O::SetShowGroupCount);
        r.Text("GroupCountFormat", &O::GroupCountFormat, &O::SetGroupCountFormat);
        r.Bool("AutoSelectGroup", &O::AutoSelectGroup, &O::SetAutoSelectGroup);
        r.Bool("AutoCheckGroup", &O::AutoCheckGroup, &O::SetAutoCheckGroup);
    }
    {
        using O = TBackGround;
        auto r = Options(c, "BackGround", &TExtStringGrid::BackGround);
        r.Enum<TBackGroundDisplay>("Display",
                                   {{"bdTile", bdTile},
                                    {"bdFixed", bdFixed},
                                    {"bdGradientHorz", bdGradientHorz},
                                    {"bdGradientVert", bdGradientVert}},
                                   &O::Display, &O::SetDisplay);
        r.Enum<TBackGroundCells>("Cells", {{"bcNormal", bcNormal}, {"bcFixed", bcFixed}, {"bcAll", bcAll}}, &O::Cells,
                                 &O::SetCells);
        r.Int("Top", &O::Top, &O::SetTop);
        r.Int("Left", &O::Left, &O::SetLeft);
        r.Color("Color", &O::Color, &O::SetColor);
        r.Color("ColorTo", &O::ColorTo, &O::SetColorTo);
    }
    {
        using O = TFloatingFooter;
        auto r = Options(c, "FloatingFooter", &TExtStringGrid::FloatingFooter);
        // A visible floating footer makes FooterRowCount count the last row as a footer row, so
        // record operations stop above it.
        r.Bool("Visible", &O::Visible, &O::SetVisible);
        // Whatever style is chosen, FooterRowCount treats the last row as the footer's once
        // Visible is set.
        r.Enum<TFooterStyle>("FooterStyle",
                             {{"fsFixedLastRow", fsFixedLastRow},
                              {"fsColumnPreview", fsColumnPreview},
                              {"fsCustomPreview", fsCustomPreview},
                              {"fsCustomPaint", fsCustomPaint}},
                             &O::FooterStyle, &O::SetFooterStyle);
        r.Color("Color", &O::Color, &O::SetColor);
        r.Color("BorderColor", &O::BorderColor, &O::SetBorderColor);
        r.Int("Column", &O::Column, &O::SetColumn);
        r.Bool("ShowHint", &O::ShowHint, &O::SetShowHint);
        r.Bool("CalculateHiddenRows", &O::CalculateHiddenRows, &O::SetCalculateHiddenRows);
        // The registrar's accessor is reused so that CustomTemplate gets the same prefix and
        // reaches the same footer object, registered with a direct call on the class.
        auto obj = r.Object;
        // Registered with c.Property instead of the registrar's Text. The name is spelled out in
        // full, with the footer prefix written out.
        c.Property("FloatingFooter.CustomTemplate",
                   ui::StringProperty<TExtStringGrid>(
                       [obj](TExtStringGrid* g) { return obj(g).CustomTemplate(); },
                       [obj](TExtStringGrid* g, const std::string& v) { obj(g).SetCustomTemplate(v); }));
    }
    {
        using O = TCellNode;
        auto r = Options(c, "CellNode", &TExtStringGrid::CellNode);
        r.Color("Color", &O::Color, &O::SetColor);
        r.Bool("ExpandOne", &O::ExpandOne, &O::SetExpandOne);
        // The five node types are listed inline, in the order the enum names them here.
        r.Enum<TNodeType>(
            "NodeType", {{"cnFlat", cnFlat}, {"cn3D", cn3D}, {"cnGlyph", cnGlyph}, {"cnLeaf", cnLeaf}, {"cnXP", cnXP}},
            &O::NodeType, &O::SetNodeType);
        r.Color("NodeColor", &O::NodeColor, &O::SetNodeColor);
        // An integer column index, taken as read: no bounds check against ColCount is made here.
        r.Int("NodeColumn", &O::NodeColumn, &O::SetNodeColumn);
        r.Int("NodeIndent", &O::NodeIndent, &O::SetNodeIndent);
        r.Bool("ShowTree", &O::ShowTree, &O::SetShowTree);
        r.Bool("ShowTreeFull", &O::ShowTreeFull, &O::SetShowTreeFull);
        r.Color("TreeColor", &O::TreeColor, &O::SetTreeColor);
    }
    {
        using O = TSizeWhileTyping;
        auto r = Options(c, "SizeWhileTyping", &TExtStringGrid::SizeWhileTyping);
        r.Bool("Height", &O::Height, &O::SetHeight);
        r.Bool("Width", &O::Width, &O::SetWidth);
    }
    {
        using O = THoverButtons;
        auto r = Options(c, "HoverButtons", &TExtStringGrid::HoverButtons);
        r.Bool("Enabled", &O::Enabled, &O::SetEnabled);
        r.Int("Column", &O::Column, &O::SetColumn);
        r.Enum<THoverButtonPosition>("Position",
                                     {{"hbLeftFromColumnLeft", hbLeftFromColumnLeft},
                                      {"hbRightFromColumnLeft", hbRightFromColumnLeft},
                                      {"hbLeftFromColumnRight", hbLeftFromColumnRight},
                                      {"hbRightFromColumnRight", hbRightFromColumnRight}},
                                     &O::Position, &O::SetPosition);
        r.Enum<THoverRows>("Rows", {{"hrAll", hrAll}, {"hrNormal", hrNormal}}, &O::Rows, &O::SetRows);
        r.Bool("MoveActiveRow", &O::MoveActiveRow, &O::SetMoveActiveRow);
    }
}

// Drag-and-drop, balloon hints, modified marks, drag scrolling, progress appearance and the
// automatic colours of numbers.
void RegisterSmallSettings(TClassInfo& c)
{
    {
        using O = TDragDropSettings;
        auto r = Options(c, "DragDropSettings", &TExtStringGrid::DragDropSettings);
        // OleDropTarget is registered on its own before the table, which holds the remaining flags
        // of the same form.
        r.Bool("OleDropTarget", &O::OleDropTarget, &O::SetOleDropTarget);
        // Each table row is a name and a bool getter and setter pair. The structured binding
        // splits the row, and r.Bool registers it under "DragDropSettings.".
        for (const auto& [name, get, set] :
             std::initializer_list<std::tuple<const char*, bool (O::*)() const, void (O::*)(bool)>>{
                 {"OleDropSource", &O::OleDropSource, &O::SetOleDropSource},
                 {"OleAcceptFiles", &O::OleAcceptFiles, &O::SetOleAcceptFiles},
                 {"OleAcceptText", &O::OleAcceptText, &O::SetOleAcceptText},
                 {"OleAcceptURLs", &O::OleAcceptURLs, &O::SetOleAcceptURLs},
                 {"OleEntireRows", &O::OleEntireRows, &O::SetOleEntireRows},
                 {"OleInsertRows", &O::OleInsertRows, &O::SetOleInsertRows},
                 {"OleAppendRows", &O::OleAppendRows, &O::SetOleAppendRows},
                 {"OleRemoveRows", &O::OleRemoveRows, &O::SetOleRemoveRows},
                 {"OleCopyAlways", &O::OleCopyAlways, &O::SetOleCopyAlways},
                 {"OleColumnDragDrop", &O::OleColumnDragDrop, &O::SetOleColumnDragDrop},
                 {"OleColumnReorder", &O::OleColumnReorder, &O::SetOleColumnReorder},
                 {"OleColumnsOnly", &O::OleColumnsOnly, &O::SetOleColumnsOnly},
                 {"OleDropRTF", &O::OleDropRTF, &O::SetOleDropRTF},
                 {"ShowCells", &O::ShowCells, &O::SetShowCells}})
            r.Bool(name, get, set);
    }
    {
        using O = TBalloonSettings;
        auto r = Options(c, "Balloon", &TExtStringGrid::Balloon);
        r.Bool("Enable", &O::Enable, &O::SetEnable);
        r.Bool("ShowCell", &O::ShowCell, &O::SetShowCell);
        r.Color("TextColor", &O::TextColor, &O::SetTextColor);
        r.Color("BackgroundColor", &O::BackgroundColor, &O::SetBackgroundColor);
        r.Int("InitialDelay", &O::InitialDelay, &O::SetInitialDelay);
        r.Int("ReshowDelay", &O::ReshowDelay, &O::SetReshowDelay);
        r.Int("AutoHideDelay", &O::AutoHideDelay, &O::SetAutoHideDelay);
        r.Int("Transparency", &O::Transparency, &O::SetTransparency);
    }
    {
        using O = TShowModified;
        auto r = Options(c, "ShowModified", &TExtStringGrid::ShowModified);
        r.Bool("Enabled", &O::Enabled, &O::SetEnabled);
        r.Color("Color", &O::Color, &O::SetColor);
    }
    {
        auto r = Options(c, "DragScrollOptions", &TExtStringGrid::DragScrollOptions);
        r.Bool("Active", &TDragScrollOptions::Active, &TDragScrollOptions::SetActive);
        // A registrar with a two-level prefix. Its accessor goes through DragScrollOptions() on
        // every access, so it reaches the delays of whichever grid is being read.
        TOptionRegistrar<TDragScrollDelays> d{
            c, "DragScrollOptions.Delays.",
            [](TExtStringGrid* g) -> TDragScrollDelays& { return g->DragScrollOptions().Delays(); }};
        d.Int("InitialDelay", &TDragScrollDelays::InitialDelay, &TDragScrollDelays::SetInitialDelay);
        d.Int("RepeatDelay", &TDragScrollDelays::RepeatDelay, &TDragScrollDelays::SetRepeatDelay);
        using M = TDragScrollMargins;
        // The margins get their own two-level prefix in the same way as the delays.
        TOptionRegistrar<M> m{c, "DragScrollOptions.Margins.",
                              [](TExtStringGrid* g) -> M& { return g->DragScrollOptions().Margins(); }};
        m.Int("TopMargin", &M::TopMargin, &M::SetTopMargin);
        m.Int("BottomMargin", &M::BottomMargin, &M::SetBottomMargin);
        m.Int("LeftMargin", &M::LeftMargin, &M::SetLeftMargin);
        m.Int("RightMargin", &M::RightMargin, &M::SetRightMargin);
    }
    {
        using O = TGridProgressAppearance;
        auto r = Options(c, "ProgressAppearance", &TExtStringGrid::ProgressAppearance);
        // The thirteen colours of the progress look. DrawXPProgress reads the Level and Border
        // colours, and CompleteFontColor.
        for (const auto& [name, get, set] :
             std::initializer_list<std::tuple<const char*, gfx::TColor (O::*)() const, void (O::*)(gfx::TColor)>>{
                 {"CompleteColor", &O::CompleteColor, &O::SetCompleteColor},
                 {"CompleteFontColor", &O::CompleteFontColor, &O::SetCompleteFontColor},
                 {"UnCompleteColor", &O::UnCompleteColor, &O::SetUnCompleteColor},
                 {"UnCompleteFontColor", &O::UnCompleteFontColor, &O::SetUnCompleteFontColor},
                 {"Level0Color", &O::Level0Color, &O::SetLevel0Color},
                 {"Level0ColorTo", &O::Level0ColorTo, &O::SetLevel0ColorTo},
                 {"Level1Color", &O::Level1Color, &O::SetLevel1Color},
                 {"Level1ColorTo", &O::Level1ColorTo, &O::SetLevel1ColorTo},
                 {"Level2Color", &O::Level2Color, &O::SetLevel2Color},
                 {"Level2ColorTo", &O::Level2ColorTo, &O::SetLevel2ColorTo},
                 {"Level3Color", &O::Level3Color, &O::SetLevel3Color},
                 {"Level3ColorTo", &O::Level3ColorTo, &O::SetLevel3ColorTo},
                 {"BorderColor", &O::BorderColor, &O::SetBorderColor}})
            r.Color(name, get, set);
        // Level1Perc and Level2Perc are handed on unchanged to the bar look that DrawXPProgress
        // builds.
        r.Int("Level1Perc", &O::Level1Perc, &O::SetLevel1Perc);
        r.Int("Level2Perc", &O::Level2Perc, &O::SetLevel2Perc);
        r.Int("Steps", &O::Steps, &O::SetSteps);
        r.Bool("ShowBorder", &O::ShowBorder, &O::SetShowBorder);
        r.Bool("Stacked", &O::Stacked, &O::SetStacked);
        r.Bool("ShowPercentage", &O::ShowPercentage, &O::SetShowPercentage);
        r.Bool("CompletionSmooth", &O::CompletionSmooth, &O::SetCompletionSmooth);
        r.Bool("ShowGradient", &O::ShowGradient, &O::SetShowGradient);
    }
    {
        // The loop registers the same two colour properties under "AutoColor.NegativeNumber." and
        // "AutoColor.PositiveNumber.".
        for (const char* which : {"NegativeNumber", "PositiveNumber"}) {
            // negative is computed once per name and captured by value, so each registrar's
            // accessor always returns the same one of the two settings.
            bool negative = std::string(which) == "NegativeNumber";
            TOptionRegistrar<TColorSetting> r{
                c, std::string("AutoColor.") + which + ".", [negative](TExtStringGrid* g) -> TColorSetting& {
                    // The choice between the two settings is made inside the accessor, because the
                    // registrar needs one accessor that returns a reference.
                    return negative ? g->AutoColor().NegativeNumber() : g->AutoColor().PositiveNumber();
                }};
            r.Color("TextColor", &TColorSetting::TextColor, &TColorSetting::SetTextColor);
            r.Color("BkgColor", &TColorSetting::BkgColor, &TColorSetting::SetBkgColor);
        }
    }
}

// Takes the helper by value: it holds only a class reference and a list pointer. It is called from
// RegisterBaseGrid to register and from SettingCopiers to collect, and in both cases the copiers
// call the TBaseGrid accessors on TExtStringGrid objects.
void RegisterBaseGridSettings(TGridSettings<TBaseGrid> s)
{
    using T = TBaseGrid;
    // First-stage settings are copied before any setting whose stage follows the look.
    s.Bool("ActiveRowShow", &T::ActiveRowShow, &T::SetActiveRowShow, TSettingCopy::First);
    s.Color("ActiveRowColor", &T::ActiveRowColor, &T::SetActiveRowColor, TSettingCopy::First);
    // Never: the setting is registered for descriptions, but AssignSettings does not copy it from
    // another grid.
    s.Bool("DefaultDrawing", &T::DefaultDrawing, &T::SetDefaultDrawing, TSettingCopy::Never);
    s.Int("GridLineWidth", &T::GridLineWidth, &T::SetGridLineWidth, TSettingCopy::AfterLook);
    s.Color("GridLineColor", &T::GridLineColor, &T::SetGridLineColor, TSettingCopy::AfterLook);
    // Registered like its neighbours but marked Never, unlike GridLineColor, which is copied at
    // the AfterLook stage.
    s.Color("GridFixedLineColor", &T::GridFixedLineColor, &T::SetGridFixedLineColor, TSettingCopy::Never);
    s.Bool("HoverRow", &T::HoverRow, &T::SetHoverRow, TSettingCopy::AfterLook);
    s.Color("HoverRowColor", &T::HoverRowColor, &T::SetHoverRowColor, TSettingCopy::AfterLook);
    s.Color("HoverRowColorTo", &T::HoverRowColorTo, &T::SetHoverRowColorTo, TSettingCopy::AfterLook);
}

// Registers the base grid class and its properties. Its settings are collected into the copier
// list only through SettingCopiers.
void RegisterBaseGrid(ui::TClassRegistry& r)
{
    using T = TBaseGrid;
    // Registered as abstract under the parent name "TObjStringGrid", which RegisterExtGridClasses
    // registers just before this call.
    TClassInfo& c = r.RegisterAbstract<TBaseGrid>("TBaseGrid", "TObjStringGrid");
    // {c} leaves Copies null, so this call registers only.
    RegisterBaseGridSettings({c});
    // The set's names are built from the enum's identifiers: identifier i stands for bit 1 << i.
    // For example, the third identifier reads as 4.
    std::vector<std::pair<std::string, unsigned>> hoverCells;
    auto idents = EnumIdents<THoverRowCell>();
    // The bits are later narrowed to one byte, so only the first eight identifiers can be stored.
    for (std::size_t i = 0; i < idents.size(); ++i) hoverCells.emplace_back(idents[i], 1u << i);
    // Registered straight on the class, outside RegisterBaseGridSettings, so CopyPublishedSettings
    // does not copy HoverRowCells.
    c.Property("HoverRowCells",
               ui::SetProperty<T>(
                   hoverCells, [](T* g) { return unsigned(g->HoverRowCells().Bits()); },
                   [](T* g, unsigned v) { g->SetHoverRowCells(THoverRowCells::FromBits(std::uint8_t(v))); }));
    // The two text events are bound to members of TBaseGrid through EventProperty.
    c.Property("OnGetDisplText", ui::EventProperty(&T::OnGetDisplText));
    c.Property("OnGetDisplWideText", ui::EventProperty(&T::OnGetDisplWideText));
}

// The most rows or columns a form description may give a grid. The grid keeps
// books per row and per column, so a damaged description's count of billions
// is refused with the reader's error instead of allocating gigabytes.
constexpr long long MaxDescribedCount = 1000000;

// Checks a row or column count before it reaches the grid's setter. For example, 2000000 throws
// the reader's error, 50 passes as 50, and a value below int's range passes as int's minimum.
int DescribedCount(long long value)
{
    // The check runs before any allocation because the setter would size the per-row or per-column
    // books from this value.
    if (value > MaxDescribedCount)
        throw rtl::Exception("Invalid property value " + std::to_string(value) + ": at most " +
                             std::to_string(MaxDescribedCount) + " expected");
    // Values from int's minimum up to the limit pass unchanged, so a negative count reaches the
    // setter as written.
    return static_cast<int>(std::max<long long>(value, std::numeric_limits<int>::min()));
}

// Grid sizes, alignment, headers, fixed cells and scrolling.
void RegisterLayout(TStringGridSettings s)
{
    using T = TExtStringGrid;
    TClassInfo& c = s.Class;
    // ColCount and RowCount go through DescribedCount and are registered directly on the class, so
    // no copier copies the size of the grid.
    c.Property("ColCount", ui::IntProperty<T>([](T* g) { return g->ColCount(); },
                                              [](T* g, long long v) { g->SetColCount(DescribedCount(v)); }));
    c.Property("RowCount", ui::IntProperty<T>([](T* g) { return g->RowCount(); },
                                              [](T* g, long long v) { g->SetRowCount(DescribedCount(v)); }));
    // The fixed sizes are narrowed to int with no bounds check.
    c.Property("FixedRowHeight", ui::IntProperty<T>([](T* g) { return g->FixedRowHeight(); },
                                                    [](T* g, long long v) { g->SetFixedRowHeight(int(v)); }));
    c.Property("FixedColWidth", ui::IntProperty<T>([](T* g) { return g->FixedColWidth(); },
                                                   [](T* g, long long v) { g->SetFixedColWidth(int(v)); }));
    c.Property("WordWrap",
               ui::BoolProperty<T>([](T* g) { return g->WordWrap(); }, [](T* g, bool v) { g->SetWordWrap(v); }));
    c.Property(
        "DefaultAlignment",
        ui::EnumProperty<T, ui::TAlignment>(
            {{"taLeftJustify", ui::taLeftJustify}, {"taRightJustify", ui::taRightJustify}, {"taCenter", ui::taCenter}},
            [](T* g) { return g->DefaultAlignment(); }, [](T* g, ui::TAlignment v) { g->SetDefaultAlignment(v); }));
    c.Property("VAlignment", ui::EnumProperty<T, TVAlignment>(
                                 EnumIdentPairs<TVAlignment>(), [](T* g) { return g->VAlignment(); },
                                 [](T* g, TVAlignment v) { g->SetVAlignment(v); }));
    // Both header lists are read with StringsField, which replaces the whole list on each read.
    c.Property("ColumnHeaders.Strings", StringsField([](T* g) -> rtl::TStringList& { return g->ColumnHeaders(); }));
    c.Property("RowHeaders.Strings", StringsField([](T* g) -> rtl::TStringList& { return g->RowHeaders(); }));
    // FixedFooters is one of the two inputs of FooterRowCount, which clamps it between 0 and
    // RowCount.
    s.Int("FixedFooters", &T::FixedFooters, &T::SetFixedFooters, TSettingCopy::AfterLook);
    s.Int("FixedRightCols", &T::FixedRightCols, &T::SetFixedRightCols, TSettingCopy::AfterLook);
    s.Bool("FixedRowAlways", &T::FixedRowAlways, &T::SetFixedRowAlways, TSettingCopy::First);
    s.Bool("FixedColAlways", &T::FixedColAlways, &T::SetFixedColAlways, TSettingCopy::Never);
    s.Bool("IntegralHeight", &T::IntegralHeight, &T::SetIntegralHeight, TSettingCopy::AfterLook);
    // The description name AutoSize is backed by AutoSizeColumnsOnLoad.
    s.Bool("AutoSize", &T::AutoSizeColumnsOnLoad, &T::SetAutoSizeColumnsOnLoad, TSettingCopy::First);
    s.Bool("AutoNumAlign", &T::AutoNumAlign, &T::SetAutoNumAlign, TSettingCopy::AfterLook);
    s.Bool("Multilinecells", &T::Multilinecells, &T::SetMultilinecells, TSettingCopy::AfterLook);
    s.Bool("SizeWithForm", &T::SizeWithForm, &T::SetSizeWithForm, TSettingCopy::Never);
    s.Bool("EnhTextSize", &T::EnhTextSize, &T::SetEnhTextSize, TSettingCopy::AfterLook);
    // Its setter shows or hides the scroll bars at once.
    s.Enum<TScrollBarAlways>("ScrollBarAlways",
                             {{"saNone", saNone}, {"saVert", saVert}, {"saHorz", saHorz}, {"saBoth", saBoth}},
                             &T::ScrollBarAlways, &T::SetScrollBarAlways, TSettingCopy::AsField);
    // Set through its setter once the look is in place: a look may choose a scroll type of its own.
    s.Enum<TScrollType>("ScrollType",
                        {{"ssNormal", ssNormal}, {"ssFlat", ssFlat}, {"ssEncarta", ssEncarta}, {"ssMetro", ssMetro}},
                        &T::ScrollType, &T::SetScrollType, TSettingCopy::AfterLook);
    // The WithScrollBars stage groups the scroll bar's colour, width and behaviour apart from the
    // look stages.
    s.Color("ScrollColor", &T::ScrollColor, &T::SetScrollColor, TSettingCopy::WithScrollBars);
    s.Int("ScrollWidth", &T::ScrollWidth, &T::SetScrollWidth, TSettingCopy::WithScrollBars);
    s.Bool("ScrollProportional", &T::ScrollProportional, &T::SetScrollProportional, TSettingCopy::WithScrollBars);
    s.Bool("ScrollSynch", &T::ScrollSynch, &T::SetScrollSynch, TSettingCopy::WithScrollBars);
    s.Bool("EnableWheel", &T::EnableWheel, &T::SetEnableWheel, TSettingCopy::Never);
    s.Bool("IntelliZoom", &T::IntelliZoom, &T::SetIntelliZoom, TSettingCopy::AfterLook);
    s.Bool("UseStyleServices", &T::UseStyleServices, &T::SetUseStyleServices, TSettingCopy::Never);
}

// The look: the Look enum itself, the fixed and active cell fonts, and the selection, hint, URL
// and HTML settings.
void RegisterLook(TStringGridSettings s)
{
    using T = TExtStringGrid;
    TClassInfo& c = s.Class;
    // Look is registered directly on the class, so no copier copies it; the AfterLook stage comes
    // after this setting.
    c.Property("Look", ui::EnumProperty<T, TGridLook>(
                           {{"glStandard", glStandard},
                            {"glSoft", glSoft},
                            {"glClassic", glClassic},
                            {"glJyx", glJyx},
                            {"glXP", glXP},
                            {"glListView", glListView},
                            {"glVista", glVista},
                            {"glWin7", glWin7},
                            {"glOffice2007", glOffice2007},
                            {"glCustom", glCustom}},
                           [](T* g) { return g->Look(); }, [](T* g, TGridLook v) { g->SetLook(v); }));
    s.Color("BorderColor", &T::BorderColor, &T::SetBorderColor, TSettingCopy::AfterLook);
    // The fixed font and the active cell font each get the six font properties under their own
    // prefixes.
    FontProperties(c, "FixedFont", [](T* g) -> gfx::TFont& { return g->FixedFont(); });
    FontProperties(c, "ActiveCellFont", [](T* g) -> gfx::TFont& { return g->ActiveCellFont(); });
    // Short names for the stages keep the tables below readable. AsField is still written out in
    // full where a row uses it.
    constexpr TSettingCopy First = TSettingCopy::First, AfterLook = TSettingCopy::AfterLook,
                           Never = TSettingCopy::Never;
    // Each row goes through s.Bool, which registers the property and, when copiers are being
    // collected, adds one of the row's stage.
    for (const auto& a : std::initializer_list<TAccess<bool>>{
             {"Flat", &T::Flat, &T::SetFlat, Never},
             // Its setter applies the Office theme at once.
             {"AutoThemeAdapt", &T::AutoThemeAdapt, &T::SetAutoThemeAdapt, TSettingCopy::AsField},
             {"ShowDesignHelper", &T::ShowDesignHelper, &T::SetShowDesignHelper, Never},
             {"ActiveCellShow", &T::ActiveCellShow, &T::SetActiveCellShow, First},
             {"SelectionColorMixer", &T::SelectionColorMixer, &T::SetSelectionColorMixer, Never},
             {"SelectionRectangle", &T::SelectionRectangle, &T::SetSelectionRectangle, Never},
             {"SelectionResizer", &T::SelectionResizer, &T::SetSelectionResizer, AfterLook},
             {"SelectionRTFKeep", &T::SelectionRTFKeep, &T::SetSelectionRTFKeep, AfterLook},
             {"ShowSelection", &T::ShowSelection, &T::SetShowSelection, Never},
             {"AutoHideSelection", &T::AutoHideSelection, &T::SetAutoHideSelection, AfterLook},
             {"ShowFocusedSelectionColor", &T::ShowFocusedSelectionColor, &T::SetShowFocusedSelectionColor, Never},
             {"UseSelectionTextColor", &T::UseSelectionTextColor, &T::SetUseSelectionTextColor, Never},
             {"HideFocusRect", &T::HideFocusRect, &T::SetHideFocusRect, Never},
             {"Hovering", &T::Hovering, &T::SetHovering, AfterLook},
             {"URLShow", &T::URLShow, &T::SetURLShow, Never},
             {"URLShowInText", &T::URLShowInText, &T::SetURLShowInText, Never},
             {"URLUnderlineOnHover", &T::URLUnderlineOnHover, &T::SetURLUnderlineOnHover, Never},
             {"URLFull", &T::URLFull, &T::SetURLFull, Never},
             {"URLEdit", &T::URLEdit, &T::SetURLEdit, Never},
             {"HintShowCells", &T::HintShowCells, &T::SetHintShowCells, AfterLook},
             {"HintShowLargeText", &T::HintShowLargeText, &T::SetHintShowLargeText, AfterLook},
             {"HintShowSizing", &T::HintShowSizing, &T::SetHintShowSizing, Never},
             {"HTMLHint", &T::HTMLHint, &T::SetHTMLHint, AfterLook},
             {"HTMLKeepLineBreak", &T::HTMLKeepLineBreak, &T::SetHTMLKeepLineBreak, AfterLook},
             {"AnchorHint", &T::AnchorHint, &T::SetAnchorHint, First},
             {"UseInternalHintClass", &T::UseInternalHintClass, &T::SetUseInternalHintClass, Never},
             {"EnableHTML", &T::EnableHTML, &T::SetEnableHTML, AfterLook},
             {"EnableBlink", &T::EnableBlink, &T::SetEnableBlink, AfterLook},
             {"ExcelStyleDecimalSeparator", &T::ExcelStyleDecimalSeparator, &T::SetExcelStyleDecimalSeparator,
              AfterLook}})
        s.Bool(a.Name, a.Get, a.Set, a.Copy);
    // The colour table follows the same form as the bool table. HighlightColor and
    // HighlightTextColor are AsField and get no copier.
    for (const auto& a : std::initializer_list<TAccess<gfx::TColor>>{
             {"ActiveCellColor", &T::ActiveCellColor, &T::SetActiveCellColor, First},
             {"ActiveCellColorTo", &T::ActiveCellColorTo, &T::SetActiveCellColorTo, First},
             {"DisabledFontColor", &T::DisabledFontColor, &T::SetDisabledFontColor, AfterLook},
             // Their setters pass the colours on to the HTML renderer of the whole application.
             {"HighlightColor", &T::HighlightColor, &T::SetHighlightColor, TSettingCopy::AsField},
             {"HighlightTextColor", &T::HighlightTextColor, &T::SetHighlightTextColor, TSettingCopy::AsField},
             {"SelectionColor", &T::SelectionColor, &T::SetSelectionColor, AfterLook},
             {"SelectionColorTo", &T::SelectionColorTo, &T::SetSelectionColorTo, AfterLook},
             {"SelectionMirrorColor", &T::SelectionMirrorColor, &T::SetSelectionMirrorColor, AfterLook},
             {"SelectionMirrorColorTo", &T::SelectionMirrorColorTo, &T::SetSelectionMirrorColorTo, AfterLook},
             {"SelectionTextColor", &T::SelectionTextColor, &T::SetSelectionTextColor, AfterLook},
             {"URLColor", &T::URLColor, &T::SetURLColor, Never},
             {"HintColor", &T::HintColor, &T::SetHintColor, AfterLook}})
        s.Color(a.Name, a.Get, a.Set, a.Copy);
    // The mixer factor is copied at no stage, like the mixer switch in the bool table.
    s.Int("SelectionColorMixerFactor", &T::SelectionColorMixerFactor, &T::SetSelectionColorMixerFactor, Never);
    s.Enum<THintShowLargeTextPos>("HintShowLargeTextPos", {{"hpCell", hpCell}, {"hpCursor", hpCursor}},
                                  &T::HintShowLargeTextPos, &T::SetHintShowLargeTextPos, AfterLook);
    // HoverFixedCells is registered with EnumField on the class only, so it is not copied.
    c.Property(
        "HoverFixedCells",
        EnumField<THoverFixedCells>(
            {{"hfNone", hfNone}, {"hfAll", hfAll}, {"hfFixedRows", hfFixedRows}, {"hfFixedColumns", hfFixedColumns}},
            &T::HoverFixedCells, &T::SetHoverFixedCells));
}

// Editors, lookup, filtering, validation and number formats, plus two events.
void RegisterEditingAndData(TStringGridSettings s)
{
    using T = TExtStringGrid;
    TClassInfo& c = s.Class;
    constexpr TSettingCopy First = TSettingCopy::First, AfterLook = TSettingCopy::AfterLook,
                           Never = TSettingCopy::Never;
    // The editor identifiers come from EnumIdentPairs<TEditorType>.
    s.Enum<TEditorType>("DefaultEditor", EnumIdentPairs<TEditorType>(), &T::DefaultEditor, &T::SetDefaultEditor,
                        AfterLook);
    // The same table form as in RegisterLook. OemConvert and both filter switches are Never.
    for (const auto& a : std::initializer_list<TAccess<bool>>{
             {"EditWithTags", &T::EditWithTags, &T::SetEditWithTags, AfterLook},
             {"EnhRowColMove", &T::EnhRowColMove, &T::SetEnhRowColMove, AfterLook},
             {"Lookup", &T::Lookup, &T::SetLookup, AfterLook},
             {"LookupCaseSensitive", &T::LookupCaseSensitive, &T::SetLookupCaseSensitive, AfterLook},
             {"LookupHistory", &T::LookupHistory, &T::SetLookupHistory, AfterLook},
             {"OemConvert", &T::OemConvert, &T::SetOemConvert, Never},
             {"FilterActive", &T::FilterActive, &T::SetFilterActive, Never},
             {"FilterNormalCellsOnly", &T::FilterNormalCellsOnly, &T::SetFilterNormalCellsOnly, Never},
             {"AutoFilterUpdate", &T::AutoFilterUpdate, &T::SetAutoFilterUpdate, AfterLook},
             {"FilterDropDownAuto", &T::FilterDropDownAuto, &T::SetFilterDropDownAuto, AfterLook},
             {"FilterDropDownMultiCol", &T::FilterDropDownMultiCol, &T::SetFilterDropDownMultiCol, AfterLook},
             {"FilterDropDownCheck", &T::FilterDropDownCheck, &T::SetFilterDropDownCheck, AfterLook}})
        s.Bool(a.Name, a.Get, a.Set, a.Copy);
    s.Int("MaxEditLength", &T::MaxEditLength, &T::SetMaxEditLength, AfterLook);
    s.Int("MaxComboLength", &T::MaxComboLength, &T::SetMaxComboLength, AfterLook);
    s.Int("FilterDropDownRow", &T::FilterDropDownRow, &T::SetFilterDropDownRow, AfterLook);
    s.Text("FilterDropDownClear", &T::FilterDropDownClear, &T::SetFilterDropDownClear, AfterLook);
    // ValidChars goes through StringField and gets no copy stage.
    c.Property("ValidChars", StringField(&T::ValidChars, &T::SetValidChars));
    // The invalid-entry texts and icon are copied at the First stage, before any AfterLook
    // setting.
    s.Text("InvalidEntryTitle", &T::InvalidEntryTitle, &T::SetInvalidEntryTitle, First);
    s.Text("InvalidEntryText", &T::InvalidEntryText, &T::SetInvalidEntryText, First);
    s.Enum<TInvalidEntryIcon>("InvalidEntryIcon",
                              {{"ieNone", ieNone}, {"ieInfo", ieInfo}, {"ieWarning", ieWarning}, {"ieError", ieError}},
                              &T::InvalidEntryIcon, &T::SetInvalidEntryIcon, First);
    // FloatFormat and FormatType are registered only on the class and are never copied.
    c.Property("FloatFormat", ui::StringProperty<T>([](T* g) { return g->FloatFormat(); },
                                                    [](T* g, const std::string& v) { g->SetFloatFormat(v); }));
    c.Property("FormatType",
               EnumField<TFormatType>({{"ftVCL", ftVCL}, {"ftExcel", ftExcel}}, &T::FormatType, &T::SetFormatType));
    // The version is the component's own; a stored value is read and ignored.
    c.Property("Version", ui::StringProperty<T>([](T* g) { return g->Version(); }, [](T*, const std::string&) {}));
    c.Property("OnResize", ui::EventProperty(&T::OnResize));
    // OnCellsChanged goes through GridEvent, so its member pointer is typed on TExtStringGrid
    // before EventProperty binds it.
    c.Property("OnCellsChanged", GridEvent(&T::OnCellsChanged));
}

// Panning, filter type, popup toolbar, scroll hints, linked components, lookup items, the row
// indicator and bands.
void RegisterPublishedSettings(TStringGridSettings s)
{
    using T = TExtStringGrid;
    TClassInfo& c = s.Class;
    s.Enum<TIntelliPan>(
        "IntelliPan",
        {{"ipVertical", ipVertical}, {"ipHorizontal", ipHorizontal}, {"ipBoth", ipBoth}, {"ipNone", ipNone}},
        &T::IntelliPan, &T::SetIntelliPan, TSettingCopy::AfterLook);
    // FilterType is registered with EnumField and has no copy stage.
    c.Property("FilterType", EnumField<TGridFilterType>({{"ftHide", ftHide}, {"ftSuppress", ftSuppress}},
                                                        &T::FilterType, &T::SetFilterType));
    s.Enum<TFilterDropDownColumns>("FilterDropDownColumns", {{"fdNormal", fdNormal}, {"fdAll", fdAll}},
                                   &T::FilterDropDownColumns, &T::SetFilterDropDownColumns, TSettingCopy::AfterLook);
    s.Bool("FilterDropDownCheckUnCheckAll", &T::FilterDropDownCheckUnCheckAll, &T::SetFilterDropDownCheckUnCheckAll,
           TSettingCopy::AfterLook);
    s.Bool("FixedAsButtons", &T::FixedAsButtons, &T::SetFixedAsButtons, TSettingCopy::AfterLook);
    c.Property("PopupToolBarMode",
               EnumField<TPopupToolBarMode>({{"tbActiveCell", tbActiveCell}, {"tbSelection", tbSelection}},
                                            &T::PopupToolBarMode, &T::SetPopupToolBarMode));
    // ScrollHints is copied together with the other WithScrollBars settings.
    s.Enum<TScrollHintType>(
        "ScrollHints",
        {{"shNone", shNone}, {"shHorizontal", shHorizontal}, {"shVertical", shVertical}, {"shBoth", shBoth}},
        &T::ScrollHints, &T::SetScrollHints, TSettingCopy::WithScrollBars);
    using TLink = std::pair<const char*, std::pair<rtl::TComponent* (T::*)() const, void (T::*)(rtl::TComponent*)>>;
    // Each row pairs a property name with the getter and setter of a linked component. The links
    // are registered on the class only and are never copied.
    for (const TLink& l :
         std::initializer_list<TLink>{{"FixedDropDownMenu", {&T::FixedDropDownMenu, &T::SetFixedDropDownMenu}},
                                      {"PopupToolBar", {&T::PopupToolBar, &T::SetPopupToolBar}},
                                      {"GridImages", {&T::GridImages, &T::SetGridImages}},
                                      {"PictureContainer", {&T::PictureContainer, &T::SetPictureContainer}},
                                      {"CellChecker", {&T::CellChecker, &T::SetCellChecker}}}) {
        // The pair's members are copied into locals so that each lambda captures just the one
        // member pointer it calls.
        auto get = l.second.first;
        auto set = l.second.second;
        // ComponentProperty binds the link as an rtl::TComponent, the type the accessors take and
        // return.
        c.Property(l.first,
                   ui::ComponentProperty<T, rtl::TComponent>([get](T* g) { return (g->*get)(); },
                                                             [set](T* g, rtl::TComponent* v) { (g->*set)(v); }));
    }
    // LookupItems is read with StringsField, like the header lists.
    c.Property("LookupItems.Strings", StringsField([](T* g) -> rtl::TStringList& { return g->LookupItems(); }));
    // The row indicator picture: the stored bitmap, after its 4-byte length when one leads it.
    c.Property("RowIndicator.Data", ui::ValueProperty<T>([](T* g, const TPropValue& v, TReadContext& ctx) {
                   // Only binary data in braces is accepted. Any other kind of value goes to Fail.
                   if (v.Kind != ui::TValueKind::Binary) ctx.Fail("Invalid property value: binary data { … } expected");
                   // A copy of the bytes, so that erasing a length prefix leaves the stored value
                   // untouched.
                   std::string bytes = v.Str;
                   std::uint32_t size = 0;
                   // The first four bytes are read in the machine's byte order. With fewer than
                   // four bytes, size stays 0.
                   if (bytes.size() >= 4) std::memcpy(&size, bytes.data(), 4);
                   // The prefix is removed only when it states the length of the rest. For
                   // example, 104 bytes starting with the value 100 become the last 100 bytes,
                   // while 104 bytes starting with 50 load whole.
                   if (bytes.size() >= 4 && size == bytes.size() - 4) bytes.erase(0, 4);
                   // The picture is loaded from whatever bytes remain, prefix stripped or not.
                   g->RowIndicator().LoadFromBytes(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
               }));
    // One accessor serves all band properties under the "Bands." prefix.
    auto bands = [](T* g) -> TBands& { return g->Bands(); };
    TOptionRegistrar<TBands> b{c, "Bands.", bands};
    b.Bool("Active", &TBands::Active, &TBands::SetActive);
    b.Color("PrimaryColor", &TBands::PrimaryColor, &TBands::SetPrimaryColor);
    b.Color("SecondaryColor", &TBands::SecondaryColor, &TBands::SetSecondaryColor);
    b.Int("PrimaryLength", &TBands::PrimaryLength, &TBands::SetPrimaryLength);
    b.Int("SecondaryLength", &TBands::SecondaryLength, &TBands::SetSecondaryLength);
}

// Settings of the option objects the grid owns and copies by value, written as "Object.Property".
void RegisterOwnedRecords(TClassInfo& c)
{
    using T = TExtStringGrid;
    {
        // The search footer's options, written as "SearchFooter.Name".
        TOptionRegistrar<TSearchFooter> r{c, "SearchFooter.", [](T* g) -> TSearchFooter& { return g->SearchFooter(); }};
        r.Bool("AlwaysHighLight", &TSearchFooter::AlwaysHighLight, &TSearchFooter::SetAlwaysHighLight);
        r.Bool("IgnoreHTML", &TSearchFooter::IgnoreHTML, &TSearchFooter::SetIgnoreHTML);
        r.Bool("IgnoreAccents", &TSearchFooter::IgnoreAccents, &TSearchFooter::SetIgnoreAccents);
        r.Text("ResultFormat", &TSearchFooter::ResultFormat, &TSearchFooter::SetResultFormat);
        r.Bool("SearchActiveColumnOnly", &TSearchFooter::SearchActiveColumnOnly,
               &TSearchFooter::SetSearchActiveColumnOnly);
        r.Int("SearchColumn", &TSearchFooter::SearchColumn, &TSearchFooter::SetSearchColumn);
        r.Bool("SearchMatchStart", &TSearchFooter::SearchMatchStart, &TSearchFooter::SetSearchMatchStart);
        r.Bool("SearchFixedCells", &TSearchFooter::SearchFixedCells, &TSearchFooter::SetSearchFixedCells);
        r.Bool("SearchHiddenRows", &TSearchFooter::SearchHiddenRows, &TSearchFooter::SetSearchHiddenRows);
        r.Color("SearchErrorColor", &TSearchFooter::SearchErrorColor, &TSearchFooter::SetSearchErrorColor);
        r.Bool("SearchFromFocusCell", &TSearchFooter::SearchFromFocusCell, &TSearchFooter::SetSearchFromFocusCell);
        r.Enum<THighlightType>("HighLight", {{"hMatchingText", hMatchingText}, {"hFullCell", hFullCell}},
                               &TSearchFooter::HighLight, &TSearchFooter::SetHighLight);
        r.Enum<TSearchDirection>("SearchDirection", {{"sdTopBottom", sdTopBottom}, {"sdLeftRight", sdLeftRight}},
                                 &TSearchFooter::SearchDirection, &TSearchFooter::SetSearchDirection);
        r.Enum<TSearchType>("SearchType", {{"stSearch", stSearch}, {"stNarrowDown", stNarrowDown}},
                            &TSearchFooter::SearchType, &TSearchFooter::SetSearchType);
    }
    {
        TOptionRegistrar<TNavigation> r{c, "Navigation.", [](T* g) -> TNavigation& { return g->Navigation(); }};
        r.Bool("AllowInsertRow", &TNavigation::AllowInsertRow, &TNavigation::SetAllowInsertRow);
        r.Bool("AllowDeleteRow", &TNavigation::AllowDeleteRow, &TNavigation::SetAllowDeleteRow);
        r.Bool("AdvanceOnEnter", &TNavigation::AdvanceOnEnter, &TNavigation::SetAdvanceOnEnter);
        r.Bool("AutoGotoWhenSorted", &TNavigation::AutoGotoWhenSorted, &TNavigation::SetAutoGotoWhenSorted);
        r.Bool("AutoGotoIncremental", &TNavigation::AutoGotoIncremental, &TNavigation::SetAutoGotoIncremental);
        r.Bool("AutoComboDropSize", &TNavigation::AutoComboDropSize, &TNavigation::SetAutoComboDropSize);
        r.Bool("AutoComboSelect", &TNavigation::AutoComboSelect, &TNavigation::SetAutoComboSelect);
        r.Bool("AllowClipboardShortCuts", &TNavigation::AllowClipboardShortCuts,
               &TNavigation::SetAllowClipboardShortCuts);
        r.Bool("AllowRTFClipboard", &TNavigation::AllowRTFClipboard, &TNavigation::SetAllowRTFClipboard);
        r.Bool("AllowSmartClipboard", &TNavigation::AllowSmartClipboard, &TNavigation::SetAllowSmartClipboard);
        r.Bool("AllowClipboardAlways", &TNavigation::AllowClipboardAlways, &TNavigation::SetAllowClipboardAlways);
        r.Bool("AllowClipboardColGrow", &TNavigation::AllowClipboardColGrow, &TNavigation::SetAllowClipboardColGrow);
        r.Bool("AllowClipboardRowGrow", &TNavigation::AllowClipboardRowGrow, &TNavigation::SetAllowClipboardRowGrow);
        r.Bool("CopyHTMLTagsToClipboard", &TNavigation::CopyHTMLTagsToClipboard,
               &TNavigation::SetCopyHTMLTagsToClipboard);
        r.Bool("AdvanceAutoEdit", &TNavigation::AdvanceAutoEdit, &TNavigation::SetAdvanceAutoEdit);
        r.Bool("CursorWalkEditor", &TNavigation::CursorWalkEditor, &TNavigation::SetCursorWalkEditor);
        r.Bool("CursorWalkAlwaysEdit", &TNavigation::CursorWalkAlwaysEdit, &TNavigation::SetCursorWalkAlwaysEdit);
        r.Bool("MoveRowOnSort", &TNavigation::MoveRowOnSort, &TNavigation::SetMoveRowOnSort);
        r.Bool("KeepScrollOnSort", &TNavigation::KeepScrollOnSort, &TNavigation::SetKeepScrollOnSort);
        r.Bool("ImproveMaskSel", &TNavigation::ImproveMaskSel, &TNavigation::SetImproveMaskSel);
        r.Bool("AlwaysEdit", &TNavigation::AlwaysEdit, &TNavigation::SetAlwaysEdit);
        r.Bool("LineFeedOnEnter", &TNavigation::LineFeedOnEnter, &TNavigation::SetLineFeedOnEnter);
        r.Bool("KeepHorizScroll", &TNavigation::KeepHorizScroll, &TNavigation::SetKeepHorizScroll);
        r.Bool("AllowFmtClipboard", &TNavigation::AllowFmtClipboard, &TNavigation::SetAllowFmtClipboard);
        r.Bool("TabToNextAtEnd", &TNavigation::TabToNextAtEnd, &TNavigation::SetTabToNextAtEnd);
        r.Bool("EditSelectAll", &TNavigation::EditSelectAll, &TNavigation::SetEditSelectAll);
        r.Bool("SkipFixedCells", &TNavigation::SkipFixedCells, &TNavigation::SetSkipFixedCells);
        r.Bool("SkipDisabledRows", &TNavigation::SkipDisabledRows, &TNavigation::SetSkipDisabledRows);
        r.Bool("AllowCtrlEnter", &TNavigation::AllowCtrlEnter, &TNavigation::SetAllowCtrlEnter);
        r.Bool("AppendOnArrowDown", &TNavigation::AppendOnArrowDown, &TNavigation::SetAppendOnArrowDown);
        r.Bool("LeftRightRowSelect", &TNavigation::LeftRightRowSelect, &TNavigation::SetLeftRightRowSelect);
        r.Bool("MoveScrollOnly", &TNavigation::MoveScrollOnly, &TNavigation::SetMoveScrollOnly);
        r.Bool("ComboGetUpDown", &TNavigation::ComboGetUpDown, &TNavigation::SetComboGetUpDown);
        r.Bool("AdvanceOnEnterLoop", &TNavigation::AdvanceOnEnterLoop, &TNavigation::SetAdvanceOnEnterLoop);
        r.Bool("AdvanceSkipReadOnlyCells", &TNavigation::AdvanceSkipReadOnlyCells,
               &TNavigation::SetAdvanceSkipReadOnlyCells);
        r.Bool("CursorMoveRows", &TNavigation::CursorMoveRows, &TNavigation::SetCursorMoveRows);
        r.Bool("AllowEditButtonCells", &TNavigation::AllowEditButtonCells, &TNavigation::SetAllowEditButtonCells);
        r.Bool("MoveRowOnScroll", &TNavigation::MoveRowOnScroll, &TNavigation::SetMoveRowOnScroll);
        // One table of four directions serves both the Enter and the Tab advance direction.
        const std::vector<std::pair<std::string, TAdvanceDirection>> directions{{"adLeftRight", adLeftRight},
                                                                                {"adTopBottom", adTopBottom},
                                                                                {"adLeftRightInRow", adLeftRightInRow},
                                                                                {"adTopBottomInCol", adTopBottomInCol}};
        r.Enum<TAdvanceDirection>("AdvanceDirection", directions, &TNavigation::AdvanceDirection,
                                  &TNavigation::SetAdvanceDirection);
        r.Enum<TAdvanceDirection>("TabAdvanceDirection", directions, &TNavigation::TabAdvanceDirection,
                                  &TNavigation::SetTabAdvanceDirection);
        r.Enum<TClipboardPasteAction>("ClipboardPasteAction", {{"paReplace", paReplace}, {"paInsert", paInsert}},
                                      &TNavigation::ClipboardPasteAction, &TNavigation::SetClipboardPasteAction);
        r.Enum<TClipboardCutAction>("ClipboardCutAction", {{"caClear", caClear}, {"caRemove", caRemove}},
                                    &TNavigation::ClipboardCutAction, &TNavigation::SetClipboardCutAction);
        r.Enum<TInsertPosition>("InsertPosition", {{"pInsertBefore", pInsertBefore}, {"pInsertAfter", pInsertAfter}},
                                &TNavigation::InsertPosition, &TNavigation::SetInsertPosition);
        // The four Home and End actions are listed inline, including heDefault.
        r.Enum<THomeEndAction>("HomeEndKey",
                               {{"heFirstLastColumn", heFirstLastColumn},
                                {"heFirstLastRow", heFirstLastRow},
                                {"heFirstLastCell", heFirstLastCell},
                                {"heDefault", heDefault}},
                               &TNavigation::HomeEndKey, &TNavigation::SetHomeEndKey);
        r.Enum<TCursorAdvance>("CursorAdvance", {{"caDefault", caDefault}, {"caSnake", caSnake}, {"caLoop", caLoop}},
                               &TNavigation::CursorAdvance, &TNavigation::SetCursorAdvance);
        r.Enum<TToggleTriStateCheck>("ToggleTriStateCheck",
                                     {{"tsAllStates", tsAllStates}, {"tsCheckUnCheck", tsCheckUnCheck}},
                                     &TNavigation::ToggleTriStateCheck, &TNavigation::SetToggleTriStateCheck);
    }
    {
        // The mouse options, written as "MouseActions.Name".
        TOptionRegistrar<TMouseActions> r{c, "MouseActions.", [](T* g) -> TMouseActions& { return g->MouseActions(); }};
        r.Bool("ColSelect", &TMouseActions::ColSelect, &TMouseActions::SetColSelect);
        r.Bool("RowSelect", &TMouseActions::RowSelect, &TMouseActions::SetRowSelect);
        r.Bool("AllSelect", &TMouseActions::AllSelect, &TMouseActions::SetAllSelect);
        r.Bool("DirectEdit", &TMouseActions::DirectEdit, &TMouseActions::SetDirectEdit);
        r.Bool("DirectComboDrop", &TMouseActions::DirectComboDrop, &TMouseActions::SetDirectComboDrop);
        r.Bool("DirectComboClose", &TMouseActions::DirectComboClose, &TMouseActions::SetDirectComboClose);
        r.Bool("DirectDateClose", &TMouseActions::DirectDateClose, &TMouseActions::SetDirectDateClose);
        r.Bool("DirectDateDrop", &TMouseActions::DirectDateDrop, &TMouseActions::SetDirectDateDrop);
        r.Bool("AllColumnSize", &TMouseActions::AllColumnSize, &TMouseActions::SetAllColumnSize);
        r.Bool("AllRowSize", &TMouseActions::AllRowSize, &TMouseActions::SetAllRowSize);
        r.Bool("CaretPositioning", &TMouseActions::CaretPositioning, &TMouseActions::SetCaretPositioning);
        r.Bool("SizeFixedCol", &TMouseActions::SizeFixedCol, &TMouseActions::SetSizeFixedCol);
        r.Bool("SizeFixedRow", &TMouseActions::SizeFixedRow, &TMouseActions::SetSizeFixedRow);
        r.Bool("RangeSelectAndEdit", &TMouseActions::RangeSelectAndEdit, &TMouseActions::SetRangeSelectAndEdit);
        r.Bool("NoAutoRangeScroll", &TMouseActions::NoAutoRangeScroll, &TMouseActions::SetNoAutoRangeScroll);
        r.Bool("PreciseCheckBoxCheck", &TMouseActions::PreciseCheckBoxCheck, &TMouseActions::SetPreciseCheckBoxCheck);
        r.Bool("PreciseNodeClick", &TMouseActions::PreciseNodeClick, &TMouseActions::SetPreciseNodeClick);
        r.Bool("CheckAllCheck", &TMouseActions::CheckAllCheck, &TMouseActions::SetCheckAllCheck);
        r.Bool("NodeAllExpandContract", &TMouseActions::NodeAllExpandContract,
               &TMouseActions::SetNodeAllExpandContract);
        r.Bool("MoveRowOnNodeClick", &TMouseActions::MoveRowOnNodeClick, &TMouseActions::SetMoveRowOnNodeClick);
        r.Bool("RowSelectPersistent", &TMouseActions::RowSelectPersistent, &TMouseActions::SetRowSelectPersistent);
        r.Bool("SelectOnRightClick", &TMouseActions::SelectOnRightClick, &TMouseActions::SetSelectOnRightClick);
        r.Bool("NoScrollOnPartialRow", &TMouseActions::NoScrollOnPartialRow, &TMouseActions::SetNoScrollOnPartialRow);
        r.Bool("NoScrollOnPartialCol", &TMouseActions::NoScrollOnPartialCol, &TMouseActions::SetNoScrollOnPartialCol);
        // WheelIncrement and PartialScrollDelta are integers, narrowed through the registrar's Int
        // template.
        r.Int("WheelIncrement", &TMouseActions::WheelIncrement, &TMouseActions::SetWheelIncrement);
        r.Bool("AutoSizeColOnDblClick", &TMouseActions::AutoSizeColOnDblClick,
               &TMouseActions::SetAutoSizeColOnDblClick);
        r.Bool("DisjunctRowSelectNoCtrl", &TMouseActions::DisjunctRowSelectNoCtrl,
               &TMouseActions::SetDisjunctRowSelectNoCtrl);
        r.Bool("DisjunctColSelectNoCtrl", &TMouseActions::DisjunctColSelectNoCtrl,
               &TMouseActions::SetDisjunctColSelectNoCtrl);
        r.Bool("TouchScroll", &TMouseActions::TouchScroll, &TMouseActions::SetTouchScroll);
        r.Bool("AutoFocus", &TMouseActions::AutoFocus, &TMouseActions::SetAutoFocus);
        r.Int("PartialScrollDelta", &TMouseActions::PartialScrollDelta, &TMouseActions::SetPartialScrollDelta);
        r.Bool("ToggleNodeOnDblClick", &TMouseActions::ToggleNodeOnDblClick, &TMouseActions::SetToggleNodeOnDblClick);
        // The edit triggers are shared by FixedRowsEdit and FixedColsEdit, and the editors table
        // below by FixedRowsEditor and FixedColsEditor.
        const std::vector<std::pair<std::string, TGridFixedCellEdit>> edits{{"fceNone", fceNone},
                                                                            {"fceDblClick", fceDblClick},
                                                                            {"fceLeftClick", fceLeftClick},
                                                                            {"fceRightClick", fceRightClick}};
        const std::vector<std::pair<std::string, TGridFixedCellEditor>> editors{
            {"fceEdit", fceEdit}, {"fceComboEdit", fceComboEdit}, {"fceComboList", fceComboList}};
        r.Enum<TGridFixedCellEdit>("FixedRowsEdit", edits, &TMouseActions::FixedRowsEdit,
                                   &TMouseActions::SetFixedRowsEdit);
        r.Enum<TGridFixedCellEdit>("FixedColsEdit", edits, &TMouseActions::FixedColsEdit,
                                   &TMouseActions::SetFixedColsEdit);
        r.Enum<TGridFixedCellEditor>("FixedRowsEditor", editors, &TMouseActions::FixedRowsEditor,
                                     &TMouseActions::SetFixedRowsEditor);
        r.Enum<TGridFixedCellEditor>("FixedColsEditor", editors, &TMouseActions::FixedColsEditor,
                                     &TMouseActions::SetFixedColsEditor);
        r.Enum<TWheelAction>("WheelAction", {{"waMoveSelection", waMoveSelection}, {"waScroll", waScroll}},
                             &TMouseActions::WheelAction, &TMouseActions::SetWheelAction);
        r.Enum<TWheelActive>("WheelActive", {{"waFocus", waFocus}, {"waMouseOver", waMouseOver}},
                             &TMouseActions::WheelActive, &TMouseActions::SetWheelActive);
    }
    {
        // The options of a second grid kept in step with this one, each a bool.
        TOptionRegistrar<TSyncGrid> r{c, "SyncGrid.", [](T* g) -> TSyncGrid& { return g->SyncGrid(); }};
        r.Bool("ScrollHorizontal", &TSyncGrid::ScrollHorizontal, &TSyncGrid::SetScrollHorizontal);
        r.Bool("ScrollVertical", &TSyncGrid::ScrollVertical, &TSyncGrid::SetScrollVertical);
        r.Bool("SelectionRow", &TSyncGrid::SelectionRow, &TSyncGrid::SetSelectionRow);
        r.Bool("SelectionColumn", &TSyncGrid::SelectionColumn, &TSyncGrid::SetSelectionColumn);
        r.Bool("MoveRow", &TSyncGrid::MoveRow, &TSyncGrid::SetMoveRow);
        r.Bool("MoveColumn", &TSyncGrid::MoveColumn, &TSyncGrid::SetMoveColumn);
    }
    {
        TOptionRegistrar<TFocusHelper> r{c, "FocusHelper.", [](T* g) -> TFocusHelper& { return g->FocusHelper(); }};
        r.Bool("Enabled", &TFocusHelper::Enabled, &TFocusHelper::SetEnabled);
    }
    {
        // How column sizes are saved: switch, key, section, stretch column and location.
        TOptionRegistrar<TColumnSize> r{c, "ColumnSize.", [](T* g) -> TColumnSize& { return g->ColumnSize(); }};
        r.Bool("Save", &TColumnSize::Save, &TColumnSize::SetSave);
        r.Text("Key", &TColumnSize::Key, &TColumnSize::SetKey);
        r.Text("Section", &TColumnSize::Section, &TColumnSize::SetSection);
        r.Int("StretchColumn", &TColumnSize::StretchColumn, &TColumnSize::SetStretchColumn);
        r.Bool("SynchWithGrid", &TColumnSize::SynchWithGrid, &TColumnSize::SetSynchWithGrid);
        r.Bool("SynchNormalCellsOnly", &TColumnSize::SynchNormalCellsOnly, &TColumnSize::SetSynchNormalCellsOnly);
        r.Enum<TColumnSizeLocation>("Location", {{"clRegistry", clRegistry}, {"clIniFile", clIniFile}},
                                    &TColumnSize::Location, &TColumnSize::SetLocation);
    }
    {
        // The HTML export settings, each a bool, integer or string.
        TOptionRegistrar<THTMLSettings> r{c, "HTMLSettings.", [](T* g) -> THTMLSettings& { return g->HTMLSettings(); }};
        r.Bool("AutoPreview", &THTMLSettings::AutoPreview, &THTMLSettings::SetAutoPreview);
        r.Bool("ConvertSpecialChars", &THTMLSettings::ConvertSpecialChars, &THTMLSettings::SetConvertSpecialChars);
        r.Bool("NonBreakingText", &THTMLSettings::NonBreakingText, &THTMLSettings::SetNonBreakingText);
        r.Bool("SaveColor", &THTMLSettings::SaveColor, &THTMLSettings::SetSaveColor);
        r.Bool("SaveFonts", &THTMLSettings::SaveFonts, &THTMLSettings::SetSaveFonts);
        r.Text("FooterFile", &THTMLSettings::FooterFile, &THTMLSettings::SetFooterFile);
        r.Text("HeaderFile", &THTMLSettings::HeaderFile, &THTMLSettings::SetHeaderFile);
        r.Int("BorderSize", &THTMLSettings::BorderSize, &THTMLSettings::SetBorderSize);
        r.Int("CellSpacing", &THTMLSettings::CellSpacing, &THTMLSettings::SetCellSpacing);
        r.Int("CellPadding", &THTMLSettings::CellPadding, &THTMLSettings::SetCellPadding);
        r.Text("TableStyle", &THTMLSettings::TableStyle, &THTMLSettings::SetTableStyle);
        r.Text("PrefixTag", &THTMLSettings::PrefixTag, &THTMLSettings::SetPrefixTag);
        r.Text("SuffixTag", &THTMLSettings::SuffixTag, &THTMLSettings::SetSuffixTag);
        r.Text("Summary", &THTMLSettings::Summary, &THTMLSettings::SetSummary);
        r.Text("HeaderText", &THTMLSettings::HeaderText, &THTMLSettings::SetHeaderText);
        r.Text("FooterText", &THTMLSettings::FooterText, &THTMLSettings::SetFooterText);
        r.Int("Width", &THTMLSettings::Width, &THTMLSettings::SetWidth);
        r.Bool("XHTML", &THTMLSettings::XHTML, &THTMLSettings::SetXHTML);
        r.Bool("ExportImages", &THTMLSettings::ExportImages, &THTMLSettings::SetExportImages);
        r.Text("ImageBaseName", &THTMLSettings::ImageBaseName, &THTMLSettings::SetImageBaseName);
        r.Text("ImageFolder", &THTMLSettings::ImageFolder, &THTMLSettings::SetImageFolder);
    }
    {
        // The print settings, written as "PrintSettings.Name".
        TOptionRegistrar<TPrintSettings> r{c, "PrintSettings.",
                                           [](T* g) -> TPrintSettings& { return g->PrintSettings(); }};
        r.Text("PageNumSep", &TPrintSettings::PageNumSep, &TPrintSettings::SetPageNumSep);
        r.Text("DateFormat", &TPrintSettings::DateFormat, &TPrintSettings::SetDateFormat);
        r.Text("TitleText", &TPrintSettings::TitleText, &TPrintSettings::SetTitleText);
        r.Color("BorderColor", &TPrintSettings::BorderColor, &TPrintSettings::SetBorderColor);
        r.Bool("Centered", &TPrintSettings::Centered, &TPrintSettings::SetCentered);
        r.Bool("RepeatFixedRows", &TPrintSettings::RepeatFixedRows, &TPrintSettings::SetRepeatFixedRows);
        r.Bool("RepeatFixedCols", &TPrintSettings::RepeatFixedCols, &TPrintSettings::SetRepeatFixedCols);
        r.Int("FooterSize", &TPrintSettings::FooterSize, &TPrintSettings::SetFooterSize);
        r.Int("HeaderSize", &TPrintSettings::HeaderSize, &TPrintSettings::SetHeaderSize);
        r.Int("LeftSize", &TPrintSettings::LeftSize, &TPrintSettings::SetLeftSize);
        r.Int("RightSize", &TPrintSettings::RightSize, &TPrintSettings::SetRightSize);
        r.Int("ColumnSpacing", &TPrintSettings::ColumnSpacing, &TPrintSettings::SetColumnSpacing);
        r.Int("RowSpacing", &TPrintSettings::RowSpacing, &TPrintSettings::SetRowSpacing);
        r.Int("TitleSpacing", &TPrintSettings::TitleSpacing, &TPrintSettings::SetTitleSpacing);
        r.Text("PagePrefix", &TPrintSettings::PagePrefix, &TPrintSettings::SetPagePrefix);
        r.Text("PageSuffix", &TPrintSettings::PageSuffix, &TPrintSettings::SetPageSuffix);
        r.Int("FixedHeight", &TPrintSettings::FixedHeight, &TPrintSettings::SetFixedHeight);
        r.Int("FixedWidth", &TPrintSettings::FixedWidth, &TPrintSettings::SetFixedWidth);
        r.Bool("UseFixedHeight", &TPrintSettings::UseFixedHeight, &TPrintSettings::SetUseFixedHeight);
        r.Bool("UseFixedWidth", &TPrintSettings::UseFixedWidth, &TPrintSettings::SetUseFixedWidth);
        r.Bool("NoAutoSize", &TPrintSettings::NoAutoSize, &TPrintSettings::SetNoAutoSize);
        r.Bool("NoAutoSizeRow", &TPrintSettings::NoAutoSizeRow, &TPrintSettings::SetNoAutoSizeRow);
        r.Bool("PrintGraphics", &TPrintSettings::PrintGraphics, &TPrintSettings::SetPrintGraphics);
        r.Text("JobName", &TPrintSettings::JobName, &TPrintSettings::SetJobName);
        r.Int("PageNumberOffset", &TPrintSettings::PageNumberOffset, &TPrintSettings::SetPageNumberOffset);
        r.Int("MaxPagesOffset", &TPrintSettings::MaxPagesOffset, &TPrintSettings::SetMaxPagesOffset);
        r.Bool("UseDisplayFont", &TPrintSettings::UseDisplayFont, &TPrintSettings::SetUseDisplayFont);
        r.Bool("UseDefaultOrientation", &TPrintSettings::UseDefaultOrientation,
               &TPrintSettings::SetUseDefaultOrientation);
        r.Bool("FixedCellsAlways", &TPrintSettings::FixedCellsAlways, &TPrintSettings::SetFixedCellsAlways);
        r.Bool("PrintComments", &TPrintSettings::PrintComments, &TPrintSettings::SetPrintComments);
        r.Bool("ScaleHeader", &TPrintSettings::ScaleHeader, &TPrintSettings::SetScaleHeader);
        r.Bool("ScaleFooter", &TPrintSettings::ScaleFooter, &TPrintSettings::SetScaleFooter);
        // One position table serves the Time, Date, PageNr and Title properties.
        const std::vector<std::pair<std::string, TPrintPosition>> positions{{"ppNone", ppNone},
                                                                            {"ppTopLeft", ppTopLeft},
                                                                            {"ppTopRight", ppTopRight},
                                                                            {"ppTopCenter", ppTopCenter},
                                                                            {"ppBottomLeft", ppBottomLeft},
                                                                            {"ppBottomRight", ppBottomRight},
                                                                            {"ppBottomCenter", ppBottomCenter}};
        r.Enum<TPrintPosition>("Time", positions, &TPrintSettings::Time, &TPrintSettings::SetTime);
        r.Enum<TPrintPosition>("Date", positions, &TPrintSettings::Date, &TPrintSettings::SetDate);
        r.Enum<TPrintPosition>("PageNr", positions, &TPrintSettings::PageNr, &TPrintSettings::SetPageNr);
        r.Enum<TPrintPosition>("Title", positions, &TPrintSettings::Title, &TPrintSettings::SetTitle);
        r.Enum<TPrintBorders>("Borders",
                              {{"pbNoborder", pbNoborder},
                               {"pbSingle", pbSingle},
                               {"pbDouble", pbDouble},
                               {"pbVertical", pbVertical},
                               {"pbHorizontal", pbHorizontal},
                               {"pbAround", pbAround},
                               {"pbAroundVertical", pbAroundVertical},
                               {"pbAroundHorizontal", pbAroundHorizontal},
                               {"pbCustom", pbCustom}},
                              &TPrintSettings::Borders, &TPrintSettings::SetBorders);
        // The border pen styles are the gfx pen style constants, named under the same identifiers.
        r.Enum<gfx::TPenStyle>("BorderStyle",
                               {{"psSolid", gfx::psSolid},
                                {"psDash", gfx::psDash},
                                {"psDot", gfx::psDot},
                                {"psDashDot", gfx::psDashDot},
                                {"psDashDotDot", gfx::psDashDotDot},
                                {"psClear", gfx::psClear},
                                {"psInsideFrame", gfx::psInsideFrame}},
                               &TPrintSettings::BorderStyle, &TPrintSettings::SetBorderStyle);
        r.Enum<TPrinterOrientation>("Orientation", {{"poPortrait", poPortrait}, {"poLandscape", poLandscape}},
                                    &TPrintSettings::Orientation, &TPrintSettings::SetOrientation);
        r.Enum<TFitToPage>("FitToPage",
                           {{"fpNever", fpNever},
                            {"fpGrow", fpGrow},
                            {"fpShrink", fpShrink},
                            {"fpAlways", fpAlways},
                            {"fpCustom", fpCustom}},
                           &TPrintSettings::FitToPage, &TPrintSettings::SetFitToPage);
    }
}

// Stringizes the event name, so each property is named exactly like its member. The macro expects
// a TClassInfo named c and a type alias T in scope.
#define GRID_EVENT(Name) c.Property(#Name, GridEvent(&T::Name))

// The grid's events. Each goes through GridEvent, so events declared on a base are bound as
// members of TExtStringGrid.
void RegisterEvents(TClassInfo& c)
{
    using T = TExtStringGrid;
    // The painting events come first.
    GRID_EVENT(OnGetCellColor);
    GRID_EVENT(OnGetCellPrintColor);
    GRID_EVENT(OnGetCellGradient);
    GRID_EVENT(OnGetCellBorder);
    GRID_EVENT(OnGetCellPrintBorder);
    GRID_EVENT(OnGetCellBorderProp);
    GRID_EVENT(OnGetAlignment);
    GRID_EVENT(OnGetFormat);
    GRID_EVENT(OnGetFloatFormat);
    GRID_EVENT(OnCustomCellDraw);
    GRID_EVENT(OnCustomCellBkgDraw);
    GRID_EVENT(OnGridHint);
    GRID_EVENT(OnAnchorHint);
    GRID_EVENT(OnScrollHint);
    GRID_EVENT(OnCellBalloon);
    // The editing and cell-click events.
    GRID_EVENT(OnGetEditorType);
    GRID_EVENT(OnCanEditCell);
    GRID_EVENT(OnEllipsClick);
    GRID_EVENT(OnButtonClick);
    GRID_EVENT(OnCheckBoxClick);
    GRID_EVENT(OnCheckBoxChange);
    GRID_EVENT(OnCheckBoxCanToggle);
    GRID_EVENT(OnSpinClick);
    GRID_EVENT(OnClickCell);
    GRID_EVENT(OnRightClickCell);
    GRID_EVENT(OnDblClickCell);
    GRID_EVENT(OnFixedCellClick);
    GRID_EVENT(OnAnchorClick);
    GRID_EVENT(OnAnchorEnter);
    GRID_EVENT(OnAnchorExit);
    GRID_EVENT(OnExpandClick);
    // The row and column insertion and deletion events follow the click events.
    GRID_EVENT(OnCanAddCol);
    GRID_EVENT(OnCanAddRow);
    GRID_EVENT(OnAutoAddRow);
    GRID_EVENT(OnCanInsertRow);
    GRID_EVENT(OnAutoInsertRow);
    GRID_EVENT(OnAutoInsertCol);
    GRID_EVENT(OnCanDeleteRow);
    GRID_EVENT(OnAutoDeleteRow);
    GRID_EVENT(OnColumnSize);
    GRID_EVENT(OnColumnSizing);
    GRID_EVENT(OnRowSize);
    GRID_EVENT(OnRowSizing);
    GRID_EVENT(OnEndColumnSize);
    GRID_EVENT(OnUpdateColumnSize);
    GRID_EVENT(OnEndRowSize);
    GRID_EVENT(OnClickSort);
    GRID_EVENT(OnCanSort);
    GRID_EVENT(OnCustomCompare);
    GRID_EVENT(OnRawCompare);
    GRID_EVENT(OnSearchEditChange);
    GRID_EVENT(OnAutoAdvance);
    GRID_EVENT(OnBeforeContractNode);
    GRID_EVENT(OnBeforeExpandNode);
    GRID_EVENT(OnBeforeFilter);
    GRID_EVENT(OnCanClickCell);
    GRID_EVENT(OnCanShowFixedDropDown);
    GRID_EVENT(OnCellChanging);
    GRID_EVENT(OnCellValidate);
    GRID_EVENT(OnCellValidateWide);
    GRID_EVENT(OnCheckBoxMouseUp);
    // The clipboard events come in pairs, before and after, one for plain text and one for wide
    // text.
    GRID_EVENT(OnClipboardAfterPasteCell);
    GRID_EVENT(OnClipboardAfterPasteWideCell);
    GRID_EVENT(OnClipboardBeforePasteCell);
    GRID_EVENT(OnClipboardBeforePasteWideCell);
    GRID_EVENT(OnClipboardCopy);
    GRID_EVENT(OnClipboardCopyDone);
    GRID_EVENT(OnClipboardCut);
    GRID_EVENT(OnClipboardCutDone);
    GRID_EVENT(OnClipboardPaste);
    GRID_EVENT(OnClipboardPasteDone);
    GRID_EVENT(OnColChanging);
    GRID_EVENT(OnColDisjunctSelect);
    GRID_EVENT(OnColDisjunctSelected);
    GRID_EVENT(OnColorSelect);
    GRID_EVENT(OnColorSelected);
    GRID_EVENT(OnColumnCalc);
    GRID_EVENT(OnColumnMove);
    GRID_EVENT(OnColumnMoving);
    GRID_EVENT(OnComboChange);
    GRID_EVENT(OnComboCloseUp);
    GRID_EVENT(OnComboDropDown);
    GRID_EVENT(OnComboObjectChange);
    GRID_EVENT(OnContractNode);
    GRID_EVENT(OnControlClick);
    GRID_EVENT(OnControlComboList);
    GRID_EVENT(OnControlComboSelect);
    GRID_EVENT(OnControlEditDone);
    GRID_EVENT(OnCreatedFloatingFooter);
    GRID_EVENT(OnCreatedSearchFooter);
    GRID_EVENT(OnCustomCellSize);
    GRID_EVENT(OnCustomFilter);
    GRID_EVENT(OnCustomStrToDate);
    GRID_EVENT(OnDatePickerCloseUp);
    GRID_EVENT(OnDatePickerDropDown);
    GRID_EVENT(OnDateSpinClick);
    GRID_EVENT(OnDateTimeChange);
    GRID_EVENT(OnDragScroll);
    GRID_EVENT(OnDropDownFooterButtonClick);
    GRID_EVENT(OnDropDownHeaderButtonClick);
    GRID_EVENT(OnEditCellDone);
    GRID_EVENT(OnEditChange);
    GRID_EVENT(OnEditingDone);
    GRID_EVENT(OnExpandNode);
    // OnFileProgress and OnFilterProgress report steps of file and filter runs.
    GRID_EVENT(OnFileProgress);
    GRID_EVENT(OnFilterCheck);
    GRID_EVENT(OnFilterCheckClick);
    GRID_EVENT(OnFilterCheckMouseDown);
    GRID_EVENT(OnFilterClose);
    GRID_EVENT(OnFilterDone);
    GRID_EVENT(OnFilterEditDone);
    GRID_EVENT(OnFilterEditUpdate);
    GRID_EVENT(OnFilterProgress);
    GRID_EVENT(OnFilterSelect);
    GRID_EVENT(OnFilterShow);
    GRID_EVENT(OnFitToPage);
    GRID_EVENT(OnFixedDropDownClick);
    GRID_EVENT(OnFixedEdit);
    GRID_EVENT(OnFloatSpinClick);
    GRID_EVENT(OnFooterCalc);
    GRID_EVENT(OnFooterPaint);
    GRID_EVENT(OnGetCellCursor);
    GRID_EVENT(OnGetCheckFalse);
    GRID_EVENT(OnGetCheckTrue);
    GRID_EVENT(OnGetColumnFilter);
    GRID_EVENT(OnGetEditorProp);
    GRID_EVENT(OnGetWordWrap);
    GRID_EVENT(OnGridWideHint);
    GRID_EVENT(OnGroupCalc);
    GRID_EVENT(OnHasComboBox);
    GRID_EVENT(OnHasEditBtn);
    GRID_EVENT(OnHasFilterEdit);
    GRID_EVENT(OnHasSpinEdit);
    GRID_EVENT(OnHoverButtonClick);
    GRID_EVENT(OnHoverButtonsShow);
    GRID_EVENT(OnImageSelect);
    GRID_EVENT(OnImageSelected);
    GRID_EVENT(OnIntelliZoom);
    GRID_EVENT(OnIsFixedCell);
    GRID_EVENT(OnIsPasswordCell);
    GRID_EVENT(OnLoadCell);
    GRID_EVENT(OnOleDrag);
    GRID_EVENT(OnOleDragOver);
    GRID_EVENT(OnOleDragStart);
    GRID_EVENT(OnOleDragStop);
    GRID_EVENT(OnOleDrop);
    GRID_EVENT(OnOleDropCol);
    GRID_EVENT(OnOleDropFile);
    GRID_EVENT(OnOleDropFiles);
    GRID_EVENT(OnOleDropURL);
    GRID_EVENT(OnOleDropped);
    GRID_EVENT(OnPainted);
    // The printing events cover a print run from start to cancel or done, including page numbers
    // and column and row sizes.
    GRID_EVENT(OnPrintCancel);
    GRID_EVENT(OnPrintDone);
    GRID_EVENT(OnPrintGetPageNum);
    GRID_EVENT(OnPrintNewPage);
    GRID_EVENT(OnPrintPage);
    GRID_EVENT(OnPrintPageDone);
    GRID_EVENT(OnPrintSetColumnWidth);
    GRID_EVENT(OnPrintSetRowHeight);
    GRID_EVENT(OnPrintStart);
    GRID_EVENT(OnRadioButtonClick);
    GRID_EVENT(OnRadioClick);
    GRID_EVENT(OnRadioMouseUp);
    GRID_EVENT(OnRatingChange);
    GRID_EVENT(OnRichEditSelectionChange);
    GRID_EVENT(OnRowChanging);
    GRID_EVENT(OnRowDisjunctSelect);
    GRID_EVENT(OnRowDisjunctSelected);
    GRID_EVENT(OnRowMove);
    GRID_EVENT(OnRowMoving);
    GRID_EVENT(OnRowUpdate);
    GRID_EVENT(OnSaveCell);
    GRID_EVENT(OnScrollCell);
    GRID_EVENT(OnSearchFooterAction);
    GRID_EVENT(OnSearchFooterClose);
    GRID_EVENT(OnSearchFooterSearchEnd);
    GRID_EVENT(OnSelectionChanged);
    GRID_EVENT(OnSelectionResize);
    GRID_EVENT(OnSelectionResized);
    GRID_EVENT(OnTimeSpinClick);
    // OnUnitChanged is the last event the class registers.
    GRID_EVENT(OnUnitChanged);
}

#undef GRID_EVENT

// The copies of the settings, collected once by registering the settings into a class that is
// not kept.
const std::vector<TSettingCopier>& SettingCopiers()
{
    // Built once, on the first call, by the lambda. C++ makes the initialisation of a function's
    // static local run exactly once, even when threads call at the same time.
    static const std::vector<TSettingCopier> copiers = [] {
        std::vector<TSettingCopier> list;
        // The scratch class only receives the properties so that the registration functions can
        // run. It is discarded with the lambda, and the registry never sees it.
        TClassInfo scratch;
        // Only the functions that take a TGridSettings can collect copiers. Option objects, events
        // and other settings registered straight on the class are not in the list.
        RegisterBaseGridSettings({scratch, &list});
        // The call order sets the copy order within a stage: base grid settings first, then
        // layout, look, editing and data, and the remaining published settings.
        RegisterLayout({scratch, &list});
        RegisterLook({scratch, &list});
        RegisterEditingAndData({scratch, &list});
        RegisterPublishedSettings({scratch, &list});
        // The list is returned by value into the static.
        return list;
    }();
    return copiers;
}

}  // namespace

// Runs every copier of the given stage in collection order and skips the rest. A stage with no
// copiers, such as Never, copies nothing.
void CopyPublishedSettings(TExtStringGrid& Dst, const TExtStringGrid& Src, TSettingCopy Stage)
{
    // The list is shared by all grids. It holds no grid, only the getter and setter pairs, and Dst
    // and Src are supplied per call.
    for (const TSettingCopier& copier : SettingCopiers())
        if (copier.Stage == Stage) copier.Copy(Dst, Src);
}

// Registers the grid classes into one registry. Each class is registered after the parent class it
// names.
void RegisterExtGridClasses(ui::TClassRegistry& registry)
{
    // An existing TExtStringGrid means this registry has already been filled, so a second call
    // returns without registering anything twice.
    if (registry.Find("TExtStringGrid") != nullptr) return;
    // The registry's own grid classes come first, TStringGrid among them, since the next line
    // names it as a parent.
    ui::RegisterGridClasses(registry);
    // TObjStringGrid is the parent that RegisterBaseGrid gives TBaseGrid.
    registry.Register<TObjStringGrid>("TObjStringGrid", "TStringGrid");
    RegisterBaseGrid(registry);
    // The string grid itself, with TBaseGrid as its parent.
    TClassInfo& c = registry.Register<TExtStringGrid>("TExtStringGrid", "TBaseGrid");
    // These calls pass {c}, with Copies null, so they register only. The copier list is built
    // separately by SettingCopiers.
    RegisterLayout({c});
    RegisterLook({c});
    RegisterEditingAndData({c});
    // The events come between the settings and the published settings.
    RegisterEvents(c);
    RegisterPublishedSettings({c});
    // The option objects, each under its own dotted prefix.
    RegisterOwnedRecords(c);
    RegisterControlLook(c);
    RegisterSortAndFilter(c);
    RegisterGroupingAndDisplay(c);
    // The small settings are registered last.
    RegisterSmallSettings(c);
}

// The grid unit's start-up: OLE for drag and drop, the thread's hook that keeps a shown
// focus window over its cell, and the classes form descriptions may name.
void RegisterExtGridClasses()
{
    // OLE is set up first, for drag and drop.
    InitializeOle();
    // Installs the thread hook that keeps a shown focus window over its cell.
    InstallFocusWindowHook();
    // Fills the registry's shared instance. Calling this again only repeats the OLE and hook
    // steps, because the class registration returns early.
    RegisterExtGridClasses(ui::TClassRegistry::Instance());
}

}  // namespace grid
