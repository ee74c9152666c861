// The main window's status line: the texts of a running action, and how every action ends in it.
#include "app/shell/ActionStatus.h"
#include "app/shell/Unit1.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Paths.h"
#include "platform/rtl/WrittenFiles.h"
#include "platform/ui/Clock.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/StdCtrls.h"

#include <exception>

namespace app {

namespace {

// Counts a handler in for as long as it runs, also when it raises.
class TActionDepthScope {
public:
    explicit TActionDepthScope(int& depth) : FDepth(depth) { ++FDepth; }
    ~TActionDepthScope() { --FDepth; }
    TActionDepthScope(const TActionDepthScope&) = delete;
    TActionDepthScope& operator=(const TActionDepthScope&) = delete;

private:
    int& FDepth;
};

}  // namespace

// The hidden label `Label2` keeps each text as the action gives it; the status bar's
// panel shows it to the user. The window is repainted at once at most every
// StatusRepaintMs: a tool that reports after each of 20,000 files would otherwise spend
// most of its time repainting; the text a skipped repaint leaves is painted by the next
// repaint or when the action ends.
void TForm1::ShowStatus(const std::string& text)
{
    if (Label2 == nullptr || SB == nullptr) return;
    FActionShowedStatus = true;
    FActionLastStatus = text;
    Label2->SetCaption(text);
    if (SB->Panels().Count() > 0) SB->Panels()[0].SetText(text);
    const std::int64_t now = ui::GetTickCount64();
    if (FStatusPaintedAt >= 0 && now - FStatusPaintedAt < StatusRepaintMs) return;
    FStatusPaintedAt = now;
    Repaint();
}

void TForm1::ShowStatusNow(const std::string& text)
{
    if (Label2 == nullptr || SB == nullptr) return;
    Label2->SetCaption(text);
    if (SB->Panels().Count() > 0) SB->Panels()[0].SetText(text);
    FStatusPaintedAt = ui::GetTickCount64();
    Repaint();
}

void TForm1::EndActionWith(const std::string& done)
{
    if (FActionDepth > 0) FActionDone = done;
    else ShowStatusNow(ActionEndText("", rtl::TWrittenFilesSummary{}, rtl::GetCurrentDir(), done));
}

void TForm1::RefuseAction(const std::string& message)
{
    if (FActionDepth > 0) FActionRefusal = ActionFailureText(message);
    else ShowStatusNow(ActionFailureText(message));
}

// The hidden label keeps the action's own last text ("COMPLETE", which the drive and its
// callers read); the status bar gets the end text. A failure shows in both, so that no
// "PROCESSING" stays behind on any page.
void TForm1::RunAction(const std::function<void()>& action)
{
    if (FActionDepth > 0) {
        action();
        return;
    }
    const TActionDepthScope running(FActionDepth);
    FActionShowedStatus = false;
    FActionLastStatus.clear();
    FActionDone.clear();
    FActionRefusal.clear();
    rtl::TWrittenFilesRecord written;
    try {
        action();
    } catch (const rtl::EAbort&) {
        // A silent end: what the action showed on its way is taken back.
        if (FActionShowedStatus) ShowStatusNow("");
        throw;
    } catch (const std::exception& e) {
        ShowStatusNow(ActionFailureText(e.what()));
        throw;
    } catch (...) {
        ShowStatusNow(ActionFailureText("Unknown exception"));
        throw;
    }
    if (!FActionRefusal.empty()) {
        ShowStatusNow(FActionRefusal);
        return;
    }
    const rtl::TWrittenFilesSummary files = written.Summary();
    const bool quiet = !FActionShowedStatus && files.Count == 0 && FActionDone.empty();
    if (quiet || Label2 == nullptr || SB == nullptr) return;
    const std::string end = ActionEndText(FActionLastStatus, files, rtl::GetCurrentDir(), FActionDone);
    if (SB->Panels().Count() > 0) SB->Panels()[0].SetText(end);
    if (!FActionShowedStatus) Label2->SetCaption("COMPLETE");
    FStatusPaintedAt = ui::GetTickCount64();
    Repaint();
}

}  // namespace app
