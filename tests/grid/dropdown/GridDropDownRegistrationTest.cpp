// A grid drop-down read from a form description: its columns, items and settings reach the
// open grid, and bad values are errors naming the file, line and value.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "grid/dropdown/ExtCustomGridDropDown.h"
#include "platform/backend/HeadlessBackend.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrlsRegistration.h"
#include "tests/grid/dropdown/FormDescriptionFixture.h"

namespace {

using namespace grid;

// The fixture provides ReadCrops, ExpectCropsRead, OpenOnTheForm and ReadErrorMessage; the empty
// subclass only gives these tests a suite of their own.
class GridDropDownRegistrationTest : public dropdowntest::CropsDescriptionTest {};

TEST_F(GridDropDownRegistrationTest, ColumnsItemsAndSettingsReachTheOpenGrid)
{
    // The property lines are indented four spaces so they sit inside the drop-down's object in the
    // description. HeaderHeight 21 differs from DropDownRowHeight 18, so the header row and a data
    // row can be told apart once the grid is open.
    auto* crops = ReadCrops<TExtGridDropDown>("TExtGridDropDown", "    LookupColumn = 1\n"
                                                                  "    LookupMethod = lmNarrowDown\n"
                                                                  "    Style = dsDropDownList\n"
                                                                  "    Sorting = gsSingleColumn\n"
                                                                  "    DropDownRowHeight = 18\n"
                                                                  "    HeaderHeight = 21\n");
    ASSERT_NE(crops, nullptr);
    ExpectCropsRead(*crops);
    EXPECT_EQ(crops->LookupMethod(), lmNarrowDown);
    EXPECT_EQ(crops->Style(), dsDropDownList);
    EXPECT_FALSE(crops->EditorEnabled()) << "the list style turns typing off";
    EXPECT_EQ(crops->Sorting(), gsSingleColumn);

    // Cells, row heights and the selected row are checked only after opening, because every check
    // below reads them through the open grid.
    OpenOnTheForm(*crops);
    ASSERT_TRUE(crops->DroppedDown());
    griddropdown::TExtColGrid& grid = *crops->GetColGrid();
    EXPECT_EQ(grid.RowCount(), 3);
    // Row 0 holds the column headers, and column 1's header is Crop. It takes HeaderHeight, while
    // data rows take DropDownRowHeight.
    EXPECT_EQ(grid.Cells(1, 0), "Crop");
    EXPECT_EQ(grid.RowHeights(0), 21);
    EXPECT_EQ(grid.RowHeights(1), 18);
    EXPECT_EQ(grid.Row(), 2);
}

TEST_F(GridDropDownRegistrationTest, BadValuesAreErrorsNamingFileLineAndValue)
{
    struct TCase {
        const char* Text;
        const char* Message;
    };
    const TCase cases[] = {
        {"object F: TForm\n  object D: TExtGridDropDown\n    LookupMethod = lmSearch\n  end\nend\n",
         "d.dfm(3): Error reading D.LookupMethod: Invalid property value 'lmSearch'"},
        {"object F: TForm\n  object D: TExtGridDropDown\n    Items = <\n      item\n"
         "        Caption = 'x'\n      end>\n  end\nend\n",
         "d.dfm(5): Error reading D.Items: Property Caption does not exist"},
        {"object F: TForm\n  object D: TExtGridDropDown\n    HeaderColor = 'grey'\n  end\nend\n",
         "d.dfm(3): Error reading D.HeaderColor: Invalid property value 'grey': a colour expected"},
    };
    for (const TCase& c : cases) EXPECT_EQ(ReadErrorMessage(c.Text, "d.dfm"), c.Message);
}

}  // namespace
