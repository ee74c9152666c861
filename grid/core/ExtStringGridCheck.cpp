// The grid's cell checker base: values pass unchanged and the result stays OK.
#include "grid/core/ExtStringGridCheck.h"

namespace grid {

// Clearing the grid withdraws the free notification registered on it, so the grid does not report
// its removal to a checker that no longer exists.
TExtStringGridCheck::~TExtStringGridCheck() { SetGrid(nullptr); }

std::string TExtStringGridCheck::MarkError(int, int, const std::string& s)
{
    FLastResult = CheckResultOK;
    return s;
}

std::string TExtStringGridCheck::Correct(int, int, const std::string& s)
{
    FLastResult = CheckResultOK;
    return s;
}

void TExtStringGridCheck::SetGrid(rtl::TComponent* v)
{
    // The old grid is unhooked before the new one is hooked, so setting the same grid again leaves
    // exactly one registration.
    if (FGrid != nullptr) FGrid->RemoveFreeNotification(this);
    FGrid = v;
    if (v != nullptr) v->FreeNotification(this);
}

void TExtStringGridCheck::Notification(rtl::TComponent* AComponent, rtl::TOperation Operation)
{
    rtl::TComponent::Notification(AComponent, Operation);
    // Once the checked grid is being removed, Grid() returns null rather than a freed component.
    if (Operation == rtl::opRemove && AComponent == FGrid) FGrid = nullptr;
}

}  // namespace grid
