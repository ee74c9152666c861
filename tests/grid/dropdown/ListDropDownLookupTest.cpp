// The typed lookup both list drop-downs share: prefix matching with and without regard to case,
// Backspace typed into the open list, and Enter in the closed edit.
#include <gtest/gtest.h>

#include <string>

#include "grid/dropdown/ListLookup.h"
#include "platform/backend/HeadlessBackend.h"
#include "platform/ui/InputRouter.h"
#include "tests/grid/dropdown/ListDropDownKinds.h"

namespace {

using namespace grid;

TEST(ListLookup, PrefixMatchingFoldsCaseUnlessItCounts)
{
    struct Case {
        const char* text;
        const char* foldedPrefix;
        bool caseSensitive;
        bool starts;
    } cases[] = {
        {"barley", "BAR", false, true},
        {"Barley", "BAR", true, false},
        {"Barley", "Bar", true, true},
        {"bar", "BARLEY", false, false},     // the prefix is longer than the text
        {"Barley", "", false, false},        // an empty prefix matches nothing
        {"őszi búza", "ŐSZI", false, true},  // folded by the locale past ASCII
        {"Őszi búza", "Ősz", true, true},
        {"Őszi búza", "ŐSZ", true, false},
        {"ősz", "ŐSZI", false, false},
        {"oszi", "ŐSZI", false, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StartsWithFolded(c.text, c.foldedPrefix, c.caseSensitive), c.starts)
            << c.text << " / " << c.foldedPrefix << " / " << c.caseSensitive;
}

template <class Kind>
using OpenListLookupTest = dropdowntest::ListDropDownTest<Kind>;
TYPED_TEST_SUITE(OpenListLookupTest, dropdowntest::ListDropDownKinds);

TYPED_TEST(OpenListLookupTest, BackspaceDeletesTheCompletedTailAndEndsTheEntry)
{
    this->Open();
    this->Type("apr");
    ASSERT_EQ(this->Drop->Text(), "Apricot");
    ASSERT_EQ(this->Drop->SelText(), "icot");
    ui::THeadlessBackend::PressKey(ui::VK_BACK);
    EXPECT_EQ(this->Drop->Text(), "Apr");
    EXPECT_EQ(this->Drop->SelStart(), 3);
    EXPECT_EQ(this->Drop->SelLength(), 0);
    EXPECT_EQ(this->Drop->LookupEntry(), "");
    EXPECT_EQ(this->Drop->ItemIndex(), 1);
    EXPECT_TRUE(this->Drop->DroppedDown());
}

TYPED_TEST(OpenListLookupTest, BackspaceWithoutASelectionShortensTheEntryIntoTheText)
{
    this->Open();
    this->Type("cherry");
    ASSERT_EQ(this->Drop->SelLength(), 0);
    const std::string entry = this->Drop->LookupEntry();
    ASSERT_EQ(entry.size(), 6u);
    ui::THeadlessBackend::PressKey(ui::VK_BACK);
    EXPECT_EQ(this->Drop->Text(), entry.substr(0, 5));
    EXPECT_EQ(this->Drop->SelStart(), 5);
}

template <class Kind>
using EditEnterTest = dropdowntest::ListDropDownTest<Kind>;
TYPED_TEST_SUITE(EditEnterTest, dropdowntest::ListDropDownKinds);

// Enter in the closed edit takes the item whose lookup text the edit holds, in any case; a
// text that is no item's leaves the item as it was.
TYPED_TEST(EditEnterTest, EnterTakesTheItemWhoseLookupTextTheEditHolds)
{
    auto& drop = *this->Drop;
    drop.SetText("cherry");
    ui::THeadlessBackend::PressKey(ui::VK_RETURN);
    EXPECT_EQ(drop.ItemIndex(), 5);
    EXPECT_EQ(drop.Text(), "Cherry");
    EXPECT_FALSE(drop.DroppedDown());
    EXPECT_EQ(ui::TInputRouter::Focus(), &drop);

    drop.SetText("fig");
    ui::THeadlessBackend::PressKey(ui::VK_RETURN);
    EXPECT_EQ(drop.ItemIndex(), 5);
    EXPECT_EQ(drop.Text(), "fig");
}

// With ReturnIsTab, Enter after a typed entry takes the item whose lookup text the edit holds,
// in the list's spelling, as Enter does without it, and then moves the focus on as Tab does;
// from the open list as from the closed edit.
TYPED_TEST(EditEnterTest, WithReturnIsTabEnterTakesTheTypedItemAndMovesOn)
{
    for (const bool open : {false, true}) {
        auto& drop = *this->Drop;
        drop.SetReturnIsTab(true);
        drop.SetItemIndex(-1);
        drop.SetFocus();
        if (open) this->Open();
        this->Type("cherry");
        ui::THeadlessBackend::KeyDown(ui::VK_RETURN);
        ui::THeadlessBackend::TypeText("\r");
        ui::THeadlessBackend::KeyUp(ui::VK_RETURN);
        this->App->ProcessMessages();
        EXPECT_EQ(drop.ItemIndex(), 5) << (open ? "open" : "closed");
        EXPECT_EQ(drop.Text(), "Cherry") << (open ? "open" : "closed");
        EXPECT_FALSE(drop.DroppedDown()) << (open ? "open" : "closed");
        EXPECT_EQ(ui::TInputRouter::Focus(), this->Other) << (open ? "open" : "closed");
    }
}

}  // namespace
