// TCustomForm: creation, showing and closing, modal showing, activation and focus within the form.
#include <algorithm>
#include <cctype>

#include "platform/ui/Forms.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/InputRouter.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/ScreenModel.h"
#include "platform/ui/WindowFrame.h"

namespace ui {

namespace {

// Each byte is upper-cased on its own, through unsigned char so that bytes above 127 are not
// passed to toupper as negative values; RegisterMethod and FindMethod both key on this form, so a
// name matches whatever its letter case.
std::string UpperKey(const std::string& s)
{
    std::string k = s;
    for (char& c : k) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return k;
}

}  // namespace

void TMethodTable::RegisterMethod(const std::string& name, std::any handler)
{
    // A name registered twice, even in another letter case such as "Click" and "CLICK", keeps only
    // the later handler.
    FMethods[UpperKey(name)] = std::move(handler);
}

const std::any* TMethodTable::FindMethod(const std::string& name) const
{
    auto it = FMethods.find(UpperKey(name));
    // A null result means no handler of that name; otherwise the pointer refers to the handler
    // held in the table.
    return it == FMethods.end() ? nullptr : &it->second;
}

// The screen density at creation is remembered, so that ScaleToScreen can later scale the form
// from it; the form starts hidden, 320 by 240, and accepts child controls.
TCustomForm::TCustomForm(rtl::TComponent* AOwner) : TWinControl(AOwner), FPixelsPerInch(ScreenPixelsPerInch())
{
    FVisible = false;
    FColor = gfx::clBtnFace;
    FWidth = 320;
    FHeight = 240;
    FControlStyle |= csAcceptsControls;
}

TCustomForm::~TCustomForm()
{
    Destroying();
    if (OnDestroy) {
        // An exception from OnDestroy is passed to the application's handler rather than leaving
        // the destructor; with no application it is dropped.
        try {
            OnDestroy(this);
        } catch (...) {
            if (TApplication* app = Application()) app->HandleException(this);
        }
    }
    // The application forgets the form first, so no other form is activated and no
    // activation events run while it goes.
    if (TApplication* app = Application()) app->ControlDestroyed(this);
    // A form destroyed while visible is hidden through UpdateShowing, so its showing state is
    // brought down before the base classes go.
    if (FVisible) {
        FVisible = false;
        UpdateShowing();
    }
}

void TCustomForm::AfterConstruction()
{
    // The order matters: the description's properties are read first, then OnCreate sees them, and
    // only then is a Visible = True read from the description acted on, since SetVisible only
    // recorded it while loading.
    std::string file = DescriptionFile();
    if (!file.empty()) ReadComponentResFile(file, this);
    DoCreate();
    if (FShowAfterCreate) {
        FShowAfterCreate = false;
        Show();
    }
}

// A form has no parent to take its font from, so its font always scales.
void TCustomForm::ChangeScale(int M, int D)
{
    // M == D changes nothing, and D == 0 would divide by zero in MulDiv.
    if (M == D || D == 0) return;
    // The client size is read before children and font are scaled, so the new size is scaled from
    // the old one; alignment stays off until all sizes are set.
    const int clientWidth = ClientWidth();
    const int clientHeight = ClientHeight();
    DisableAlign();
    ScaleChildren(M, D);
    Font().SetHeight(MulDiv(Font().Height(), M, D));
    PassFontToChildren();
    SetClientWidth(MulDiv(clientWidth, M, D));
    SetClientHeight(MulDiv(clientHeight, M, D));
    EnableAlign();
}

void TCustomForm::ScaleToScreen()
{
    const int screen = ScreenPixelsPerInch();
    // The form scales from its remembered density to the screen's: from 96 to 144 it calls
    // ChangeScale(144, 96), and a client width of 320 becomes 480. The remembered density is
    // updated either way, so a second call changes nothing.
    if (FScaled && FPixelsPerInch > 0 && FPixelsPerInch != screen) ChangeScale(screen, FPixelsPerInch);
    FPixelsPerInch = screen;
}

void TCustomForm::SetVisible(bool value)
{
    // While the form is being loaded, visibility is only remembered; AfterConstruction shows the
    // form after OnCreate.
    if (HasState(rtl::csLoading)) {
        FShowAfterCreate = value;
        return;
    }
    TWinControl::SetVisible(value);
}

// An error in OnCreate is reported and the form lives on, as the class library does.
void TCustomForm::DoCreate()
{
    if (!OnCreate) return;
    try {
        OnCreate(this);
    } catch (...) {
        TApplication* app = Application();
        // With no application to report to, the error leaves DoCreate and the caller sees it.
        if (app == nullptr) throw;
        app->HandleException(this);
    }
}

void TCustomForm::SetBorderStyle(TFormBorderStyle value)
{
    if (FBorderStyle == value) return;
    FBorderStyle = value;
    // The backend is told of the change only while the window is showing and a backend exists.
    if (Showing()) {
        if (TApplication* app = Application(); app != nullptr && app->HasBackend()) app->Backend().WindowChanged(this);
    }
}

void TCustomForm::SetText(const std::string& value)
{
    TControl::SetText(value);
    if (Showing()) {
        if (TApplication* app = Application(); app != nullptr && app->HasBackend()) app->Backend().WindowChanged(this);
    }
}

TControlCanvas& TCustomForm::Canvas()
{
    // The canvas is made on first use; Canvas refreshes it on every call, while PaintCanvas hands
    // out the same canvas without a refresh.
    if (!FFormCanvas) FFormCanvas = std::make_unique<TControlCanvas>(this);
    FFormCanvas->Refresh();
    return *FFormCanvas;
}

TControlCanvas& TCustomForm::PaintCanvas()
{
    if (!FFormCanvas) FFormCanvas = std::make_unique<TControlCanvas>(this);
    return *FFormCanvas;
}

void TCustomForm::PaintWindow()
{
    if (OnPaint) OnPaint(this);
}

void TCustomForm::PlaceOnScreen()
{
    // Placement happens once: nothing here clears FPlaced, so a form hidden and shown again keeps
    // the bounds it was given the first time.
    if (FPlaced) return;
    FPlaced = true;
    TApplication* app = Application();
    // Without a backend the screen is taken as 1280 by 1024.
    rtl::TSize screen{1280, 1024};
    if (app != nullptr && app->HasBackend()) screen = app->Backend().ScreenSize();
    // A maximised form fills the screen, whatever its Position.
    if (FWindowState == wsMaximized) {
        SetBounds(0, 0, screen.cx, screen.cy);
        return;
    }
    switch (FPosition) {
    case poScreenCenter:
    case poDesktopCenter:
        // The whole window, with the title bar and edges the desktop adds around the
        // client area, is centred on the work area, so that nothing of it lies under a
        // panel or off the screen.
        PlaceFrameCentred(*this, EstimatedFrameExtents(*this), PrimaryWorkArea());
        break;
    case poMainFormCenter:
    case poOwnerFormCenter: {
        // poOwnerFormCenter takes the owner when the owner is a form, and otherwise falls back to
        // the main form, like poMainFormCenter.
        TCustomForm* center = app != nullptr ? app->MainForm() : nullptr;
        if (FPosition == poOwnerFormCenter) {
            if (auto* owner = dynamic_cast<TCustomForm*>(Owner())) center = owner;
        }
        // An owner at 100,100 of 800 by 600 places a 320 by 240 form at 340,280; a form larger
        // than its centre form lands left of or above it. A form that would centre on itself is
        // centred on the work area instead.
        if (center != nullptr && center != this) {
            SetBounds(center->Left() + (center->Width() - FWidth) / 2,
                      center->Top() + (center->Height() - FHeight) / 2, FWidth, FHeight);
        } else {
            PlaceFrameCentred(*this, EstimatedFrameExtents(*this), PrimaryWorkArea());
        }
        break;
    }
    default:
        break;
    }
}

void TCustomForm::Show()
{
    SetVisible(true);
    // The form is activated only if SetVisible really made it show; while loading it only records
    // the request.
    if (TApplication* app = Application(); app != nullptr && Showing()) app->ActivateForm(this);
}

void TCustomForm::Hide()
{
    SetVisible(false);
}

void TCustomForm::ShowingChanged()
{
    // Placement comes before the base class handles the change, so the window is given its bounds
    // first.
    if (Showing()) PlaceOnScreen();
    TWinControl::ShowingChanged();
    // While the form is destroyed, neither OnShow nor OnHide runs and the application is not told
    // of the hide.
    if (HasState(rtl::csDestroying)) return;
    if (Showing()) {
        DoShow();
    } else {
        DoHide();
        if (TApplication* app = Application()) app->FormHidden(this);
    }
}

void TCustomForm::DoShow()
{
    if (OnShow) OnShow(this);
}

void TCustomForm::DoHide()
{
    if (OnHide) OnHide(this);
}

bool TCustomForm::CloseQuery()
{
    bool canClose = true;
    // OnCloseQuery vetoes a close by setting canClose to false.
    if (OnCloseQuery) OnCloseQuery(this, canClose);
    return canClose;
}

void TCustomForm::DoClose(TCloseAction& Action)
{
    if (OnClose) OnClose(this, Action);
}

// Closing asks OnCloseQuery, then OnClose decides: hide (the default), free, or nothing.
// Closing the main form ends the application; closing a modal form ends its modal loop.
void TCustomForm::Close()
{
    // A modal form only sets a result here; the loop in ShowModal then asks OnCloseQuery and
    // OnClose.
    if (FModal) {
        FModalResult = mrCancel;
        return;
    }
    if (!CloseQuery()) return;
    TCloseAction action = caHide;
    DoClose(action);
    if (action == caNone) return;
    TApplication* app = Application();
    // Closing the main form ends the application for any action but caNone, including caHide and
    // caFree; caMinimize hides the form like caHide.
    if (app != nullptr && app->MainForm() == this) {
        app->Terminate();
    } else if (action == caHide || action == caMinimize) {
        Hide();
    } else if (action == caFree) {
        Release();
    }
}

void TCustomForm::Release()
{
    // CM_RELEASE is posted to the form's own handle rather than acted on at once, so whatever
    // handles it runs after the current call chain has returned.
    PostMessage(Handle(), CM_RELEASE, 0, 0);
}

TModalResult TCustomForm::ShowModal()
{
    // A form that is visible, disabled or already modal cannot be shown modally.
    if (FVisible || !FEnabled || FModal)
        throw rtl::EInvalidOperation("Cannot make a visible window modal");
    TApplication* app = Application();
    if (app == nullptr) throw rtl::EInvalidOperation("No application to run a modal loop");
    TCustomForm* previous = app->ActiveForm();
    SetCaptureControl(nullptr);
    FModal = true;
    FModalResult = mrNone;
    app->PushModal(this);
    // The scope undoes PushModal and the modal flag on every way out of the loop, including an
    // exception from HandleMessage or from an event handler.
    struct TModalScope {
        TCustomForm* Form;
        TApplication* App;
        ~TModalScope()
        {
            App->PopModal();
            Form->FModal = false;
        }
    } scope{this, app};
    Show();
    do {
        app->HandleMessage();
        // Termination ends the loop with mrCancel and does not ask OnCloseQuery.
        if (app->Terminated()) {
            FModalResult = mrCancel;
        } else if (FModalResult != mrNone) {
            // A close of the modal form still asks OnCloseQuery and OnClose.
            TCloseAction action = caHide;
            // A veto, from OnCloseQuery or from OnClose setting caNone, resets the result to
            // mrNone, so the loop goes on.
            if (!CloseQuery()) {
                FModalResult = mrNone;
            } else {
                DoClose(action);
                if (action == caNone) FModalResult = mrNone;
            }
        }
    } while (FModalResult == mrNone);
    TModalResult result = FModalResult;
    Hide();
    // Focus returns to the form that was active before, provided it is still showing.
    if (previous != nullptr && previous != this && previous->Showing()) app->ActivateForm(previous);
    return result;
}

void TCustomForm::SetActiveControl(TWinControl* control)
{
    if (FActiveControl == control) return;
    // A control may not be the form itself nor belong to another form; whether it can take the
    // focus is not checked while loading, when controls may not yet be shown. A null control is
    // allowed.
    if (control != nullptr &&
        (control == this || GetParentForm(control) != this || (!HasState(rtl::csLoading) && !control->CanFocus())))
        throw rtl::EInvalidOperation("Cannot focus a disabled or invisible window");
    FActiveControl = control;
    // The input focus moves only on an active form; an inactive one keeps the choice until
    // SetActive focuses it.
    if (!HasState(rtl::csLoading) && FActive) TInputRouter::ChangeFocus(control != nullptr ? control : this);
}

void TCustomForm::FocusControl(TWinControl* control)
{
    bool wasActive = FActive;
    SetActiveControl(control);
    // A form that was not active is activated through SetFocus, and activation then focuses the
    // control just set.
    if (!wasActive) SetFocus();
}

void TCustomForm::SetFocus()
{
    if (FActive) {
        TInputRouter::ChangeFocus(FActiveControl != nullptr ? FActiveControl : this);
        return;
    }
    if (!FVisible || !FEnabled) throw rtl::EInvalidOperation("Cannot focus a disabled or invisible window");
    // An inactive form is activated through the application, which is expected to call SetActive.
    if (TApplication* app = Application()) app->ActivateForm(this);
}

// Exit events run up from the control losing the focus to the common parent, then enter
// events down to the control receiving it.
void TCustomForm::SetFocusedControl(TWinControl* control)
{
    // The form itself is never recorded as its own active control.
    if (control != this) FActiveControl = control;
    TWinControl* old = FFocusedControl;
    if (old == control) return;
    FFocusedControl = control;
    std::vector<TWinControl*> exits;
    // With Edit1 on Panel1 losing the focus to Edit2 on Panel2, exits are Edit1 then Panel1, and
    // enters are run as Panel2 then Edit2, because enters are collected upwards and walked in
    // reverse.
    for (TWinControl* c = old; c != nullptr && c != this && !c->ContainsControl(control); c = c->Parent())
        exits.push_back(c);
    std::vector<TWinControl*> enters;
    for (TWinControl* c = control; c != nullptr && c != this && (old == nullptr || !c->ContainsControl(old));
         c = c->Parent())
        enters.push_back(c);
    for (TWinControl* c : exits) {
        // A CM_EXIT or CM_ENTER handler that moves the focus again changes FFocusedControl; the
        // rest of this change's events are dropped, since the newer change sends its own.
        if (FFocusedControl != control) return;
        c->Perform(CM_EXIT, 0, 0);
    }
    for (auto it = enters.rbegin(); it != enters.rend(); ++it) {
        if (FFocusedControl != control) return;
        (*it)->Perform(CM_ENTER, 0, 0);
    }
}

void TCustomForm::DefocusControl(TWinControl* control, bool removing)
{
    // When a control is being removed, the recorded focus moves up to its parent, out of the part
    // that goes.
    if (removing && control->ContainsControl(FFocusedControl)) FFocusedControl = control->Parent();
    if (control->ContainsControl(FActiveControl)) FActiveControl = nullptr;
    TWinControl* focus = FocusedControl();
    if (focus != nullptr && control->ContainsControl(focus)) {
        // An active, showing form keeps the focus on itself when a control inside it only loses
        // the focus; when the control is removed or the form is not active, nothing keeps the
        // focus.
        if (FActive && Showing() && !removing) {
            TInputRouter::ChangeFocus(this);
        } else {
            TInputRouter::ChangeFocus(nullptr);
        }
    }
}

void TCustomForm::ControlRemoving(TControl* control)
{
    auto* win = dynamic_cast<TWinControl*>(control);
    // Only windowed controls can hold the focus or be the active control, so others need nothing.
    if (win == nullptr) return;
    if (win->ContainsControl(FActiveControl)) FActiveControl = nullptr;
    if (win->ContainsControl(FFocusedControl)) FFocusedControl = nullptr;
    TWinControl* focus = FocusedControl();
    if (focus != nullptr && win->ContainsControl(focus)) TInputRouter::ChangeFocus(nullptr);
}

void TCustomForm::SetActive(bool value)
{
    if (FActive == value) return;
    FActive = value;
    if (value) {
        // An activated form with no active control picks the first control FindNextControl gives,
        // and focuses itself if there is none.
        if (FActiveControl == nullptr) FActiveControl = FindNextControl(nullptr, true, true, false);
        TInputRouter::ChangeFocus(FActiveControl != nullptr ? FActiveControl : this);
        Activate();
    } else {
        Deactivate();
    }
}

void TCustomForm::Activate()
{
    if (OnActivate) OnActivate(this);
}

void TCustomForm::Deactivate()
{
    if (OnDeactivate) OnDeactivate(this);
}

void TCustomForm::CMDialogKey(TMessage& Message)
{
    int key = static_cast<int>(Message.WParam);
    // A negative key state means the key is down; with Alt or Ctrl held, Tab and the arrows are
    // not taken for moving the focus.
    bool altOrCtrl = (GetKeyState(VK_MENU) < 0) || (GetKeyState(VK_CONTROL) < 0);
    if (!altOrCtrl) {
        switch (key) {
        case VK_TAB:
            // Tab moves forwards, or backwards while Shift is down.
            SelectNext(FActiveControl, GetKeyState(VK_SHIFT) >= 0, true);
            Message.Result = 1;
            return;
        case VK_LEFT:
        case VK_RIGHT:
        case VK_UP:
        case VK_DOWN:
            // Arrows move among the active control's siblings, Right and Down forwards; with no
            // active control, or none with a parent, the key is neither handled nor passed on. A
            // result of 1 marks it handled.
            if (FActiveControl != nullptr && FActiveControl->Parent() != nullptr) {
                FActiveControl->Parent()->SelectNext(FActiveControl, key == VK_RIGHT || key == VK_DOWN, false);
                Message.Result = 1;
            }
            return;
        default:
            break;
        }
    }
    TWinControl::Dispatch(Message);
}

void TCustomForm::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case CM_DIALOGKEY:
        CMDialogKey(Message);
        return;
    case WM_CLOSE:
        // A close message goes through Close, so OnCloseQuery, OnClose and the modal handling all
        // apply to it.
        Close();
        return;
    default:
        TWinControl::Dispatch(Message);
    }
}

}  // namespace ui
