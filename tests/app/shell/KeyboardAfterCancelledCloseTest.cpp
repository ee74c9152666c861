// The workbench's real window asked to close with unsaved storyline edits, the question answered
// Cancel, then typing on: under each window manager and without one, by the close button and Alt+F4.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>

#include "app/shell/Program.h"
#include "app/shell/Unit1.h"
#include "grid/core/ExtGrid.h"
#include "grid/editing/ExtInplaceEdit.h"
#include "platform/backend/SdlBackend.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/StdCtrls.h"
#include "tests/support/PrivateDisplay.h"
#include "tests/support/TempDir.h"
#include "tests/support/WindowManagerDisplay.h"

#include "tests/platform/ui/RealDesktop.h"  // Xlib last
#include <X11/keysym.h>

namespace {

using namespace realdesktop;

enum class TCloseBy { CloseButton, AltF4 };
enum class TField { Name, TableCell };

struct TSetUp {
    const char* Manager;  // empty: no window manager
    TCloseBy By;
    TField Field;
};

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

// Alt+F4 on the display's keyboard, which the window manager takes as a close request.
void PressAltF4(Display* x)
{
    const KeyCode alt = XKeysymToKeycode(x, XK_Alt_L);
    const KeyCode f4 = XKeysymToKeycode(x, XK_F4);
    XTestFakeKeyEvent(x, alt, True, CurrentTime);
    XTestFakeKeyEvent(x, f4, True, CurrentTime);
    XTestFakeKeyEvent(x, f4, False, CurrentTime);
    XTestFakeKeyEvent(x, alt, False, CurrentTime);
    XFlush(x);
}

void TypeText(Display* x, const std::string& text)
{
    for (char c : text) {
        const KeySym key = c == '-' ? XK_minus : static_cast<KeySym>(c);
        PressKey(x, key);
    }
}

struct TWorkbench {
    ui::TApplication App;
    ui::TSdlBackend* Sdl = nullptr;
    app::TForm1* Form = nullptr;
    TWorkbench()
    {
        auto backend = std::make_unique<ui::TSdlBackend>();
        Sdl = backend.get();
        App.SetBackend(std::move(backend));
        Form = app::CreateWorkbenchForms(App).MainForm;
        Form->Show();
    }
    Window XWindow() const { return XWindowOf(Sdl->SdlWindow(Form)); }
    grid::TExtInplaceEdit* CellEditor() const { return Form->plantingTB->NormalEdit(); }
};

class KeyboardAfterACancelledClose : public testing::TestWithParam<TSetUp> {};

// "Save the changes?" answered Cancel leaves the field or cell being edited as it was: the
// Name field with its caret after the text typed (its text was all selected, so the next key
// replaced the name), the table cell's editor open with what was typed (the editor had closed
// under a caret that took the keys unseen; Down stored them onto the cell's old text and
// Return dropped them), and no key lost after Alt+F4.
TEST_P(KeyboardAfterACancelledClose, LeavesTheFieldOrCellAsItWas)
{
    const TSetUp& setUp = GetParam();
    if (!testsupport::HaveDisplay()) GTEST_SKIP() << "no DISPLAY; scripts/test runs this under Xvfb";
    testsupport::TWindowManagerDisplay screen("1366x768x24", std::string(setUp.Manager));
    if (!screen.Missing().empty()) GTEST_SKIP() << screen.Missing();
    testsupport::TempDir dir;
    testsupport::CurrentDirScope inDir(dir.Path());
    Display* x = XOpenDisplay(screen.Name().c_str());
    ASSERT_NE(x, nullptr);
    {
        TWorkbench bench;
        app::TForm1& form = *bench.Form;
        const Window mainWindow = bench.XWindow();
        ASSERT_TRUE(RunUntil(bench.App, [&] { return FocusedWindow(x) == mainWindow; })) << "never had the keyboard";
        form.NewSLBut->Click();
        if (setUp.Field == TField::Name) {
            form.slnEdit->SetFocus();
            form.slnEdit->SelectAll();
            TypeText(x, "storylinex");
            ASSERT_TRUE(RunUntil(bench.App, [&] { return form.slnEdit->Text() == "storylinex"; }));
        } else {
            form.plantingTB->SetFocus();
            form.plantingTB->SetCol(0);
            form.plantingTB->SetRow(1);
            PressKey(x, XK_F2);
            TypeText(x, "2001-04-2");
            ASSERT_TRUE(RunUntil(bench.App, [&] {
                return bench.CellEditor() != nullptr && bench.CellEditor()->GetText() == "2001-04-2";
            }));
        }

        int questions = 0;
        ui::SetDialogShownHook([&](ui::TCustomForm& box) {
            ++questions;
            const Window boxWindow = XWindowOf(bench.Sdl->SdlWindow(&box));
            if (RunUntil(bench.App, [&] { return FocusedWindow(x) == boxWindow; })) PressKey(x, XK_Escape);
            if (!RunUntil(bench.App, [&] { return box.ModalResult() != ui::mrNone; })) box.SetModalResult(ui::mrCancel);
        });
        if (setUp.By == TCloseBy::AltF4) PressAltF4(x);
        else RequestClose(x, mainWindow);
        RunUntil(bench.App, [&] { return questions > 0; });
        ui::SetDialogShownHook(nullptr);
        ASSERT_EQ(questions, 1);
        ASSERT_TRUE(form.Showing());
        ASSERT_TRUE(RunUntil(bench.App, [&] { return FocusedWindow(x) == mainWindow; }));

        if (setUp.Field == TField::Name) {
            PressKey(x, XK_y);
            EXPECT_TRUE(RunUntil(bench.App, [&] { return form.slnEdit->Text() == "storylinexy"; }))
                << "the Name field holds \"" << form.slnEdit->Text() << "\"";
        } else {
            TypeText(x, "0");
            grid::TExtInplaceEdit* editor = bench.CellEditor();
            EXPECT_TRUE(RunUntil(bench.App, [&] { return editor->GetText() == "2001-04-20"; }))
                << "the editor holds \"" << editor->GetText() << "\"";
            EXPECT_TRUE(editor->Visible()) << "the editor closed under the keys";
            PressKey(x, XK_Return);
            EXPECT_TRUE(RunUntil(bench.App, [&] { return form.plantingTB->Cells(0, 1) == "2001-04-20"; }))
                << "the cell holds \"" << form.plantingTB->Cells(0, 1) << "\"";
        }
    }
    XCloseDisplay(x);
}

std::string SetUpName(const testing::TestParamInfo<TSetUp>& info)
{
    const std::string manager = *info.param.Manager != '\0' ? info.param.Manager : "NoWindowManager";
    return manager + (info.param.By == TCloseBy::AltF4 ? "AltF4" : "CloseButton") +
           (info.param.Field == TField::Name ? "Name" : "TableCell");
}

// Without a window manager nothing takes Alt+F4 for a close.
INSTANTIATE_TEST_SUITE_P(
    EveryWindowManager, KeyboardAfterACancelledClose,
    testing::Values(
        TSetUp{"", TCloseBy::CloseButton, TField::Name}, TSetUp{"", TCloseBy::CloseButton, TField::TableCell},
        TSetUp{"openbox", TCloseBy::CloseButton, TField::Name},
        TSetUp{"openbox", TCloseBy::CloseButton, TField::TableCell}, TSetUp{"openbox", TCloseBy::AltF4, TField::Name},
        TSetUp{"openbox", TCloseBy::AltF4, TField::TableCell}, TSetUp{"icewm", TCloseBy::CloseButton, TField::Name},
        TSetUp{"icewm", TCloseBy::CloseButton, TField::TableCell}, TSetUp{"icewm", TCloseBy::AltF4, TField::Name},
        TSetUp{"icewm", TCloseBy::AltF4, TField::TableCell}, TSetUp{"fluxbox", TCloseBy::CloseButton, TField::Name},
        TSetUp{"fluxbox", TCloseBy::CloseButton, TField::TableCell}, TSetUp{"fluxbox", TCloseBy::AltF4, TField::Name},
        TSetUp{"fluxbox", TCloseBy::AltF4, TField::TableCell}),
    SetUpName);

}  // namespace
