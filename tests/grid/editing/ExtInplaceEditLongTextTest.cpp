// The in-place editor on very long cell texts, driven with real key messages: each key's work stays bounded by what is seen.
#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "grid/core/ExtGrid.h"
#include "grid/editing/ExtInplaceEdit.h"
#include "platform/backend/HeadlessBackend.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/TextEngine.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/Forms.h"
#include "tests/support/TempDir.h"

using namespace grid;
using ui::THeadlessBackend;

namespace {

// A table as the storyline page has them: four columns of Calibri text in rows 24 high.
class ExtInplaceEditLongTextTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        App = std::make_unique<ui::TApplication>();
        App->SetBackend(std::make_unique<ui::THeadlessBackend>());
        Form = new ui::TForm(App.get());
        Form->SetBounds(10, 10, 600, 300);
        Grid = new TExtStringGrid(Form);
        Grid->SetParent(Form);
        Grid->SetBounds(0, 22, 470, 150);
        Grid->SetColCount(4);
        Grid->SetRowCount(6);
        Grid->SetFixedCols(0);
        Grid->SetDefaultRowHeight(24);
        Grid->Font().SetName("Calibri");
        Grid->Font().SetHeight(-16);
        Grid->SetOptions(Grid->Options() | ui::goEditing);
        Form->Show();
        Grid->SetFocus();
        App->ProcessMessages();
    }
    void TearDown() override { App.reset(); }
    // A key as typing produces it, then the repaint it causes.
    void TypeKey(char letter)
    {
        const int vk = letter >= 'a' && letter <= 'z' ? letter - 'a' + 'A' : letter == ' ' ? ui::VK_SPACE : letter;
        THeadlessBackend::KeyDown(vk);
        THeadlessBackend::TypeText(std::string(1, letter));
        THeadlessBackend::KeyUp(vk);
        App->ProcessMessages();
    }
    // F2 on the current cell opens its editor with the caret at the end of its text.
    TExtInplaceEdit* OpenEditor()
    {
        THeadlessBackend::PressKey(ui::VK_F2);
        App->ProcessMessages();
        return Grid->NormalEdit();
    }

    std::unique_ptr<ui::TApplication> App;
    ui::TForm* Form = nullptr;
    TExtStringGrid* Grid = nullptr;
};

const std::string Words = "Storyline of the southern plain, maize and grass ";

std::string TextOfLength(std::size_t n)
{
    std::string s;
    while (s.size() < n) s += Words;
    s.resize(n);
    return s;
}

std::size_t LaidOutBytes() { return gfx::text::CacheUse().LaidOutTextBytes; }

// Keys typed at the end of a 10,000-character cell, each shown as it is typed, lay out about
// what a key into a short cell lays out: the edit's last piece and the cell's lines in sight.
// Each key once laid out the whole text twice, for the cell's repaint and for the caret's
// place (10,000 keys took a minute).
TEST_F(ExtInplaceEditLongTextTest, AKeyAtTheEndOfALongCellLaysOutWhatAKeyIntoAShortCellDoes)
{
    const auto bytesPerKey = [&](int col, const std::string& text) {
        Grid->SetCells(col, 1, text);
        Grid->FocusCell(col, 1);
        OpenEditor();
        TypeKey('a');  // the first key lays out the pieces of the text before the caret once
        const std::size_t before = LaidOutBytes();
        for (int i = 0; i < 40; ++i) TypeKey(Words[static_cast<std::size_t>(i) % Words.size()]);
        const std::size_t perKey = (LaidOutBytes() - before) / 40;
        THeadlessBackend::PressKey(ui::VK_RETURN);
        App->ProcessMessages();
        EXPECT_EQ(Grid->Cells(col, 1), text + "a" + Words.substr(0, 40));
        return perKey;
    };
    const std::size_t shortCell = bytesPerKey(2, "maize");
    const std::size_t longCell = bytesPerKey(1, TextOfLength(10000));
    EXPECT_LT(longCell, shortCell + 1024) << "short: " << shortCell << " bytes a key";
}

// The editor's pixels: what the user sees of it.
std::vector<std::int32_t> PixelsOf(const ui::TControl* control)
{
    std::vector<std::int32_t> pixels;
    for (int y = 0; y < control->Height(); ++y)
        for (int x = 0; x < control->Width(); ++x) pixels.push_back(THeadlessBackend::Pixel(control, x, y));
    return pixels;
}

// Keys typed into a long word-wrapped cell, words and spaces that move the last line breaks
// (in a narrow column a word breaks between letters) and Backspaces that take some back, are
// painted as the editor paints the same text when it opens on it afresh: laying out again only
// the lines a key reaches loses no line. The wide column's picture is kept in the build's
// screenshots folder. (A Backspace that removes the last line keeps the view where it was, as
// it did before, so the narrow case, whose last line would go, takes none.)
TEST_F(ExtInplaceEditLongTextTest, TypedTextIsPaintedAsTheSameTextOpenedAfresh)
{
    struct TCase {
        int ColWidth;
        int Backspaces;
    };
    const std::string typed = "and a longerwordthanmost of the plain ";
    Grid->SetWordWrap(true);
    Grid->SetRowHeights(1, 120);
    for (const TCase c : {TCase{300, 5}, TCase{64, 0}}) {
        SCOPED_TRACE(c.ColWidth);
        Grid->SetColWidths(1, c.ColWidth);
        Grid->SetCells(1, 1, TextOfLength(3000));
        Grid->FocusCell(1, 1);
        App->ProcessMessages();
        TExtInplaceEdit* editor = OpenEditor();
        ASSERT_NE(editor, nullptr);
        for (char letter : typed) TypeKey(letter);
        for (int i = 0; i < c.Backspaces; ++i) THeadlessBackend::PressKey(ui::VK_BACK);
        App->ProcessMessages();
        const std::vector<std::int32_t> afterKeys = PixelsOf(editor);
        const int width = editor->Width(), height = editor->Height();
        THeadlessBackend::PressKey(ui::VK_RETURN);
        App->ProcessMessages();
        ASSERT_EQ(Grid->Cells(1, 1), TextOfLength(3000) + typed.substr(0, typed.size() - c.Backspaces));

        editor = OpenEditor();
        ASSERT_NE(editor, nullptr);
        ASSERT_EQ(editor->Width(), width);
        ASSERT_EQ(editor->Height(), height);
        EXPECT_EQ(PixelsOf(editor), afterKeys);
        THeadlessBackend::PressKey(ui::VK_ESCAPE);
        App->ProcessMessages();
        if (c.ColWidth != 300) continue;
        std::vector<std::uint32_t> argb;
        for (const std::int32_t rgb : afterKeys) argb.push_back(0xFF000000u | static_cast<std::uint32_t>(rgb));
        gfx::TBitmap picture;
        picture.SetPixels(width, height, argb.data(), width);
        std::filesystem::create_directories(testsupport::BuildDir() / "screenshots");
        picture.SaveToPngFile((testsupport::BuildDir() / "screenshots" / "long-cell-editor.png").string());
    }
}

// Twenty thousand rows of cells pasted into a cell's editor with F2, Ctrl+V give the cell the
// block's first cell, and the paste lays out only what the cell and the editor show (the paste
// took nearly two minutes).
TEST_F(ExtInplaceEditLongTextTest, TwentyThousandRowsPastedIntoACellGiveItTheFirstCellQuickly)
{
    std::string rows;
    for (int i = 0; i < 20000; ++i) rows += "row " + std::to_string(i) + "\tmaize\t1991\r\n";
    ui::Clipboard().SetAsText(rows);
    Grid->FocusCell(2, 2);
    App->ProcessMessages();
    const std::size_t before = LaidOutBytes();
    const std::clock_t start = std::clock();
    OpenEditor();
    THeadlessBackend::PressKey('V', ui::ssCtrl);
    App->ProcessMessages();
    THeadlessBackend::PressKey(ui::VK_RETURN);
    App->ProcessMessages();
    const double seconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    EXPECT_EQ(Grid->Cells(2, 2), "row 0");
    EXPECT_LT(LaidOutBytes() - before, std::size_t{64} << 10);
    // Processor time with room for a busy machine; the paste once took 104 s.
    EXPECT_LT(seconds, 20.0);
}

// Lines pasted into the middle of a cell's text leave the caret right after them, where the
// next key goes: a CR LF the editor keeps as one line break counts as one character, so the
// caret did not run past the pasted text by a character for each line (by 100,000 in a huge
// paste).
TEST_F(ExtInplaceEditLongTextTest, TheCaretStaysRightAfterPastedLines)
{
    Grid->SetMultilinecells(true);
    Grid->Navigation().SetAllowCtrlEnter(true);
    std::string manyLines;
    std::string manyKept;
    for (int i = 0; i < 100000; ++i) {
        manyLines += "row\r\n";
        manyKept += "row\n";
    }
    struct TCase {
        std::string Pasted;
        std::string Cell;
    };
    const TCase cases[] = {
        {"a\r\nb", "xa\nbqyz"},
        {"a\nb", "xa\nbqyz"},
        {"a\rb", "xa\nbqyz"},
        {"\r\n\r\nb", "x\n\nbqyz"},
        {manyLines + "end", "x" + manyKept + "endqyz"},
    };
    for (const TCase& c : cases) {
        Grid->SetCells(1, 1, "xyz");
        Grid->FocusCell(1, 1);
        App->ProcessMessages();
        OpenEditor();
        THeadlessBackend::PressKey(ui::VK_HOME);
        THeadlessBackend::PressKey(ui::VK_RIGHT);
        ui::Clipboard().SetAsText(c.Pasted);
        THeadlessBackend::PressKey('V', ui::ssCtrl);
        App->ProcessMessages();
        TypeKey('q');
        THeadlessBackend::PressKey(ui::VK_RETURN);
        App->ProcessMessages();
        EXPECT_EQ(Grid->Cells(1, 1), c.Cell) << "pasted " << c.Pasted.size() << " bytes";
    }
}

}  // namespace
