// The storyline page's handlers in the headless main window: what each control does to the storyline and to the page.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <string>
#include <vector>

#include "app/shell/DriveSteps.h"
#include "app/shell/Program.h"
#include "app/shell/Unit1.h"
#include "app/storyline/StorylineModel.h"
#include "app/storyline/StorylineTables.h"
#include "grid/core/ExtGrid.h"
#include "platform/backend/HeadlessBackend.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/Color.h"
#include "platform/rtl/Paths.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/InputRouter.h"
#include "platform/ui/Messages.h"
#include "platform/ui/StdCtrls.h"
#include "tests/support/StringLines.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using app::StorylineEditor;
using testsupport::CurrentDirScope;
using testsupport::Lines;
using testsupport::TempDir;
using ui::THeadlessBackend;

// The workbench started headless in an empty folder, its main window shown, with no
// storyline yet.
class StorylinePageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        StorylineEditor = app::TStorylineEditor{};
        InDir = std::make_unique<CurrentDirScope>(Dir.Path());
        App = std::make_unique<ui::TApplication>();
        auto backend = std::make_unique<THeadlessBackend>();
        Backend = backend.get();
        App->SetBackend(std::move(backend));
        Form = app::CreateWorkbenchForms(*App).MainForm;
        Form->Show();
        App->ProcessMessages();
    }
    void TearDown() override
    {
        ui::SetDialogShownHook(nullptr);
        App.reset();
        InDir.reset();
        StorylineEditor = app::TStorylineEditor{};
    }

    // A click of the mouse on a control, through the window's input routing: an
    // exception of the handler goes to the error box.
    void Click(ui::TControl* control)
    {
        THeadlessBackend::Click(control, 4, 4);
        App->ProcessMessages();
    }
    // The user replaces the text of a field by typing.
    void Type(ui::TCustomEdit* edit, const std::string& text)
    {
        edit->SetFocus();
        edit->SelectAll();
        THeadlessBackend::TypeText(text);
        App->ProcessMessages();
    }
    void Choose(ui::TComboBox* box, int index) { app::DriveChooseItem(box, index); }
    // A cell typed into a table, handed to the grid as its in-place editor hands it.
    void EditCell(grid::TExtStringGrid* g, int col, int row, const std::string& text)
    {
        app::DriveSetProperty(g, "Cells[" + std::to_string(col) + "," + std::to_string(row) + "]", text);
    }
    // The next open dialog answers with the file, or is cancelled without one. The
    // question before changed edits are dropped is answered "No" (Tab to it, Space).
    void AnswerOpenDialog(const std::string& file)
    {
        ui::SetDialogShownHook([file](ui::TCustomForm& dialog) {
            if (!app::DriveIsFileDialog(dialog)) return DiscardChanges();
            app::DriveAnswerFileDialog(dialog, file.empty() ? std::nullopt : std::optional<std::string>(file));
        });
    }
    static void DiscardChanges()
    {
        THeadlessBackend::PressKey(ui::VK_TAB);
        THeadlessBackend::PressKey(ui::VK_SPACE);
    }
    bool TablesEmpty()
    {
        grid::TExtStringGrid* grids[] = {Form->plantingTB,   Form->harvestTB,     Form->fertilizationTB,
                                         Form->irrigationTB, Form->cultivationTB, Form->grazingTB,
                                         Form->mowingTB,     Form->thinningTB};
        for (grid::TExtStringGrid* g : grids)
            for (int r = 1; r < g->RowCount(); ++r)
                for (int c = 0; c < g->ColCount(); ++c)
                    if (!g->Cells(c, r).empty()) return false;
        return true;
    }
    // The land-use panel lying on top of the other two.
    ui::TPanel* FrontLandUsePanel()
    {
        ui::TPanel* front = nullptr;
        int top = -1;
        for (ui::TPanel* p : {Form->crop_panel, Form->grass_panel, Form->forest_panel}) {
            int z = ZOrder(p);
            if (z > top) top = z, front = p;
        }
        return front;
    }
    static int ZOrder(const ui::TControl* control)
    {
        const ui::TWinControl* parent = control->Parent();
        for (int i = 0; i < parent->ControlCount(); ++i)
            if (parent->Controls(i) == control) return i;
        return -1;
    }
    app::Tdomain& Domain(int d = 1) { return StorylineEditor.CurrentStoryline.domains.at(static_cast<std::size_t>(d)); }

    TempDir Dir;
    std::unique_ptr<CurrentDirScope> InDir;
    std::unique_ptr<ui::TApplication> App;
    THeadlessBackend* Backend = nullptr;
    app::TForm1* Form = nullptr;
};

TEST_F(StorylinePageTest, NewStorylineShowsOneEmptyCroplandPeriodAndClearsWhatAnEarlierOneShowed)
{
    Click(Form->NewSLBut);
    EditCell(Form->plantingTB, 0, 1, "2001-04-20");
    EditCell(Form->thinningTB, 0, 20, "2001-06-01");
    EditCell(Form->thinningTB, 4, 20, "55");
    Type(Form->cIDmemo, "12; 13; ");
    Choose(Form->luCB, 2);
    Click(Form->AddPerBut);

    Click(Form->NewSLBut);
    EXPECT_EQ(Form->slnEdit->Text(), "storyline");
    EXPECT_EQ(Form->ttsbEdit->Text(), "2001");
    EXPECT_EQ(Form->ttseEdit->Text(), "2100");
    EXPECT_EQ(Form->tsbEdit->Text(), "2001");
    EXPECT_EQ(Form->tseEdit->Text(), "2100");
    EXPECT_EQ(Lines(Form->dnrCB->Items()), (std::vector<std::string>{"1"}));
    EXPECT_EQ(Form->dnrCB->Text(), "1");
    EXPECT_EQ(Lines(Form->pnrCB->Items()), (std::vector<std::string>{"1"}));
    EXPECT_EQ(Form->pnrCB->Text(), "1");
    EXPECT_EQ(Form->cIDsCB->Text(), "ALL");
    EXPECT_EQ(Lines(Form->cIDmemo->Lines()), (std::vector<std::string>{"ALL"}));
    EXPECT_EQ(Form->luCB->Text(), "cropland");
    EXPECT_EQ(FrontLandUsePanel(), Form->crop_panel);
    EXPECT_TRUE(TablesEmpty());
    // The storyline holds what the page shows, and nothing of the earlier one.
    EXPECT_EQ(StorylineEditor.CurrentStoryline.name, "storyline");
    EXPECT_EQ(Domain().cellIDs, "ALL");
    EXPECT_EQ(Domain().nrofperiods, 1);
    EXPECT_EQ(Domain().landuse[1], "cropland");
    EXPECT_EQ(Domain().planting[1].date[1], "");
    EXPECT_EQ(Domain().thinning[1].takennw[20], "");
    EXPECT_EQ(Domain().planting[2].date[1], "");
}

TEST_F(StorylinePageTest, AddPeriodListsEachNewPeriodSpanningTheTotalSpanWithEmptyTablesAndStopsAtTen)
{
    Click(Form->NewSLBut);
    Type(Form->tseEdit, "2050");
    EditCell(Form->plantingTB, 0, 1, "2001-04-20");
    Choose(Form->luCB, 1);
    for (int i = 0; i < 3; ++i) Click(Form->AddPerBut);
    EXPECT_EQ(Lines(Form->pnrCB->Items()), (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_EQ(Form->pnrCB->Text(), "4");
    EXPECT_EQ(Form->tsbEdit->Text(), "2001");
    EXPECT_EQ(Form->tseEdit->Text(), "2050");
    EXPECT_EQ(Form->luCB->Text(), "cropland");
    EXPECT_EQ(FrontLandUsePanel(), Form->crop_panel);
    EXPECT_TRUE(TablesEmpty());
    EXPECT_EQ(StorylineEditor.CurrentPeriodIndex, 4);
    for (int p = 2; p <= 4; ++p) {
        EXPECT_EQ(Domain().periodstart[p], 2001) << p;
        EXPECT_EQ(Domain().periodend[p], 2050) << p;
        EXPECT_EQ(Domain().landuse[p], "cropland") << p;
    }

    for (int i = 0; i < 7; ++i) Click(Form->AddPerBut);
    EXPECT_EQ(Form->pnrCB->Items().Count(), 10);
    EXPECT_EQ(Form->pnrCB->Text(), "10");
    EXPECT_EQ(Domain().nrofperiods, 10);
    EXPECT_EQ(StorylineEditor.CurrentPeriodIndex, 10);
}

// In the last row of a table Down cannot move: the edit ends there with its text stored,
// and what the user types next is a new edit that the table and the storyline both keep.
// Escape afterwards gives both back the stored crop.
TEST_F(StorylinePageTest, TheLastRowKeepsWhatIsTypedAfterDownAndEscapeGivesBackTheStoredCrop)
{
    Click(Form->NewSLBut);
    grid::TExtStringGrid* g = Form->plantingTB;
    const int last = g->RowCount() - 1;
    ASSERT_EQ(last, app::CropEventSlots);
    g->SetFocus();
    THeadlessBackend::PressKey(ui::VK_END, ui::ssCtrl);  // the last row
    THeadlessBackend::PressKey(ui::VK_HOME);             // the date column
    THeadlessBackend::PressKey(ui::VK_RIGHT);            // the crop column
    App->ProcessMessages();
    ASSERT_EQ(g->Row(), last);
    ASSERT_EQ(g->Col(), 1);
    THeadlessBackend::PressKey(ui::VK_F2);
    THeadlessBackend::TypeText("wheat");
    THeadlessBackend::PressKey(ui::VK_DOWN);
    THeadlessBackend::TypeText("rye");
    THeadlessBackend::PressKey(ui::VK_RETURN);
    App->ProcessMessages();
    EXPECT_EQ(g->Cells(1, last), "rye");
    EXPECT_EQ(Domain().planting[1].crop[last], "rye");

    THeadlessBackend::PressKey(ui::VK_F2);
    THeadlessBackend::TypeText("x");
    EXPECT_EQ(Domain().planting[1].crop[last], "ryex");
    THeadlessBackend::PressKey(ui::VK_ESCAPE);
    App->ProcessMessages();
    EXPECT_EQ(g->Cells(1, last), "rye");
    EXPECT_EQ(Domain().planting[1].crop[last], "rye");
}

TEST_F(StorylinePageTest, ChoosingAPeriodShowsItsYearsLandUseAndOnlyItsOwnEvents)
{
    Click(Form->NewSLBut);
    EditCell(Form->plantingTB, 1, 1, "maize");
    EditCell(Form->fertilizationTB, 2, 20, "120");
    Click(Form->AddPerBut);
    Type(Form->tsbEdit, "2051");
    Choose(Form->luCB, 1);
    EXPECT_EQ(FrontLandUsePanel(), Form->grass_panel);
    EditCell(Form->grazingTB, 2, 1, "sheep");

    Choose(Form->pnrCB, 0);
    EXPECT_EQ(Form->luCB->Text(), "cropland");
    EXPECT_EQ(FrontLandUsePanel(), Form->crop_panel);
    EXPECT_EQ(Form->tsbEdit->Text(), "2001");
    EXPECT_EQ(Form->plantingTB->Cells(1, 1), "maize");
    EXPECT_EQ(Form->fertilizationTB->Cells(2, 20), "120");
    EXPECT_EQ(Form->grazingTB->Cells(2, 1), "");

    Choose(Form->pnrCB, 1);
    EXPECT_EQ(Form->luCB->Text(), "grassland");
    EXPECT_EQ(FrontLandUsePanel(), Form->grass_panel);
    EXPECT_EQ(Form->tsbEdit->Text(), "2051");
    EXPECT_EQ(Form->grazingTB->Cells(2, 1), "sheep");
    EXPECT_EQ(Form->plantingTB->Cells(1, 1), "");
    EXPECT_EQ(Form->fertilizationTB->Cells(2, 20), "");
    // Showing the period stored nothing new: each period kept its own values.
    EXPECT_EQ(Domain().periodstart[1], 2001);
    EXPECT_EQ(Domain().periodstart[2], 2051);
    EXPECT_EQ(Domain().planting[1].crop[1], "maize");
    EXPECT_EQ(Domain().grazing[2].gtype[1], "sheep");
}

TEST_F(StorylinePageTest, TypedDomainAndPeriodNumbersOutsideTheirRangeOrNoNumberAtAllAreIgnoredWithoutABox)
{
    Click(Form->NewSLBut);
    EditCell(Form->plantingTB, 1, 1, "maize");
    Click(Form->AddPerBut);
    Type(Form->pnrCB, "7");
    EXPECT_EQ(StorylineEditor.CurrentPeriodIndex, 2);
    Type(Form->pnrCB, "0");
    EXPECT_EQ(StorylineEditor.CurrentPeriodIndex, 2);
    EXPECT_EQ(Form->plantingTB->Cells(1, 1), "");
    Type(Form->pnrCB, "1");
    EXPECT_EQ(StorylineEditor.CurrentPeriodIndex, 1);
    EXPECT_EQ(Form->plantingTB->Cells(1, 1), "maize");
    Type(Form->dnrCB, "2");
    EXPECT_EQ(StorylineEditor.CurrentDomainIndex, 1);

    // Each key of a letter, of a number longer than a number holds, or of a sign alone
    // leaves the domain and the period as they are, and no box interrupts the typing.
    for (const std::string& text :
         std::vector<std::string>{"x", "1x", "-", "1-", std::string(40, '1'), "99999999999"}) {
        Type(Form->pnrCB, text);
        Type(Form->dnrCB, text);
        EXPECT_EQ(StorylineEditor.CurrentPeriodIndex, 1) << text;
        EXPECT_EQ(StorylineEditor.CurrentDomainIndex, 1) << text;
    }
    EXPECT_EQ(Form->plantingTB->Cells(1, 1), "maize");
    EXPECT_EQ(Backend->ErrorTexts(), std::vector<std::string>{});
}

// A year has four digits in the storyline file: the year fields take no fifth digit,
// typed or pasted.
TEST_F(StorylinePageTest, TheYearFieldsTakeFourDigits)
{
    Click(Form->NewSLBut);
    Type(Form->tsbEdit, "20051");
    Type(Form->tseEdit, std::string(1000, '7'));
    EXPECT_EQ(Form->tsbEdit->Text(), "2005");
    EXPECT_EQ(Form->tseEdit->Text(), "7777");
    EXPECT_EQ(Domain().periodstart[1], 2005);
    EXPECT_EQ(Domain().periodend[1], 7777);
    EXPECT_EQ(Backend->ErrorTexts(), std::vector<std::string>{});
}

TEST_F(StorylinePageTest, ChoosingADomainShowsItsCellsPeriodsAndEvents)
{
    fs::create_directories(Dir.Path() / "input" / "storyline");
    fs::copy_file(testsupport::TestDataDir() / "app" / "storyline" / "two_domains.stl",
                  Dir.Path() / "input" / "storyline" / "two_domains.stl");
    // The open dialog starts in the storyline folder and lists the storyline files.
    std::string caption, folder, type;
    std::vector<std::string> listed;
    ui::SetDialogShownHook([&](ui::TCustomForm& dialog) {
        if (!app::DriveIsFileDialog(dialog)) return DiscardChanges();
        caption = dialog.Caption();
        folder = static_cast<ui::TEdit*>(dialog.FindComponent("FolderEdit"))->Text();
        type = static_cast<ui::TComboBox*>(dialog.FindComponent("TypeCombo"))->Text();
        listed = Lines(static_cast<ui::TListBox*>(dialog.FindComponent("FileList"))->Items());
        app::DriveAnswerFileDialog(dialog, std::string("two_domains.stl"));
    });
    testsupport::WriteFileBytes(Dir.Path() / "input" / "storyline" / "notes.txt", "x");
    Click(Form->OpenSLBut);
    EXPECT_EQ(caption, "Open StoryLine file");
    EXPECT_EQ(fs::path(folder), (Dir.Path() / "input" / "storyline").lexically_normal());
    EXPECT_EQ(type, "StoryLine files");
    EXPECT_EQ(listed, (std::vector<std::string>{"[..]", "two_domains.stl"}));
    ASSERT_EQ(Form->slnEdit->Text(), "regions");
    EXPECT_EQ(Lines(Form->dnrCB->Items()), (std::vector<std::string>{"1"}));
    EXPECT_EQ(Form->luCB->Text(), "forest");
    EXPECT_EQ(FrontLandUsePanel(), Form->forest_panel);
    EXPECT_EQ(Form->thinningTB->Cells(0, 2), "2020-01-15");

    // The page shows the chosen domain, so that an edit goes where it shows.
    Type(Form->dnrCB, "2");
    EXPECT_EQ(StorylineEditor.CurrentDomainIndex, 2);
    EXPECT_EQ(Lines(Form->cIDmemo->Lines()), (std::vector<std::string>{"101; 102; 230; "}));
    EXPECT_EQ(Lines(Form->pnrCB->Items()), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(Form->pnrCB->Text(), "1");
    EXPECT_EQ(Form->luCB->Text(), "cropland");
    EXPECT_EQ(Form->tseEdit->Text(), "2010");
    EXPECT_EQ(Form->plantingTB->Cells(1, 1), "maize");
    EXPECT_EQ(Form->irrigationTB->Cells(0, 2), "2001-07-15");
    EXPECT_EQ(Form->thinningTB->Cells(0, 1), "");
    EditCell(Form->harvestTB, 0, 1, "2001-09-30");
    EXPECT_EQ(Domain(2).harvest[1].date[1], "2001-09-30");
    EXPECT_EQ(Domain(1).harvest[1].date[1], "");

    Type(Form->dnrCB, "3");
    EXPECT_EQ(StorylineEditor.CurrentDomainIndex, 2);
    EXPECT_EQ(Form->plantingTB->Cells(1, 1), "maize");
}

TEST_F(StorylinePageTest, OpenWithABadFileShowsItsErrorAndLeavesTheStorylineAndThePageUntouched)
{
    Click(Form->NewSLBut);
    Type(Form->slnEdit, "kept");
    EditCell(Form->plantingTB, 1, 1, "maize");
    std::string bad = testsupport::ReadFileBytes(testsupport::TestDataDir() / "app" / "storyline" / "two_domains.stl");
    bad.replace(bad.find("NR OF PERIODS: 3"), 16, "NR OF PERIODS: x");
    testsupport::WriteFileBytes(Dir.Path() / "bad.stl", bad);

    AnswerOpenDialog((Dir.Path() / "bad.stl").string());
    Click(Form->OpenSLBut);
    ASSERT_EQ(Backend->ErrorTexts().size(), 1u);
    EXPECT_NE(Backend->ErrorTexts()[0].find("bad.stl\", line 16"), std::string::npos) << Backend->ErrorTexts()[0];
    EXPECT_EQ(Form->slnEdit->Text(), "kept");
    EXPECT_EQ(Form->plantingTB->Cells(1, 1), "maize");
    EXPECT_EQ(Lines(Form->cIDmemo->Lines()), (std::vector<std::string>{"ALL"}));
    EXPECT_EQ(StorylineEditor.CurrentStoryline.name, "kept");
    EXPECT_EQ(StorylineEditor.CurrentStoryline.nrofdomains, 1);
    EXPECT_EQ(Domain().planting[1].crop[1], "maize");

    // A cancelled dialog and a file that does not exist change nothing either.
    AnswerOpenDialog("");
    Click(Form->OpenSLBut);
    AnswerOpenDialog((Dir.Path() / "missing.stl").string());
    Click(Form->OpenSLBut);
    EXPECT_EQ(Form->slnEdit->Text(), "kept");
    EXPECT_EQ(Domain().planting[1].crop[1], "maize");
    EXPECT_EQ(Backend->ErrorTexts().size(), 1u);
}

TEST_F(StorylinePageTest, OpeningAFileWithoutDomainsShowsItsNameAndSpanAndLeavesNothingToEdit)
{
    Click(Form->NewSLBut);
    EditCell(Form->plantingTB, 1, 1, "maize");
    testsupport::WriteFileBytes(Dir.Path() / "empty.stl",
                                "STORYLINE: nothing\r\nTIME SPAN: 2001-2050\r\nNR OF DOMAINS: 0\r\n");
    AnswerOpenDialog((Dir.Path() / "empty.stl").string());
    Click(Form->OpenSLBut);
    EXPECT_TRUE(Backend->ErrorTexts().empty());
    EXPECT_EQ(Form->slnEdit->Text(), "nothing");
    EXPECT_EQ(Form->ttseEdit->Text(), "2050");
    EXPECT_EQ(Form->dnrCB->Items().Count(), 0);
    EXPECT_EQ(Form->pnrCB->Items().Count(), 0);
    EXPECT_EQ(Form->tsbEdit->Text(), "");
    EXPECT_EQ(Form->cIDmemo->Text(), "");
    EXPECT_TRUE(TablesEmpty());
    // Edits of the tables then store nothing, and Add Period adds nothing.
    EditCell(Form->plantingTB, 1, 1, "wheat");
    Click(Form->AddPerBut);
    EXPECT_EQ(StorylineEditor.CurrentPeriodIndex, 0);
    EXPECT_EQ(StorylineEditor.CurrentStoryline.nrofdomains, 0);
}

TEST_F(StorylinePageTest, TheEndYearOfTheLastPeriodIsTheTotalEndYear)
{
    Click(Form->NewSLBut);
    Click(Form->AddPerBut);
    Type(Form->tseEdit, "2080");
    EXPECT_EQ(Form->ttseEdit->Text(), "2080");
    EXPECT_EQ(StorylineEditor.CurrentStoryline.endyear, 2080);
    Choose(Form->pnrCB, 0);
    Type(Form->tseEdit, "2040");
    EXPECT_EQ(Form->ttseEdit->Text(), "2080");
    EXPECT_EQ(Domain().periodend[1], 2040);
    EXPECT_EQ(StorylineEditor.CurrentStoryline.endyear, 2080);
    EXPECT_EQ(Form->ttsbEdit->Text(), "2001");
}

TEST_F(StorylinePageTest, LandUseInAnotherLetterCaseIsStoredButBringsNoPanelToTheFront)
{
    Click(Form->NewSLBut);
    Choose(Form->luCB, 1);
    // Typed past the box's completion, which would offer "forest".
    Form->luCB->SetAutoComplete(false);
    Type(Form->luCB, "Forest");
    EXPECT_EQ(FrontLandUsePanel(), Form->grass_panel);
    EXPECT_EQ(Domain().landuse[1], "Forest");
    Type(Form->luCB, "forest");
    EXPECT_EQ(FrontLandUsePanel(), Form->forest_panel);
}

// The box's completion offers an item as the user types, but what was typed stays as
// typed: a land use typed past "grassland" used to keep the item's small "g"
// ("gLEBA CIĘŻKA"). An item typed in its own letters is still completed.
TEST_F(StorylinePageTest, TheLandUseBoxsCompletionKeepsTheLettersTheUserTyped)
{
    Click(Form->NewSLBut);
    const std::pair<std::string, std::string> cases[] = {
        {"GLEBA CIĘŻKA", "GLEBA CIĘŻKA"}, {"Grass", "Grassland"}, {"gr", "grassland"}, {"FOREST", "FOREST"}};
    for (const auto& [typed, stored] : cases) {
        SCOPED_TRACE(typed);
        Form->luCB->SetFocus();
        Form->luCB->SelectAll();
        THeadlessBackend::TypeText(typed);
        App->ProcessMessages();
        EXPECT_EQ(Form->luCB->Text(), stored);
        EXPECT_EQ(Domain().landuse[1], stored);
    }
    EXPECT_EQ(Form->luCB->SelText(), "");
}

// A file whose name or land uses are longer than the page holds opens cut to the
// page's lengths, and the status line says what was cut.
TEST_F(StorylinePageTest, OpeningAFileWithValuesLongerThanThePageHoldsSaysWhatWasReadCut)
{
    std::string bytes =
        testsupport::ReadFileBytes(testsupport::TestDataDir() / "app" / "storyline_e2e" / "maize_grass.stl");
    bytes.replace(bytes.find("maize_grass"), 11, std::string(104, 'm'));
    testsupport::WriteFileBytes(Dir.Path() / "long.stl", bytes);
    AnswerOpenDialog((Dir.Path() / "long.stl").string());
    Click(Form->OpenSLBut);
    EXPECT_TRUE(Backend->ErrorTexts().empty());
    EXPECT_EQ(Form->slnEdit->Text(), std::string(100, 'm'));
    EXPECT_EQ(Form->SB->Panels()[0].Text(),
              "COMPLETE: long.stl opened - read cut: the name to its first 100 characters (the file's has 104)");
}

TEST_F(StorylinePageTest, ConditionsBoxesCoverTheirTablesWhileTicked)
{
    ASSERT_LT(ZOrder(Form->MowCond_Panel), ZOrder(Form->mowingTB));
    ASSERT_LT(ZOrder(Form->irrcond_panel), ZOrder(Form->irrigationTB));
    app::DriveClick(Form->mowcondCB);
    app::DriveClick(Form->irrcondCB);
    EXPECT_GT(ZOrder(Form->MowCond_Panel), ZOrder(Form->mowingTB));
    EXPECT_GT(ZOrder(Form->irrcond_panel), ZOrder(Form->irrigationTB));
    EXPECT_FALSE(Form->irrigationTB->Visible());
    app::DriveClick(Form->mowcondCB);
    EXPECT_LT(ZOrder(Form->MowCond_Panel), ZOrder(Form->mowingTB));
    EXPECT_GT(ZOrder(Form->irrcond_panel), ZOrder(Form->irrigationTB));
    EXPECT_TRUE(Form->mowingTB->Visible());
    EXPECT_FALSE(Form->irrigationTB->Visible());
}

// The user walks the whole page with Tab and types a date wherever a table has the focus.
// Only what the page shows takes the focus: the tables of the land-use panels below the
// front one and a table under its ticked conditions panel are passed over, and neither
// they nor their events in the storyline change.
TEST_F(StorylinePageTest, TabReachesOnlyTheTablesShownAndTypingLeavesTheHiddenOnesAlone)
{
    struct TCase {
        int LandUse;  // item of luCB
        bool MowConditions;
        bool IrrigationConditions;
        std::set<std::string> Shown;
    };
    const TCase cases[] = {
        {0, false, false, {"plantingTB", "harvestTB", "fertilizationTB", "irrigationTB", "cultivationTB"}},
        {1, true, false, {"grazingTB", "fertilizationTB", "irrigationTB", "cultivationTB"}},
        {1, false, false, {"grazingTB", "mowingTB", "fertilizationTB", "irrigationTB", "cultivationTB"}},
        {2, false, true, {"thinningTB", "fertilizationTB", "cultivationTB"}},
    };
    const std::string date = "2001-05-05";
    for (const TCase& c : cases) {
        SCOPED_TRACE(Form->luCB->Items()[c.LandUse] + (c.MowConditions ? " mowing conditions" : "") +
                     (c.IrrigationConditions ? " irrigation conditions" : ""));
        // The walk types its date into whichever column the cursor stands in: the next
        // case starts a new storyline without saving those rows.
        StorylineEditor.MarkUnmodified();
        Click(Form->NewSLBut);
        Choose(Form->luCB, c.LandUse);
        if (Form->mowcondCB->Checked() != c.MowConditions) Click(Form->mowcondCB);
        if (Form->irrcondCB->Checked() != c.IrrigationConditions) Click(Form->irrcondCB);
        Form->NewSLBut->SetFocus();
        std::map<std::string, std::pair<int, int>> typedAt;  // grid name -> column and row typed into
        for (int stops = 0; stops < 200; ++stops) {
            THeadlessBackend::PressKey(ui::VK_TAB, 0);
            App->ProcessMessages();
            ui::TWinControl* focus = ui::FocusedControl();
            ASSERT_NE(focus, nullptr);
            if (focus == Form->NewSLBut) break;
            EXPECT_TRUE(focus->Showing()) << focus->Name();
            for (app::TEventKind kind : app::AllEventKinds) {
                auto* g = dynamic_cast<grid::TExtStringGrid*>(Form->FindComponent(app::EventTable(kind).GridName));
                if (!g->ContainsControl(focus) || typedAt.count(g->Name()) != 0) continue;
                typedAt[g->Name()] = {g->Col(), g->Row()};
                THeadlessBackend::TypeText(date);
                App->ProcessMessages();
            }
        }
        EXPECT_EQ(ui::FocusedControl(), Form->NewSLBut) << "the walk comes round";
        std::set<std::string> reached;
        for (const auto& [name, cell] : typedAt) reached.insert(name);
        EXPECT_EQ(reached, c.Shown);
        for (app::TEventKind kind : app::AllEventKinds) {
            const std::string name = app::EventTable(kind).GridName;
            auto* g = dynamic_cast<grid::TExtStringGrid*>(Form->FindComponent(name));
            SCOPED_TRACE(name);
            const auto typed = typedAt.find(name);
            for (const app::TTableCellText& cell : app::PeriodTableCells(StorylineEditor, kind)) {
                const bool typedHere = typed != typedAt.end() && typed->second == std::pair{cell.Col, cell.Row};
                EXPECT_EQ(cell.Text, typedHere ? date : "") << cell.Col << "," << cell.Row;
                EXPECT_EQ(g->Cells(cell.Col, cell.Row), typedHere ? date : "") << cell.Col << "," << cell.Row;
            }
        }
    }
}

// Right after New and after Open the first text typed into each of the eight tables lands
// in its date column: a whole row typed from the first key, value by value with Right
// between them (the editor opens with the first character and Right at its end goes on),
// fills slot 1 field by field, in the table and in the storyline.
TEST_F(StorylinePageTest, AWholeRowTypedFromTheFirstKeyFillsEachTableFromItsDateColumn)
{
    const std::vector<std::vector<std::string>> rows{
        {"2001-04-20", "maize", "early", "7"}, {"2001-09-30", "55", "80"},
        {"2001-03-01", "N", "100", "0.1"},     {"2001-07-10", "25"},
        {"2001-11-01", "plough", "0.3"},       {"2001-05-01", "2001-09-30", "cattle", "1.5"},
        {"2001-06-15", "1.2", "90"},           {"2001-02-01", "10", "20", "30", "40"}};
    const int landUses[] = {0, 0, 0, 0, 0, 1, 1, 2};  // the land use whose panel shows the table
    fs::create_directories(Dir.Path() / "input" / "storyline");
    fs::copy_file(testsupport::TestDataDir() / "app" / "storyline" / "two_domains.stl",
                  Dir.Path() / "input" / "storyline" / "two_domains.stl");
    for (const bool opened : {false, true}) {
        SCOPED_TRACE(opened ? "after Open" : "after New");
        for (app::TEventKind kind : app::AllEventKinds) {
            const auto k = static_cast<std::size_t>(kind);
            SCOPED_TRACE(app::EventTable(kind).GridName);
            StorylineEditor.MarkUnmodified();
            if (opened) {
                AnswerOpenDialog("two_domains.stl");
                Click(Form->OpenSLBut);
            } else {
                Click(Form->NewSLBut);
            }
            Choose(Form->luCB, landUses[k]);
            auto* g = dynamic_cast<grid::TExtStringGrid*>(Form->FindComponent(app::EventTable(kind).GridName));
            g->SetFocus();
            for (std::size_t c = 0; c < rows[k].size(); ++c) {
                if (c > 0) THeadlessBackend::PressKey(ui::VK_RIGHT);
                THeadlessBackend::TypeText(rows[k][c]);
            }
            THeadlessBackend::PressKey(ui::VK_RETURN);
            App->ProcessMessages();
            const int period = StorylineEditor.CurrentPeriodIndex;
            for (std::size_t c = 0; c < rows[k].size(); ++c) {
                EXPECT_EQ(g->Cells(static_cast<int>(c), 1), rows[k][c]) << c;
                EXPECT_EQ(app::EventText(StorylineEditor.CurrentDomain(), kind, period, static_cast<int>(c), 1),
                          rows[k][c])
                    << c;
            }
        }
    }
}

// Ctrl+Home goes to the first cell, the date of row 1, whether the cell's editor is open
// or closed: text typed next goes into the date and not into the column the cursor was in.
TEST_F(StorylinePageTest, CtrlHomeGoesToTheFirstCellWithTheEditorOpenOrClosed)
{
    Click(Form->NewSLBut);
    grid::TExtStringGrid* g = Form->fertilizationTB;
    for (const bool editing : {false, true}) {
        SCOPED_TRACE(editing ? "editor open" : "editor closed");
        g->SetFocus();
        g->MoveColRow(2, 4, true, true);
        if (editing) THeadlessBackend::PressKey(ui::VK_F2);
        App->ProcessMessages();
        ASSERT_EQ(g->EditorMode(), editing);
        THeadlessBackend::PressKey(ui::VK_HOME, ui::ssCtrl);
        App->ProcessMessages();
        EXPECT_EQ(g->Col(), 0);
        EXPECT_EQ(g->Row(), 1);
    }
    THeadlessBackend::PressKey(ui::VK_ESCAPE);
    THeadlessBackend::TypeText("2001-03-01");
    THeadlessBackend::PressKey(ui::VK_RETURN);
    App->ProcessMessages();
    EXPECT_EQ(Domain().fertilization[1].date[1], "2001-03-01");
    EXPECT_EQ(Domain().fertilization[1].amount[1], "");
}

// A domain or period number that names nothing leaves the page as it is and says so on the
// status line, without a box; leaving the selector shows the number of what the page shows.
TEST_F(StorylinePageTest, ADomainOrPeriodNumberOfNothingIsSaidAndTheBoxGoesBackOnLeaving)
{
    Click(Form->NewSLBut);
    Click(Form->AddPerBut);
    struct TCase {
        ui::TComboBox* Box;
        std::string Typed;
        std::string Line;
        std::string Shown;
    };
    const TCase cases[] = {
        {Form->dnrCB, "2", "FAILED: There is no domain '2': the storyline has 1 domain, and domain 1 is shown.", "1"},
        {Form->pnrCB, "0", "FAILED: There is no period '0': domain 1 has 2 periods, and period 2 is shown.", "2"},
        {Form->pnrCB, "x", "FAILED: There is no period 'x': domain 1 has 2 periods, and period 2 is shown.", "2"},
        // "1", the first key of "11", shows period 1.
        {Form->pnrCB, "11", "FAILED: There is no period '11': domain 1 has 2 periods, and period 1 is shown.", "1"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Typed);
        Type(c.Box, c.Typed);
        EXPECT_EQ(Form->SB->Panels()[0].Text(), c.Line);
        EXPECT_EQ(c.Box->Text(), c.Typed) << "the typing is not interrupted";
        Form->slnEdit->SetFocus();
        App->ProcessMessages();
        EXPECT_EQ(c.Box->Text(), c.Shown);
    }
    EXPECT_EQ(StorylineEditor.CurrentDomainIndex, 1);
    EXPECT_EQ(StorylineEditor.CurrentPeriodIndex, 1);
    EXPECT_EQ(Backend->ErrorTexts(), std::vector<std::string>{});
}

// The coverage message of a save started from the keyboard is closed from the keyboard:
// the panel takes Enter and Escape wherever the focus was, so the key neither saves again
// nor reaches the control below, and the focus goes back where it was.
TEST_F(StorylinePageTest, MessagePanelClosesWithEnterOrEscapeAndGivesTheFocusBack)
{
    Click(Form->NewSLBut);
    Type(Form->tsbEdit, "2005");  // the period no longer covers the total span
    for (int key : {ui::VK_RETURN, ui::VK_ESCAPE}) {
        SCOPED_TRACE(key);
        Form->SaveSLBut->SetFocus();
        THeadlessBackend::PressKey(ui::VK_RETURN, 0);  // the save, by keyboard
        App->ProcessMessages();
        ASSERT_TRUE(Form->MSGpanel1->Visible());
        THeadlessBackend::PressKey(key, 0);
        App->ProcessMessages();
        EXPECT_FALSE(Form->MSGpanel1->Visible());
        EXPECT_EQ(ui::FocusedControl(), Form->SaveSLBut);
    }
    // With the focus in a table, Enter closes the panel and leaves the table alone.
    Form->plantingTB->SetFocus();
    const int row = Form->plantingTB->Row();
    app::ShowMessagePanel("message", true, false);
    THeadlessBackend::PressKey(ui::VK_RETURN, 0);
    App->ProcessMessages();
    EXPECT_FALSE(Form->MSGpanel1->Visible());
    EXPECT_EQ(ui::FocusedControl(), Form->plantingTB);
    EXPECT_EQ(Form->plantingTB->Row(), row);
    EXPECT_FALSE(Form->plantingTB->EditorMode());
    // With both pictures, Escape has no button of its own to answer; Enter confirms.
    app::ShowMessagePanel("both", true, true);
    THeadlessBackend::PressKey(ui::VK_ESCAPE, 0);
    App->ProcessMessages();
    EXPECT_TRUE(Form->MSGpanel1->Visible());
    THeadlessBackend::PressKey(ui::VK_RETURN, 0);
    App->ProcessMessages();
    EXPECT_FALSE(Form->MSGpanel1->Visible());
    EXPECT_FALSE(fs::exists(Dir.Path() / "input" / "storyline" / "storyline.stl"));
}

// Before New or Open the edits change only the page, and the buttons that need a
// storyline say that they did nothing, in the panel and on the status line, instead of
// leaving an earlier action's line standing.
TEST_F(StorylinePageTest, WithoutAStorylineEditsChangeOnlyThePageAndTheButtonsSaySoAndDoNothing)
{
    EditCell(Form->plantingTB, 0, 1, "2001-04-20");
    Type(Form->tsbEdit, "2005");
    Type(Form->tseEdit, "");
    Choose(Form->luCB, 2);
    const std::string none =
        ": there is no storyline with a domain yet. New Storyline begins one (with empty tables) and Open Storyline "
        "opens one.";
    const std::pair<ui::TButton*, std::string> buttons[] = {
        {Form->AddPerBut, "No period was added" + none},
        {Form->ExportSLBut, "There is no storyline to expand: New Storyline begins one (with empty tables) and Open "
                            "Storyline opens one."},
        {Form->SaveSLBut, "Nothing was saved" + none},
    };
    for (const auto& [button, message] : buttons) {
        Form->SB->Panels()[0].SetText("COMPLETE: 1104 files in input/soil/grid/10km/");
        Click(button);
        EXPECT_TRUE(Form->MSGpanel1->Visible());
        EXPECT_EQ(Form->MSGpLabel->Caption(), message);
        EXPECT_EQ(Form->SB->Panels()[0].Text(), "FAILED: " + message);
        Click(Form->Image31);
    }
    EXPECT_EQ(Form->plantingTB->Cells(0, 1), "2001-04-20");
    EXPECT_EQ(Form->pnrCB->Items().Count(), 0);
    EXPECT_TRUE(StorylineEditor.CurrentStoryline.domains.empty());
    EXPECT_EQ(StorylineEditor.CurrentPeriodIndex, 0);
    EXPECT_FALSE(fs::exists(Dir.Path() / "input"));
    EXPECT_TRUE(Backend->ErrorTexts().empty());
}

TEST_F(StorylinePageTest, ChoosingAClimateProjectionOrTypingOutputVariablesKeepsTheCellsAndTheName)
{
    Click(Form->NewSLBut);
    Type(Form->cIDmemo, "12; 13; ");
    Choose(Form->cpCB, 4);
    Type(Form->ovEdit, "3061");
    EXPECT_EQ(Lines(Form->cIDmemo->Lines()), (std::vector<std::string>{"12; 13; "}));
    EXPECT_EQ(Domain().cellIDs, "12; 13; ");
    EXPECT_EQ(StorylineEditor.CurrentStoryline.name, "storyline");
}

// Dark pixels of the message panel in a band of rows, from the label's left edge to the
// confirm picture's, where only text is drawn.
int DarkPixelsOfMessageLabel(app::TForm1* form, int fromY, int toY)
{
    int dark = 0;
    for (int y = std::max(fromY, 0); y < toY; ++y)
        for (int x = form->MSGpLabel->Left(); x < form->Image31->Left(); ++x) {
            const gfx::TColor c = THeadlessBackend::Pixel(form->MSGpanel1, x, y);
            if (gfx::GetRValue(c) < 100 && gfx::GetGValue(c) < 100 && gfx::GetBValue(c) < 100) ++dark;
        }
    return dark;
}

// An expansion's report of five tables is more than the panel's four lines: the panel
// grows so that its last line is drawn above the confirm picture, within the window, and
// a short message afterwards gets the panel's size of the form back.
TEST_F(StorylinePageTest, TheMessagePanelGrowsToShowAWholeExpansionReportAndShrinksForAShortMessage)
{
    const int designHeight = Form->MSGpanel1->Height(), designConfirmTop = Form->Image31->Top();
    const int designLabelBottom = Form->MSGpLabel->Top() + Form->MSGpLabel->Height();
    Click(Form->NewSLBut);
    Type(Form->tseEdit, "2010");
    EditCell(Form->plantingTB, 0, 1, "2001-04-20");
    EditCell(Form->harvestTB, 0, 1, "2001-09-30");
    EditCell(Form->fertilizationTB, 0, 1, "2001-03-01");
    EditCell(Form->irrigationTB, 0, 1, "2001-07-10");
    EditCell(Form->cultivationTB, 0, 1, "2001-10-15");
    Click(Form->ExportSLBut);
    ASSERT_TRUE(Form->MSGpanel1->Visible());
    const std::string report = Form->MSGpLabel->Caption();
    ASSERT_EQ(std::count(report.begin(), report.end(), '\n'), 5) << report;
    const ui::TLabel* label = Form->MSGpLabel;
    const int labelBottom = label->Top() + label->Height();
    EXPECT_GT(Form->MSGpanel1->Height(), designHeight);
    EXPECT_LE(labelBottom, Form->Image31->Top());
    EXPECT_LE(Form->MSGpanel1->Top() + Form->MSGpanel1->Height(), Form->ClientHeight());
    // Text is drawn below the label's four lines of the form, down to its foot, where
    // the last line ("Cultivation: ...") stands.
    EXPECT_GT(DarkPixelsOfMessageLabel(Form, designLabelBottom, labelBottom - 20), 0);
    EXPECT_GT(DarkPixelsOfMessageLabel(Form, labelBottom - 20, labelBottom), 0);
    Click(Form->Image31);

    Click(Form->DelPerBut);
    ASSERT_TRUE(Form->MSGpanel1->Visible());
    EXPECT_EQ(Form->MSGpanel1->Height(), designHeight);
    EXPECT_EQ(Form->Image31->Top(), designConfirmTop);
}

// Counts the pixels of a cell's inside that differ from white.
int InkInCell(grid::TExtStringGrid* g, int col, int row)
{
    rtl::TRect r = g->CellRect(col, row);
    int ink = 0;
    for (int y = r.Top + 3; y < r.Bottom - 3; ++y)
        for (int x = r.Left + 3; x < r.Right - 3; ++x)
            if (THeadlessBackend::Pixel(g, x, y) != gfx::clWhite) ++ink;
    return ink;
}

TEST_F(StorylinePageTest, StorylinePageWithAFilledPlantingTableIsSavedAsAScreenshot)
{
    Click(Form->NewSLBut);
    Type(Form->slnEdit, "maize_wheat");
    const std::vector<std::vector<std::string>> rows{{"2001-04-20", "maize", "Mv Ködmön", "7"},
                                                     {"2001-10-05", "wheat", "GK Öthalom", "450"}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 4; ++c) EditCell(Form->plantingTB, c, r + 1, rows[r][c]);
    Choose(Form->cIDsCB, 6);
    App->ProcessMessages();
    Form->PaintPending();

    const fs::path file = testsupport::BuildDir() / "screenshots" / "storyline-page.png";
    fs::create_directories(file.parent_path());
    fs::remove(file);
    gfx::TCanvas image(Form->Surface());
    image.SaveToPngFile(file.string());
    EXPECT_GT(fs::file_size(file), 1000u);

    // The typed cells show their text; the empty rows below stay white.
    for (int c = 0; c < 4; ++c) {
        EXPECT_GT(InkInCell(Form->plantingTB, c, 1), 10) << c;
        EXPECT_GT(InkInCell(Form->plantingTB, c, 2), 10) << c;
        EXPECT_EQ(InkInCell(Form->plantingTB, c, 3), 0) << c;
    }
}

// The question before unsaved edits are lost, answered with the keyboard in its window:
// Escape cancels, Tab and Space choose "No", Enter the default "Yes" (save).
class StorylineUnsavedTest : public StorylinePageTest {
protected:
    void SetUp() override
    {
        StorylinePageTest::SetUp();
        ui::MessageBoxLog().clear();
        ui::SetDialogShownHook([this](ui::TCustomForm& dialog) {
            if (dialog.Name() != "MessageDialog") {
                app::DriveAnswerFileDialog(dialog,
                                           OpenFile.empty() ? std::nullopt : std::optional<std::string>(OpenFile));
                return;
            }
            ASSERT_FALSE(Answers.empty()) << "an unexpected question";
            const std::vector<int> keys = Answers.front();
            Answers.erase(Answers.begin());
            for (int key : keys) THeadlessBackend::PressKey(key);
        });
    }
    // The user asks the window manager to close the main window.
    void CloseWindow()
    {
        ui::TInputRouter::CloseRequested(Form);
        App->ProcessMessages();
    }
    std::vector<std::string> Questions()
    {
        std::vector<std::string> texts;
        for (const ui::TMessageBoxRecord& r : ui::MessageBoxLog()) {
            EXPECT_EQ(r.Buttons, ui::mbYesNoCancel);
            texts.push_back(r.Text);
        }
        ui::MessageBoxLog().clear();
        return texts;
    }

    // The questions of the Yes/No boxes asked since the last call.
    std::vector<std::string> YesNoQuestions()
    {
        std::vector<std::string> texts;
        for (const ui::TMessageBoxRecord& r : ui::MessageBoxLog()) {
            EXPECT_EQ(r.Buttons, ui::mbYesNo);
            texts.push_back(r.Text);
        }
        ui::MessageBoxLog().clear();
        return texts;
    }

    std::vector<std::vector<int>> Answers;
    std::string OpenFile;
    const std::vector<int> Cancel{ui::VK_ESCAPE};
    const std::vector<int> Discard{ui::VK_TAB, ui::VK_SPACE};
    const std::vector<int> Save{ui::VK_RETURN};
};

TEST_F(StorylineUnsavedTest, ClosingAnUnchangedStorylineAsksNothing)
{
    Click(Form->NewSLBut);
    CloseWindow();
    EXPECT_EQ(Questions(), std::vector<std::string>{});
    EXPECT_TRUE(App->Terminated());
}

TEST_F(StorylineUnsavedTest, AChangedPeriodStartIsNotLostByClosingNewOrOpen)
{
    const std::string question = "The storyline \"storyline\" has changed. Save the changes?";
    Click(Form->NewSLBut);
    Type(Form->tsbEdit, "2005");

    Answers = {Cancel};
    CloseWindow();
    EXPECT_EQ(Questions(), std::vector<std::string>{question});
    EXPECT_FALSE(App->Terminated());
    EXPECT_EQ(Domain().periodstart[1], 2005);

    // New: "No" discards the edit and makes the new storyline.
    Answers = {Discard};
    Click(Form->NewSLBut);
    EXPECT_EQ(Questions(), std::vector<std::string>{question});
    EXPECT_EQ(Domain().periodstart[1], 2001);
    EXPECT_EQ(Form->tsbEdit->Text(), "2001");

    // Open: "Yes" saves first; a save stopped by the coverage check stops the open too.
    Type(Form->tsbEdit, "2005");
    Answers = {Save};
    OpenFile = "never.stl";
    Click(Form->OpenSLBut);
    EXPECT_EQ(Questions(), std::vector<std::string>{question});
    EXPECT_TRUE(Form->MSGpanel1->Visible());
    Click(Form->Image31);
    EXPECT_EQ(Domain().periodstart[1], 2005);
    EXPECT_FALSE(fs::exists(Dir.Path() / "input" / "storyline" / "storyline.stl"));

    // With the period start typed back nothing is asked; a changed end year is saved by
    // "Yes" and the chosen file then opened.
    Type(Form->tsbEdit, "2001");
    Click(Form->OpenSLBut);  // the dialog is answered with a missing file: nothing opens
    EXPECT_EQ(Questions(), std::vector<std::string>{});
    Type(Form->tseEdit, "2080");
    fs::create_directories(Dir.Path() / "input" / "storyline");
    fs::copy_file(testsupport::TestDataDir() / "app" / "storyline" / "two_domains.stl",
                  Dir.Path() / "input" / "storyline" / "two_domains.stl");
    Answers = {Save};
    OpenFile = "two_domains.stl";
    Click(Form->OpenSLBut);
    EXPECT_EQ(Questions(), std::vector<std::string>{question});
    EXPECT_NE(
        testsupport::ReadFileBytes(Dir.Path() / "input" / "storyline" / "storyline.stl").find("TIME SPAN: 2001-2080"),
        std::string::npos);
    EXPECT_EQ(Form->slnEdit->Text(), "regions");

    // The opened storyline is unchanged: closing asks nothing and ends the program.
    CloseWindow();
    EXPECT_EQ(Questions(), std::vector<std::string>{});
    EXPECT_TRUE(App->Terminated());
}

// "Yes" saves as the Save button does: a year field emptied to type another year shows
// no stored year, so the save is refused with the button's error, nothing is written,
// and neither the close, New nor Open goes on.
TEST_F(StorylineUnsavedTest, SavingFromTheQuestionRefusesAYearFieldHoldingNoYearAndNothingGoesOn)
{
    const std::string question = "The storyline \"storyline\" has changed. Save the changes?";
    const fs::path stories = Dir.Path() / "input" / "storyline";
    fs::create_directories(stories);
    fs::copy_file(testsupport::TestDataDir() / "app" / "storyline" / "two_domains.stl", stories / "two_domains.stl");
    Click(Form->NewSLBut);
    Type(Form->tseEdit, "2080");  // a storyline the save takes, stored with the end 2080
    Form->tseEdit->SetFocus();
    Form->tseEdit->SelectAll();
    THeadlessBackend::PressKey(ui::VK_DELETE);
    App->ProcessMessages();
    ASSERT_EQ(Form->tseEdit->Text(), "");
    ASSERT_EQ(Domain().periodend[1], 2080);

    const std::vector<std::pair<std::string, std::function<void()>>> actions{
        {"close", [this] { CloseWindow(); }},
        {"new", [this] { Click(Form->NewSLBut); }},
        {"open",
         [this] {
             OpenFile = "two_domains.stl";
             Click(Form->OpenSLBut);
         }},
    };
    std::size_t errors = 0;
    for (const auto& [name, action] : actions) {
        Answers = {Save};
        action();
        EXPECT_EQ(Questions(), std::vector<std::string>{question}) << name;
        const std::vector<std::string> shown = Backend->ErrorTexts();
        ASSERT_EQ(shown.size(), ++errors) << name;
        EXPECT_EQ(shown.back(), "The storyline is not saved: the period end year field holds '', which is not a year.")
            << name;
        EXPECT_FALSE(App->Terminated()) << name;
        EXPECT_FALSE(fs::exists(stories / "storyline.stl")) << name;
        EXPECT_EQ(Form->slnEdit->Text(), "storyline") << name;
        EXPECT_EQ(Form->tseEdit->Text(), "") << name;
        EXPECT_EQ(Domain().periodend[1], 2080) << name;
        EXPECT_TRUE(StorylineEditor.IsModified()) << name;
    }
}

// Save over a file that holds another storyline asks first, in its window, with "No" as
// the default button: Enter keeps the file byte for byte, "Yes" (Tab to it, Space)
// replaces it, and the file replaced is then the storyline's own, saved again without a
// question. The file that was opened is never asked about; a name changed to another
// storyline's, or a new storyline's name that a file already has, is.
TEST_F(StorylineUnsavedTest, SaveAsksBeforeReplacingAnotherStorylinesFileAndNoKeepsIt)
{
    const fs::path stories = Dir.Path() / "input" / "storyline";
    fs::create_directories(stories);
    const fs::path fixture = testsupport::TestDataDir() / "app" / "storyline" / "two_domains.stl";
    fs::copy_file(fixture, stories / "regions.stl");
    fs::copy_file(fixture, stories / "variant.stl");
    const std::string original = testsupport::ReadFileBytes(fixture);
    const std::string question =
        "\"input/storyline/regions.stl\" already exists and is not the storyline file that was opened or last "
        "saved. Replace it with the storyline \"regions\"?";
    // From the default "No", Tab goes on to "Yes" and Space presses it.
    const std::vector<int> yes{ui::VK_TAB, ui::VK_SPACE};

    OpenFile = "variant.stl";
    Click(Form->OpenSLBut);
    ASSERT_EQ(Form->slnEdit->Text(), "regions");
    EditCell(Form->thinningTB, 1, 1, "21");
    Answers = {{ui::VK_RETURN}};
    Click(Form->SaveSLBut);
    EXPECT_EQ(YesNoQuestions(), std::vector<std::string>{question});
    EXPECT_EQ(testsupport::ReadFileBytes(stories / "regions.stl"), original);
    EXPECT_EQ(testsupport::ReadFileBytes(stories / "variant.stl"), original);
    EXPECT_EQ(Form->SB->Panels()[0].Text(),
              "FAILED: Nothing was saved: \"input/storyline/regions.stl\" was kept as it was.");
    EXPECT_TRUE(StorylineEditor.IsModified());
    Click(Form->Image31);

    Answers = {yes};
    Click(Form->SaveSLBut);
    EXPECT_EQ(YesNoQuestions(), std::vector<std::string>{question});
    EXPECT_NE(testsupport::ReadFileBytes(stories / "regions.stl").find("2010-01-15;21;30"), std::string::npos);
    EXPECT_EQ(testsupport::ReadFileBytes(stories / "variant.stl"), original);
    EXPECT_FALSE(StorylineEditor.IsModified());
    EditCell(Form->thinningTB, 1, 1, "22");
    Click(Form->SaveSLBut);
    EXPECT_EQ(YesNoQuestions(), std::vector<std::string>{});
    EXPECT_NE(testsupport::ReadFileBytes(stories / "regions.stl").find("2010-01-15;22;30"), std::string::npos);

    // The opened file is the storyline's own; a name changed to another file's is not.
    OpenFile = "variant.stl";
    Click(Form->OpenSLBut);
    Type(Form->slnEdit, "variant");
    Click(Form->SaveSLBut);
    EXPECT_EQ(YesNoQuestions(), std::vector<std::string>{});
    Type(Form->slnEdit, "regions");
    Answers = {{ui::VK_RETURN}};
    Click(Form->SaveSLBut);
    EXPECT_EQ(YesNoQuestions(), std::vector<std::string>{question});
    Click(Form->Image31);
    EXPECT_NE(testsupport::ReadFileBytes(stories / "regions.stl").find("2010-01-15;22;30"), std::string::npos);

    // A new storyline has no file of its own yet.
    Answers = {{ui::VK_RETURN}};         // the question before the changed name is dropped: save
    Answers.push_back({ui::VK_RETURN});  // ... which asks before replacing regions.stl: No
    Click(Form->NewSLBut);
    EXPECT_EQ(ui::MessageBoxLog().size(), 2u);
    ui::MessageBoxLog().clear();
    EXPECT_EQ(Form->slnEdit->Text(), "regions") << "the kept file stops New";
    Answers = {{ui::VK_TAB, ui::VK_SPACE}};  // discard the edits
    Click(Form->Image31);
    Click(Form->NewSLBut);
    ui::MessageBoxLog().clear();
    fs::copy_file(fixture, stories / "storyline.stl");
    Answers = {{ui::VK_RETURN}};
    Click(Form->SaveSLBut);
    EXPECT_EQ(YesNoQuestions().size(), 1u);
    EXPECT_EQ(testsupport::ReadFileBytes(stories / "storyline.stl"), original);
}

// One Add Period too many is taken back: Delete Period asks in a box of its own, Enter
// keeps the default "No" and the period, Tab and Space choose "Yes" and the last period
// goes, so that the storyline is the one made by New again and closing asks nothing.
TEST_F(StorylineUnsavedTest, DeletePeriodAsksAndTakesBackAnAddedPeriodSoNothingIsLeftUnsaved)
{
    Click(Form->NewSLBut);
    Click(Form->AddPerBut);
    ASSERT_EQ(Form->pnrCB->Items().Count(), 2);
    const std::string question = "Delete period 2 of domain 1 (2001-2100, cropland) and its events?";

    Answers = {{ui::VK_RETURN}};
    Click(Form->DelPerBut);
    EXPECT_EQ(YesNoQuestions(), std::vector<std::string>{question});
    EXPECT_EQ(Form->pnrCB->Items().Count(), 2);
    EXPECT_EQ(Form->SB->Panels()[0].Text(), "FAILED: No period was deleted: period 2 of domain 1 was kept.");

    Answers = {{ui::VK_TAB, ui::VK_SPACE}};
    Click(Form->DelPerBut);
    EXPECT_EQ(YesNoQuestions(), std::vector<std::string>{question});
    EXPECT_EQ(Form->pnrCB->Items().Count(), 1);
    EXPECT_EQ(Form->pnrCB->Text(), "1");
    EXPECT_EQ(Domain().nrofperiods, 1);
    EXPECT_EQ(Form->SB->Panels()[0].Text(), "COMPLETE: period 2 of domain 1 deleted");
    EXPECT_FALSE(StorylineEditor.IsModified());

    // The one period left stays, without a question.
    Click(Form->DelPerBut);
    EXPECT_EQ(YesNoQuestions(), std::vector<std::string>{});
    EXPECT_EQ(Form->MSGpLabel->Caption(), "No period was deleted: domain 1 has one period, which it keeps.");
    Click(Form->Image31);
    CloseWindow();
    EXPECT_EQ(Questions(), std::vector<std::string>{});
    EXPECT_TRUE(App->Terminated());
}

}  // namespace
