// Text fields as the user meets them: read-only fields look read-only, and typing long text into one line stays cheap.
#include <gtest/gtest.h>

#include <malloc.h>

#include <ctime>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "platform/gfx/TextEngine.h"
#include "platform/ui/Mask.h"
#include "platform/ui/StdCtrls.h"

namespace {

using namespace ui;
using uitest::UiTest;

class EditLooksTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        Form = NewForm(420, 300);
    }
    template <typename T>
    T* Add(int left, int top)
    {
        auto* c = new T(Form);
        c->SetParent(Form);
        c->SetBounds(left, top, 100, 40);
        return c;
    }
    TForm* Form = nullptr;
};

// Every kind of text field, read-only or not, in the window colour or one the form chose,
// enabled or not: a field the user cannot type into has the button-face background, as
// the platform draws it; a chosen colour stays. Read at a point without text.
TEST_F(EditLooksTest, AReadOnlyFieldHasTheButtonFaceBackground)
{
    struct TCase {
        const char* What;
        bool ReadOnly;
        gfx::TColor Color;
        bool Enabled;
        gfx::TColor Shown;
    };
    const std::vector<TCase> cases = {
        {"typable", false, gfx::clWindow, true, gfx::clWindow},
        {"read-only", true, gfx::clWindow, true, gfx::clBtnFace},
        {"read-only in a chosen colour", true, gfx::clYellow, true, gfx::clYellow},
        {"typable in a chosen colour", false, gfx::clYellow, true, gfx::clYellow},
        {"disabled", false, gfx::clWindow, false, gfx::clBtnFace},
    };
    std::vector<TCustomEdit*> fields;
    int top = 0;
    for (const TCase& c : cases) {
        for (TCustomEdit* field :
             std::vector<TCustomEdit*>{Add<TEdit>(0, top), Add<TMemo>(110, top), Add<TMaskEdit>(220, top)}) {
            field->SetText("1991");
            field->SetReadOnly(c.ReadOnly);
            field->SetColor(c.Color);
            field->SetEnabled(c.Enabled);
            fields.push_back(field);
        }
        top += 50;
    }
    Form->Show();
    App->ProcessMessages();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const TCase& c = cases[i / 3];
        SCOPED_TRACE(std::string(c.What) + " " + fields[i]->ClassName());
        const int x = fields[i]->ClientWidth() - 6, y = fields[i]->ClientHeight() - 4;
        EXPECT_EQ(THeadlessBackend::Pixel(fields[i], x, y), gfx::ColorToRGB(c.Shown));
    }

    // Made read-only later, and typable again, the field repaints so.
    fields[0]->SetReadOnly(true);
    App->ProcessMessages();
    EXPECT_EQ(THeadlessBackend::Pixel(fields[0], 90, 30), gfx::ColorToRGB(gfx::clBtnFace));
    fields[0]->SetReadOnly(false);
    App->ProcessMessages();
    EXPECT_EQ(THeadlessBackend::Pixel(fields[0], 90, 30), gfx::ColorToRGB(gfx::clWindow));
}

// The bytes the program has taken from the allocator and not given back.
std::size_t AllocatedBytes() { return mallinfo2().uordblks; }

// Ten thousand characters typed key by key into a one-line field, each shown as it is
// typed: every key lays out a longer text, and the layouts of the earlier ones once
// stayed in the text cache (1.7 GB and a quarter of a minute for this run). The cache
// holds no more than its bound, the memory the program holds stays near it, and the run
// ends within seconds of processor time.
TEST_F(EditLooksTest, TypingTenThousandCharactersIntoOneLineStaysWithinAMemoryAndTimeBound)
{
    auto* edit = Add<TEdit>(10, 10);
    edit->SetBounds(10, 10, 300, 23);
    Form->Show();
    edit->SetFocus();
    App->ProcessMessages();
    const std::size_t before = AllocatedBytes();
    const std::clock_t start = std::clock();
    const std::string keys = "Storyline of the southern plain, maize and grass ";
    for (int i = 0; i < 10000; ++i) {
        THeadlessBackend::TypeText(std::string(1, keys[static_cast<std::size_t>(i) % keys.size()]));
        App->ProcessMessages();
    }
    // Processor time, so that other programs on a busy machine do not count.
    const double seconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    ASSERT_EQ(edit->Text().size(), 10000u);
    EXPECT_EQ(edit->SelStart(), 10000);
    const gfx::text::TCacheUse use = gfx::text::CacheUse();
    EXPECT_LE(use.LayoutBytes, use.LayoutLimit);
    EXPECT_LE(use.WidthBytes, use.WidthLimit);
    const std::size_t grown = AllocatedBytes() > before ? AllocatedBytes() - before : 0;
    EXPECT_LT(grown, use.LayoutLimit + use.WidthLimit + (std::size_t{64} << 20));
    EXPECT_LT(seconds, 8.0);

    // The long line measured in pieces still places the caret where the user clicks: at
    // its start, back at the field's left, then in the middle of the field.
    THeadlessBackend::PressKey(VK_HOME);
    App->ProcessMessages();
    THeadlessBackend::Click(edit, 2, 5);
    EXPECT_EQ(edit->SelStart(), 0);
    THeadlessBackend::Click(edit, edit->ClientWidth() / 2, 5);
    EXPECT_GT(edit->SelStart(), 10);
    EXPECT_LT(edit->SelStart(), 60);
    THeadlessBackend::PressKey(VK_END);
    EXPECT_EQ(edit->SelStart(), 10000);
}

}  // namespace
