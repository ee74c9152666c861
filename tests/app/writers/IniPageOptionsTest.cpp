// Tests of the option rules of the "INI file maker" page.
#include "app/writers/IniPageOptions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace {

using namespace app;

// ApplyRunMode enables the transient box only in SPINUP mode and keeps an existing tick there.
// Leaving SPINUP both clears the tick and disables the box.
TEST(IniPageOptions, RunModeEnablesTransientRunOnlyInSpinup)
{
    TIniPageState page;
    EXPECT_FALSE(page.TransientRunEnabled);  // NORMAL at start: cannot be ticked

    // SPINUP is set on the state first; ApplyRunMode then derives the enabled flag from it.
    page.Spinup = true;
    ApplyRunMode(page);
    EXPECT_TRUE(page.TransientRunEnabled);
    page.TransientRun = true;
    ApplyRunMode(page);  // clicking SPINUP again keeps the tick
    EXPECT_TRUE(page.TransientRun);

    page.Spinup = false;
    ApplyRunMode(page);
    EXPECT_FALSE(page.TransientRun);
    EXPECT_FALSE(page.TransientRunEnabled);
}

// Ticking one weather source clears the other two. Ticking ERA5 or CARPATCLIM also resets the
// projection text to "select projection...", while ticking the projection box empties the text.
TEST(IniPageOptions, WeatherSourceBoxesExcludeEachOther)
{
    TIniPageState page;
    page.UseCarpatclim = true;
    page.UseProjection = true;
    page.Projection = "RCP85_CNRM-CM5_RCA4";

    page.UseEra5 = true;
    ApplyEra5Box(page);
    EXPECT_FALSE(page.UseCarpatclim);
    EXPECT_FALSE(page.UseProjection);
    EXPECT_EQ(page.Projection, "select projection...");

    // The box flag is set before its Apply call, because each Apply function reads the flag the
    // click left.
    page.UseProjection = true;
    ApplyProjectionBox(page);
    EXPECT_FALSE(page.UseEra5);
    EXPECT_TRUE(page.UseProjection);
    EXPECT_EQ(page.Projection, "");

    page.Projection = "SRESA1B_ECHAM5_REMO";
    page.UseCarpatclim = true;
    ApplyCarpatclimBox(page);
    EXPECT_TRUE(page.UseCarpatclim);
    EXPECT_FALSE(page.UseEra5);
    EXPECT_FALSE(page.UseProjection);
    EXPECT_EQ(page.Projection, "select projection...");
}

// When the clicked box is unticked, its Apply function leaves the other boxes and the projection
// text alone. That holds even for this state, where CARPATCLIM is ticked with no projection.
TEST(IniPageOptions, UntickingAWeatherSourceBoxChangesNothingElse)
{
    TIniPageState page;
    page.UseCarpatclim = true;  // an inconsistent state left as it is
    page.UseEra5 = false;
    page.UseProjection = false;
    page.Projection = "typed projection";
    const TIniPageState before = page;

    ApplyEra5Box(page);
    ApplyProjectionBox(page);
    EXPECT_TRUE(page.UseCarpatclim);
    EXPECT_EQ(page.Projection, before.Projection);
}

// The extended weather tick moves the last year to 2086. Unticking it moves the last year back to
// 2018.
TEST(IniPageOptions, ExtendedWeatherBoxSetsTheLastYear)
{
    TIniPageState page;
    page.ExtendedForesee = true;
    ApplyExtendedWeatherBox(page);
    EXPECT_EQ(page.LastYear, "2086");
    page.ExtendedForesee = false;
    ApplyExtendedWeatherBox(page);
    EXPECT_EQ(page.LastYear, "2018");
}

// With every word empty, the EPC file gets an empty crop prefix, "_generic.epc". The output folder
// "__HU-PTF/" shows the empty crop and climate words each followed by an underscore before the PTF
// word.
TEST(IniPageOptions, FirstOptionClickBuildsFieldsFromEmptyWords)
{
    TSelectedOptionWords words;
    TIniPageState page;
    ApplyOptionBox(TIniOptionBox::HuPtf, words, page);
    EXPECT_EQ(page.EpcFile, "input/plant/_generic.epc");
    EXPECT_EQ(page.SoilFolder, "HU-PTF/");
    EXPECT_EQ(page.OutputFolder, "grid/10km/__HU-PTF/");
}

TEST(IniPageOptions, OptionClicksInAnyOrderGiveTheSameFields)
{
    std::array<TIniOptionBox, 3> boxes = {TIniOptionBox::Era5, TIniOptionBox::EuPtf,
                                          TIniOptionBox::Maize};
    // Sorting first lets next_permutation go through all six orders of the three boxes before it
    // returns false.
    std::sort(boxes.begin(), boxes.end());
    do {
        // Fresh words and page state for each order keep one order's clicks from leaking into the
        // next.
        TSelectedOptionWords words;
        TIniPageState page;
        for (TIniOptionBox box : boxes) ApplyOptionBox(box, words, page);
        EXPECT_EQ(page.EpcFile, "input/plant/maize_generic.epc");
        EXPECT_EQ(page.SoilFolder, "EU-PTF/");
        EXPECT_EQ(page.OutputFolder, "grid/10km/maize_era5_EU-PTF/");

        // Clicking "maize" again (unticking it) stores the same word: nothing changes.
        ApplyOptionBox(TIniOptionBox::Maize, words, page);
        EXPECT_EQ(page.OutputFolder, "grid/10km/maize_era5_EU-PTF/");
    } while (std::next_permutation(boxes.begin(), boxes.end()));
}

// Each box fills only the word of its own kind (crop, climate or PTF) and leaves the other two
// empty.
TEST(IniPageOptions, EachOptionBoxSetsItsOwnWord)
{
    struct Case {
        TIniOptionBox box;
        const char* crop;
        const char* climate;
        const char* ptf;
    };
    const Case cases[] = {
        {TIniOptionBox::Maize, "maize", "", ""},      {TIniOptionBox::Grass, "grass", "", ""},
        {TIniOptionBox::Foresee, "", "foresee", ""},  {TIniOptionBox::Carpatclim, "", "carpatclim", ""},
        {TIniOptionBox::Era5, "", "era5", ""},        {TIniOptionBox::EuShg, "", "", "EU-SHG"},
        {TIniOptionBox::EuPtf, "", "", "EU-PTF"},     {TIniOptionBox::HuPtf, "", "", "HU-PTF"},
        {TIniOptionBox::UsPtf, "", "", "US-PTF"},
    };
    for (const Case& c : cases) {
        TSelectedOptionWords words;
        TIniPageState page;
        ApplyOptionBox(c.box, words, page);
        EXPECT_EQ(words.SelectedCropWord, c.crop);
        EXPECT_EQ(words.SelectedClimateWord, c.climate);
        EXPECT_EQ(words.SelectedPtfWord, c.ptf);
    }
    // Later words of the same kind replace earlier ones.
    TSelectedOptionWords words;
    TIniPageState page;
    ApplyOptionBox(TIniOptionBox::Maize, words, page);
    ApplyOptionBox(TIniOptionBox::Grass, words, page);
    EXPECT_EQ(page.EpcFile, "input/plant/grass_generic.epc");
}

// SetAllTicked sets every entry to the given value, whatever the entry held before.
TEST(IniPageOptions, SelectAndDeselectAllTickEveryItem)
{
    std::vector<bool> ticked = {true, false, true, false};
    SetAllTicked(ticked, true);
    EXPECT_EQ(ticked, std::vector<bool>(4, true));
    SetAllTicked(ticked, false);
    EXPECT_EQ(ticked, std::vector<bool>(4, false));
}

}  // namespace
