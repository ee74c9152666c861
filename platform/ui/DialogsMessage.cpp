// Message dialogs: the dialog window with icon, text and buttons; recording and answering in tests.
#include <algorithm>

#include "platform/ui/Dialogs.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/WindowFrame.h"

namespace ui {

namespace {

// A private window message posted to a dialog just before its modal loop starts; RunDialogForm's
// WindowProc catches it and calls the shown hook, so the hook runs from inside the running loop
// rather than before it.
constexpr UINT DialogShownMessage = WM_USER + 0x7E1;

// The answerer and the shown hook live in function-local statics, so they exist on first use and
// keep their value until replaced; an empty std::function means none is set.
std::function<int(const TMessageBoxRecord&)>& Answerer()
{
    static std::function<int(const TMessageBoxRecord&)> answerer;
    return answerer;
}

std::function<void(TCustomForm&)>& ShownHook()
{
    static std::function<void(TCustomForm&)> hook;
    return hook;
}

struct TButtonKind {
    TMsgDlgBtn Button;
    const char* Caption;
    TModalResult Result;
};

// The table's order is the order buttons appear from left to right, the order FirstResult
// searches, and so which button counts as "first". Help carries mrNone, so FirstResult never picks
// it.
const TButtonKind ButtonKinds[] = {
    {mbYes, "Yes", mrYes},
    {mbNo, "No", mrNo},
    {mbOK, "OK", mrOk},
    {mbCancel, "Cancel", mrCancel},
    {mbAbort, "Abort", mrAbort},
    {mbRetry, "Retry", mrRetry},
    {mbIgnore, "Ignore", mrIgnore},
    {mbAll, "All", mrAll},
    {mbNoToAll, "No to All", mrNoToAll},
    {mbYesToAll, "Yes to All", mrYesToAll},
    {mbHelp, "Help", mrNone},
    {mbClose, "Close", mrClose},
};

// mtCustom has no caption of its own and takes the application's title, or an empty caption when
// there is no application.
std::string TypeCaption(TMsgDlgType type)
{
    switch (type) {
    case mtWarning: return "Warning";
    case mtError: return "Error";
    case mtInformation: return "Information";
    case mtConfirmation: return "Confirm";
    case mtCustom: break;
    }
    TApplication* app = Application();
    return app != nullptr ? app->Title() : std::string();
}

// The icon of a message dialog: a coloured disc with a sign.
class TDialogIcon : public TGraphicControl {
public:
    TDialogIcon(rtl::TComponent* owner, TMsgDlgType type) : TGraphicControl(owner), FType(type)
    {
        // The icon is always 32 by 32; ShowDialogWindow places it at (12, 12), so its bottom is at
        // 44.
        SetBounds(0, 0, 32, 32);
    }

protected:
    void Paint() override
    {
        gfx::TCanvas& c = Canvas();
        // Red for errors, yellow for warnings, blue for every other type; the sign is ×, !, ? for
        // confirmations, and i otherwise.
        gfx::TColor fill = FType == mtError ? gfx::clRed : FType == mtWarning ? gfx::clYellow : gfx::clBlue;
        const char* sign = FType == mtError ? "×" : FType == mtWarning ? "!" : FType == mtConfirmation ? "?" : "i";
        c.Brush().SetStyle(gfx::bsSolid);
        c.Brush().SetColor(fill);
        c.Pen().SetColor(gfx::clBlack);
        c.Ellipse(0, 0, 32, 32);
        c.Font().SetName("Times New Roman");
        c.Font().SetHeight(-22);
        c.Font().SetStyle(gfx::TFontStyles{gfx::fsBold});
        // White would not read on the yellow warning disc, so the sign is black there.
        c.Font().SetColor(FType == mtWarning ? gfx::clBlack : gfx::clWhite);
        c.Brush().SetStyle(gfx::bsClear);
        rtl::TRect r = ClientRect();
        c.DrawText(sign, r, gfx::DT_CENTER | gfx::DT_VCENTER | gfx::DT_SINGLELINE);
    }

private:
    TMsgDlgType FType;
};

// True only when no hook is set and there is no real backend: no application, an application
// without a backend, or a backend named "headless". A set hook forces the real window even on the
// headless backend so a test can drive it.
bool HeadlessWithoutHook()
{
    TApplication* app = Application();
    return !ShownHook() && (app == nullptr || !app->HasBackend() || app->Backend().Name() == "headless");
}

// Returns the result of the first button in table order that is in `buttons`, skipping Help. For
// example, mbYesNoCancel gives mrYes, and mbNo alone gives mrNo. A mask of only mbHelp, or of no
// known button, falls back to mrOk.
TModalResult FirstResult(TMsgDlgButtons buttons)
{
    for (const TButtonKind& k : ButtonKinds) {
        if ((buttons & k.Button) && k.Result != mrNone) return k.Result;
    }
    return mrOk;
}

// The message text: wrapped at word boundaries, and a word wider than the line (a long
// path) broken between characters, so that no line runs off the box. Ampersands show as
// they are.
class TMessageText : public TLabel {
public:
    explicit TMessageText(rtl::TComponent* owner) : TLabel(owner)
    {
        SetAutoSize(false);
        SetWordWrap(true);
    }
    // DT_NOPREFIX keeps "&" literal, and DT_EDITCONTROL lets a word wider than the line break
    // between characters.
    static constexpr unsigned Flags = gfx::DT_WORDBREAK | gfx::DT_EDITCONTROL | gfx::DT_NOPREFIX | gfx::DT_EXPANDTABS;

    // The size of the text wrapped at `width` pixels.
    rtl::TSize Measure(int width) const
    {
        // DT_CALCRECT makes DrawText only grow `r` to fit the wrapped text, so measuring draws
        // nothing. The label's font is copied onto a separate canvas so the result matches what
        // Paint draws.
        gfx::TCanvas measure;
        measure.Font().Assign(&Font());
        rtl::TRect r = rtl::Rect(0, 0, width, 0);
        // An empty message is measured as a single space so the label keeps one line's height
        // instead of zero.
        measure.DrawText(Caption().empty() ? std::string(" ") : Caption(), r, Flags | gfx::DT_CALCRECT);
        return {r.Width(), r.Height()};
    }

protected:
    void Paint() override
    {
        gfx::TCanvas& c = Canvas();
        rtl::TRect r = ClientRect();
        c.Brush().SetStyle(gfx::bsSolid);
        c.Brush().SetColor(Color());
        c.FillRect(r);
        c.Font().Assign(&Font());
        c.Brush().SetStyle(gfx::bsClear);
        c.DrawText(Caption(), r, Flags);
    }
};

// Space kept free between the box and the edges of the work area.
constexpr int ScreenMargin = 16;
// Ordinary messages wrap at this width, as the platform's boxes do.
constexpr int MessageWrapWidth = 360;
constexpr int ButtonWidth = 75;
constexpr int ButtonHeight = 25;
// The step is the 75-pixel button plus a 6-pixel gap, so n buttons take n*81-6 pixels; three
// buttons take 237.
constexpr int ButtonStep = 81;

// The room the text may take on the work area: the box with its frame, margins, icon and
// buttons stays on the screen.
rtl::TSize TextRoom(const TCustomForm& dialog, int left, int buttonRowWidth)
{
    // The width removes the frame's sides, both screen margins, the text's left offset and the
    // 12-pixel right margin. The height removes the frame, the margins, the text's top at 14, the
    // 16-pixel gap, the button row and the 12-pixel bottom margin.
    const rtl::TRect work = PrimaryWorkArea();
    const rtl::TRect frame = EstimatedFrameExtents(dialog);
    const int width = work.Width() - frame.Left - frame.Right - 2 * ScreenMargin - left - 12;
    const int height = work.Height() - frame.Top - frame.Bottom - 2 * ScreenMargin - 14 - 16 - ButtonHeight - 12;
    // The width never drops below 100, nor below what the centred button row needs beside the
    // text. The height never drops below 13, about one line.
    return {std::max(std::max(width, 100), buttonRowWidth + 24 - left - 12), std::max(height, 13)};
}

// The text wraps at the ordinary width; a text that would then be taller than the screen
// allows takes the widest lines the screen allows, and what is still taller is cut at the
// bottom of the room.
void PlaceMessageText(TMessageText& text, int left, const rtl::TSize& room)
{
    // With room.cx 1000, the text first wraps at 360. If that is taller than room.cy, it is
    // measured again at 1000. If it is still too tall, the label's height is clipped to room.cy at
    // the end.
    int wrap = std::min(MessageWrapWidth, room.cx);
    rtl::TSize size = text.Measure(wrap);
    if (size.cy > room.cy && wrap < room.cx) {
        wrap = room.cx;
        size = text.Measure(wrap);
    }
    text.SetBounds(left, 14, std::max(size.cx, 1), std::min(size.cy, room.cy));
}

TModalResult ShowDialogWindow(const TMessageBoxRecord& request)
{
    // The dialog lives on the stack; every control below is created with it as owner, and the
    // window exists only for this call.
    TForm dialog(nullptr);
    dialog.SetName("MessageDialog");
    dialog.SetBorderStyle(bsDialog);
    dialog.SetPosition(poScreenCenter);
    dialog.SetCaption(request.Caption);
    dialog.SetColor(gfx::clBtnFace);
    // Without an icon, the text starts 12 pixels from the edge. With one, it starts at 56: the
    // icon at 12, 32 pixels wide, then a 12-pixel gap.
    bool hasIcon = request.Type != mtCustom;
    int left = 12;
    if (hasIcon) {
        auto* icon = new TDialogIcon(&dialog, request.Type);
        icon->SetParent(&dialog);
        icon->SetBounds(12, 12, 32, 32);
        left = 56;
    }
    auto* text = new TMessageText(&dialog);
    text->SetName("Message");
    text->SetParent(&dialog);
    text->SetCaption(request.Text);
    std::vector<TButton*> buttons;
    for (const TButtonKind& k : ButtonKinds) {
        if (!(request.Buttons & k.Button)) continue;
        auto* b = new TButton(&dialog);
        b->SetParent(&dialog);
        // Button names drop the spaces of the two captions that have them, so tests find "NoToAll"
        // and "YesToAll".
        b->SetName(std::string(k.Caption) == "No to All"    ? "NoToAll"
                   : std::string(k.Caption) == "Yes to All" ? "YesToAll"
                                                            : k.Caption);
        b->SetCaption(k.Caption);
        b->SetModalResult(k.Result);
        buttons.push_back(b);
    }
    // A mask with none of the table's buttons gets no window and answers mrNone.
    if (buttons.empty()) return mrNone;
    TButton* defaultButton = buttons.front();
    for (TButton* b : buttons)
        if (request.DefaultButton != 0 && b->ModalResult() == FirstResult(request.DefaultButton)) defaultButton = b;
    defaultButton->SetDefault(true);
    // Escape answers Cancel, else No, else OK.
    for (TMsgDlgBtn kind : {mbCancel, mbNo, mbOK}) {
        auto it = std::find_if(buttons.begin(), buttons.end(),
                               [&](TButton* b) { return b->ModalResult() == FirstResult(kind); });
        if (it != buttons.end()) {
            (*it)->SetCancel(true);
            break;
        }
    }
    int rowWidth = static_cast<int>(buttons.size()) * ButtonStep - 6;
    PlaceMessageText(*text, left, TextRoom(dialog, left, rowWidth));
    int textWidth = std::max(text->Width(), 100);
    // The buttons start below the text, but never above the icon's bottom at 44.
    int textBottom = std::max(14 + text->Height(), hasIcon ? 44 : 0);
    int clientWidth = std::max(left + textWidth + 12, rowWidth + 24);
    int top = textBottom + 16;
    // The button row is centred. For example, two buttons (row 156) under 360 pixels of text
    // beside an icon give clientWidth max(56+360+12, 156+24) = 428, so the row starts at x =
    // (428-156)/2 = 136.
    int x = (clientWidth - rowWidth) / 2;
    for (TButton* b : buttons) {
        b->SetBounds(x, top, ButtonWidth, ButtonHeight);
        x += ButtonStep;
    }
    dialog.SetClientWidth(clientWidth);
    dialog.SetClientHeight(top + ButtonHeight + 12);
    dialog.SetActiveControl(defaultButton);
    TModalResult result = RunDialogForm(dialog);
    // Closing the window without pressing a button leaves mrNone, which is answered as Cancel.
    return result == mrNone ? mrCancel : result;
}

}  // namespace

std::vector<TMessageBoxRecord>& MessageBoxLog()
{
    static std::vector<TMessageBoxRecord> log;
    return log;
}

void SetMessageBoxAnswerer(std::function<int(const TMessageBoxRecord&)> answerer) { Answerer() = std::move(answerer); }

void SetDialogShownHook(std::function<void(TCustomForm& dialog)> hook) { ShownHook() = std::move(hook); }

TModalResult RunDialogForm(TCustomForm& dialog)
{
    // The form's window procedure is wrapped for the duration of ShowModal. The message is posted
    // before the loop starts, so it is only dispatched once the modal loop pumps messages, and the
    // hook runs once per dialog.
    auto original = dialog.WindowProc;
    TCustomForm* self = &dialog;
    dialog.WindowProc = [self, original](TMessage& m) {
        if (m.Msg == DialogShownMessage) {
            if (ShownHook()) ShownHook()(*self);
            return;
        }
        original(m);
    };
    PostMessage(dialog.Handle(), DialogShownMessage, 0, 0);
    // The destructor puts the original WindowProc back on every way out, including an exception
    // thrown from ShowModal or from the hook.
    struct TRestore {
        TCustomForm* Form;
        std::function<void(TMessage&)> Proc;
        ~TRestore() { Form->WindowProc = Proc; }
    } restore{self, original};
    return dialog.ShowModal();
}

namespace {

// The request is taken by value, so the normalising below and the stored Result never touch the
// caller's copy. The order is: the answerer, else the headless pick, else the real window.
int AskMessageBox(TMessageBoxRecord request)
{
    if (request.Buttons == 0) request.Buttons = mbOK;
    // A default button that is not among the buttons is dropped, so the first button is the
    // default instead.
    if ((request.Buttons & request.DefaultButton) == 0) request.DefaultButton = static_cast<TMsgDlgBtn>(0);
    if (Answerer()) request.Result = Answerer()(request);
    else if (HeadlessWithoutHook())
        request.Result = FirstResult(request.DefaultButton != 0 ? request.DefaultButton : request.Buttons);
    else request.Result = ShowDialogWindow(request);
    // Every box is logged after it is answered, whichever way that happened, with its normalised
    // buttons and default and its Result.
    MessageBoxLog().push_back(request);
    return request.Result;
}

}  // namespace

int MessageDlgCaption(const std::string& caption, const std::string& msg, TMsgDlgType type, TMsgDlgButtons buttons)
{
    return AskMessageBox(TMessageBoxRecord{caption, msg, type, buttons});
}

// The help context is accepted and ignored, as it is in the overload below.
int MessageDlg(const std::string& msg, TMsgDlgType type, TMsgDlgButtons buttons, int /*helpCtx*/)
{
    return MessageDlgCaption(TypeCaption(type), msg, type, buttons);
}

int MessageDlg(const std::string& msg, TMsgDlgType type, TMsgDlgButtons buttons, int /*helpCtx*/,
               TMsgDlgBtn defaultButton)
{
    return AskMessageBox(TMessageBoxRecord{TypeCaption(type), msg, type, buttons, defaultButton});
}

// ShowMessage uses mtCustom, so it has no icon, and its caption is the application's title.
void ShowMessage(const std::string& msg) { MessageDlgCaption(TypeCaption(mtCustom), msg, mtCustom, mbOK); }

int MessageBox(const std::string& text, const std::string& caption, unsigned flags)
{
    TMsgDlgButtons buttons = mbOK;
    // The low nibble selects the buttons, and the next nibble selects the icon. For example,
    // MB_YESNO | MB_ICONQUESTION = 0x24 gives mbYesNo as a confirmation. An unknown nibble leaves
    // OK with no icon.
    switch (flags & 0xF) {
    case MB_OKCANCEL: buttons = mbOKCancel; break;
    case MB_ABORTRETRYIGNORE: buttons = mbAbortRetryIgnore; break;
    case MB_YESNOCANCEL: buttons = mbYesNoCancel; break;
    case MB_YESNO: buttons = mbYesNo; break;
    case MB_RETRYCANCEL: buttons = mbRetry | mbCancel; break;
    default: break;
    }
    TMsgDlgType type = mtCustom;
    switch (flags & 0xF0) {
    case MB_ICONERROR: type = mtError; break;
    case MB_ICONQUESTION: type = mtConfirmation; break;
    case MB_ICONWARNING: type = mtWarning; break;
    case MB_ICONINFORMATION: type = mtInformation; break;
    default: break;
    }
    // Modal results and the box's answers share their numbers.
    return MessageDlgCaption(caption, text, type, buttons);
}

}  // namespace ui
