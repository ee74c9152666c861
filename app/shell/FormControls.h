// Finding the controls a form description created, by name, for a window class's fields.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/rtl/Component.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StrUtils.h"

namespace app {

// Sets `field` to the component `name` of the form; raises rtl::Exception naming the
// form and the control when the description lacks it or it is of another class.
template <typename T>
void FindFormControl(rtl::TComponent* form, T*& field, const char* name)
{
    field = dynamic_cast<T*>(form->FindComponent(name));
    if (field == nullptr)
        throw rtl::Exception("The description of " + form->Name() + " lacks the control " + name);
}

// A form's components by name (letters compared without regard to case), gathered once:
// finding the fields of a window of hundreds of controls one by one would compare each
// name with every component's. The first component of a name wins, as in FindComponent.
class TFormControlIndex {
public:
    explicit TFormControlIndex(rtl::TComponent& form) : FForm(form)
    {
        FByName.reserve(static_cast<std::size_t>(form.ComponentCount()));
        for (int i = 0; i < form.ComponentCount(); ++i) {
            rtl::TComponent* c = form.Components(i);
            if (!c->Name().empty()) FByName.emplace(rtl::UpperCase(c->Name()), c);
        }
    }
    rtl::TComponent& Form() const { return FForm; }
    rtl::TComponent* Find(std::string_view name) const
    {
        auto it = FByName.find(rtl::UpperCase(name));
        return it == FByName.end() ? nullptr : it->second;
    }

private:
    rtl::TComponent& FForm;
    std::unordered_map<std::string, rtl::TComponent*> FByName;  // key: the name in upper case
};

// FindFormControl through the form's index.
template <typename T>
void FindFormControl(const TFormControlIndex& index, T*& field, const char* name)
{
    field = dynamic_cast<T*>(index.Find(name));
    if (field == nullptr)
        throw rtl::Exception("The description of " + index.Form().Name() + " lacks the control " + name);
}

}  // namespace app
