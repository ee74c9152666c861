// Tests of the storyline expansion: management cycles repeated year by year into the period's slots.
#include "app/storyline/StorylineExpansion.h"

#include "app/storyline/StorylineFile.h"
#include "platform/rtl/Exceptions.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using namespace app;
using Rows = std::vector<std::vector<std::string>>;

// A table as the page holds it: the given rows from row `firstRow` on (a map
// of row number to cells), every other event row empty.
TEventTableTexts Table(TEventKind kind, const std::map<int, std::vector<std::string>>& rows)
{
    // The cell reader handed to ReadEventTable answers each (column, row) from the map. A row not
    // in the map, or a column past the end of its row's vector, reads as empty text. So {{1,
    // {"2001-04-20"}}} gives "2001-04-20" at column 0 of row 1 and empty text in every other cell,
    // which lets a case give only the date column.
    return ReadEventTable(kind, [&](int col, int row) {
        const auto found = rows.find(row);
        // The column is cast to size_t for the comparison. A negative column would therefore
        // become a huge value and also read as empty, rather than index out of range.
        if (found == rows.end() || static_cast<std::size_t>(col) >= found->second.size()) return std::string();
        return found->second[static_cast<std::size_t>(col)];
    });
}

// Takes only column 0 of each expanded event, which the cases compare as the date list. For a
// grazing that column is its start date, as the grazing test shows.
std::vector<std::string> Dates(const TTableExpansion& e)
{
    std::vector<std::string> dates;
    for (const auto& event : e.Events) dates.push_back(event[0]);
    return dates;
}

// The years are passed as text, as the page's fields hold them, so the expansion itself must parse
// them. The land use is always "cropland" unless a test overrides it. Tables is left as
// constructed, so a test sets only the tables it means to expand.
TExpansionInput Input(const char* periodStart, const char* periodEnd, const char* totalStart, const char* totalEnd)
{
    TExpansionInput input;
    input.PeriodStart = periodStart;
    input.PeriodEnd = periodEnd;
    input.TotalStart = totalStart;
    input.TotalEnd = totalEnd;
    input.LandUse = "cropland";
    return input;
}

// The template goes in twice: through StoreTableEdit into the editor's slots, as typing would put
// it, and through the input's tables, which the expansion reads. The saved file must then match
// the reference file byte for byte.
TEST(StorylineExpansion, PeriodWithPlantingHarvestAndFertilizationIsSavedAsExpected)
{
    testsupport::TempDir dir;
    // The save is read back from input/storyline/ under dir, so the current directory this scope
    // switches to decides where SaveStoryline writes.
    testsupport::CurrentDirScope scope(dir.Path());
    TStorylineEditor e;
    NewStoryline(e);
    SetStorylineName(e, "expansion");
    SetPeriodEnd(e, 2004);
    const std::map<int, std::vector<std::string>> planting{{1, {"2001-04-20", "maize", "early", "7"}},
                                                           {2, {"2001-10-05", "wheat", "GK", "500"}}};
    const std::map<int, std::vector<std::string>> harvest{{1, {"2001-09-15", "50", "80"}},
                                                          {2, {"2002-07-10", "45", "85"}}};
    const std::map<int, std::vector<std::string>> fertilization{{1, {"2001-03-01", "N", "100", "0.1"}},
                                                                {2, {"2001-06-01", "P", "50", "0.2"}}};
    // The edit rule stores the template as it is typed, as the grids would.
    for (const auto& [kind, rows] :
         {std::pair{ekPlanting, planting}, std::pair{ekHarvest, harvest}, std::pair{ekFertilization, fertilization}})
        for (const auto& [row, cells] : rows)
            for (std::size_t col = 0; col < cells.size(); ++col)
                StoreTableEdit(e, kind, static_cast<int>(col), row, cells[col]);

    TExpansionInput input = Input("2001", "2004", "2001", "2004");
    input.Tables[ekPlanting] = Table(ekPlanting, planting);
    input.Tables[ekHarvest] = Table(ekHarvest, harvest);
    input.Tables[ekFertilization] = Table(ekFertilization, fertilization);
    // The five kinds without a template get tables whose every cell reads empty, so all eight
    // kinds have a table in the input.
    for (TEventKind kind : {ekIrrigation, ekCultivation, ekGrazing, ekMowing, ekThinning})
        input.Tables[kind] = Table(kind, {});

    // InFull is false whenever a table is cut, refused or reported, as the tests further down
    // show. Here none is, so the two plantings fit the five slots a planting period holds.
    EXPECT_TRUE(ExpandStoryline(e, input).InFull());
    // An empty result means the save produced no message about the storyline it wrote.
    EXPECT_TRUE(SaveStoryline(e).Empty());
    EXPECT_EQ(testsupport::ReadFileBytes(dir.Path() / "input" / "storyline" / "expansion.stl"),
              testsupport::ReadFileBytes(testsupport::TestDataDir() / "app" / "storyline" / "expanded_period.stl"));
}

// Each case expands one table alone with ExpandEventTable to the given end year and compares only
// the dates. No case may be cut, so every list stays under the slot caps.
TEST(StorylineExpansion, CyclesRepeatUntilThePeriodEnds)
{
    struct Case {
        const char* Name;
        TEventKind Kind;
        std::map<int, std::vector<std::string>> Rows;
        int End;
        std::vector<std::string> Dates;
    };
    // A single row repeats yearly, and two fertilizations of 2001 repeat as a pair each year. With
    // end 2001, the template's own two events are all. In the gap case, rows of 2001 and 2003
    // recur in 2004, 2006 and 2007, so with end 2008 the next one falls outside. Row 3, after the
    // empty row 2, still belongs to the template.
    const Case cases[] = {
        {"spring planting every year",
         ekPlanting,
         {{1, {"2001-04-20"}}},
         2005,
         {"2001-04-20", "2002-04-20", "2003-04-20", "2004-04-20", "2005-04-20"}},
        {"autumn planting every year",
         ekPlanting,
         {{1, {"2001-10-05"}}},
         2003,
         {"2001-10-05", "2002-10-05", "2003-10-05"}},
        {"spring planting over two years", ekPlanting, {{1, {"2001-04-20"}}}, 2002, {"2001-04-20", "2002-04-20"}},
        {"autumn then spring planting",
         ekPlanting,
         {{1, {"2001-10-05"}}, {2, {"2002-04-20"}}},
         2002,
         {"2001-10-05", "2002-04-20", "2002-10-05"}},
        {"first repetition after the end",
         ekFertilization,
         {{1, {"2001-03-01"}}, {2, {"2001-06-01"}}},
         2001,
         {"2001-03-01", "2001-06-01"}},
        {"fertilization twice a year",
         ekFertilization,
         {{1, {"2001-03-01"}}, {2, {"2001-06-01"}}},
         2004,
         {"2001-03-01", "2001-06-01", "2002-03-01", "2002-06-01", "2003-03-01", "2003-06-01", "2004-03-01",
          "2004-06-01"}},
        {"harvests one year apart",
         ekHarvest,
         {{1, {"2001-09-15"}}, {2, {"2003-07-10"}}},
         2005,
         {"2001-09-15", "2003-07-10", "2004-09-15", "2005-07-10"}},
        {"irrigation with gaps of two years",
         ekIrrigation,
         {{1, {"2001-07-01"}}, {2, {"2003-07-01"}}},
         2008,
         {"2001-07-01", "2003-07-01", "2004-07-01", "2006-07-01", "2007-07-01"}},
        {"rows after an empty row",
         ekIrrigation,
         {{1, {"2001-07-01"}}, {3, {"2001-08-01"}}},
         2002,
         {"2001-07-01", "2001-08-01", "2002-07-01", "2002-08-01"}},
    };
    // SCOPED_TRACE tags each failure with the case name, since all cases share one loop.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // ExpandEventTable works on one table without an editor and returns the events with an
        // outcome and a Truncated flag.
        const TTableExpansion e = ExpandEventTable(c.Kind, Table(c.Kind, c.Rows), c.End);
        EXPECT_EQ(e.Outcome, TTableExpansion::eoExpanded);
        EXPECT_FALSE(e.Truncated);
        EXPECT_EQ(Dates(e), c.Dates);
    }
}

// Each repeated event takes its other fields from the template row it repeats. So the 2002 events
// carry 1–4 and 5–8 in the same order as the 2001 ones.
TEST(StorylineExpansion, OtherFieldsComeFromTheirTemplateRowsInTurn)
{
    const TTableExpansion e = ExpandEventTable(
        ekThinning,
        Table(ekThinning, {{1, {"2001-02-01", "1", "2", "3", "4"}}, {2, {"2001-11-01", "5", "6", "7", "8"}}}), 2002);
    const Rows expected{{"2001-02-01", "1", "2", "3", "4"},
                        {"2001-11-01", "5", "6", "7", "8"},
                        {"2002-02-01", "1", "2", "3", "4"},
                        {"2002-11-01", "5", "6", "7", "8"}};
    EXPECT_EQ(e.Events, expected);
}

// The second grazing ends in January of the next year, and its 2002 repetition ends 2003-01-31.
// The end keeps its year distance from the start rather than staying inside the period's end year
// 2002.
TEST(StorylineExpansion, RepeatedGrazingEndsAsManyYearsLaterAsItStarts)
{
    const TTableExpansion e = ExpandEventTable(ekGrazing,
                                               Table(ekGrazing, {{1, {"2001-05-01", "2001-09-30", "cattle", "1.5"}},
                                                                 {2, {"2001-10-15", "2002-01-31", "sheep", "3"}}}),
                                               2002);
    const Rows expected{{"2001-05-01", "2001-09-30", "cattle", "1.5"},
                        {"2001-10-15", "2002-01-31", "sheep", "3"},
                        {"2002-05-01", "2002-09-30", "cattle", "1.5"},
                        {"2002-10-15", "2003-01-31", "sheep", "3"}};
    EXPECT_EQ(e.Events, expected);
}

// Over 2001–2006, the yearly irrigation and thinning fill six slots each. The two plantings stop
// at five events, 2001-04-20 to 2005-04-20, and the next one, 2005-10-05, is the first left out.
TEST(StorylineExpansion, EventsBeyondTheSlotsAreNotWrittenAndReported)
{
    TStorylineEditor e;
    NewStoryline(e);
    SetPeriodEnd(e, 2006);
    TExpansionInput input = Input("2001", "2006", "2001", "2006");
    input.Tables[ekPlanting] =
        Table(ekPlanting, {{1, {"2001-04-20", "maize", "early", "7"}}, {2, {"2001-10-05", "wheat", "GK", "500"}}});

    input.Tables[ekIrrigation] = Table(ekIrrigation, {{1, {"2001-07-10", "25"}}});
    input.Tables[ekThinning] = Table(ekThinning, {{1, {"2001-02-01", "1", "2", "3", "4"}}});

    // ExpandStoryline writes into the editor's current domain and returns the per-table results.
    // ExpansionMessage turns those results into the text shown to the user.
    const TExpansionResult result = ExpandStoryline(e, input);
    const TStorylineMessage m = ExpansionMessage(result);

    // Every table the expansion wrote is named with what it holds now, and the cut
    // one with the first event left out.
    EXPECT_FALSE(result.InFull());
    EXPECT_EQ(m.Text, "Period 1 of domain 1 was expanded to 2006, but not in full:\n"
                      "Planting: 5 events, 2001-04-20 to 2005-04-20, as many as a period holds; the events from "
                      "2005-10-05 on were not written!\n"
                      "Irrigation: 6 events, 2001-07-10 to 2006-07-10\n"
                      "Thinning: 6 events, 2001-02-01 to 2006-02-01");
    // The cut is told with a confirm button only: the slots below are written whether or not the
    // user reads it.
    EXPECT_TRUE(m.ShowConfirm);
    EXPECT_FALSE(m.ShowCancel);
    // The short form names only tables that lost events. Irrigation and Thinning, written in full,
    // are absent from it.
    EXPECT_EQ(ExpansionShortfall(result), "events left out: Planting");
    // Slot 4 holds 2003-10-05 and slot 5 holds 2005-04-20, the last planting the period keeps.
    const Tplanting& p = e.CurrentDomain().planting[1];
    EXPECT_EQ(p.date[4], "2003-10-05");
    EXPECT_EQ(p.date[5], "2005-04-20");
    EXPECT_EQ(p.crop[5], "maize");

    // A yearly event over a century stops at the twentieth slot.
    const TTableExpansion yearly = ExpandEventTable(ekMowing, Table(ekMowing, {{1, {"2001-06-01", "1", "80"}}}), 2100);
    // Yearly mowing from 2001 fills slots 1 to 20 with 2001 to 2020, so the first event dropped is
    // 2021-06-01.
    EXPECT_EQ(yearly.Events.size(), 20u);
    EXPECT_TRUE(yearly.Truncated);
    EXPECT_EQ(yearly.FirstDroppedDate, "2021-06-01");
}

// For these planting and fertilization templates, a later row dated before an earlier one gives
// eoNoAdvance and no events. The mowing template further down, out of order within its year, is
// instead expanded and reported.
TEST(StorylineExpansion, CycleThatDoesNotAdvanceTheYearIsRefusedWithAMessage)
{
    const TTableExpansion planting =
        ExpandEventTable(ekPlanting, Table(ekPlanting, {{1, {"2001-10-05"}}, {2, {"2001-04-20"}}}), 2100);
    EXPECT_EQ(planting.Outcome, TTableExpansion::eoNoAdvance);
    EXPECT_TRUE(planting.Events.empty());
    const TTableExpansion backwards =
        ExpandEventTable(ekFertilization, Table(ekFertilization, {{1, {"2003-03-01"}}, {2, {"2001-06-01"}}}), 2100);
    EXPECT_EQ(backwards.Outcome, TTableExpansion::eoNoAdvance);

    // The planting slots already hold the typed template, and the refused table leaves them as
    // they are. Slot 2 keeps 2001-04-20 and slot 3 stays empty, while harvest and irrigation are
    // written up to their caps of 5 and 20.
    TStorylineEditor e;
    NewStoryline(e);
    StoreTableEdit(e, ekPlanting, 0, 1, "2001-10-05");
    StoreTableEdit(e, ekPlanting, 0, 2, "2001-04-20");
    TExpansionInput input = Input("2001", "2100", "2001", "2100");
    input.Tables[ekPlanting] = Table(ekPlanting, {{1, {"2001-10-05"}}, {2, {"2001-04-20"}}});
    input.Tables[ekIrrigation] = Table(ekIrrigation, {{1, {"2001-07-01", "30"}}});
    input.Tables[ekHarvest] = Table(ekHarvest, {{1, {"2001-09-30", "55", "80"}}});
    const TExpansionResult result = ExpandStoryline(e, input);
    // The refused table gets its own line, and the other tables are expanded regardless. Yearly
    // harvest from 2001-09-30 reaches 2005 at its fifth slot, so 2006-09-30 is the first event
    // left out.
    EXPECT_EQ(ExpansionMessage(result).Text,
              "Period 1 of domain 1 was expanded to 2100, but not in full:\n"
              "Planting dates do not advance the year: the table was not expanded!\n"
              "Harvest: 5 events, 2001-09-30 to 2005-09-30, as many as a period holds; the events from 2006-09-30 on "
              "were not written!\n"
              "Irrigation: 20 events, 2001-07-01 to 2020-07-01, as many as a period holds; the events from 2021-07-01 "
              "on were not written!");
    // Cut tables go under "events left out" and refused ones under "not expanded", joined by a
    // semicolon.
    EXPECT_EQ(ExpansionShortfall(result), "events left out: Harvest, Irrigation; not expanded: Planting");
    EXPECT_EQ(e.CurrentDomain().planting[1].date[3], "");
    EXPECT_EQ(e.CurrentDomain().planting[1].date[2], "2001-04-20");
    EXPECT_EQ(e.CurrentDomain().irrigation[1].date[20], "2020-07-01");
}

// The first expansion, to 2010, fills ten irrigation slots. The second, to 2003, keeps three and
// empties slots 4 to 10, the amount column too. Mowing, whose table in the input is empty, keeps
// the date typed into its slot.
TEST(StorylineExpansion, EmptyTableKeepsItsSlotsAndShorterExpansionEmptiesTheRest)
{
    TStorylineEditor e;
    NewStoryline(e);
    SetPeriodEnd(e, 2010);
    StoreTableEdit(e, ekMowing, 0, 1, "2001-06-01");  // not in the table any more
    TExpansionInput input = Input("2001", "2010", "2001", "2010");
    input.Tables[ekIrrigation] = Table(ekIrrigation, {{1, {"2001-07-01", "30"}}});
    ASSERT_TRUE(ExpandStoryline(e, input).InFull());
    EXPECT_EQ(e.CurrentDomain().irrigation[1].date[10], "2010-07-01");

    input.PeriodEnd = "2003";
    ASSERT_TRUE(ExpandStoryline(e, input).InFull());
    const Tdomain& d = e.CurrentDomain();
    EXPECT_EQ(d.irrigation[1].date[3], "2003-07-01");
    EXPECT_EQ(d.irrigation[1].date[4], "");
    EXPECT_EQ(d.irrigation[1].amount[10], "");
    EXPECT_EQ(d.mowing[1].date[1], "2001-06-01");
    EXPECT_EQ(d.periodend[1], 2003);
}

// Period 2010–2040 lies inside the total span 2001–2100. With no tables given, the message is
// empty, and the period's years and land use are stored in period 1.
TEST(StorylineExpansion, StoresThePeriodYearsAndLandUse)
{
    TStorylineEditor e;
    NewStoryline(e);
    TExpansionInput input = Input("2010", "2040", "2001", "2100");
    input.LandUse = "grassland";
    EXPECT_TRUE(ExpansionMessage(ExpandStoryline(e, input)).Empty());
    EXPECT_EQ(e.CurrentDomain().periodstart[1], 2010);
    EXPECT_EQ(e.CurrentDomain().periodend[1], 2040);
    EXPECT_EQ(e.CurrentDomain().landuse[1], "grassland");
}

// A period starting in 2000, before the span's 2001, and one ending in 2101, after its 2100, are
// both refused before anything is written. Period 1 keeps 2001–2100 and the irrigation slot stays
// empty. The shortfall is empty since nothing was expanded.
TEST(StorylineExpansion, PeriodOutsideTheTotalSpanOrNoStorylineChangesNothing)
{
    TStorylineEditor e;
    NewStoryline(e);
    // The loop variable is a copy of each initializer element, so setting its irrigation table
    // touches only the copy.
    for (TExpansionInput input : {Input("2000", "2050", "2001", "2100"), Input("2001", "2101", "2001", "2100")}) {
        input.Tables[ekIrrigation] = Table(ekIrrigation, {{1, {"2001-07-01", "30"}}});
        const TExpansionResult result = ExpandStoryline(e, input);
        EXPECT_FALSE(result.Expanded());
        EXPECT_EQ(ExpansionMessage(result).Text, "Period time span is outside the total time span!");
        EXPECT_EQ(ExpansionShortfall(result), "");
        EXPECT_EQ(e.CurrentDomain().periodstart[1], 2001);
        EXPECT_EQ(e.CurrentDomain().periodend[1], 2100);
        EXPECT_EQ(e.CurrentDomain().irrigation[1].date[1], "");
    }

    // An editor never given NewStoryline has no domains. The expansion is refused with a message
    // pointing to New and Open Storyline, and no domain is created.
    TStorylineEditor none;
    TExpansionInput input = Input("2001", "2002", "2001", "2002");
    input.Tables[ekIrrigation] = Table(ekIrrigation, {{1, {"2001-07-01", "30"}}});
    const TExpansionResult refused = ExpandStoryline(none, input);
    EXPECT_FALSE(refused.Expanded());
    EXPECT_EQ(ExpansionMessage(refused).Text, "There is no storyline to expand: New Storyline begins one (with empty "
                                              "tables) and Open Storyline opens one.");
    EXPECT_TRUE(none.CurrentStoryline.domains.empty());
}

// The cultivation row 2 year is "20O2", with a letter O. The error names the table, the row and
// the year part. The planting, though valid, is not written and the period end stays 2100, so no
// table is written when another one fails.
TEST(StorylineExpansion, DateThatIsNoNumberRaisesAnErrorAndChangesNothing)
{
    TStorylineEditor e;
    NewStoryline(e);
    TExpansionInput input = Input("2001", "2005", "2001", "2100");
    input.Tables[ekPlanting] = Table(ekPlanting, {{1, {"2001-04-20", "maize"}}});
    input.Tables[ekCultivation] = Table(ekCultivation, {{1, {"2001-11-01"}}, {2, {"20O2-11-01"}}});
    try {
        ExpandStoryline(e, input);
        ADD_FAILURE() << "no error";
    } catch (const rtl::EConvertError& error) {
        EXPECT_EQ(error.Message(), "Cultivation row 2: '20O2' is not a valid integer value");
    }
    EXPECT_EQ(e.CurrentDomain().planting[1].date[1], "");
    EXPECT_EQ(e.CurrentDomain().periodend[1], 2100);

    // With the cultivation table emptied, an empty period end alone must raise the conversion
    // error.
    input.Tables[ekCultivation] = {};
    input.PeriodEnd = "";
    EXPECT_THROW(ExpandStoryline(e, input), rtl::EConvertError);
    // A planting month that is no number.
    EXPECT_THROW(ExpandEventTable(ekPlanting, Table(ekPlanting, {{1, {"2001-x4-20"}}}), 2005), rtl::EConvertError);
}

// February 29 repeats into common years as February 28, the last day of their February:
// the model carries out no event on a day that does not exist, nor any later one of its
// kind. A grazing that ends on February 29 ends on the 28th in a common year.
TEST(StorylineExpansion, February29FallsOnFebruary28InACommonYear)
{
    // From 2008-02-29 to 2013, the common years get February 28 while 2012 gets the 29th again.
    // Each year's date therefore comes from the template day, not from the year before.
    const TTableExpansion fertilization =
        ExpandEventTable(ekFertilization, Table(ekFertilization, {{1, {"2008-02-29", "N", "100", "0.1"}}}), 2013);
    EXPECT_EQ(Dates(fertilization), (std::vector<std::string>{"2008-02-29", "2009-02-28", "2010-02-28", "2011-02-28",
                                                              "2012-02-29", "2013-02-28"}));
    // The grazing ends on the leap day 2008-02-29. Its repetitions end on 2009-02-28 and
    // 2010-02-28, both common years.
    const TTableExpansion grazing =
        ExpandEventTable(ekGrazing, Table(ekGrazing, {{1, {"2007-11-01", "2008-02-29", "cattle", "1.5"}}}), 2009);
    const Rows expected{{"2007-11-01", "2008-02-29", "cattle", "1.5"},
                        {"2008-11-01", "2009-02-28", "cattle", "1.5"},
                        {"2009-11-01", "2010-02-28", "cattle", "1.5"}};
    EXPECT_EQ(grazing.Events, expected);
    // The first event left out is named as it would have been written.
    const TTableExpansion cut = ExpandEventTable(ekPlanting, Table(ekPlanting, {{1, {"2004-02-29", "wheat"}}}), 2100);
    // Yearly planting from 2004 fills its five slots with 2004 to 2008. The first event left out
    // falls in 2009, a common year, and so reads 2009-02-28.
    EXPECT_EQ(cut.FirstDroppedDate, "2009-02-28");
}

// A template date that is no day of the calendar, or not of the form yyyy-mm-dd, stops
// the expansion naming its table and row, and nothing changes.
TEST(StorylineExpansion, TemplateDateThatIsNoDayStopsTheExpansionNamingItsRow)
{
    // Each case has a valid row 1 and a bad row 2, so the message must name row 2. A valid
    // planting table rides along to show that nothing is written when another table fails.
    struct Case {
        TEventKind Kind;
        std::vector<std::string> Row2;
        const char* Message;
    };
    const Case cases[] = {
        {ekFertilization,
         {"2001-02-30", "N"},
         "Fertilization row 2: '2001-02-30' is not a date of the calendar (yyyy-mm-dd)"},
        {ekIrrigation,
         {"2001-13-01", "30"},
         "Irrigation row 2: '2001-13-01' is not a date of the calendar (yyyy-mm-dd)"},
        {ekMowing, {"2001-4-20", "1"}, "Mowing row 2: '2001-4-20' is not a date of the calendar (yyyy-mm-dd)"},
        {ekThinning, {"2001-04-31"}, "Thinning row 2: '2001-04-31' is not a date of the calendar (yyyy-mm-dd)"},
        {ekPlanting, {"2001-00-10"}, "Planting row 2: '2001-00-10' is not a date of the calendar (yyyy-mm-dd)"},
        {ekHarvest, {"2003-02-29"}, "Harvest row 2: '2003-02-29' is not a date of the calendar (yyyy-mm-dd)"},
        {ekCultivation, {"2001-11-01x"}, "Cultivation row 2: '2001-11-01x' is not a date of the calendar (yyyy-mm-dd)"},
        {ekGrazing,
         {"2001-05-01", "2001-09-31"},
         "Grazing row 2: '2001-09-31' is not a date of the calendar (yyyy-mm-dd)"},
        {ekGrazing, {"2001-05-01", "autumn"}, "Grazing row 2: 'autumn' is not a date of the calendar (yyyy-mm-dd)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Message);
        // A fresh editor per case, so slots written in one case cannot affect the next one.
        TStorylineEditor e;
        NewStoryline(e);
        TExpansionInput input = Input("2001", "2005", "2001", "2100");
        input.Tables[ekPlanting] = Table(ekPlanting, {{1, {"2001-04-20", "maize"}}});
        // A grazing row needs a start and an end date, so its valid first row has both. The last
        // two grazing cases put the bad date in row 2's end column, after a valid start.
        const std::vector<std::string> first = c.Kind == ekGrazing
                                                   ? std::vector<std::string>{"2001-01-10", "2001-01-20"}
                                                   : std::vector<std::string>{"2001-01-10"};
        input.Tables[c.Kind] = Table(c.Kind, {{1, first}, {2, c.Row2}});
        try {
            ExpandStoryline(e, input);
            ADD_FAILURE() << "no error";
        } catch (const rtl::EConvertError& error) {
            EXPECT_EQ(error.Message(), c.Message);
        }
        // Planting slot 1 stays empty and the period end stays 2100: the storyline is as
        // NewStoryline left it.
        EXPECT_EQ(e.CurrentDomain().planting[1].date[1], "");
        EXPECT_EQ(e.CurrentDomain().periodend[1], 2100);
    }
}

// A table that still shows an earlier expansion to a later end year is expanded again
// to the new end: its rows past the end are left out and counted. A template dated
// before the period, or out of date order, is expanded as it stands and reported.
TEST(StorylineExpansion, RowsPastANewEndAreLeftOutAndEarlyOrUnorderedDatesAreReported)
{
    // First pass: yearly fertilization over 2001–2010 fills ten slots, the tenth being 2010-03-31.
    TStorylineEditor e;
    NewStoryline(e);
    TExpansionInput input = Input("2001", "2010", "2001", "2100");
    input.Tables[ekFertilization] = Table(ekFertilization, {{1, {"2001-03-31", "N", "100", "0.1"}}});
    ASSERT_TRUE(ExpandStoryline(e, input).InFull());
    ASSERT_EQ(e.CurrentDomain().fertilization[1].date[10], "2010-03-31");

    // The tables now show the ten events; the period is shortened to 2005.
    std::map<int, std::vector<std::string>> shown;
    // The map copies slots 1–10 into rows 1–10, as the grid would show them after the first pass.
    // The second expansion thus gets a template that already spans 2001–2010.
    for (int slot = 1; slot <= 10; ++slot) {
        const Tfertilization& f = e.CurrentDomain().fertilization[1];
        shown[slot] = {f.date[slot], f.ftype[slot], f.amount[slot], f.depth[slot]};
    }
    input.PeriodEnd = "2005";
    // Expanded to 2005, the rows for 2006–2010 lie past the end. Five events are kept, slot 6 is
    // emptied, and PastEnd counts the five left out.
    input.Tables[ekFertilization] = Table(ekFertilization, shown);
    const TExpansionResult result = ExpandStoryline(e, input);
    EXPECT_FALSE(result.InFull());
    const Tfertilization& f = e.CurrentDomain().fertilization[1];
    EXPECT_EQ(f.date[5], "2005-03-31");
    EXPECT_EQ(f.date[6], "");
    EXPECT_EQ(result.Tables[ekFertilization].PastEnd, 5);
    EXPECT_EQ(ExpansionShortfall(result), "5 events after 2005 left out: Fertilization 5");
    EXPECT_EQ(ExpansionMessage(result).Text,
              "Period 1 of domain 1 was expanded to 2005, but not in full:\n"
              "Fertilization: 5 events, 2001-03-31 to 2005-03-31; 5 events after the period's end were left out!");

    // A second period typed with the first one's dates, and a cycle out of order within
    // its year.
    TExpansionInput later = Input("2006", "2008", "2001", "2100");
    // The later period is 2006–2008, but its irrigation template starts in 2005. It is expanded
    // from 2005 as it stands, giving four events to 2008, one of which lies before the start.
    later.Tables[ekIrrigation] = Table(ekIrrigation, {{1, {"2005-07-01", "30"}}});
    // Mowing on 2006-09-01 and then 2006-06-01 is out of order within the year. It is expanded to
    // six events ending 2008-06-01, and only reported.
    later.Tables[ekMowing] = Table(ekMowing, {{1, {"2006-09-01", "1"}}, {2, {"2006-06-01", "1"}}});
    const TExpansionResult reported = ExpandStoryline(e, later);
    EXPECT_FALSE(reported.InFull());
    EXPECT_EQ(e.CurrentDomain().irrigation[1].date[4], "2008-07-01");
    EXPECT_EQ(ExpansionShortfall(reported), "events before 2006: Irrigation; events out of date order: Mowing");
    EXPECT_EQ(ExpansionMessage(reported).Text,
              "Period 1 of domain 1 was expanded to 2008, but not in full:\n"
              "Irrigation: 4 events, 2005-07-01 to 2008-07-01; 1 event lies before the period's start!\n"
              "Mowing: 6 events, 2006-09-01 to 2008-06-01; the dates are out of order, and the model skips the events "
              "after the first one out of order!");
}

// The model's calendar has no February 29: it carries out no event on it, nor any later
// event of its kind; and a grazing that ends before it starts is never one. Such events
// were expanded without a word. They are expanded as they stand and reported, as early
// and unordered dates are, by the expansion and, for what a save keeps, after the save.
TEST(StorylineExpansion, EventsOnFebruary29AndGrazingsEndingBeforeTheyStartAreReported)
{
    // Over 2007–2012, mowing from the leap day 2008-02-29 gives five events. Two of them, in 2008
    // and 2012, fall on February 29, and LeapDays counts them.
    TStorylineEditor e;
    NewStoryline(e);
    TExpansionInput input = Input("2007", "2012", "2001", "2100");
    input.Tables[ekMowing] = Table(ekMowing, {{1, {"2008-02-29", "1", "90"}}});
    // A grazing from 2010-05-01 to 2010-04-01 repeats over 2010–2012 as three such grazings, all
    // counted in EndsBeforeStart.
    input.Tables[ekGrazing] = Table(ekGrazing, {{1, {"2010-05-01", "2010-04-01", "cattle", "1"}}});
    // Irrigation from 2007-02-28 stays on the 28th in the leap year 2008 too. Its LeapDays is 0:
    // only a February 29 date counts.
    input.Tables[ekIrrigation] = Table(ekIrrigation, {{1, {"2007-02-28", "30"}}});
    const TExpansionResult result = ExpandStoryline(e, input);
    EXPECT_FALSE(result.InFull());
    EXPECT_EQ(Dates(result.Tables[ekMowing]),
              (std::vector<std::string>{"2008-02-29", "2009-02-28", "2010-02-28", "2011-02-28", "2012-02-29"}));
    EXPECT_EQ(result.Tables[ekMowing].LeapDays, 2);
    EXPECT_EQ(result.Tables[ekGrazing].EndsBeforeStart, 3);
    EXPECT_EQ(result.Tables[ekIrrigation].LeapDays, 0);
    EXPECT_EQ(ExpansionShortfall(result),
              "events on February 29, which the model never carries out: Mowing; grazings ending before they "
              "start: 3");
    EXPECT_EQ(ExpansionMessage(result).Text,
              "Period 1 of domain 1 was expanded to 2012, but not in full:\n"
              "Irrigation: 6 events, 2007-02-28 to 2012-02-28\n"
              "Grazing: 3 events, 2010-05-01 to 2012-05-01; 3 events end before they start!\n"
              "Mowing: 5 events, 2008-02-29 to 2012-02-29; 2 events on February 29, a day the model's calendar "
              "lacks: it carries out neither them nor any later event of the table!");

    // What a save keeps: the expanded period, and a second domain's period typed by
    // hand with a grazing that ends on February 29 of a leap year.
    Tdomain second = e.CurrentStoryline.domains[1];
    // EmptyPeriod clears the copied period, so the second domain adds only the hand-typed grazing.
    // The counts then add up: domain 1's 2 leap-day mowings plus the end 2040-02-29 make 3, and
    // its 3 grazings plus this one make 4.
    EmptyPeriod(second, 1);
    second.periodend[1] = 2100;
    second.grazing[1].datesta[2] = "2040-03-01";
    second.grazing[1].dateend[2] = "2040-02-29";
    second.grazing[1].gtype[2] = "cattle";
    second.grazing[1].density[2] = "1";
    e.CurrentStoryline.domains.push_back(second);
    e.CurrentStoryline.nrofdomains = 2;
    // UncarriedEventsNote reads the storyline itself rather than an expansion result. For each
    // kind it gives the count over all domains and the first such event with its row, period and
    // domain.
    EXPECT_EQ(UncarriedEventsNote(e.CurrentStoryline),
              "events on February 29, which the model never carries out: 3, the first Mowing '2008-02-29' (row 1, "
              "period 1 of domain 1); grazings ending before they start: 4, the first Grazing '2010-05-01' to "
              "'2010-04-01' (row 1, period 1 of domain 1)");

    // Sound events say nothing; nor do the slots of periods beyond a domain's count.
    NewStoryline(e);
    // NewStoryline resets the editor. An expansion with no tables is in full, and the slots set by
    // hand below then show what the note ignores.
    EXPECT_TRUE(ExpandStoryline(e, Input("2001", "2004", "2001", "2100")).InFull());
    e.CurrentStoryline.domains[1].mowing[2].date[1] = "2008-02-29";
    // A grazing that ends on the day it starts, 2003-02-28, does not count as one ending before it
    // starts.
    e.CurrentStoryline.domains[1].grazing[1].datesta[1] = "2003-02-28";
    e.CurrentStoryline.domains[1].grazing[1].dateend[1] = "2003-02-28";
    e.CurrentStoryline.domains[1].grazing[1].gtype[1] = "sheep";
    EXPECT_EQ(UncarriedEventsNote(e.CurrentStoryline), "");
}

}  // namespace

namespace {

// Periods that overlap, or leave years of the total span in no period, are named for
// each domain with the first of each; a period whose end lies before its start covers
// nothing, and periods side by side over the span say nothing.
TEST(StorylinePeriodLayout, OverlapsAndYearsInNoPeriodAreNamedWithTheFirstOfEach)
{
    using namespace app;
    // Builds a storyline over 2001–2100 from period spans per domain. Domains and periods are
    // 1-based: index 0 of domains is left unused, hence the resize to size + 1, and period k goes
    // into slot k + 1.
    const auto storyline = [](std::vector<std::vector<std::pair<int, int>>> domains) {
        Tstoryline s;
        s.startyear = 2001;
        s.endyear = 2100;
        s.nrofdomains = static_cast<int>(domains.size());
        s.domains.resize(domains.size() + 1);
        for (std::size_t d = 0; d < domains.size(); ++d) {
            Tdomain& domain = s.domains[d + 1];
            domain.nrofperiods = static_cast<int>(domains[d].size());
            for (std::size_t k = 0; k < domains[d].size(); ++k) {
                domain.periodstart[k + 1] = domains[d][k].first;
                domain.periodend[k + 1] = domains[d][k].second;
            }
        }
        return s;
    };
    // Three periods over the same span give the pairs 1–2, 1–3 and 2–3, so 3 pairs. Periods
    // 2011–2030 and 2041–2090 leave 2001–2010, 2031–2040 and 2091–2100, so 3 runs. In the last
    // case 2060–2040 covers nothing and the other two cover the whole span, so its note is empty.
    const struct {
        const char* Name;
        std::vector<std::vector<std::pair<int, int>>> Domains;
        std::string Note;
    } cases[] = {
        {"side by side", {{{2001, 2030}, {2031, 2100}}, {{2001, 2100}}}, ""},
        {"a gap of one year in the second domain",
         {{{2001, 2100}}, {{2001, 2034}, {2036, 2100}}},
         "years in no period: 1 run, the first 2035 of domain 2"},
        {"gaps at both ends and between",
         {{{2011, 2030}, {2041, 2090}}},
         "years in no period: 3 runs, the first 2001-2010 of domain 1"},
        {"an overlap and a gap",
         {{{2001, 2030}, {2041, 2100}}, {{2001, 2060}, {2050, 2100}}},
         "periods that overlap: 1 pair, the first period 1 (2001-2060) and period 2 (2050-2100) of domain 2; years in "
         "no period: 1 run, the first 2031-2040 of domain 1"},
        {"three added periods over the first",
         {{{2001, 2100}, {2001, 2100}, {2001, 2100}}},
         "periods that overlap: 3 pairs, the first period 1 (2001-2100) and period 2 (2001-2100) of domain 1"},
        {"a period ending before it starts", {{{2001, 2050}, {2060, 2040}, {2051, 2100}}}, ""},
    };
    // The note names overlaps before years in no period, each with a count and only the first
    // found. "An overlap and a gap" shows this: domain 2's overlap comes before domain 1's gap.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(PeriodLayoutNote(storyline(c.Domains)), c.Note);
    }
}

}  // namespace
