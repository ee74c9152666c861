// A multi-column drop-down read from a form description: its columns, items and settings reach
// the open list, and bad values are errors naming the file, line and value.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "grid/dropdown/ExtMultiColumnDropDown.h"
#include "platform/backend/HeadlessBackend.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrlsRegistration.h"
#include "tests/grid/dropdown/FormDescriptionFixture.h"

namespace {

using namespace grid;

// The empty subclass gives these tests their own suite over the shared description fixture.
class MultiColumnRegistrationTest : public dropdowntest::CropsDescriptionTest {};

TEST_F(MultiColumnRegistrationTest, ColumnsItemsAndSettingsReachTheOpenList)
{
    // The last two arguments are property lines at item depth, eight spaces in, for the columns
    // and for the items. The checks below find them as Wordwrap on column 1 and as Tag 7 on item
    // 0.
    auto* crops = ReadCrops<TExtMultiColumnDropDown>("TExtMultiColumnDropDown",
                                                     "    LookupColumn = 1\n"
                                                     "    DropDownRowHeight = 18\n"
                                                     "    HeaderColor = clYellow\n"
                                                     "    CaseSensitive = True\n",
                                                     "        Wordwrap = True\n", "        Tag = 7\n");
    ASSERT_NE(crops, nullptr);
    ExpectCropsRead(*crops);
    EXPECT_EQ(crops->Columns().Items(1)->Header(), "Crop");
    EXPECT_TRUE(crops->Columns().Items(1)->Wordwrap());
    EXPECT_EQ(crops->Items().Items(0)->Tag(), 7);
    EXPECT_TRUE(crops->CaseSensitive());
    // With CaseSensitive read as set, GetItemIndex finds Maize as the first item, index 0.
    EXPECT_EQ(crops->GetItemIndex("Maize"), 0);

    OpenOnTheForm(*crops);
    ASSERT_TRUE(crops->DroppedDown());
    // The column grid is checked only after opening; the header colour read from the description
    // has to reach it there.
    EXPECT_EQ(crops->ColGrid()->RowCount(), 3);
    EXPECT_EQ(crops->ColGrid()->HeaderColor(), gfx::clYellow);
    EXPECT_EQ(crops->ColGrid()->Row(), 2);
}

TEST_F(MultiColumnRegistrationTest, BadValuesAreErrorsNamingFileLineAndValue)
{
    struct TCase {
        const char* Text;
        const char* Message;
    };
    const TCase cases[] = {
        {"object F: TForm\n  object D: TExtMultiColumnDropDown\n    Columns = <\n      item\n"
         "        Alignment = taMiddle\n      end>\n  end\nend\n",
         "d.dfm(5): Error reading D.Columns: Invalid property value 'taMiddle'"},
        {"object F: TForm\n  object D: TExtMultiColumnDropDown\n    Items = <\n      item\n"
         "        Caption = 'x'\n      end>\n  end\nend\n",
         "d.dfm(5): Error reading D.Items: Property Caption does not exist"},
        {"object F: TForm\n  object D: TExtMultiColumnDropDown\n    LineColor = 'grey'\n  end\nend\n",
         "d.dfm(3): Error reading D.LineColor: Invalid property value 'grey': a colour expected"},
    };
    for (const TCase& c : cases) EXPECT_EQ(ReadErrorMessage(c.Text, "d.dfm"), c.Message);
}

}  // namespace
