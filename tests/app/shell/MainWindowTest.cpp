// The main window built from its description: pages, shared controls, defaults, start-up loading and the message panel.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/shared/GlobalTables.h"
#include "app/shell/Program.h"
#include "app/shell/Unit1.h"
#include "app/shell/Unit3.h"
#include "app/storyline/StorylineModel.h"
#include "app/storyline/StorylineTables.h"
#include "app/writers/IniMaker10km.h"
#include "app/writers/OutputLists.h"
#include "app/writers/SoilPropWriter10km.h"
#include "grid/core/ExtGrid.h"
#include "platform/backend/HeadlessBackend.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "platform/rtl/Paths.h"
#include "platform/ui/CheckLst.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ScreenModel.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/WindowFrame.h"
#include "tests/support/StringLines.h"
#include "tests/support/TempDir.h"
#include "tests/support/UnreadableFileScope.h"

namespace {

using testsupport::CurrentDirScope;
using testsupport::Lines;
using testsupport::TempDir;
using testsupport::UnreadableFileScope;

// The workbench started headless in an empty temporary folder, as the program starts.
class MainWindowTest : public ::testing::Test {
protected:
    // SetUp only makes the temporary folder current; the forms are built later by Start, so a test
    // can first write files, set globals or set screen monitors that creation then reads.
    void SetUp() override { InDir = std::make_unique<CurrentDirScope>(Dir.Path()); }
    // Each call builds a new application, backend and set of forms; the placement test calls it
    // once per work area, resetting App in between.
    void Start()
    {
        App = std::make_unique<ui::TApplication>();
        auto backend = std::make_unique<ui::THeadlessBackend>();
        // A raw pointer is kept before ownership moves into the application; it stays valid only
        // while App lives.
        Backend = backend.get();
        App->SetBackend(std::move(backend));
        Forms = app::CreateWorkbenchForms(*App);
        Form1 = Forms.MainForm;
    }
    // App goes first, while the temporary folder is still current, and only then is the previous
    // current folder restored.
    void TearDown() override
    {
        App.reset();
        InDir.reset();
    }

    // Declared first, so it is destroyed last, after the scope that made it current.
    TempDir Dir;
    std::unique_ptr<CurrentDirScope> InDir;
    std::unique_ptr<ui::TApplication> App;
    // Non-owning; the backend belongs to App and is set by Start.
    ui::THeadlessBackend* Backend = nullptr;
    // Both are empty until Start; Form1 is Forms.MainForm.
    app::TWorkbenchForms Forms;
    app::TForm1* Form1 = nullptr;
};

TEST_F(MainWindowTest, TheWindowHasItsTenPagesWithThreeVisibleTabsAndTheStorylinePageInFront)
{
    Start();
    EXPECT_EQ(Form1->Caption(), "Tolvek Apps");
    EXPECT_EQ(Form1->ClientWidth(), 1016);
    EXPECT_EQ(Form1->ClientHeight(), 739);
    EXPECT_EQ(Form1->BorderStyle(), ui::bsSingle);
    EXPECT_EQ(Form1->Position(), ui::poScreenCenter);
    EXPECT_EQ(Form1->Color(), gfx::clWhite);
    EXPECT_EQ(App->MainForm(), Form1);

    // TabShown tells whether the page has a visible tab; every page still counts in PageCount.
    struct TPage {
        ui::TTabSheet* Sheet;
        const char* Caption;
        bool TabShown;
    };
    const TPage pages[] = {
        {Form1->TabSheet6, "INI file maker", true},
        {Form1->TabSheet1, "SOI file maker", true},
        {Form1->TabSheet2, "GRID OPERATIONS", false},
        {Form1->TabSheet3, "MAKE SOIL INPUT", false},
        {Form1->TabSheet4, "CLIMATE", false},
        {Form1->TabSheet5, "PTFs", false},
        {Form1->TabSheet7, "Make INI", false},
        {Form1->TabSheet8, "Annout", false},
        {Form1->TabSheet9, "GoogleSheet > JSON", false},
        {Form1->TabSheet10, "StoryLine Creator", true},
    };
    // Ten pages exist but only the three with TabShown true are counted by TabCount below.
    ASSERT_EQ(Form1->PageControl1->PageCount(), 10);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(Form1->PageControl1->Pages(i), pages[i].Sheet) << i;
        EXPECT_EQ(pages[i].Sheet->Caption(), pages[i].Caption);
        EXPECT_EQ(pages[i].Sheet->TabVisible(), pages[i].TabShown) << pages[i].Caption;
    }
    EXPECT_EQ(Form1->PageControl1->TabCount(), 3);
    // The storyline page, the last of the ten, is the one in front at start-up.
    EXPECT_EQ(Form1->PageControl1->ActivePage(), Form1->TabSheet10);

    // The map window exists, hidden, until the MAP button shows it.
    ASSERT_NE(Forms.MapForm, nullptr);
    // The map form is created together with the main form and kept hidden; the MAP button
    // (Button30) shows it.
    EXPECT_EQ(Forms.MapForm->Caption(), "Form3");
    EXPECT_FALSE(Forms.MapForm->Visible());
    EXPECT_EQ(Forms.MapForm->Edit1->Text(), "e:\\map\\KEY_10kmID_OLD_NEW.csv");
    EXPECT_TRUE(Forms.MapForm->rb1->Checked());
    EXPECT_EQ(Forms.MapForm->Button1->Caption(), "DRAW");
}

TEST_F(MainWindowTest, SharedAndHiddenControlsCarryTheirCaptionsAndTexts)
{
    Start();
    EXPECT_FALSE(Form1->Label2->Visible());
    // The status bar has a single panel, 200 pixels wide.
    ASSERT_EQ(Form1->SB->Panels().Count(), 1);
    EXPECT_EQ(Form1->SB->Panels()[0].Width(), 200);
    EXPECT_FALSE(Form1->MSGpanel1->Visible());
    EXPECT_EQ(Form1->Image31->Hint(), "Rendben");
    EXPECT_EQ(Form1->Image30->Hint(), "Mégsem");
    for (ui::TImage* image : {Form1->Image47, Form1->Image31, Form1->Image30}) {
        EXPECT_EQ(image->Picture().Width(), 32) << image->Name();
        EXPECT_EQ(image->Picture().Height(), 32) << image->Name();
    }
    EXPECT_EQ(Form1->OD->Title(), "Open StoryLine file");
    EXPECT_EQ(Form1->OD->Filter(), "StoryLine files|*.stl");

    struct TCaption {
        ui::TControl* Control;
        const char* Text;
    };
    // Each of these controls is hidden but still carries its caption or text; Text() reads a
    // button's caption and an edit's text alike.
    const TCaption hidden[] = {
        {Form1->Button30, "MAP"}, {Form1->Button31, "PROCESS"}, {Form1->Button5, "P R O C E S S   P E R I O D"},
        {Form1->Edit4, "30"},     {Form1->Edit5, "PROCESSED"},  {Form1->Edit6, "RAW.TXT"},
        {Form1->Edit7, "100"},
    };
    for (const TCaption& c : hidden) {
        EXPECT_FALSE(c.Control->Visible()) << c.Control->Name();
        EXPECT_EQ(c.Control->Text(), c.Text);
    }
    // The casts give the braced list one element type, as a range-for over an initializer list
    // needs.
    for (ui::TControl* c : {static_cast<ui::TControl*>(Form1->Button1), static_cast<ui::TControl*>(Form1->Button2),
                            static_cast<ui::TControl*>(Form1->Button3), static_cast<ui::TControl*>(Form1->Button4),
                            static_cast<ui::TControl*>(Form1->CB), static_cast<ui::TControl*>(Form1->CB2)})
        EXPECT_FALSE(c->Visible()) << c->Name();
}

TEST_F(MainWindowTest, ThePagesShowTheDefaultsTheWritersStartFrom)
{
    Start();
    // The page fields are compared with the writer's own defaults, so the page and the writer
    // start from the same values.
    const app::TIniMaker10kmOptions defaults = app::DefaultIniMaker10kmOptions();
    EXPECT_EQ(Lines(Form1->dol->Items()), app::DefaultOutputLists().Daily);
    EXPECT_EQ(Lines(Form1->aol->Items()), app::DefaultOutputLists().Annual);
    EXPECT_EQ(Lines(Form1->SC->Lines()), app::DefaultSimulationControlLines());
    EXPECT_EQ(Form1->Edit28->Text(), defaults.FirstYear);
    EXPECT_EQ(Form1->Edit29->Text(), defaults.LastYear);
    EXPECT_EQ(Form1->Edit32->Text(), defaults.EpcFile);
    EXPECT_EQ(Form1->Edit35->Text(), defaults.SoilFolder);
    EXPECT_EQ(Form1->Edit30->Text(), defaults.ManagementFile);
    EXPECT_EQ(Form1->Edit31->Text(), defaults.OutputType);
    EXPECT_EQ(Form1->Edit33->Text(), defaults.OutputFolder);
    EXPECT_FALSE(Form1->RB1->Checked());
    EXPECT_TRUE(Form1->RB2->Checked());
    EXPECT_FALSE(Form1->cbtrans->Enabled());
    EXPECT_FALSE(Form1->CB3->Visible());
    EXPECT_EQ(Form1->CB3->Caption(), "kiterjesztés");
    EXPECT_EQ(Form1->projCB->Text(), defaults.Projection);
    // The projection box offers 18 entries, and its shown text is the writer's default projection.
    EXPECT_EQ(Form1->projCB->Items().Count(), 18);
    EXPECT_EQ(Form1->DCB->Text(), defaults.Delta);
    EXPECT_EQ(Lines(Form1->DCB->Items()), (std::vector<std::string>{"none", "D1", "D2", "D3", "D4", "D5"}));
    EXPECT_EQ(Form1->Button41->Caption(), "MAKE 10km GRID INIs");

    EXPECT_EQ(Form1->Edit36->Text(), app::TSoilPropOptions().SoiFolder);
    EXPECT_EQ(Form1->cpscb->Caption(), "use chemical selector file");
    EXPECT_EQ(Form1->Button36->Caption(), "MAKE 10km GRID SOIs");
    EXPECT_EQ(Form1->Edit27->Text(), "415");
    EXPECT_EQ(Form1->Edit24->Text(), "97");
    EXPECT_EQ(Form1->Edit25->Text(), "11.05");
    EXPECT_EQ(Form1->Edit26->Text(), "9.97");

    EXPECT_EQ(Form1->cIDsCB->Items().Count(), 12);
    EXPECT_EQ(Form1->cIDsCB->Items()[6], "HU21 - Central Transdanubia");
    EXPECT_EQ(Lines(Form1->luCB->Items()), (std::vector<std::string>{"cropland", "grassland", "forest"}));
    EXPECT_EQ(Form1->dnrCB->Items().Count(), 10);
    EXPECT_EQ(Form1->cpCB->Text(), "SRESA1B_HadCM3Q0_HadRM3Q0");
    EXPECT_TRUE(Form1->ttsbEdit->ReadOnly());
    EXPECT_TRUE(Form1->ttseEdit->ReadOnly());
}

TEST_F(MainWindowTest, TheToolsOfTheHiddenPagesSitOnTheirPagesWithTheirFieldDefaults)
{
    Start();
    struct TTool {
        ui::TControl* Control;
        ui::TTabSheet* Page;
        const char* Text;
        bool Visible;
    };
    // Each tool's direct parent is its page; Button42 and Button93 sit on their pages while
    // hidden.
    const TTool tools[] = {
        {Form1->Button11, Form1->TabSheet2, "MAKE THE GRID", true},
        {Form1->Edit2, Form1->TabSheet2, "ths_0_30cm.txt", true},
        {Form1->Edit3, Form1->TabSheet2, "5", true},
        {Form1->Button78, Form1->TabSheet3, "SOIL DB ERR CHECK", true},
        {Form1->USDA, Form1->TabSheet3, "USDA", true},
        {Form1->Button53, Form1->TabSheet3, "4M100m", true},
        {Form1->Radiation, Form1->TabSheet4, "RAD, GDD, OPTDAYS", true},
        {Form1->Button43, Form1->TabSheet5, "Ritchie", true},
        {Form1->Edit8, Form1->TabSheet5, "1.4", true},
        {Form1->Edit12, Form1->TabSheet5, "30", true},
        {Form1->Edit13, Form1->TabSheet5, "", true},
        {Form1->Button52, Form1->TabSheet7, "GET from CC", true},
        {Form1->Button74, Form1->TabSheet7, "Ydisaggregation", true},
        {Form1->Button82, Form1->TabSheet8, "process", true},
        {Form1->Edit34, Form1->TabSheet8, "foresee_huptf", true},
        {Form1->Button42, Form1->TabSheet8, "PROCESS ANNOUT FILES", false},
        {Form1->Button94, Form1->TabSheet9, "process annout", true},
        {Form1->Edit1, Form1->TabSheet9, "e:\\DBsensitivity\\", true},
        {Form1->Edit38, Form1->TabSheet9, "3", true},
        {Form1->Edit39, Form1->TabSheet9, "3", true},
        {Form1->Button93, Form1->TabSheet9, "restore soil table", false},
    };
    for (const TTool& t : tools) {
        EXPECT_EQ(t.Control->Parent(), t.Page) << t.Control->Name();
        EXPECT_EQ(t.Control->Text(), t.Text) << t.Control->Name();
        EXPECT_EQ(t.Control->Visible(), t.Visible) << t.Control->Name();
    }
    EXPECT_TRUE(Form1->RadioButton1->Checked());
    EXPECT_EQ(Form1->RadioButton1->Caption(), "TSOC");
    EXPECT_EQ(Form1->RadioButton2->Caption(), "NBP");
}

// Every button of every page shows its whole caption: on one line within the frame, or
// broken between words (WordWrap) into lines that fit its width and height. Three
// captions of "GRID OPERATIONS" used to lose both their ends.
TEST_F(MainWindowTest, EveryButtonShowsItsWholeCaption)
{
    Start();
    // The 1 x 1 bitmap only supplies a canvas to measure text with; nothing is drawn on it.
    gfx::TBitmap measure(1, 1);
    gfx::TCanvas& canvas = measure.Canvas();
    std::vector<std::string> cut;
    int buttons = 0;
    for (int i = 0; i < Form1->ComponentCount(); ++i) {
        auto* button = dynamic_cast<ui::TButton*>(Form1->Components(i));
        if (button == nullptr) continue;
        ++buttons;
        // The frame takes two pixels on each side.
        const int width = button->ClientWidth() - 4, height = button->ClientHeight() - 4;
        // The canvas takes the button's own font, so the measured size matches the drawn text.
        canvas.Font().Assign(&button->Font());
        // The rectangle starts with the available width and zero height; DT_CALCRECT makes
        // DrawText set it to the size the text needs instead of drawing.
        rtl::TRect needed = rtl::Rect(0, 0, width, 0);
        canvas.DrawText(button->Caption(), needed,
                        gfx::DT_CALCRECT | gfx::DT_CENTER |
                            (button->WordWrap() ? gfx::DT_WORDBREAK : gfx::DT_SINGLELINE));
        // A caption overflowing either way is recorded with the size it needs, so the failure
        // message lists every cut button at once.
        if (needed.Width() > width || needed.Height() > height)
            cut.push_back(button->Name() + " \"" + button->Caption() + "\" needs " + std::to_string(needed.Width()) +
                          "x" + std::to_string(needed.Height()));
    }
    // Guards against a loop that found no buttons at all among the form's components and so passed
    // trivially.
    EXPECT_GT(buttons, 100);
    EXPECT_EQ(cut, std::vector<std::string>{});
}

TEST_F(MainWindowTest, CreationSetsTheStorylineSelectionToNoStoryline)
{
    // The storyline selection is a global that outlives a test; it is set to non-zero values
    // before Start so that its reset by form creation can be seen.
    app::StorylineEditor.StorylineDomainCount = 3;
    app::StorylineEditor.CurrentDomainIndex = 2;
    app::StorylineEditor.StorylinePeriodCount = 4;
    app::StorylineEditor.CurrentPeriodIndex = 1;
    Start();
    EXPECT_EQ(app::StorylineEditor.StorylineDomainCount, 0);
    EXPECT_EQ(app::StorylineEditor.CurrentDomainIndex, 0);
    EXPECT_EQ(app::StorylineEditor.StorylinePeriodCount, 0);
    EXPECT_EQ(app::StorylineEditor.CurrentPeriodIndex, 0);
    // Creation with no files in the folder shows no error.
    EXPECT_TRUE(Backend->ErrorTexts().empty());
}

TEST_F(MainWindowTest, ActivationPointsTheOpenDialogAtTheStorylineFolderAndTicksEveryOutput)
{
    Start();
    // These untickings happen before the first activation; the ticking after the map window was
    // active must undo them too, which the final loops check item by item.
    Form1->dol->SetChecked(0, false);
    Form1->aol->SetChecked(5, false);
    Form1->Show();
    App->ProcessMessages();
    App->ActivateForm(Form1);
    // The dialog starts in the storyline folder under the current folder, here the temporary one,
    // joined with a backslash.
    EXPECT_EQ(Form1->OD->InitialDir(), rtl::GetCurrentDir() + "\\input\\storyline");
    // Still active: what the user unticks stays unticked.
    Form1->dol->SetChecked(2, false);
    App->ActivateForm(Form1);
    EXPECT_FALSE(Form1->dol->Checked(2));
    // After the map window was active, everything is ticked again.
    Form1->Button30->Click();
    App->ProcessMessages();
    EXPECT_TRUE(Forms.MapForm->Visible());
    EXPECT_EQ(App->ActiveForm(), Forms.MapForm);
    App->ActivateForm(Form1);
    for (int i = 0; i < Form1->dol->Items().Count(); ++i) EXPECT_TRUE(Form1->dol->Checked(i)) << i;
    for (int i = 0; i < Form1->aol->Items().Count(); ++i) EXPECT_TRUE(Form1->aol->Checked(i)) << i;
}

TEST_F(MainWindowTest, TheStorylineGridsGetTheirColumnWidthsAndOneHeaderCommentPerColumnAtEachActivation)
{
    Start();
    Form1->Show();
    App->ProcessMessages();
    App->ActivateForm(Form1);
    // The map form becomes active so that the following call activates Form1 a second time; that
    // second activation must not add a second header comment to any column.
    Form1->Button30->Click();
    App->ActivateForm(Form1);  // a second activation
    // Each event kind's table names its grid, which is looked up on the form by that name.
    for (app::TEventKind kind : app::AllEventKinds) {
        const app::TEventTable& table = app::EventTable(kind);
        auto* g = dynamic_cast<grid::TExtStringGrid*>(Form1->FindComponent(table.GridName));
        ASSERT_NE(g, nullptr) << table.GridName;
        EXPECT_EQ(g->ColCount(), table.ColCount) << table.GridName;
        EXPECT_EQ(g->RowCount(), table.RowCount()) << table.GridName;
        EXPECT_EQ(g->FixedRows(), 1);
        EXPECT_EQ(g->FixedCols(), 0);
        EXPECT_EQ(g->DefaultRowHeight(), 24);
        for (int c = 0; c < table.ColCount; ++c) {
            const app::TEventTableColumn& column = table.Columns[static_cast<std::size_t>(c)];
            EXPECT_EQ(g->ColWidths(c), column.Width) << table.GridName << " " << c;
            EXPECT_EQ(g->Cells(c, 0), column.Header) << table.GridName << " " << c;
            EXPECT_EQ(g->GetComment(c, 0), column.Meaning) << table.GridName << " " << c;
        }
    }
    // The crop, grass and forest event grids sit on their own panels; the fertilization grid sits
    // directly on the storyline page.
    EXPECT_EQ(Form1->plantingTB->Parent(), Form1->crop_panel);
    EXPECT_EQ(Form1->harvestTB->Parent(), Form1->crop_panel);
    EXPECT_EQ(Form1->grazingTB->Parent(), Form1->grass_panel);
    EXPECT_EQ(Form1->mowingTB->Parent(), Form1->grass_panel);
    EXPECT_EQ(Form1->thinningTB->Parent(), Form1->forest_panel);
    EXPECT_EQ(Form1->fertilizationTB->Parent(), Form1->TabSheet10);
}

// On a 1366 x 768 screen the main window, title bar and status bar included, lies wholly
// on the work area, also where a panel shortens it: the window is then made shorter.
TEST_F(MainWindowTest, TheMainWindowIsPlacedWithItsWholeFrameOnTheWorkArea)
{
    // The frame extents are left 3, top 26, right 3 and bottom 3 pixels around the client area.
    const rtl::TRect frame = rtl::Rect(3, 26, 3, 3);  // the estimate the platform places with
    // A full 1366 x 768 work area, one shortened by a 32-pixel panel at the top, and one shortened
    // by a 30-pixel panel at the bottom.
    for (const rtl::TRect& workArea :
         {rtl::Rect(0, 0, 1366, 768), rtl::Rect(0, 32, 1366, 768), rtl::Rect(0, 0, 1366, 738)}) {
        // A single primary monitor whose work area is the one under test.
        ui::SetScreenMonitors({{rtl::Rect(0, 0, 1366, 768), workArea, true}});
        Start();
        EXPECT_EQ(ui::EstimatedFrameExtents(*Form1), frame);
        Form1->Show();
        App->ProcessMessages();
        EXPECT_GE(Form1->Left() - frame.Left, 0);
        EXPECT_LE(Form1->Left() + Form1->Width() + frame.Right, 1366);
        // The title bar's top sits on the work area's top: with the top panel, Top is 32 + 26 =
        // 58.
        EXPECT_EQ(Form1->Top() - frame.Top, workArea.Top);
        const rtl::TRect statusBar = Form1->SB->BoundsRect();
        EXPECT_EQ(statusBar.Bottom, Form1->ClientHeight());
        // The status bar is the last thing in the client area, so its bottom must stay on the work
        // area as well.
        EXPECT_LE(Form1->Top() + statusBar.Bottom, workArea.Bottom);
        EXPECT_LE(Form1->Top() + Form1->Height() + frame.Bottom, workArea.Bottom);
        // Each round builds its window anew, so the old application is dropped before the next
        // Start.
        App.reset();
    }
    // Clears the test monitors so later tests see the default screen.
    ui::SetScreenMonitors({});
}

TEST_F(MainWindowTest, TheMessagePanelShowsItsTextAndTheConfirmPictureHidesIt)
{
    Start();
    Form1->Show();
    App->ProcessMessages();
    // The second and third arguments choose which pictures show: here the confirm picture
    // (Image31) alone.
    app::ShowMessagePanel("Period time spans do not cover the total time span!", true, false);
    EXPECT_TRUE(Form1->MSGpanel1->Visible());
    EXPECT_EQ(Form1->MSGpLabel->Caption(), "Period time spans do not cover the total time span!");
    EXPECT_TRUE(Form1->Image31->Visible());
    EXPECT_FALSE(Form1->Image30->Visible());
    App->ProcessMessages();
    // On screen: the confirm picture's green disc lies over the storyline page.
    gfx::TColor centre = ui::THeadlessBackend::Pixel(Form1->Image31, 24, 22);
    EXPECT_GT(gfx::GetGValue(centre), gfx::GetRValue(centre) + 40) << std::hex << centre;

    // A click on the confirm picture hides the panel.
    ui::THeadlessBackend::Click(Form1->Image31, 16, 16);
    App->ProcessMessages();
    EXPECT_FALSE(Form1->MSGpanel1->Visible());

    // With both flags set, the cancel picture (Image30) shows as well.
    app::ShowMessagePanel("both", true, true);
    EXPECT_TRUE(Form1->Image30->Visible());
    ui::THeadlessBackend::Click(Form1->Image30, 16, 16);
    App->ProcessMessages();
    EXPECT_TRUE(Form1->MSGpanel1->Visible());  // the cancel picture has no action
}

TEST_F(MainWindowTest, AnUnreadableOutputsFileIsReportedAndTheFixedTablesAreStillFilled)
{
    // outputs.txt holds a heading and one entry, but it is made unreadable during creation.
    testsupport::WriteFileBytes(Dir.Path() / "outputs.txt", "heading\r\n2502      phase\r\n");
    // The tables are emptied first so that their filling at creation can be seen.
    app::SoiCommentTable.fill("");
    app::BaseTable10km.fill("");
    app::CellSelectorTable.fill("");
    {
        // The file is unreadable only while the forms are created; leaving the block makes it
        // readable again.
        UnreadableFileScope unreadable(Dir.Path() / "outputs.txt");
        Start();
    }
    // Exactly one error is shown, and it names the file.
    ASSERT_EQ(Backend->ErrorTexts().size(), 1u);
    EXPECT_NE(Backend->ErrorTexts()[0].find("outputs.txt"), std::string::npos) << Backend->ErrorTexts()[0];
    // The window is there with the form's lists, and the tables are filled.
    EXPECT_EQ(Form1->dol->Items().Count(), 56);
    EXPECT_EQ(app::SoiCommentTable[1], "(prop.) denitrification rate per g of CO2 respiration of SOM");
    // The 10 km base table's first data row starts with the cell 1 values.
    EXPECT_EQ(app::BaseTable10km[1].rfind("1;26410;45.8;17.9;97;3;HU231;", 0), 0u);
    EXPECT_EQ(app::CellSelectorTable[1], "45.8;17.9;97;3;HU231;11");
}

}  // namespace
