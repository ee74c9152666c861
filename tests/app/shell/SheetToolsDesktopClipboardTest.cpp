// The clipboard sheet tools in the workbench's real window, with another program on the X display holding a spreadsheet's copy.
#include <gtest/gtest.h>

#include <poll.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "app/shell/Program.h"
#include "app/shell/Unit1.h"
#include "platform/backend/SdlBackend.h"
#include "platform/backend/X11Clipboard.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/StdCtrlsEdit.h"
#include "tests/app/SheetCopyCases.h"
#include "tests/support/PrivateDisplay.h"
#include "tests/support/TempDir.h"

namespace {

// The workbench's main window on the real window backend. Defined before Xlib comes in: its
// "Button2" is a macro there.
struct TWorkbench {
    ui::TApplication App;
    app::TForm1* Form = nullptr;
    TWorkbench()
    {
        App.SetBackend(std::make_unique<ui::TSdlBackend>());
        Form = app::CreateWorkbenchForms(App).MainForm;
        Form->Show();
    }
    ui::TButton* Button(const std::string& name) const
    {
        for (ui::TButton* button : {Form->Button95, Form->Button96, Form->Button49, Form->Button2})
            if (button->Name() == name) return button;
        return nullptr;
    }
};

}  // namespace

#include "tests/platform/ui/RealDesktop.h"  // Xlib last

namespace {

using namespace realdesktop;

// The clipboard as another program reads it from the X server, while the workbench's loop runs
// to answer; line ends as LF.
std::optional<std::string> ClipboardAsAnotherProgramReadsIt(ui::TApplication& app, const std::string& display)
{
    auto read = std::async(std::launch::async, [display] {
        return ui::X11ReadSelection(display, "CLIPBOARD", {"UTF8_STRING"}, 0,
                                    {"The text on the clipboard", "the program that holds it"});
    });
    if (!RunUntil(app, [&] { return read.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }))
        return std::nullopt;
    const std::optional<ui::TX11SelectionValue> value = read.get();
    if (!value) return std::nullopt;
    std::string text;
    for (std::size_t k = 0; k < value->Bytes.size(); ++k)
        if (!(value->Bytes[k] == '\r' && k + 1 < value->Bytes.size() && value->Bytes[k + 1] == '\n'))
            text += value->Bytes[k];
    return text;
}

// A spreadsheet's copy on the real X clipboard: each tool asks the program that holds it for its
// text once (it asked three times, and each read asks that program again), reads the rows and
// cells as the paste does, and puts its whole output on the clipboard for the next program.
TEST(SheetToolsOnTheDesktopClipboard, EachToolReadsTheCopyOnceAndGivesItsWholeOutputToOtherPrograms)
{
    if (!testsupport::HaveDisplay()) GTEST_SKIP() << "no DISPLAY; scripts/test runs this under Xvfb";
    const std::string display = std::getenv("DISPLAY");
    testsupport::TempDir dir;
    testsupport::CurrentDirScope inDir(dir.Path());
    TWorkbench bench;
    bench.Form->Edit39->SetText("2");
    for (const sheetcopies::TSheetCase& c : sheetcopies::SpreadsheetCopies()) {
        SCOPED_TRACE(c.Button);
        ui::TButton* button = bench.Button(c.Button);
        ASSERT_NE(button, nullptr);
        int requests = 0;
        {
            // A spreadsheet's copy: one piece as UTF8_STRING, every other form refused.
            TSelectionOwner spreadsheet(display, "UTF8_STRING", c.Copied, c.Copied.size() + 1);
            ASSERT_TRUE(spreadsheet.Owns());
            button->Click();
            requests = spreadsheet.Requests();
        }
        EXPECT_EQ(requests, 1);
        EXPECT_EQ(ClipboardAsAnotherProgramReadsIt(bench.App, display), c.Expected);
    }
}

}  // namespace
