// TApplication: the message loop, idle handling, activation of forms and the standard error box.
#include <algorithm>
#include <atomic>
#include <new>

#include "platform/rtl/Exceptions.h"
#include "platform/ui/Caret.h"
#include "platform/ui/Clock.h"
#include "platform/ui/Forms.h"
#include "platform/ui/InputRouter.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/Timers.h"

namespace ui {

namespace {

// The one live application, set by the constructor and cleared at the end of the destructor; being
// atomic, Application() can read it on any thread without a lock.
std::atomic<TApplication*> TheApplication{nullptr};

}  // namespace

TApplication* Application()
{
    return TheApplication.load();
}

TApplication::TApplication() : rtl::TComponent(nullptr)
{
    TheApplication.store(this);
    // The constructing thread becomes the queue's owner, and anything posted before the
    // application existed is dropped.
    TMessageQueue::Instance().SetOwnerThread();
    TMessageQueue::Instance().Clear();
    TInputRouter::Reset();
}

TApplication::~TApplication()
{
    Destroying();
    FHintWindow = nullptr;
    // Window handles of the owned controls go first, while every component still exists; only then
    // are the components freed.
    for (int i = 0; i < ComponentCount(); ++i) {
        if (auto* win = dynamic_cast<TWinControl*>(Components(i))) win->DestroyHandle();
    }
    DestroyComponents();
    KillAllTimers();
    TMessageQueue::Instance().Clear();
    TMessageQueue::Instance().Shutdown();
    TMessageQueue::Instance().SetWakeHandler(nullptr);
    TInputRouter::Reset();
    FBackend.reset();
    // Cleared last, so code that runs during the teardown above still finds the application
    // through Application().
    TheApplication.store(nullptr);
}

void TApplication::SetBackend(std::unique_ptr<TBackend> backend)
{
    FBackend = std::move(backend);
}

void TApplication::Run()
{
    if (FMainForm != nullptr) FMainForm->Show();
    while (!FTerminated && FMainForm != nullptr) HandleMessage();
}

void TApplication::HandleMessage()
{
    // Idles, and may wait, only when a whole pass found nothing to do, so pending work is never
    // delayed by a wait.
    if (!ProcessMessage()) Idle();
}

void TApplication::ProcessMessages()
{
    while (ProcessMessage()) {
    }
}

// Does at most one unit of work, trying the sources in a fixed order: pending calls, posted
// messages, backend events, due timers, caret blink, hints and then painting. Painting comes last,
// so it happens once input has settled. True means something was done.
bool TApplication::ProcessMessage()
{
    TMessageQueue& queue = TMessageQueue::Instance();
    if (queue.RunPendingCalls()) return true;
    TMsg msg;
    if (queue.Peek(msg, true)) {
        DispatchPosted(msg);
        return true;
    }
    if (FBackend && FBackend->PumpEvents()) return true;
    bool worked = false;
    try {
        worked = DispatchDueTimers();
    } catch (...) {
        HandleException(nullptr);
        worked = true;
    }
    if (worked) return true;
    if (CaretBlinkTick()) return true;
    if (HintTick()) return true;
    return PaintPendingWindows();
}

void TApplication::DispatchPosted(const TMsg& msg)
{
    // A thread message (no window): only WM_QUIT has an effect, and any other is dropped.
    if (msg.hwnd == 0) {
        if (msg.message == WM_QUIT) FTerminated = true;
        return;
    }
    try {
        TWinControl* target = TWinControl::FindControl(msg.hwnd);
        // The window was destroyed after the message was posted: the message is dropped.
        if (target == nullptr) return;
        // A released form is deleted here, outside its own window procedure.
        if (msg.message == CM_RELEASE) {
            if (auto* form = dynamic_cast<TCustomForm*>(target)) {
                form->DestroyHandle();
                delete form;
            }
            return;
        }
        target->Perform(msg.message, msg.wParam, msg.lParam);
    } catch (...) {
        HandleException(nullptr);
    }
}

bool TApplication::PaintPendingWindows()
{
    // Windows nobody looks at are painted when their pixels are read (TWinControl::WindowPixel).
    if (FBackend && FBackend->PaintsOnDemand()) return false;
    bool painted = false;
    for (TWinControl* win : TWinControl::TopLevelWindows()) {
        if (!win->HasPendingPaint()) continue;
        try {
            win->PaintPending();
        } catch (...) {
            HandleException(win);
        }
        // Counted even when the paint threw, so the loop comes back before it waits.
        painted = true;
    }
    return painted;
}

// The milliseconds to wait: the earliest of the next timer, caret blink and hint show or hide
// (negative means none), clamped to 0..100. With a timer due in 30 ms and a blink in 250 ms, the
// answer is 30; with nothing due it is 100; with something overdue it is 0.
int TApplication::WaitTimeout() const
{
    // With a replaced clock, time only moves when the test says so: wait briefly on real time.
    if (MonotonicClockReplaced()) return 5;
    std::int64_t now = GetTickCount64();
    std::int64_t next = NextTimerDue();
    std::int64_t blink = CaretNextBlinkDue();
    if (blink >= 0 && (next < 0 || blink < next)) next = blink;
    for (std::int64_t t : {FHintShowAt, FHintHideAt}) {
        if (t >= 0 && (next < 0 || t < next)) next = t;
    }
    if (next < 0) return 100;
    return static_cast<int>(std::clamp<std::int64_t>(next - now, 0, 100));
}

void TApplication::Idle()
{
    // OnIdle may set done to false, and the loop then comes back at once without waiting.
    bool done = true;
    if (OnIdle) {
        try {
            OnIdle(this, done);
        } catch (...) {
            HandleException(this);
        }
    }
    if (!done || FTerminated) return;
    int timeout = WaitTimeout();
    if (FBackend) {
        FBackend->WaitEvents(timeout);
    } else {
        TMessageQueue::Instance().WaitForWork(timeout);
    }
}

void TApplication::HandleException(rtl::TObject* Sender)
{
    // Must run inside a catch handler; with no exception in flight there is nothing to report.
    std::exception_ptr current = std::current_exception();
    if (!current) return;
    try {
        std::rethrow_exception(current);
    } catch (const rtl::EAbort&) {
        // Silent by design.
    } catch (const std::bad_alloc&) {
        // The library's own text ("std::bad_alloc") says nothing to the user.
        const rtl::Exception outOfMemory("Out of memory: the operation needed more memory than the system could give");
        if (OnException) {
            OnException(Sender, outOfMemory);
        } else {
            ShowException(outOfMemory);
        }
    } catch (const std::exception& e) {
        if (OnException) {
            OnException(Sender, e);
        } else {
            ShowException(e);
        }
    } catch (...) {
        rtl::Exception unknown("Unknown exception");
        if (OnException) {
            OnException(Sender, unknown);
        } else {
            ShowException(unknown);
        }
    }
}

// The message ends with a full stop, which the box adds when the text lacks one.
void TApplication::ShowException(const std::exception& E)
{
    std::string text = E.what();
    // A full stop is added when the last byte sorts above '.': "File not found" becomes "File not
    // found.", while text ending in '.', '!', ')' or a space is left as it is.
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
    // Without a backend, nothing is shown.
    if (FBackend) FBackend->ShowErrorBox(FTitle, text);
}

void TApplication::ActivateForm(TCustomForm* form)
{
    if (form == nullptr || form == FActiveForm) return;
    TCustomForm* old = FActiveForm;
    FActiveForm = form;
    // FActivationOrder keeps each form once, with the most recently activated form last;
    // FormHidden walks it backwards.
    FActivationOrder.erase(std::remove(FActivationOrder.begin(), FActivationOrder.end(), form),
                           FActivationOrder.end());
    FActivationOrder.push_back(form);
    if (old != nullptr) old->SetActive(false);
    // Checked again because the old form's deactivation may already have activated another form;
    // in that case the new one is not activated over it.
    if (FActiveForm == form) form->SetActive(true);
}

void TApplication::FormHidden(TCustomForm* form)
{
    if (form != FActiveForm) return;
    FActiveForm = nullptr;
    form->SetActive(false);
    // Activates the most recently activated other form that is still showing; when there is none,
    // no control keeps the focus.
    for (auto it = FActivationOrder.rbegin(); it != FActivationOrder.rend(); ++it) {
        if (*it != form && (*it)->Showing()) {
            ActivateForm(*it);
            return;
        }
    }
    TInputRouter::ChangeFocus(nullptr);
}

// Forgets every pointer the application holds to the control, so none of them is used after the
// control is gone.
void TApplication::ControlDestroyed(TControl* control)
{
    if (control == FHintControl) FHintControl = nullptr;
    if (control == FHintWindow) FHintWindow = nullptr;
    auto* form = dynamic_cast<TCustomForm*>(control);
    if (form == nullptr) return;
    if (form == FMainForm) FMainForm = nullptr;
    if (form == FActiveForm) FActiveForm = nullptr;
    FActivationOrder.erase(std::remove(FActivationOrder.begin(), FActivationOrder.end(), form),
                           FActivationOrder.end());
    FModalForms.erase(std::remove(FModalForms.begin(), FModalForms.end(), form), FModalForms.end());
}

}  // namespace ui
