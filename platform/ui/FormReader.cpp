// The form-description reader: builds the component tree of a description on its root.
#include "platform/ui/FormReader.h"

#include <sstream>

#include "platform/rtl/CodePage.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Streams.h"
#include "platform/rtl/Utf8.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/Forms.h"
#include "platform/rtl/HiddenCharacters.h"

namespace ui {

namespace {

// Declared ahead so TTreeBuilder::Build can give the root a name its owner does not already use.
std::string UniqueRootName(rtl::TComponent* root, const std::string& name);

// Holds one read's state: the context handed to every property setter (file, root, current line
// and path, the root form's handler methods, deferred fixups) and each component begun loading, in
// creation order.
class TTreeBuilder {
public:
    TTreeBuilder(const std::string& file, rtl::TComponent* root) : FRegistry(TClassRegistry::Instance())
    {
        FContext.File = file;
        FContext.Root = root;
        // Methods is set only when the root is a TCustomForm, so only a form root can bind events
        // to handler methods.
        if (auto* form = dynamic_cast<TCustomForm*>(root)) FContext.Methods = &form->Methods();
    }

    void Build(const TObjectNode& node)
    {
        rtl::TComponent* root = FContext.Root;
        // The root already exists, so its class is looked up from the object rather than from the
        // node's class name.
        const TClassInfo* info = FRegistry.FindForInstance(root);
        if (info == nullptr) {
            // Line is set before Fail so the error points at the root object's line.
            FContext.Line = node.Line;
            FContext.Fail("Class " + root->ClassName() + " is not registered");
        }
        // Only an object node renames the root; an inherited or inline root keeps the name it has.
        if (!node.Name.empty() && node.Kind == TObjectKind::Object) root->SetName(UniqueRootName(root, node.Name));
        root->BeginLoading();
        FLoaded.push_back(root);
        ApplyProperties(root, info, node);
        for (const TObjectNode& child : node.Children) BuildChild(child, root);
        // Fixups run only after the whole tree exists, so whatever a setter deferred can see every
        // component of the description.
        for (auto& fixup : FContext.Fixups) fixup();
        // Loaded is called in creation order (the root first, each parent before its children) and
        // only after every fixup.
        for (rtl::TComponent* c : FLoaded) c->Loaded();
        if (auto* form = dynamic_cast<TCustomForm*>(root)) form->ScaleToScreen();
    }

private:
    void BuildChild(const TObjectNode& node, rtl::TComponent* enclosing)
    {
        // Line and path are set first so a failure to find or create this object is reported at
        // this node.
        FContext.Line = node.Line;
        FContext.Path = node.Name;
        rtl::TComponent* instance = nullptr;
        const TClassInfo* info = nullptr;
        if (node.Kind == TObjectKind::Inherited) {
            // An inherited node names a component the root already owns, so it is looked up, not
            // created, and later keeps its current parent.
            instance = FContext.Root->FindComponent(node.Name);
            if (instance == nullptr) FContext.Fail("Ancestor for " + rtl::QuotedValue(node.Name) + " not found");
            info = FRegistry.FindForInstance(instance);
        } else {
            info = FRegistry.Find(node.ClassName);
            if (info == nullptr || !info->Create) {
                // The path is cleared because no object by that name exists yet; the error names
                // only the class.
                FContext.Path.clear();
                FContext.Fail("Class " + rtl::ShownValue(node.ClassName) + " not found");
            }
            // Every created object is owned by the root, however deep its node nests.
            instance = info->Create(FContext.Root);
            try {
                instance->SetName(node.Name);
            } catch (const rtl::Exception& e) {
                // If SetName throws, the instance is deleted before the message is reported as a
                // read error at this node's line.
                delete instance;
                FContext.Fail(e.Message());
            }
        }
        instance->BeginLoading();
        FLoaded.push_back(instance);
        // A control nested in a windowed control gets it as its parent; any other nested object
        // uses its class's SetParentComponent hook when there is one. Inherited objects get
        // neither.
        auto* control = dynamic_cast<TControl*>(instance);
        auto* parent = dynamic_cast<TWinControl*>(enclosing);
        if (control != nullptr && parent != nullptr && node.Kind != TObjectKind::Inherited) control->SetParent(parent);
        if (control == nullptr && enclosing != nullptr && info != nullptr && info->SetParentComponent &&
            node.Kind != TObjectKind::Inherited)
            info->SetParentComponent(instance, enclosing);
        ApplyProperties(instance, info, node);
        // Properties are applied before the children are built, and children are built
        // depth-first.
        for (const TObjectNode& child : node.Children) BuildChild(child, instance);
    }

    void ApplyProperties(rtl::TComponent* instance, const TClassInfo* info, const TObjectNode& node)
    {
        // For the root the node's name is used, since UniqueRootName may have given the root a
        // suffixed name.
        std::string owner = instance == FContext.Root ? node.Name : instance->Name();
        for (const TPropItem& item : node.Props) {
            FContext.Line = item.Line;
            // Example: Caption on Button1 gives the path "Button1.Caption"; an unnamed owner gives
            // just "Caption".
            FContext.Path = owner.empty() ? item.Name : owner + "." + item.Name;
            const TPropertyInfo* prop = FRegistry.FindProperty(info, item.Name);
            if (prop == nullptr) FContext.Fail("Property " + rtl::ShownValue(item.Name) + " does not exist");
            try {
                prop->Set(instance, item.Value, FContext);
            } catch (const rtl::EReadError&) {
                throw;
            } catch (const rtl::Exception& e) {
                FContext.Fail(e.Message());
            }
        }
        FContext.Path.clear();
    }

    TClassRegistry& FRegistry;
    TReadContext FContext;
    std::vector<rtl::TComponent*> FLoaded;
};

// A second instance of a form class gets the name with "_1", "_2" … added, as the class library does.
std::string UniqueRootName(rtl::TComponent* root, const std::string& name)
{
    rtl::TComponent* owner = root->Owner();
    if (owner == nullptr) return name;
    std::string candidate = name;
    // The name is kept once the owner finds nothing by it or finds the root itself. Example: if
    // the owner already holds two other components named Form1 and Form1_1, the root becomes
    // Form1_2.
    for (int i = 1; owner->FindComponent(candidate) != nullptr && owner->FindComponent(candidate) != root; ++i)
        candidate = name + "_" + std::to_string(i);
    return candidate;
}

std::string ReadWholeFile(const std::string& fileName)
{
    // A regular file only, read to its size: a pipe or a device raises its own error.
    rtl::TMemoryStream raw;
    raw.LoadFromFile(fileName);
    std::string text(reinterpret_cast<const char*>(raw.Memory()), static_cast<std::size_t>(raw.Size()));
    // A UTF-8 byte order mark is dropped before the validity check.
    if (text.size() >= 3 && text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);
    // Descriptions saved by older tools are in the 8-bit code page.
    if (!rtl::Utf8IsValid(text)) text = rtl::Win1250ToUtf8(text);
    return text;
}

const TPropertyInfo& PropertyOf(rtl::TComponent* instance, const std::string& name, TReadContext& ctx)
{
    TClassRegistry& registry = TClassRegistry::Instance();
    const TClassInfo* info = registry.FindForInstance(instance);
    if (info == nullptr) ctx.Fail("Class " + instance->ClassName() + " is not registered");
    const TPropertyInfo* prop = registry.FindProperty(info, name);
    if (prop == nullptr) ctx.Fail("Property " + rtl::ShownValue(name) + " does not exist");
    return *prop;
}

rtl::TComponent* RootOf(rtl::TComponent* instance)
{
    rtl::TComponent* root = instance;
    while (root->Owner() != nullptr && dynamic_cast<TApplication*>(root->Owner()) == nullptr) root = root->Owner();
    return root;
}

}  // namespace

void ReadComponentResTree(const TObjectNode& node, const std::string& fileName, rtl::TComponent* root)
{
    TTreeBuilder builder(fileName, root);
    builder.Build(node);
}

void ReadComponentResText(const std::string& text, const std::string& fileName, rtl::TComponent* root)
{
    ReadComponentResTree(ParseFormText(text, fileName), fileName, root);
}

void ReadComponentResFile(const std::string& fileName, rtl::TComponent* root)
{
    ReadComponentResText(ReadWholeFile(fileName), fileName, root);
}

void SetPropertyByName(rtl::TComponent* instance, const std::string& name, const std::string& valueText)
{
    TReadContext ctx;
    // The root form's methods let an event property be bound to a handler by name, as during a
    // full read.
    ctx.Root = RootOf(instance);
    if (auto* form = dynamic_cast<TCustomForm*>(ctx.Root)) ctx.Methods = &form->Methods();
    ctx.Path = instance->Name().empty() ? name : instance->Name() + "." + name;
    const TPropertyInfo& prop = PropertyOf(instance, name, ctx);
    TPropValue value = ParsePropertyValueText(valueText, ctx.Path);
    try {
        prop.Set(instance, value, ctx);
        // Fixups run right away, since no tree is still being built.
        for (auto& fixup : ctx.Fixups) fixup();
    } catch (const rtl::EReadError&) {
        throw;
    } catch (const rtl::Exception& e) {
        ctx.Fail(e.Message());
    }
}

std::string GetPropertyByName(rtl::TComponent* instance, const std::string& name)
{
    TReadContext ctx;
    ctx.Path = instance->Name().empty() ? name : instance->Name() + "." + name;
    const TPropertyInfo& prop = PropertyOf(instance, name, ctx);
    // A property with no getter is reported as unreadable rather than called.
    if (!prop.Get) ctx.Fail("Property " + rtl::ShownValue(name) + " cannot be read");
    return prop.Get(instance).ToText();
}

namespace {

std::pair<rtl::TComponent*, std::string> SplitPropertyPath(rtl::TComponent* root, const std::string& path)
{
    // Only the part before the first dot is tried as a component. Example: "Button1.Font.Size"
    // gives Button1 and "Font.Size"; "Font.Size" with no component named Font gives the root and
    // the whole path.
    auto dot = path.find('.');
    if (dot != std::string::npos) {
        if (rtl::TComponent* c = root->FindComponent(path.substr(0, dot))) return {c, path.substr(dot + 1)};
    }
    return {root, path};
}

}  // namespace

void SetPropertyPath(rtl::TComponent* root, const std::string& path, const std::string& valueText)
{
    auto [component, property] = SplitPropertyPath(root, path);
    SetPropertyByName(component, property, valueText);
}

std::string GetPropertyPath(rtl::TComponent* root, const std::string& path)
{
    auto [component, property] = SplitPropertyPath(root, path);
    return GetPropertyByName(component, property);
}

rtl::TComponent* FindComponentByPath(rtl::TComponent* root, const std::string& path)
{
    // The root's own name is checked first, because FindComponent searches the components the root
    // owns.
    if (path.empty() || path == root->Name()) return root;
    return root->FindComponent(path);
}

}  // namespace ui
