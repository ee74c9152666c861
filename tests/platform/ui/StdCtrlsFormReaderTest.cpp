// A form description holding the standard controls: classes, published properties and events are read.
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "platform/ui/CheckLst.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/Mask.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/StdCtrlsRegistration.h"
#include "tests/support/TempDir.h"

namespace {

using namespace ui;
using uitest::UiTest;

// A form whose components come from StdControls.dfm in the test data directory. The constructor
// registers four named handlers, and each one appends "<label> <sender name>" to Log, so a test
// can check which events fired and in what order.
class TForm1 : public TForm {
public:
    explicit TForm1(rtl::TComponent* owner) : TForm(owner)
    {
        // Builds one handler for each label. The label is captured by value, so each handler keeps
        // its own label after this lambda returns. For example, a click on RB1 logs "click RB1".
        auto log = [this](const std::string& what) {
            return TNotifyEvent([this, what](rtl::TObject* s) {
                Log.push_back(what + " " + static_cast<rtl::TComponent*>(s)->Name());
            });
        };
        Methods().RegisterMethod("RB1Click", log("click"));
        // This shares the label "click" with RB1Click, so entries from the two handlers differ
        // only in the sender's name.
        Methods().RegisterMethod("Image31Click", log("click"));
        Methods().RegisterMethod("dolClickCheck", log("check"));
        Methods().RegisterMethod("dnrCBChange", log("change"));
    }
    std::string ClassName() const override { return "TForm1"; }
    std::string DescriptionFile() const override { return (testsupport::TestDataDir() / "ui" / "StdControls.dfm").string(); }
    template <typename T>
    T* Get(const std::string& name)
    {
        // The cast gives null if no component has this name or if it is not a T. The expectation
        // records the name and lets the test go on.
        auto* c = dynamic_cast<T*>(FindComponent(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    std::vector<std::string> Log;
};

class StdCtrlsFormReaderTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        // The control classes are registered before the form is built, so the class names in the
        // description can be resolved while it is read.
        RegisterStandardControls();
        Form = new TForm1(App.get());
        // The tests look components up by name right after SetUp, so they exist once this call
        // returns.
        Form->AfterConstruction();
    }
    TForm1* Form = nullptr;
};

TEST_F(StdCtrlsFormReaderTest, ControlsAndTheirPropertiesComeFromTheDescription)
{
    auto* pages = Form->Get<TPageControl>("PageControl1");
    EXPECT_EQ(pages->PageCount(), 3);
    EXPECT_EQ(pages->ActivePage(), Form->Get<TTabSheet>("TabSheet10"));
    EXPECT_FALSE(Form->Get<TTabSheet>("TabSheet2")->TabVisible());
    // There are three pages but two tabs: the hidden TabSheet2 still counts as a page, but it has
    // no tab.
    EXPECT_EQ(pages->TabCount(), 2);

    EXPECT_FALSE(Form->Get<TRadioButton>("RB1")->Checked());
    EXPECT_TRUE(Form->Get<TRadioButton>("RB2")->Checked());
    EXPECT_FALSE(Form->Get<TCheckBox>("cbtrans")->Enabled());
    auto* year = Form->Get<TEdit>("Edit29");
    EXPECT_TRUE(year->NumbersOnly());
    EXPECT_EQ(year->MaxLength(), 4);
    EXPECT_EQ(year->Text(), "2018");
    EXPECT_EQ(Form->Get<TCheckListBox>("dol")->Items().CommaText(), "GPP,NEE");
    auto* proj = Form->Get<TComboBox>("projCB");
    EXPECT_EQ(proj->Style(), csDropDownList);
    EXPECT_EQ(proj->ItemIndex(), 1);
    EXPECT_EQ(proj->Text(), "RCP8.5");
    auto* memo = Form->Get<TMemo>("SC");
    EXPECT_EQ(memo->Lines().Count(), 2);
    EXPECT_EQ(memo->ScrollBars(), ssVertical);
    EXPECT_FALSE(memo->WordWrap());
    EXPECT_EQ(Form->Get<TComboBox>("dnrCB")->Items().Count(), 3);
    auto* mask = Form->Get<TMaskEdit>("tsbEdit");
    EXPECT_EQ(mask->EditMask(), "9999;1;_");
    EXPECT_EQ(mask->Text(), "2001");
    EXPECT_EQ(Form->Get<TPanel>("crop_panel")->BevelOuter(), bvLowered);
    EXPECT_FALSE(Form->Get<TPanel>("MSGpanel1")->Visible());
    auto* image = Form->Get<TImage>("Image31");
    EXPECT_EQ(image->Hint(), "Rendben");
    EXPECT_TRUE(image->Stretch());
    EXPECT_EQ(image->Picture().Width(), 2);
    EXPECT_EQ(image->Picture().Height(), 2);
    auto* sb = Form->Get<TStatusBar>("SB");
    ASSERT_EQ(sb->Panels().Count(), 1);
    EXPECT_EQ(sb->Panels()[0].Width(), 200);
    EXPECT_EQ(Form->Get<TTrackBar>("TrackBar1")->Position(), 5);
    int y, m, d;
    rtl::DecodeDate(Form->Get<TDateTimePicker>("DateTimePicker1")->Date(), y, m, d);
    // Packs the date as yyyymmdd: 2001*10000 + 3*100 + 1 = 20010301.
    EXPECT_EQ(y * 10000 + m * 100 + d, 20010301);
    auto* od = Form->Get<TOpenDialog>("OD");
    EXPECT_EQ(od->Title(), "Open StoryLine file");
    EXPECT_EQ(od->Filter(), "StoryLine files|*.stl");
    // The enumerated property reads back as its identifier, not as a number.
    EXPECT_EQ(GetPropertyByName(proj, "Style"), "csDropDownList");
    EXPECT_TRUE(Form->Log.empty());  // reading fires no click for RB2's Checked
}

TEST_F(StdCtrlsFormReaderTest, EventsAreBoundAndTheHiddenTabStaysOutOfReach)
{
    Form->Show();
    auto* pages = Form->Get<TPageControl>("PageControl1");
    auto* dnr = Form->Get<TComboBox>("dnrCB");
    // Typing into dnrCB fires its change handler, which gives the first Log entry.
    dnr->SetFocus();
    THeadlessBackend::TypeText("2");
    EXPECT_EQ(dnr->Text(), "2");
    std::vector<TTabSheet*> visited;
    // Only two tabs are visible, so four Ctrl+Tab presses go round them twice. This ends back on
    // TabSheet10 and never lands on TabSheet2.
    for (int i = 0; i < 4; ++i) {
        THeadlessBackend::PressKey(VK_TAB, ssCtrl);
        visited.push_back(pages->ActivePage());
    }
    for (TTabSheet* page : visited) EXPECT_NE(page, Form->Get<TTabSheet>("TabSheet2"));
    EXPECT_EQ(pages->ActivePage(), Form->Get<TTabSheet>("TabSheet10"));
    pages->SetActivePage(Form->Get<TTabSheet>("TabSheet6"));
    THeadlessBackend::Click(Form->Get<TRadioButton>("RB1"), 5, 5);
    THeadlessBackend::Click(Form->Get<TCheckListBox>("dol"), 5, 5);
    // The entries follow the order of the actions: typing, then clicking RB1, then clicking dol.
    EXPECT_EQ(Form->Log, (std::vector<std::string>{"change dnrCB", "click RB1", "check dol"}));
    // Choosing SPINUP does not lose NORMAL's click handler: its unticking fires nothing.
    EXPECT_FALSE(Form->Get<TRadioButton>("RB2")->Checked());
}

// The pages of a page control read from a description are placed once it has been read,
// below a tab row as tall as its described font needs, every page alike, and the tab row
// of a large font is taller than that of the default font.
TEST_F(StdCtrlsFormReaderTest, PagesFillThePageAreaOfTheDescribedTabFont)
{
    // Reads a small description into a new form. fontLine goes between the page control's size and
    // its first page, and an empty string leaves the default font. The caller owns the form that
    // is returned.
    const auto read = [this](const std::string& fontLine) {
        auto* root = new TForm1(App.get());
        // The adjacent literals join into one literal, and the + with the std::string fontLine
        // makes the whole argument a std::string.
        ReadComponentResText("object Form2: TForm1\n"
                             "  object Pages: TPageControl\n"
                             "    Width = 300\n"
                             "    Height = 200\n" +
                                 fontLine +
                                 "    object A: TTabSheet\n"
                                 "      Caption = 'First'\n"
                                 "    end\n"
                                 "    object B: TTabSheet\n"
                                 "      Caption = 'Second'\n"
                                 "    end\n"
                                 "  end\n"
                                 "end\n",
                             "t.dfm", root);
        return root;
    };
    TForm1* large = read("    ParentFont = False\n    Font.Height = -40\n");
    TForm1* plain = read("");
    auto* largePages = large->Get<TPageControl>("Pages");
    auto* plainPages = plain->Get<TPageControl>("Pages");
    for (TPageControl* pages : {largePages, plainPages}) {
        ASSERT_EQ(pages->PageCount(), 2);
        // Each page's bounds must equal the display rectangle. This holds for both fonts.
        for (int i = 0; i < 2; ++i) EXPECT_EQ(pages->Pages(i)->BoundsRect(), pages->DisplayRect()) << i;
    }
    // With Font.Height = -40, the tab row pushes the page area more than 20 pixels lower than the
    // default font does. The bottom stays the same because both controls are 200 high.
    EXPECT_GT(largePages->DisplayRect().Top, plainPages->DisplayRect().Top + 20);
    EXPECT_EQ(largePages->DisplayRect().Bottom, plainPages->DisplayRect().Bottom);
    delete large;
    delete plain;
}

}  // namespace
