// The class registry: lookup of classes and properties, value conversions.
#include "platform/ui/ClassRegistry.h"

#include "platform/rtl/StrUtils.h"
#include "platform/ui/Forms.h"
#include "platform/rtl/HiddenCharacters.h"

namespace ui {

void RegisterPlatformClasses(TClassRegistry& registry);  // PlatformClasses.cpp

void TReadContext::Fail(const std::string& message) const
{
    std::string where = File.empty() ? std::string() : File + "(" + std::to_string(Line) + "): ";
    std::string prop = Path.empty() ? std::string() : "Error reading " + rtl::ShownValue(Path) + ": ";
    throw rtl::EReadError(where + prop + message);
}

TClassInfo& TClassInfo::Property(const std::string& name, TPropertyInfo info)
{
    // Keys are upper-cased, so property lookups ignore case; registering a name again replaces the
    // earlier entry.
    Props[rtl::UpperCase(name)] = std::move(info);
    return *this;
}

TClassRegistry& TClassRegistry::Instance()
{
    // Made on first use, with the platform classes already registered before any lookup can see
    // the registry; it is never deleted.
    static TClassRegistry* registry = [] {
        auto* r = new TClassRegistry();
        RegisterPlatformClasses(*r);
        return r;
    }();
    return *registry;
}

TClassInfo& TClassRegistry::Entry(const std::string& name)
{
    // A class registered (again) may be the parent looked up before, or name another one.
    FParents.clear();
    // A new name gets an empty entry, which the caller then fills.
    return FClasses[rtl::UpperCase(name)];
}

const TClassInfo* TClassRegistry::Find(const std::string& name) const
{
    auto it = FClasses.find(rtl::UpperCase(name));
    return it == FClasses.end() ? nullptr : &it->second;
}

// The parent lookup is cached per class in FParents, which Entry clears. The answer is null when
// there is no parent name or when that name is not registered.
const TClassInfo* TClassRegistry::Parent(const TClassInfo* info) const
{
    if (info->ParentName.empty()) return nullptr;
    auto it = FParents.find(info);
    if (it == FParents.end()) it = FParents.emplace(info, Find(info->ParentName)).first;
    return it->second;
}

// Counts parent links until a class has no parent name: a class whose parent has none has depth 1.
// The cap of 64 ends the walk when parent names form a cycle.
int TClassRegistry::Depth(const TClassInfo* info) const
{
    int depth = 0;
    while (info != nullptr && !info->ParentName.empty() && depth < 64) {
        info = Parent(info);
        ++depth;
    }
    return depth;
}

const TClassInfo* TClassRegistry::FindForInstance(const rtl::TComponent* instance) const
{
    if (instance == nullptr) return nullptr;
    // Exact class name first, then the deepest registered class it derives from.
    if (const TClassInfo* exact = Find(instance->ClassName());
        exact != nullptr && exact->IsInstance && exact->IsInstance(instance))
        return exact;
    const TClassInfo* best = nullptr;
    int bestDepth = -1;
    // The deepest class accepting the instance wins; on a tie, the first found in map order is
    // kept.
    for (const auto& [key, info] : FClasses) {
        if (!info.IsInstance || !info.IsInstance(instance)) continue;
        int d = Depth(&info);
        if (d > bestDepth) {
            best = &info;
            bestDepth = d;
        }
    }
    return best;
}

const TPropertyInfo* TClassRegistry::FindProperty(const TClassInfo* info, const std::string& name) const
{
    std::string key = rtl::UpperCase(name);
    int guard = 0;
    // The nearest class that declares the name wins, so a derived class's property hides its
    // ancestor's. The guard of 64 stops a cycle of parents.
    while (info != nullptr && guard++ < 64) {
        auto it = info->Props.find(key);
        if (it != info->Props.end()) return &it->second;
        info = Parent(info);
    }
    return nullptr;
}

std::vector<std::string> TClassRegistry::PropertyNames(const TClassInfo* info) const
{
    std::vector<std::string> names;
    int guard = 0;
    while (info != nullptr && guard++ < 64) {
        // Keys are upper-case; a name declared by both a class and an ancestor appears once for
        // each.
        for (const auto& [key, prop] : info->Props) names.push_back(key);
        info = Parent(info);
    }
    return names;
}

// Each conversion takes only the kinds it lists; any other kind goes to ctx.Fail, which throws, so
// no value is returned after it.
long long ValueToInt(const TPropValue& v, const TReadContext& ctx)
{
    if (v.Kind == TValueKind::Integer) return v.Int;
    ctx.Fail("Invalid property value " + rtl::ShownValue(v.ToText()) + ": an integer expected");
}

double ValueToFloat(const TPropValue& v, const TReadContext& ctx)
{
    if (v.Kind == TValueKind::Float) return v.Float;
    // An integer is accepted where a number is wanted.
    if (v.Kind == TValueKind::Integer) return static_cast<double>(v.Int);
    ctx.Fail("Invalid property value " + rtl::ShownValue(v.ToText()) + ": a number expected");
}

bool ValueToBool(const TPropValue& v, const TReadContext& ctx)
{
    if (v.Kind == TValueKind::Ident) {
        // "true" and "FALSE" are accepted alike; a quoted string is refused.
        std::string u = rtl::UpperCase(v.Str);
        if (u == "TRUE") return true;
        if (u == "FALSE") return false;
    }
    ctx.Fail("Invalid property value " + rtl::ShownValue(v.ToText()) + ": True or False expected");
}

std::string ValueToString(const TPropValue& v, const TReadContext& ctx)
{
    if (v.Kind == TValueKind::String) return v.Str;
    // A bare identifier is accepted as a string.
    if (v.Kind == TValueKind::Ident) return v.Str;
    ctx.Fail("Invalid property value " + rtl::ShownValue(v.ToText()) + ": a string expected");
}

std::string ValueToIdent(const TPropValue& v, const TReadContext& ctx)
{
    if (v.Kind == TValueKind::Ident) return v.Str;
    ctx.Fail("Invalid property value " + rtl::ShownValue(v.ToText()) + ": an identifier expected");
}

const std::any& FindHandler(const TPropValue& v, TReadContext& ctx)
{
    // The identifier names a method of ctx.Methods; without a method table, or with no method of
    // that name, reading fails.
    std::string name = ValueToIdent(v, ctx);
    const std::any* handler = ctx.Methods != nullptr ? ctx.Methods->FindMethod(name) : nullptr;
    if (handler == nullptr) ctx.Fail("Method " + rtl::QuotedValue(name) + " not found");
    return *handler;
}

gfx::TColor ValueToColor(const TPropValue& v, TReadContext& ctx)
{
    gfx::TColor color = 0;
    if (v.Kind == TValueKind::Integer) {
        // An integer is taken as the colour value itself; an identifier must name a colour; a
        // string is refused.
        color = static_cast<gfx::TColor>(v.Int);
    } else if (v.Kind != TValueKind::Ident || !gfx::IdentToColor(v.Str, color)) {
        ctx.Fail("Invalid property value " + rtl::ShownValue(v.ToText()) + ": a colour expected");
    }
    return color;
}

TPropValue ColorToValue(gfx::TColor color)
{
    std::string ident;
    // A colour that has a name is written as that name and otherwise as an integer, so
    // ValueToColor reads either form back.
    if (gfx::ColorToIdent(color, ident)) return TPropValue::MakeIdent(ident);
    return TPropValue::MakeInt(color);
}

TPropertyInfo IgnoredProperty()
{
    TPropertyInfo p;
    // The property is accepted when read, and its value is dropped.
    p.Set = [](rtl::TComponent*, const TPropValue&, TReadContext&) {};
    return p;
}

}  // namespace ui
