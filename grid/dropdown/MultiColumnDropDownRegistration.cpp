// Registration of the multi-column drop-down with its published properties.
#include "grid/dropdown/MultiColumnDropDownRegistration.h"

#include <string>

#include "grid/dropdown/ExtMultiColumnDropDown.h"
#include "grid/dropdown/ListDropDownProperties.h"
#include "platform/gfx/GraphicsObjects.h"
#include "platform/gfx/ImageList.h"
#include "platform/ui/ClassRegistry.h"

namespace grid {

namespace {

using ui::TPropValue;
using ui::TReadContext;
using T = TExtMultiColumnDropDown;

}  // namespace

// Registers the class with TExtCustomDropDown as its parent and adds the shared list properties.
// It then adds HoverSelect, Images, Items and the three item events.
void RegisterMultiColumnDropDown(ui::TClassRegistry& registry)
{
    ui::TClassInfo& c = registry.Register<T>("TExtMultiColumnDropDown", "TExtCustomDropDown");
    RegisterColumnListProperties<T>(c);
    c.Property("HoverSelect", ListBoolProperty<T>(&T::HoverSelect, &T::SetHoverSelect));
    // Images is published as a component reference, written through SetImages.
    c.Property("Images", ui::ComponentProperty<T, gfx::TImageList>([](T* x) { return x->Images(); },
                                                                   [](T* x, gfx::TImageList* v) { x->SetImages(v); }));
    c.Property("Items", ui::ValueProperty<T>([](T* x, const TPropValue& v, TReadContext& ctx) {
                   // Items are replaced as a whole. Besides the shared ImageIndex and
                   // Text.Strings, each item reads Tag as an integer narrowed to int. Any other
                   // name fails the read.
                   ReadListItems(x->Items(), v, ctx, [](multicolumn::TDropDownItem& item, const ui::TPropItem& p,
                                                          TReadContext& ctx) {
                       if (p.Name != "Tag") return false;
                       item.SetTag(static_cast<int>(ui::ValueToInt(p.Value, ctx)));
                       return true;
                   });
               }));
    // The three item events are published for form descriptions, like the other event properties.
    c.Property("OnDropDownDrawItem", ui::EventProperty(&T::OnDropDownDrawItem));
    c.Property("OnDropDownGetItemText", ui::EventProperty(&T::OnDropDownGetItemText));
    c.Property("OnDropDownGetItemProp", ui::EventProperty(&T::OnDropDownGetItemProp));
}

}  // namespace grid
