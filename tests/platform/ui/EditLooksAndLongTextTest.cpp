// Text fields as the user meets them: read-only fields look read-only, and typing long text into one line stays cheap.
#include <gtest/gtest.h>

#include <malloc.h>

#include <ctime>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "UiTestSupport.h"
#include "platform/gfx/TextEngine.h"
#include "platform/ui/Clipboard.h"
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

// A word-wrapped memo that shows its lines, and a fresh layout of its text to compare them with.
class TLayoutMemo : public TMemo {
public:
    using TCustomEdit::WrappedChars;
    using TMemo::TMemo;
    std::vector<std::pair<int, int>> LinesShown()
    {
        std::vector<std::pair<int, int>> out;
        for (const TVisualLine& line : Lines_()) out.emplace_back(line.Start, line.Length);
        return out;
    }
    std::vector<std::pair<int, int>> LinesLaidOutAfresh()
    {
        InvalidateLayout();
        return LinesShown();
    }
};

std::string Paragraph(std::size_t length)
{
    const std::string words = "Storyline of the southern plain, maize and grass ";
    std::string s;
    while (s.size() < length) s += words;
    s.resize(length);
    return s;
}

// A key typed at the end of a long word-wrapped paragraph wraps its last line or two, as few
// characters at 100,000 characters as at 1,000; the whole text was wrapped again on every key.
// After every kind of change the user makes the lines are those of the text laid out afresh,
// and Undo gives back the text before the last change, or the whole text from before the
// user's change when code changed the text since. The text read back follows every change.
TEST_F(EditLooksTest, AKeyLaysOutOnlyTheLinesItChanges)
{
    auto* memo = new TLayoutMemo(Form);
    memo->SetParent(Form);
    memo->SetBounds(10, 10, 120, 200);
    Form->Show();
    memo->SetFocus();
    const auto wrappedByAKeyAtTheEnd = [&](std::size_t length) {
        memo->SetText(Paragraph(length));
        THeadlessBackend::PressKey(VK_END, ssCtrl);
        App->ProcessMessages();
        const std::size_t before = memo->WrappedChars();
        THeadlessBackend::TypeText("x");
        App->ProcessMessages();
        return memo->WrappedChars() - before;
    };
    EXPECT_LT(wrappedByAKeyAtTheEnd(1000), 100u);
    EXPECT_LT(wrappedByAKeyAtTheEnd(100000), 100u);

    memo->SetText(Paragraph(900) + "\r\n" + Paragraph(700) + " ő°é\r\n\r\n" + Paragraph(500));
    App->ProcessMessages();
    const auto caretAt = [&](int pos) {
        memo->SetSelStart(pos);
        memo->SetSelLength(0);
    };
    struct TChange {
        const char* What;
        std::function<void()> Make;
    };
    const auto typeAt = [&](int pos, const std::string& text) {
        caretAt(pos);
        THeadlessBackend::TypeText(text);
    };
    const auto keyAt = [&](int pos, int key) {
        caretAt(pos);
        THeadlessBackend::PressKey(key);
    };
    std::string beforePaste;
    const std::vector<TChange> changes = {
        {"typed at the end",
         [&] {
             THeadlessBackend::PressKey(VK_END, ssCtrl);
             THeadlessBackend::TypeText("abc def ");
         }},
        {"typed inside a paragraph", [&] { typeAt(400, "wide words "); }},
        {"a blank typed inside a word", [&] { typeAt(61, " "); }},
        {"deleted backwards", [&] { keyAt(300, VK_BACK); }},
        {"a line break typed", [&] { keyAt(650, VK_RETURN); }},
        {"the line break taken out again", [&] { THeadlessBackend::PressKey(VK_BACK); }},
        {"a selection over two paragraphs deleted",
         [&] {
             caretAt(850);
             memo->SetSelLength(200);
             THeadlessBackend::PressKey(VK_DELETE);
         }},
        {"lines pasted",
         [&] {
             beforePaste = memo->Text();
             Clipboard().SetAsText("one\r\ntwo three ő\r\n");
             caretAt(100);
             THeadlessBackend::PressKey('V', ssCtrl);
         }},
        {"the paste undone", [&] { THeadlessBackend::PressKey('Z', ssCtrl); }},
        {"typed at the start", [&] { typeAt(0, "A"); }},
    };
    for (const TChange& change : changes) {
        SCOPED_TRACE(change.What);
        change.Make();
        App->ProcessMessages();
        EXPECT_EQ(memo->LinesShown(), memo->LinesLaidOutAfresh());
    }
    EXPECT_EQ(memo->Text(), "A" + beforePaste);

    // A line added from code after a key: Undo gives back the text from before the key.
    const std::string beforeKey = memo->Text();
    THeadlessBackend::TypeText("q");
    memo->Lines().Add("from code");
    THeadlessBackend::PressKey('Z', ssCtrl);
    EXPECT_EQ(memo->Text(), beforeKey);
    EXPECT_EQ(memo->LinesShown(), memo->LinesLaidOutAfresh());

    // A field's text read back as UTF-8 follows every change, with letters of several bytes
    // before, inside and after it.
    auto* edit = Add<TEdit>(150, 10);
    edit->SetFocus();
    edit->SetText("ő°é abc ű");
    const auto editCaretAt = [&](int pos) {
        edit->SetSelStart(pos);
        edit->SetSelLength(0);
    };
    editCaretAt(2);
    THeadlessBackend::TypeText("xő");
    EXPECT_EQ(edit->Text(), "ő°xőé abc ű");
    editCaretAt(9);
    THeadlessBackend::PressKey(VK_BACK);
    EXPECT_EQ(edit->Text(), "ő°xőé ab ű");
    editCaretAt(1);
    edit->SetSelLength(3);
    THeadlessBackend::PressKey(VK_DELETE);
    EXPECT_EQ(edit->Text(), "őé ab ű");
    THeadlessBackend::PressKey('Z', ssCtrl);
    EXPECT_EQ(edit->Text(), "ő°xőé ab ű");
    THeadlessBackend::PressKey(VK_END);
    THeadlessBackend::TypeText("°");
    EXPECT_EQ(edit->Text(), "ő°xőé ab ű°");
}

}  // namespace
