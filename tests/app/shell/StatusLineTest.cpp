// The main window's status line as the user sees it: actions clicked with the mouse end with what they wrote where, or with their failure.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/shell/ActionStatus.h"
#include "app/shell/DriveSteps.h"
#include "app/shell/Program.h"
#include "app/shell/Unit1.h"
#include "app/storyline/StorylineModel.h"
#include "platform/backend/HeadlessBackend.h"
#include "platform/gfx/Color.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"
#include "tests/app/EndToEndDrive.h"
#include "tests/support/TempDir.h"

namespace {

using testsupport::CurrentDirScope;
using testsupport::TempDir;
namespace fs = std::filesystem;

// The workbench started headless in a temporary folder and shown, as the program starts.
class StatusLineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InDir = std::make_unique<CurrentDirScope>(Dir.Path());
        App = std::make_unique<ui::TApplication>();
        auto backend = std::make_unique<ui::THeadlessBackend>();
        Backend = backend.get();
        App->SetBackend(std::move(backend));
        Form1 = app::CreateWorkbenchForms(*App).MainForm;
        Form1->Show();
        App->ProcessMessages();
    }
    void TearDown() override
    {
        ui::SetDialogShownHook(nullptr);
        App.reset();
        InDir.reset();
        app::StorylineEditor = app::TStorylineEditor{};
    }

    // The user brings the page to the front and clicks the button with the mouse.
    void ClickOnPage(ui::TTabSheet* page, ui::TButton* button)
    {
        Form1->PageControl1->SetActivePage(page);
        App->ProcessMessages();
        ui::THeadlessBackend::Click(button, 5, 5);
        App->ProcessMessages();
    }
    std::string StatusBarText() const { return Form1->SB->Panels()[0].Text(); }
    // Dark (text) pixels in the status bar's first 400 pixels, as painted.
    int DarkPixelsInStatusBar() const
    {
        int dark = 0;
        for (int x = 4; x < 400; ++x) {
            for (int y = 4; y < Form1->SB->ClientHeight() - 3; ++y) {
                const gfx::TColor c = ui::THeadlessBackend::Pixel(Form1->SB, x, y);
                if (gfx::GetRValue(c) < 100 && gfx::GetGValue(c) < 100 && gfx::GetBValue(c) < 100) ++dark;
            }
        }
        return dark;
    }

    TempDir Dir;
    std::unique_ptr<CurrentDirScope> InDir;
    std::unique_ptr<ui::TApplication> App;
    ui::THeadlessBackend* Backend = nullptr;
    app::TForm1* Form1 = nullptr;
};

// A bad value, a missing table and an output folder that cannot be made: each failure
// ends with the error box and a status line that says the action failed, never with
// "PROCESSING" left standing; the next action that succeeds says what it wrote where.
TEST_F(StatusLineTest, AFailedActionSaysSoInTheStatusLineAndTheNextOneSaysWhatItWrote)
{
    struct TCase {
        const char* What;
        std::function<void()> Arrange;
        ui::TTabSheet* Page;
        ui::TButton* Button;
        std::string Failure;
    };
    const std::vector<TCase> cases = {
        {"a bad value", [&] { Form1->Edit28->SetText("19x1"); }, Form1->TabSheet6, Form1->Button41,
         "FAILED: First simulation year: '19x1' is not a valid integer value"},
        {"a missing table", [] {}, Form1->TabSheet1, Form1->Button36,
         "FAILED: I/O error 2: \"SOImaker_data.csv\" not found"},
        {"an output folder that cannot be made",
         [&] {
             Form1->Edit28->SetText("1981");
             testsupport::WriteFileBytes(Dir.Path() / "input", "a file where the folder belongs");
         },
         Form1->TabSheet6, Form1->Button41,
         "FAILED: I/O error 20: cannot create folder \"" + (Dir.Path() / "input/initialization/grid/10km").string() +
             "\": Not a directory"},
    };
    EXPECT_EQ(DarkPixelsInStatusBar(), 0);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        const std::size_t boxes = Backend->ErrorTexts().size();
        c.Arrange();
        ClickOnPage(c.Page, c.Button);
        ASSERT_EQ(Backend->ErrorTexts().size(), boxes + 1);
        EXPECT_EQ(StatusBarText(), c.Failure);
        EXPECT_EQ(Form1->Label2->Caption(), c.Failure);
        EXPECT_GT(DarkPixelsInStatusBar(), 0);
    }

    // The status bar lies outside the pages: the storyline page shows the same line.
    Form1->PageControl1->SetActivePage(Form1->TabSheet10);
    App->ProcessMessages();
    EXPECT_TRUE(Form1->SB->Visible());
    EXPECT_EQ(StatusBarText(), cases.back().Failure);

    fs::remove(Dir.Path() / "input");
    ClickOnPage(Form1->TabSheet6, Form1->Button41);
    EXPECT_EQ(StatusBarText(), "COMPLETE: 1104 files in input/initialization/grid/10km/");
    EXPECT_EQ(Form1->Label2->Caption(), "COMPLETE");
}

// Each storyline action ends with a line of its own, whatever stood in the bar before: an
// open after a failed one, New after a failure of the soil page, Export, and the refusals
// shown in the message panel (the coverage check of Save, the span check of Export), which
// once left the bar empty or the earlier failure standing. Clicked with the mouse; the
// open dialog is answered by typing the file's name, the question before changed edits
// are dropped with "No".
TEST_F(StatusLineTest, EveryStorylineActionEndsWithItsOwnLine)
{
    std::string answer;
    ui::SetDialogShownHook([&](ui::TCustomForm& dialog) {
        if (app::DriveIsFileDialog(dialog)) {
            app::DriveAnswerFileDialog(dialog, answer);
            return;
        }
        ui::THeadlessBackend::PressKey(ui::VK_TAB);
        ui::THeadlessBackend::PressKey(ui::VK_SPACE);
    });
    auto click = [&](ui::TButton* button) { ClickOnPage(Form1->TabSheet10, button); };
    auto open = [&](const std::string& name) {
        answer = (Dir.Path() / "input" / "storyline" / name).string();
        click(Form1->OpenSLBut);
    };
    auto type = [&](ui::TEdit* edit, const std::string& text) {
        edit->SetFocus();
        edit->SelectAll();
        ui::THeadlessBackend::TypeText(text);
        App->ProcessMessages();
    };
    auto refusal = [&] {
        return "FAILED: " + Form1->MSGpLabel->Caption().substr(0, Form1->MSGpLabel->Caption().find('\n'));
    };
    auto closePanel = [&] { ui::THeadlessBackend::Click(Form1->Image31, 4, 4); };

    ClickOnPage(Form1->TabSheet1, Form1->Button36);  // the soil page fails: its table is missing
    ASSERT_EQ(StatusBarText().rfind("FAILED: ", 0), 0u) << StatusBarText();
    click(Form1->NewSLBut);
    EXPECT_EQ(StatusBarText(), "COMPLETE: new storyline \"storyline\"");
    EXPECT_EQ(Form1->Label2->Caption(), "COMPLETE");
    click(Form1->SaveSLBut);
    EXPECT_EQ(StatusBarText(), "COMPLETE: input/storyline/storyline.stl");
    const std::string saved = testsupport::ReadFileBytes(Dir.Path() / "input" / "storyline" / "storyline.stl");
    testsupport::WriteFileBytes(Dir.Path() / "input" / "storyline" / "cut_mid_event.stl",
                                saved.substr(0, saved.size() / 2));

    const std::size_t boxes = Backend->ErrorTexts().size();
    open("cut_mid_event.stl");
    ASSERT_EQ(Backend->ErrorTexts().size(), boxes + 1);
    EXPECT_EQ(StatusBarText().rfind("FAILED: ", 0), 0u) << StatusBarText();
    EXPECT_NE(StatusBarText().find("cut_mid_event.stl"), std::string::npos) << StatusBarText();
    open("storyline.stl");
    EXPECT_EQ(StatusBarText(), "COMPLETE: input/storyline/storyline.stl opened");
    EXPECT_EQ(Form1->Label2->Caption(), "COMPLETE");
    EXPECT_EQ(Backend->ErrorTexts().size(), boxes + 1);

    click(Form1->ExportSLBut);
    EXPECT_EQ(StatusBarText(), "COMPLETE: period 1 of domain 1 expanded to 2100");
    EXPECT_FALSE(Form1->MSGpanel1->Visible());

    type(Form1->tsbEdit, "2005");  // the period no longer covers the total span
    click(Form1->SaveSLBut);
    ASSERT_TRUE(Form1->MSGpanel1->Visible());
    EXPECT_EQ(StatusBarText(), refusal());
    EXPECT_EQ(Form1->Label2->Caption(), refusal());
    EXPECT_GT(DarkPixelsInStatusBar(), 0);
    closePanel();
    // The refusal read in the panel leaves the line with the panel, so that it does not
    // stand over what the user does next.
    EXPECT_EQ(StatusBarText(), "");

    type(Form1->tsbEdit, "1990");  // before the total span
    click(Form1->ExportSLBut);
    ASSERT_TRUE(Form1->MSGpanel1->Visible());
    EXPECT_EQ(StatusBarText(), refusal());
    closePanel();

    click(Form1->NewSLBut);  // the changed storyline is dropped ("No")
    EXPECT_EQ(StatusBarText(), "COMPLETE: new storyline \"storyline\"");
}

// A click that only changes the page's fields writes nothing and leaves the line alone.
TEST_F(StatusLineTest, AnActionThatWritesNothingAndShowsNoStatusLeavesTheLineAsItWas)
{
    ClickOnPage(Form1->TabSheet6, Form1->Button41);
    const std::string end = StatusBarText();
    ASSERT_EQ(end, "COMPLETE: 1104 files in input/initialization/grid/10km/");
    ClickOnPage(Form1->TabSheet6, Form1->Button90);  // "deselect all"
    EXPECT_EQ(StatusBarText(), end);
}

// Actions that once ended with nothing to see: 1104 files in a fraction of a second, and
// a storyline saved without a word. The status bar now says what was written where.
TEST(StatusLineEndToEnd, EachActionEndsWithWhatItWroteWhere)
{
    struct TCase {
        std::vector<std::string> Steps;
        std::vector<std::string> Out;
    };
    const std::vector<TCase> cases = {
        {{"click", "Button41", "get", "SB.Panels[0].Text", "get", "Label2.Caption"},
         {"COMPLETE: 1104 files in input/initialization/grid/10km/", "COMPLETE"}},
        {{"click", "NewSLBut",         "set", "slnEdit.Text=mine", "get",    "SB.Panels[0].Text",
          "click", "SaveSLBut",        "get", "SB.Panels[0].Text", "dialog", "mine.stl",
          "click", "OpenSLBut",        "get", "SB.Panels[0].Text", "click",  "ExportSLBut",
          "get",   "SB.Panels[0].Text"},
         {"COMPLETE: new storyline \"storyline\"", "COMPLETE: input/storyline/mine.stl",
          "COMPLETE: input/storyline/mine.stl opened", "COMPLETE: period 1 of domain 1 expanded to 2100"}},
    };
    for (const TCase& c : cases) {
        TempDir dir;
        const e2e::TDriveResult r = e2e::Drive(dir.Path(), c.Steps);
        ASSERT_EQ(r.Status, 0) << r.Err;
        EXPECT_EQ(r.Out, c.Out);
    }
}

TEST(ActionStatus, EndTextSaysWhatWasWrittenWhere)
{
    using app::ActionEndText;
    using TWritten = rtl::TWrittenFilesSummary;
    const std::string here = "/run/here";
    EXPECT_EQ(ActionEndText("COMPLETE", TWritten{}, here), "COMPLETE: no file written");
    EXPECT_EQ(ActionEndText("", TWritten{1, "/run/here/input/storyline/a.stl", "/run/here/input/storyline/"}, here),
              "COMPLETE: input/storyline/a.stl");
    EXPECT_EQ(ActionEndText("COMPLETE", TWritten{2, "/run/here/out/1.ini", "/run/here/out/"}, here),
              "COMPLETE: 2 files in out/");
    // A folder elsewhere stays whole; the run's own folder and bare names are "./".
    EXPECT_EQ(ActionEndText("COMPLETE", TWritten{2, "drives/e/4M/pro/a.pro", "drives/e/4M/"}, here),
              "COMPLETE: 2 files in drives/e/4M/");
    EXPECT_EQ(ActionEndText("COMPLETE", TWritten{2, "/other/x.csv", "/"}, here), "COMPLETE: 2 files in /");
    EXPECT_EQ(ActionEndText("COMPLETE", TWritten{2, "/run/here/x.csv", "/run/here/"}, here), "COMPLETE: 2 files in ./");
    EXPECT_EQ(ActionEndText("COMPLETE", TWritten{3, "x.csv", ""}, here), "COMPLETE: 3 files in ./");
    // The action's own remark follows; a text that is no "COMPLETE ..." adds none.
    EXPECT_EQ(ActionEndText("COMPLETE - 2 rows cut to 70 characters",
                            TWritten{1, "/run/here/IDandSPATIAL.csv", "/run/here/"}, here),
              "COMPLETE: IDandSPATIAL.csv - 2 rows cut to 70 characters");
    EXPECT_EQ(ActionEndText("COMPLETED", TWritten{1, "/run/here/a.json", "/run/here/"}, here), "COMPLETE: a.json");
    EXPECT_EQ(ActionEndText("PROCESSING", TWritten{1, "/run/here/a.csv", "/run/here/"}, here), "COMPLETE: a.csv");
    EXPECT_EQ(app::ActionFailureText("bad value\nsecond line"), "FAILED: bad value");
    // What the action did besides writing stands alone, or follows what it wrote.
    EXPECT_EQ(ActionEndText("", TWritten{}, here, "input/storyline/a.stl opened"),
              "COMPLETE: input/storyline/a.stl opened");
    EXPECT_EQ(ActionEndText("", TWritten{1, "/run/here/input/storyline/old.stl", "/run/here/input/storyline/"}, here,
                            "input/storyline/a.stl opened"),
              "COMPLETE: input/storyline/old.stl; input/storyline/a.stl opened");
    EXPECT_EQ(app::ActionPathText("/run/here/input/storyline/a.stl", here), "input/storyline/a.stl");
    EXPECT_EQ(app::ActionPathText("/elsewhere/a.stl", here), "/elsewhere/a.stl");
}

}  // namespace
