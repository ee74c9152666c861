// The keyboard after a box or pop-up of a real window closes, with and without a window
// manager, read back from the X server; and a close request while a box is up.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>

#include "platform/backend/SdlBackend.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/StdCtrls.h"
#include "tests/support/PrivateDisplay.h"
#include "tests/support/WindowManagerDisplay.h"

#include "RealDesktop.h"  // Xlib last
#include <X11/keysym.h>

namespace {

using namespace ui;
using namespace realdesktop;

enum class TBox { Refusal, Question, OpenDialog, DropDownList, DatePicker };

const char* BoxName(TBox box)
{
    switch (box) {
    case TBox::Refusal: return "Refusal";
    case TBox::Question: return "Question";
    case TBox::OpenDialog: return "OpenDialog";
    case TBox::DropDownList: return "DropDownList";
    case TBox::DatePicker: return "DatePicker";
    }
    return "";
}

// The workbench's window in small: a Name field, a drop-down list and a date field.
struct TMainWindow {
    TApplication App;
    TSdlBackend* Sdl = nullptr;
    TForm* Form = nullptr;
    TEdit* Name = nullptr;
    TComboBox* Crops = nullptr;
    TDateTimePicker* Sowing = nullptr;

    TMainWindow()
    {
        auto backend = std::make_unique<TSdlBackend>();
        Sdl = backend.get();
        App.SetBackend(std::move(backend));
        Form = new TForm(&App);
        Form->SetCaption("Tolvek");
        Form->SetBounds(40, 60, 480, 320);
        App.SetMainForm(Form);
        Name = new TEdit(Form);
        Name->SetParent(Form);
        Name->SetBounds(20, 20, 200, 24);
        Crops = new TComboBox(Form);
        Crops->SetParent(Form);
        Crops->SetBounds(20, 60, 200, 24);
        Crops->SetStyle(csDropDownList);
        Crops->Items().Add("Maize");
        Crops->Items().Add("Wheat");
        Sowing = new TDateTimePicker(Form);
        Sowing->SetParent(Form);
        Sowing->SetBounds(20, 100, 200, 24);
        Form->Show();
        Name->SetFocus();
    }
    Window XWindow() const { return XWindowOf(Sdl->SdlWindow(Form)); }
};

// Answers the box with Escape typed on the display's keyboard once the box has it, as
// the user does; a box that never gets the keyboard is answered Cancel so that the test ends.
void AnswerWithEscape(Display* x, TMainWindow& main, TCustomForm& box, bool& hadKeyboard)
{
    const Window boxWindow = XWindowOf(main.Sdl->SdlWindow(&box));
    hadKeyboard = RunUntil(main.App, [&] { return FocusedWindow(x) == boxWindow; });
    if (hadKeyboard) PressKey(x, XK_Escape);
    if (!RunUntil(main.App, [&] { return box.ModalResult() != mrNone; })) box.SetModalResult(mrCancel);
}

bool PopUpOpen(const TMainWindow& main, TBox box)
{
    return box == TBox::DropDownList ? main.Crops->DroppedDown() : main.Sowing->DroppedDown();
}

// Opens the list of the drop-down field or the calendar of the date field and closes it
// with Escape; false when it did not open beside the window that keeps the keyboard, or
// did not close.
bool OpenAndClosePopUp(Display* x, TMainWindow& main, TBox box)
{
    if (box == TBox::DropDownList) {
        main.Crops->SetFocus();
        main.Crops->SetDroppedDown(true);
    } else {
        main.Sowing->SetFocus();
        main.Sowing->SetDroppedDown(true);
    }
    const bool opened = RunUntil(main.App, [&] { return PopUpOpen(main, box) && FocusedWindow(x) == main.XWindow(); });
    PressKey(x, XK_Escape);
    return RunUntil(main.App, [&] { return !PopUpOpen(main, box); }) && opened;
}

// Opens the box or pop-up and closes it with Escape; false when the box never had the
// keyboard or the pop-up did not open and close.
bool OpenAndCloseWithEscape(Display* x, TMainWindow& main, TBox box)
{
    bool answered = false;
    SetDialogShownHook([&](TCustomForm& dialog) { AnswerWithEscape(x, main, dialog, answered); });
    switch (box) {
    case TBox::Refusal: MessageDlg("The file cannot be opened.", mtError, mbOK); break;
    case TBox::Question:
        MessageDlg("The storyline has changed. Save the changes?", mtConfirmation, mbYesNoCancel);
        break;
    case TBox::OpenDialog: {
        TOpenDialog dialog(&main.App);
        dialog.Execute();
        break;
    }
    case TBox::DropDownList:
    case TBox::DatePicker: answered = OpenAndClosePopUp(x, main, box); break;
    }
    SetDialogShownHook(nullptr);
    return answered;
}

class KeyboardAfterABox : public testing::TestWithParam<std::tuple<bool, TBox>> {};

// Once a box or pop-up closes, the X server sends the keyboard to the window it was opened
// over, and typing reaches the Name field. Without a window manager the display left the
// keyboard with no window once a box went: the field showed its caret and took nothing.
TEST_P(KeyboardAfterABox, GoesBackToTheWindowItWasOpenedOver)
{
    const auto [withManager, box] = GetParam();
    if (!testsupport::HaveDisplay()) GTEST_SKIP() << "no DISPLAY; scripts/test runs this under Xvfb";
    testsupport::TWindowManagerDisplay screen("1366x768x24", withManager);
    if (!screen.Missing().empty()) GTEST_SKIP() << screen.Missing();
    Display* x = XOpenDisplay(screen.Name().c_str());
    ASSERT_NE(x, nullptr);
    {
        TMainWindow main;
        const Window mainWindow = main.XWindow();
        ASSERT_TRUE(RunUntil(main.App, [&] { return FocusedWindow(x) == mainWindow; })) << "never had the keyboard";

        EXPECT_TRUE(OpenAndCloseWithEscape(x, main, box));
        EXPECT_TRUE(RunUntil(main.App, [&] { return FocusedWindow(x) == mainWindow; }))
            << "the keyboard went to window 0x" << std::hex << FocusedWindow(x);
        main.Name->SetFocus();
        PressKey(x, XK_k);
        EXPECT_TRUE(RunUntil(main.App, [&] { return main.Name->Text() == "k"; })) << "typing reached nothing";
    }
    XCloseDisplay(x);
}

INSTANTIATE_TEST_SUITE_P(EveryBoxWithAndWithoutAWindowManager, KeyboardAfterABox,
                         testing::Combine(testing::Values(false, true),
                                          testing::Values(TBox::Refusal, TBox::Question, TBox::OpenDialog,
                                                          TBox::DropDownList, TBox::DatePicker)),
                         [](const testing::TestParamInfo<KeyboardAfterABox::ParamType>& info) {
                             return std::string(std::get<0>(info.param) ? "Openbox" : "NoWindowManager") +
                                    BoxName(std::get<1>(info.param));
                         });

// Asks the window to close as a window manager's close button does.
void RequestClose(Display* x, Window window)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(x, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(x, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(x, window, False, NoEventMask, &event);
    XFlush(x);
}

// Counts the close requests SDL reports for one window.
struct TCloseCounter {
    Uint32 WindowId = 0;
    int Requests = 0;
    static int Count(void* self, SDL_Event* event)
    {
        auto* counter = static_cast<TCloseCounter*>(self);
        if (event->type == SDL_WINDOWEVENT && event->window.event == SDL_WINDOWEVENT_CLOSE &&
            event->window.windowID == counter->WindowId)
            ++counter->Requests;
        return 1;
    }
};

class CloseWhileABoxIsUp : public testing::TestWithParam<bool> {};

// Closing the main window while a box is up opens no second box ("Save the changes?") over
// it: the box keeps the keyboard and is answered as before, and the window stays open.
TEST_P(CloseWhileABoxIsUp, OpensNoSecondBoxOverIt)
{
    if (!testsupport::HaveDisplay()) GTEST_SKIP() << "no DISPLAY; scripts/test runs this under Xvfb";
    testsupport::TWindowManagerDisplay screen("1366x768x24", GetParam());
    if (!screen.Missing().empty()) GTEST_SKIP() << screen.Missing();
    Display* x = XOpenDisplay(screen.Name().c_str());
    ASSERT_NE(x, nullptr);
    {
        TMainWindow main;
        int closeQuestions = 0;
        main.Form->OnCloseQuery = [&](rtl::TObject*, bool& canClose) {
            ++closeQuestions;
            canClose = MessageDlg("Save the changes?", mtConfirmation, mbYesNoCancel) != mrCancel;
        };
        const Window mainWindow = main.XWindow();
        ASSERT_TRUE(RunUntil(main.App, [&] { return FocusedWindow(x) == mainWindow; }));
        TCloseCounter closes{main.Sdl->WindowId(main.Form)};
        SDL_AddEventWatch(&TCloseCounter::Count, &closes);
        int boxes = 0;
        bool boxKeptKeyboard = false;
        SetDialogShownHook([&](TCustomForm& box) {
            if (++boxes > 1) {  // the second box: answered Cancel, so that the window stays
                box.SetModalResult(mrCancel);
                return;
            }
            const Window boxWindow = XWindowOf(main.Sdl->SdlWindow(&box));
            RunUntil(main.App, [&] { return FocusedWindow(x) == boxWindow; });
            RequestClose(x, mainWindow);
            RunUntil(main.App, [&] { return closes.Requests > 0; });
            boxKeptKeyboard = RunUntil(main.App, [&] { return FocusedWindow(x) == boxWindow; });
            bool unused = false;
            AnswerWithEscape(x, main, box, unused);
        });
        MessageDlg("The crop file cannot be read.", mtError, mbOK);
        SetDialogShownHook(nullptr);
        SDL_DelEventWatch(&TCloseCounter::Count, &closes);

        EXPECT_EQ(closes.Requests, 1);
        EXPECT_EQ(boxes, 1);
        EXPECT_EQ(closeQuestions, 0);
        EXPECT_TRUE(boxKeptKeyboard);
        EXPECT_TRUE(main.Form->Showing());
        EXPECT_FALSE(main.App.Terminated());
    }
    XCloseDisplay(x);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutAWindowManager, CloseWhileABoxIsUp, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "Openbox" : "NoWindowManager");
                         });

}  // namespace
