// The set-up shared by the tests of the drop-downs that list items in columns: a drop-down of
// two columns and six fruit items, with the focus, a second one to move the focus to, and the
// steps through the list that both drop-downs take alike.
#pragma once

#include <cctype>
#include <string>
#include <vector>

#include "grid/dropdown/DropDownForm.h"
#include "platform/backend/HeadlessBackend.h"
#include "platform/gfx/Color.h"
#include "platform/ui/Keyboard.h"
#include "tests/grid/dropdown/HeadlessFormFixture.h"

namespace dropdowntest {

template <class TDrop, class TColumn, class TItem>
class ColumnDropDownTest : public HeadlessFormTest {
protected:
    void SetUp() override
    {
        StartForm(500, 400);
        Drop = new TDrop(Form);
        Drop->SetParent(Form);
        Drop->SetBounds(10, 10, 150, 21);
        Other = new TDrop(Form);
        Other->SetParent(Form);
        Other->SetBounds(10, 300, 150, 21);
        Drop->DropDownHeader().SetVisible(false);
        Drop->DropDownFooter().SetVisible(false);
        AddColumn("Crop", 100);
        AddColumn("Code", 50);
        for (const char* name : {"Apple", "Apricot", "Banana", "(paren)", "barley", "Cherry"})
            AddItem({name, std::string(name).substr(0, 2)});
        Drop->EndUpdate();
        Drop->OnSelect = [this](rtl::TObject* sender) {
            EXPECT_EQ(sender, Drop);
            ++Selects;
        };
        ShowFormFocused(Drop);
    }
    void AddColumn(const std::string& header, int width)
    {
        TColumn& col = *Drop->Columns().Add();
        col.SetHeader(header);
        col.SetWidth(width);
    }
    void AddItem(const std::vector<std::string>& texts)
    {
        TItem& item = *Drop->Items().Add();
        for (const std::string& t : texts) item.Text().Add(t);
    }
    static constexpr int VkPunctuation = 0xBA;
    // One key as a keyboard gives it: down, the character, up.
    static void Type(const std::string& text)
    {
        for (char ch : text) {
            // Letters, digits and the space have their own key codes; other characters come
            // from a punctuation key (never an arrow's code, which '(' would be read as).
            const auto c = static_cast<unsigned char>(ch);
            const int vk = std::isalpha(c) ? std::toupper(c) : std::isdigit(c) ? c : c == ' ' ? ' ' : VkPunctuation;
            ui::THeadlessBackend::KeyDown(vk);
            ui::THeadlessBackend::TypeText(std::string(1, ch));
            ui::THeadlessBackend::KeyUp(vk);
        }
    }
    int PopupHeight() const { return Drop->DropDownForm()->Height(); }

    // One step of a typed lookup: the keys typed, then the item, the edit's text and the
    // lookup entry they lead to.
    struct LookupStep {
        const char* keys;
        int item;
        const char* text;
        const char* entry;
    };
    // Types each step's keys and checks what the step names; more(step) checks what the
    // drop-down adds to it.
    template <class TMore>
    void ExpectLookupSteps(const std::vector<LookupStep>& steps, TMore more)
    {
        for (const LookupStep& s : steps) {
            Type(s.keys);
            EXPECT_EQ(Drop->ItemIndex(), s.item) << s.keys;
            EXPECT_EQ(Drop->Text(), s.text) << s.keys;
            EXPECT_EQ(Drop->LookupEntry(), s.entry) << s.keys;
            more(s);
        }
    }

    // The popup's width with the columns' own widths: 100 + 50 and a 1-pixel frame on each
    // side (all six rows fit, so no scroll bar); the popup is closed again.
    void ExpectAutoWidthOfTheColumns()
    {
        Drop->SetColumnSizeWithDropDown(false);
        Drop->ShowDropDown();
        EXPECT_EQ(Drop->DropDownForm()->Width(), 152) << "100 + 50 and a 1-pixel frame on each side";
        Drop->HideDropDown(false);
    }

    // The arrows over the closed edit, from no item: every step first selects the first item,
    // PageDown then the last (fewer than ten remain), Down stays there and Up goes back one.
    void StepThroughTheClosedListWithArrows()
    {
        ui::THeadlessBackend::PressKey(ui::VK_DOWN);
        EXPECT_EQ(Drop->ItemIndex(), 0) << "from no item every step selects the first";
        ui::THeadlessBackend::PressKey(ui::VK_NEXT);
        EXPECT_EQ(Drop->ItemIndex(), 5) << "fewer than ten remain: the last";
        ui::THeadlessBackend::PressKey(ui::VK_DOWN);
        EXPECT_EQ(Drop->ItemIndex(), 5);
        ui::THeadlessBackend::PressKey(ui::VK_UP);
        EXPECT_EQ(Drop->ItemIndex(), 4);
        EXPECT_EQ(Drop->Text(), "barley");
    }

    // Two Down keys in the list opened on Apricot show (paren) at once; Escape closes the
    // list and brings Apricot back. opened() runs once the list is open.
    template <class TOpened>
    void MoveDownInTheOpenListAndEscape(TOpened opened)
    {
        Drop->SetItemIndex(1);
        ui::THeadlessBackend::PressKey(ui::VK_F4);
        opened();
        ui::THeadlessBackend::PressKey(ui::VK_DOWN);
        ui::THeadlessBackend::PressKey(ui::VK_DOWN);
        EXPECT_EQ(Drop->ItemIndex(), 3) << "each row moved to shows at once";
        EXPECT_EQ(Drop->Text(), "(paren)");
        ui::THeadlessBackend::PressKey(ui::VK_ESCAPE);
        EXPECT_FALSE(Drop->DroppedDown());
        EXPECT_EQ(Drop->ItemIndex(), 1);
        EXPECT_EQ(Drop->Text(), "Apricot");
    }

    // Opens the list on Banana, with the first column's cells in the given colour, and paints it.
    void OpenPaintedOnBanana(gfx::TColor firstColumnColor)
    {
        Drop->Columns().Items(0)->SetColor(firstColumnColor);
        Drop->SetItemIndex(2);
        ui::THeadlessBackend::PressKey(ui::VK_F4);
        App->ProcessMessages();
    }

    TDrop* Drop = nullptr;
    TDrop* Other = nullptr;
    int Selects = 0;
};

}  // namespace dropdowntest
