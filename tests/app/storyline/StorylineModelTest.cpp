// Tests of the storyline in memory: event slots, New, Add Period, the selectors and the field rules.
#include "app/storyline/StorylineModel.h"

#include "platform/rtl/Exceptions.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace app;

// Fills every field of every slot of a period, as an earlier storyline could have.
void FillPeriod(Tdomain& domain, int period)
{
    // Slots count from 1 up to EventSlotCount and fields from 0 below EventFieldCount;
    // "2099-01-01" has ten characters, so every filled row counts as a present event, grazing
    // included, since both its dates are set.
    for (TEventKind kind : AllEventKinds)
        for (int slot = 1; slot <= EventSlotCount(kind); ++slot)
            for (int f = 0; f < EventFieldCount(kind); ++f) EventText(domain, kind, period, f, slot) = "2099-01-01";
}

// Returns false at the first non-empty text; true only when every field of every slot of every
// kind in the period is empty.
bool PeriodIsEmpty(const Tdomain& domain, int period)
{
    for (TEventKind kind : AllEventKinds)
        for (int slot = 1; slot <= EventSlotCount(kind); ++slot)
            for (int f = 0; f < EventFieldCount(kind); ++f)
                if (!EventText(domain, kind, period, f, slot).empty()) return false;
    return true;
}

// For each kind, the highest valid indexes are writable and each index just outside them throws
// rtl::ERangeError.
TEST(StorylineModel, EventRecordsHaveTheirSlotsAndFieldsAndNothingBeyond)
{
    struct Case {
        TEventKind Kind;
        int Slots;
        int Fields;
    };
    // Planting and Harvest have 5 slots; the other six kinds have 20. Fields run from 2
    // (Irrigation) to 5 (Thinning).
    const Case cases[] = {{ekPlanting, 5, 4},     {ekHarvest, 5, 3},  {ekFertilization, 20, 4}, {ekIrrigation, 20, 2},
                          {ekCultivation, 20, 3}, {ekGrazing, 20, 4}, {ekMowing, 20, 3},        {ekThinning, 20, 5}};
    auto domain = std::make_unique<Tdomain>();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Kind));
        EXPECT_EQ(EventSlotCount(c.Kind), c.Slots);
        EXPECT_EQ(EventFieldCount(c.Kind), c.Fields);
        // Period 10, field Fields-1 and slot Slots are the highest valid indexes; for Thinning
        // that is field 4 and slot 20.
        EventText(*domain, c.Kind, 10, c.Fields - 1, c.Slots) = "last";
        EXPECT_EQ(EventText(*domain, c.Kind, 10, c.Fields - 1, c.Slots), "last");
        // Slots and periods are 1-based and inclusive (slot 0 and period 0 throw, as do slot
        // Slots+1 and period 11), while fields are 0-based (field Fields throws).
        EXPECT_THROW(EventText(*domain, c.Kind, 1, 0, c.Slots + 1), rtl::ERangeError);
        EXPECT_THROW(EventText(*domain, c.Kind, 1, 0, 0), rtl::ERangeError);
        EXPECT_THROW(EventText(*domain, c.Kind, 1, c.Fields, 1), rtl::ERangeError);
        EXPECT_THROW(EventText(*domain, c.Kind, 11, 0, 1), rtl::ERangeError);
        EXPECT_THROW(EventText(*domain, c.Kind, 0, 0, 1), rtl::ERangeError);
    }
    // The named fields and the numbered ones are the same texts.
    EventText(*domain, ekGrazing, 2, 1, 7) = "2001-09-30";
    // Grazing field 1 is dateend and Thinning field 4 is takennw; the slot number is used directly
    // as the index into the named array.
    EXPECT_EQ(domain->grazing[2].dateend[7], "2001-09-30");
    EventText(*domain, ekThinning, 3, 4, 20) = "60";
    EXPECT_EQ(domain->thinning[3].takennw[20], "60");
}

// A row counts as present only when its date has exactly ten characters: "2001-4-20" has nine and
// "2001-04-200" has eleven.
TEST(StorylineModel, AnEventIsPresentOnlyWithATenCharacterDate)
{
    auto domain = std::make_unique<Tdomain>();
    struct Case {
        const char* Date;
        bool Present;
    };
    // Characters are counted, not bytes: "ő" is one character.
    const Case cases[] = {
        {"2001-04-20", true}, {"2001-4-20", false}, {"2001-04-200", false}, {"", false}, {"2001-04-2ő", true}};
    for (const Case& c : cases) {
        domain->planting[1].date[2] = c.Date;
        EXPECT_EQ(IsEventPresent(*domain, ekPlanting, 1, 2), c.Present) << c.Date;
    }
    // A grazing row needs both its start and its end date; a start date alone leaves it absent.
    domain->grazing[1].datesta[1] = "2001-05-01";
    EXPECT_FALSE(IsEventPresent(*domain, ekGrazing, 1, 1));
    domain->grazing[1].dateend[1] = "2001-09-30";
    EXPECT_TRUE(IsEventPresent(*domain, ekGrazing, 1, 1));
}

// A second NewStoryline must wipe what the first storyline held.
TEST(StorylineModel, NewStorylineStartsFromOneEmptyDomainWithOneEmptyPeriod)
{
    TStorylineEditor editor;
    // An earlier storyline with two domains and events in several periods.
    NewStoryline(editor);
    // Domains are numbered from 1, so index 0 is never used. A size of 3 holds domains 1 and 2.
    editor.CurrentStoryline.domains.resize(3);
    editor.CurrentStoryline.nrofdomains = 2;
    FillPeriod(editor.CurrentStoryline.domains[1], 1);
    FillPeriod(editor.CurrentStoryline.domains[1], 4);
    editor.CurrentStoryline.domains[1].nrofperiods = 4;
    editor.CurrentStoryline.domains[1].landuse[4] = "forest";
    // Stale counts and indexes are set here so that the reset done by NewStoryline can be seen.
    editor.CurrentPeriodIndex = 4;
    editor.StorylinePeriodCount = 4;

    NewStoryline(editor);

    const Tstoryline& s = editor.CurrentStoryline;
    EXPECT_EQ(s.name, "storyline");
    EXPECT_EQ(s.startyear, 2001);
    EXPECT_EQ(s.endyear, 2100);
    EXPECT_EQ(s.nrofdomains, 1);
    // A size of 2 means the unused slot 0 plus domain 1.
    ASSERT_EQ(s.domains.size(), 2u);
    const Tdomain& d = s.domains[1];
    EXPECT_EQ(d.cellIDs, "ALL");
    EXPECT_EQ(d.nrofperiods, 1);
    EXPECT_EQ(d.periodstart[1], 2001);
    EXPECT_EQ(d.periodend[1], 2100);
    EXPECT_EQ(d.landuse[1], "cropland");
    // Land use of period 4 is cleared too, so the earlier domain is replaced rather than only its
    // first period being reset.
    EXPECT_EQ(d.landuse[4], "");
    // Every period up to MaxPeriods is checked, not only the one period now counted.
    for (int period = 1; period <= MaxPeriods; ++period) EXPECT_TRUE(PeriodIsEmpty(d, period)) << period;
    EXPECT_EQ(editor.StorylineDomainCount, 1);
    EXPECT_EQ(editor.CurrentDomainIndex, 1);
    EXPECT_EQ(editor.StorylinePeriodCount, 1);
    EXPECT_EQ(editor.CurrentPeriodIndex, 1);
}

// The new period starts at startyear and ends at the current endyear (2080 after this edit). Its
// land use is "cropland" and its leftover events are cleared.
TEST(StorylineModel, AddPeriodStartsAnEmptyPeriodSpanningTheTotalTimeSpan)
{
    TStorylineEditor editor;
    NewStoryline(editor);
    Tdomain& d = editor.CurrentDomain();
    // Period 2 is filled before it is added, so that the clearing done by AddPeriod can be
    // observed.
    FillPeriod(d, 2);  // left over from an earlier storyline
    editor.CurrentStoryline.endyear = 2080;

    ASSERT_TRUE(AddPeriod(editor));

    EXPECT_TRUE(PeriodIsEmpty(d, 2));
    EXPECT_EQ(d.periodstart[2], 2001);
    EXPECT_EQ(d.periodend[2], 2080);
    EXPECT_EQ(d.landuse[2], "cropland");
    EXPECT_EQ(d.nrofperiods, 2);
    EXPECT_EQ(editor.StorylinePeriodCount, 2);
    EXPECT_EQ(editor.CurrentPeriodIndex, 2);
}

TEST(StorylineModel, AddPeriodStopsAtTenPeriods)
{
    TStorylineEditor editor;
    NewStoryline(editor);
    // Nine adds take the count from 1 to 10; the eleventh is refused and leaves every count and
    // index unchanged.
    for (int i = 2; i <= 10; ++i) EXPECT_TRUE(AddPeriod(editor)) << i;
    EXPECT_EQ(editor.StorylinePeriodCount, 10);

    EXPECT_FALSE(AddPeriod(editor));
    EXPECT_EQ(editor.StorylinePeriodCount, 10);
    EXPECT_EQ(editor.CurrentPeriodIndex, 10);
    EXPECT_EQ(editor.CurrentDomain().nrofperiods, 10);
}

// Before the first NewStoryline, domains is empty. Each selector returns false and each period or
// domain rule leaves the storyline untouched.
TEST(StorylineModel, RulesChangeNothingBeforeTheFirstStoryline)
{
    TStorylineEditor editor;
    EXPECT_FALSE(editor.HasStoryline());
    EXPECT_FALSE(AddPeriod(editor));
    EXPECT_FALSE(SelectDomain(editor, 1));
    EXPECT_FALSE(SelectPeriod(editor, 1));
    SetPeriodStart(editor, 2001);
    SetPeriodEnd(editor, 2100);
    SetLandUse(editor, "forest");
    SetCellIDs(editor, "ALL");
    EXPECT_TRUE(editor.CurrentStoryline.domains.empty());
    EXPECT_EQ(editor.CurrentStoryline.endyear, 0);
    EXPECT_EQ(editor.CurrentPeriodIndex, 0);
    // The name rule has no index to respect.
    SetStorylineName(editor, "first");
    // Unlike the other rules, SetStorylineName takes effect even without a storyline.
    EXPECT_EQ(editor.CurrentStoryline.name, "first");
}

TEST(StorylineModel, DomainAndPeriodNumbersOutsideTheirRangeAreIgnored)
{
    TStorylineEditor editor;
    NewStoryline(editor);
    AddPeriod(editor);
    AddPeriod(editor);  // periods 1..3, period 3 current
    // With three periods, 0, -1, 4 and 11 are refused. With one domain, 2 is refused. A refusal
    // keeps the current index.
    for (int number : {0, -1, 4, 11}) {
        EXPECT_FALSE(SelectPeriod(editor, number)) << number;
        EXPECT_EQ(editor.CurrentPeriodIndex, 3);
    }
    for (int number : {0, 2, -5}) {
        EXPECT_FALSE(SelectDomain(editor, number)) << number;
        EXPECT_EQ(editor.CurrentDomainIndex, 1);
    }
    EXPECT_TRUE(SelectPeriod(editor, 2));
    EXPECT_EQ(editor.CurrentPeriodIndex, 2);
    EXPECT_TRUE(SelectDomain(editor, 1));
}

// Selecting a domain loads its own period count and makes its last period current.
TEST(StorylineModel, ChoosingADomainTakesItsPeriodCount)
{
    TStorylineEditor editor;
    NewStoryline(editor);
    AddPeriod(editor);
    AddPeriod(editor);  // domain 1: three periods, period 3 current
    Tstoryline& s = editor.CurrentStoryline;
    // Domain 2 keeps default values apart from the two periods set here.
    s.domains.resize(3);
    s.nrofdomains = 2;
    s.domains[2].nrofperiods = 2;

    ASSERT_TRUE(SelectDomain(editor, 2));
    EXPECT_EQ(editor.StorylinePeriodCount, 2);
    EXPECT_EQ(editor.CurrentPeriodIndex, 2);
    // Add Period now counts the periods of domain 2.
    ASSERT_TRUE(AddPeriod(editor));
    EXPECT_EQ(s.domains[2].nrofperiods, 3);
    EXPECT_EQ(s.domains[1].nrofperiods, 3);
}

// The storyline's endyear follows the end of the last period only. Ends of earlier periods leave
// it alone, and startyear stays at 2001 even when period 1 starts in 2005.
TEST(StorylineModel, TotalEndYearFollowsTheEndOfTheLastPeriod)
{
    TStorylineEditor editor;
    NewStoryline(editor);
    AddPeriod(editor);
    AddPeriod(editor);  // three periods, the third current

    SetPeriodEnd(editor, 2080);
    EXPECT_EQ(editor.CurrentDomain().periodend[3], 2080);
    EXPECT_EQ(editor.CurrentStoryline.endyear, 2080);

    SelectPeriod(editor, 1);
    SetPeriodStart(editor, 2005);
    SetPeriodEnd(editor, 2030);
    EXPECT_EQ(editor.CurrentDomain().periodstart[1], 2005);
    EXPECT_EQ(editor.CurrentDomain().periodend[1], 2030);
    EXPECT_EQ(editor.CurrentStoryline.endyear, 2080);
    EXPECT_EQ(editor.CurrentStoryline.startyear, 2001);
}

// Text is kept without trimming or changing its case.
TEST(StorylineModel, LandUseAndCellsAreStoredAsTyped)
{
    TStorylineEditor editor;
    NewStoryline(editor);
    SetLandUse(editor, "Grassland");
    EXPECT_EQ(editor.CurrentDomain().landuse[1], "Grassland");
    SetCellIDs(editor, "ALL");
    EXPECT_EQ(editor.CurrentDomain().cellIDs, "ALL");
}

// The cell list holds the cells of every line of the cell-ID field, each line break a
// break between cells; a single line stays as typed.
TEST(StorylineModel, CellsOfEveryLineOfTheCellFieldAreKept)
{
    // Blank and empty lines are dropped and line breaks become "; ". For example, "12\n13\n14" is
    // stored as "12; 13; 14", while a single line such as "12; 13; " keeps its trailing blank.
    const struct {
        const char* Typed;
        const char* Stored;
    } cases[] = {
        {"12; 13; ", "12; 13; "},
        {"101; 102; 230;\r\n231; 232;", "101; 102; 230; 231; 232;"},
        {"12; 13; \r\n14; ", "12; 13; 14; "},
        {"12\n13\n14", "12; 13; 14"},
        {"\r\n\r\nALL\r\n  \r\n", "ALL"},
        {"12;  \r\n\r\n13; ", "12; 13; "},
        {"", ""},
    };
    // One editor serves every case, so each SetCellIDs must replace the whole list rather than add
    // to the previous one.
    TStorylineEditor editor;
    NewStoryline(editor);
    for (const auto& c : cases) {
        SetCellIDs(editor, c.Typed);
        EXPECT_EQ(editor.CurrentDomain().cellIDs, c.Stored) << c.Typed;
    }
}

}  // namespace
