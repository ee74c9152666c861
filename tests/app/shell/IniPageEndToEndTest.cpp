// End-to-end tests of the "INI file maker" page through tolvek-drive: the 10 km run-control files and the option rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/app/EndToEndDrive.h"
#include "tests/support/TempDir.h"

namespace {

using e2e::Drive;
using e2e::TDriveResult;
using testsupport::ReadFileBytes;
using testsupport::TempDir;
namespace fs = std::filesystem;

// The folder under the run's folder where the page writes one run-control file per 10 km cell,
// 1.ini to 1104.ini.
const fs::path IniFolder = fs::path("input") / "initialization" / "grid" / "10km";

// Expected files are read from the shared end-to-end fixtures and compared byte for byte.
std::string Expected(const std::string& relative) { return ReadFileBytes(e2e::Fixture(relative)); }

TEST(IniPageEndToEnd, DefaultsOfThePageWrite1104FilesAndTheStatusLabelSaysComplete)
{
    TempDir dir;
    // With no field changed, Button41 writes the files from the page's defaults.
    TDriveResult r = Drive(dir.Path(), {"click", "Button41", "get", "Label2.Caption"});
    ASSERT_EQ(r.Status, 0) << r.Err;
    EXPECT_EQ(r.Err, "");
    EXPECT_EQ(r.Out, std::vector<std::string>{"COMPLETE"});
    // The count is exact: 1104 files and nothing else in the folder. Only the first file is
    // compared in full; the last is checked only for presence.
    EXPECT_EQ(e2e::FileCount(dir.Path() / IniFolder), 1104u);
    EXPECT_EQ(ReadFileBytes(dir.Path() / IniFolder / "1.ini"), Expected("ini10km/1_defaults.ini"));
    EXPECT_TRUE(fs::exists(dir.Path() / IniFolder / "1104.ini"));
}

// The output list "outputs.txt" is read by the tables' encoding rule: saved as UTF-8 (with
// or without its mark) it gives the lists and the run-control files that the same list in
// the code page gives, its "°" and accented letters written in the code page. Read in the
// code page alone, "°C" became "Â°C" in both.
TEST(IniPageEndToEnd, AnOutputListSavedAsUtf8GivesTheFilesOfTheSameListInTheCodePage)
{
    const std::string items[] = {"MuSo output variables",
                                 "2502      actual development phase",
                                 "50        soiltemp1 (\u00b0C)",
                                 "1533      \u00e1sv\u00e1nyi N a talajban (kgN/m2)",
                                 "ANNUAL OUTPUTS",
                                 "3022      NPP (kgC/m2) \u0151sszesen"};
    // The same list as code-page bytes. "\xB0" and "C)" are separate literals because C is a hex
    // digit and would otherwise join the escape; ő is the single byte 0xF5.
    const std::string codePageItems[] = {"MuSo output variables",
                                         "2502      actual development phase",
                                         "50        soiltemp1 (\xB0"
                                         "C)",
                                         "1533      \xE1sv\xE1nyi N a talajban (kgN/m2)",
                                         "ANNUAL OUTPUTS",
                                         "3022      NPP (kgC/m2) \xF5sszesen"};
    // Joins the lines with CRLF after an optional leading mark, giving the file's bytes.
    const auto listOf = [](const auto& lines, const std::string& mark) {
        std::string bytes = mark;
        for (const std::string& line : lines) bytes += line + "\r\n";
        return bytes;
    };
    // The two headings are not items. "dol.Items[2]" is the third line under "MuSo output
    // variables", items[3]; "aol.Items[0]" is the first line under "ANNUAL OUTPUTS", items[5].
    const std::vector<std::string> steps = {"get",   "dol.Items[2]", "get", "aol.Items[0]",
                                            "click", "Button41",     "get", "Label2.Caption"};
    TempDir codePage;
    testsupport::WriteFileBytes(codePage.Path() / "outputs.txt", listOf(codePageItems, ""));
    // The code-page run is the reference that both UTF-8 runs must reproduce.
    const TDriveResult expected = Drive(codePage.Path(), steps);
    ASSERT_EQ(expected.Status, 0) << expected.Err;
    // The item texts come back as UTF-8, equal to items[3] and items[5], though the file held
    // code-page bytes.
    EXPECT_EQ(expected.Out, (std::vector<std::string>{items[3], items[5], "COMPLETE"}));
    const std::string ini = ReadFileBytes(codePage.Path() / IniFolder / "1.ini");
    // In the written file the same lines stay in code-page bytes, with CRLF around them.
    EXPECT_NE(ini.find("\r\n50        soiltemp1 (\xB0"
                       "C)\r\n1533      \xE1sv\xE1nyi N a talajban (kgN/m2)\r\n"),
              std::string::npos);
    // One run without a mark and one with the UTF-8 mark EF BB BF at the start of the file.
    for (const std::string mark : {"", "\xEF\xBB\xBF"}) {
        SCOPED_TRACE(mark.empty() ? "UTF-8" : "UTF-8 with its mark");
        TempDir utf8;
        testsupport::WriteFileBytes(utf8.Path() / "outputs.txt", listOf(items, mark));
        const TDriveResult r = Drive(utf8.Path(), steps);
        ASSERT_EQ(r.Status, 0) << r.Err;
        EXPECT_EQ(r.Err, "");
        EXPECT_EQ(r.Out, expected.Out);
        // The first and the last files must both equal the reference run's bytes, not just match
        // in count.
        EXPECT_EQ(ReadFileBytes(utf8.Path() / IniFolder / "1.ini"), ini);
        EXPECT_EQ(ReadFileBytes(utf8.Path() / IniFolder / "1104.ini"),
                  ReadFileBytes(codePage.Path() / IniFolder / "1104.ini"));
    }
}

// The page is set as a user sets it: run mode, transient run, weather box, years,
// the option boxes that compose the EPC, soil and output fields, an emptied management
// field and a short daily list.
TEST(IniPageEndToEnd, SpinupWithCarpatclimSetOnThePageGivesTheExpectedFile)
{
    TempDir dir;
    // Each step pair acts on a control by name. "check dol N true" ticks daily item N, after
    // Button90 has cleared the daily list; Button92 does the same for the annual list.
    TDriveResult r = Drive(dir.Path(), {"click", "RB1",
                                        "click", "cbtrans",
                                        "click", "cb4",
                                        "set",   "Edit28.Text=1951",
                                        "set",   "Edit29.Text=2018",
                                        "click", "CheckBox6",
                                        "click", "CheckBox4",
                                        "click", "CheckBox10",
                                        "set",   "Edit30.Text=",
                                        "set",   "Edit31.Text=2",
                                        "click", "Button90",
                                        "check", "dol",
                                        "0",     "true",
                                        "check", "dol",
                                        "5",     "true",
                                        "check", "dol",
                                        "30",    "true",
                                        "click", "Button92",
                                        "click", "Button41",
                                        "get",   "Label2.Caption"});
    ASSERT_EQ(r.Status, 0) << r.Err;
    EXPECT_EQ(r.Out, std::vector<std::string>{"COMPLETE"});
    // The whole composed file is compared with a fixture, so any changed option field or list
    // shows up.
    EXPECT_EQ(ReadFileBytes(dir.Path() / IniFolder / "1.ini"), Expected("ini10km/1_spinup_carpatclim.ini"));
}

// Cell 12 takes its site values from the program's own 10 km base table.
TEST(IniPageEndToEnd, ProjectionWithDeltaChosenOnThePageGivesTheExpectedFile)
{
    TempDir dir;
    // Ticking cb6 makes the projection box, projCB, take a named projection, and DCB takes the D2
    // choice.
    TDriveResult r = Drive(dir.Path(), {"click", "cb6",
                                        "set",   "projCB.Text=RCP45_CNRM-CM5_RCA4",
                                        "set",   "DCB.Text=D2",
                                        "set",   "Edit28.Text=2071",
                                        "set",   "Edit29.Text=2100",
                                        "set",   "Edit31.Text=2",
                                        "click", "Button90",
                                        "check", "dol",
                                        "12",    "true",
                                        "check", "dol",
                                        "22",    "true",
                                        "click", "Button92",
                                        "check", "aol",
                                        "0",     "true",
                                        "check", "aol",
                                        "5",     "true",
                                        "click", "Button41",
                                        "get",   "Label2.Caption"});
    ASSERT_EQ(r.Status, 0) << r.Err;
    EXPECT_EQ(r.Out, std::vector<std::string>{"COMPLETE"});
    // Only 12.ini is compared, the cell whose site values come from the base table.
    EXPECT_EQ(ReadFileBytes(dir.Path() / IniFolder / "12.ini"),
              Expected("e2e/ini10km/12_projection_D2_base_table.ini"));
}

// Every field is checked before the first file: the action ends with a message naming
// the field and writes nothing.
TEST(IniPageEndToEnd, ABadFieldEndsTheActionWithAMessageNamingItAndNoFile)
{
    struct TCase {
        std::vector<std::string> Steps;
        std::string Message;
    };
    // The cases show the page's default years: setting only the last year to 1970 names the first
    // year 1981, and setting only the first to 2011 names the last year 2010.
    const TCase cases[] = {
        {{"set", "Edit28.Text=19x1"}, "error: First simulation year: '19x1' is not a valid integer value"},
        {{"set", "Edit29.Text="}, "error: Last simulation year: '' is not a valid integer value"},
        {{"set", "Edit29.Text=1970"}, "error: Last simulation year 1970 is before the first simulation year 1981"},
        {{"click", "cb6"}, "error: Projection: the projection box is ticked but no projection is chosen"},
        {{"set", "SC.Text=1       one line"}, "error: Simulation control: 1 lines given, the file needs 14"},
        // Typed by key on the page brought to the front: the digits-only field drops the
        // letter and keeps "191".
        {{"key", "PageControl1", "Ctrl+Tab", "set", "Edit28.Text=", "type", "Edit28", "19a1"},
         "error: First simulation year: '191' is not a year from 1951 to 2100"},
        {{"key", "PageControl1", "Ctrl+Tab", "set", "Edit29.Text=", "type", "Edit29", "2O10"},
         "error: Last simulation year: '210' is not a year from 1951 to 2100"},
        {{"set", "Edit28.Text=2011"}, "error: Last simulation year 2010 is before the first simulation year 2011"},
        {{"key", "PageControl1", "Ctrl+Tab", "set", "Edit31.Text=", "type", "Edit31", "x"},
         "error: Output type: 'x' is not a daily-output flag (0 = no; 1 = binary; 2 = ascii; 3 = screen)"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Message);
        TempDir dir;
        std::vector<std::string> steps = c.Steps;
        // Each case ends by clicking Button41, so the check runs on the page as the steps left it.
        steps.insert(steps.end(), {"click", "Button41"});
        TDriveResult r = Drive(dir.Path(), steps);
        EXPECT_EQ(r.Status, 1);
        // The message must match exactly, newline included, and the folder must stay empty.
        EXPECT_EQ(r.Err, c.Message + "\n");
        EXPECT_EQ(e2e::FileCount(dir.Path() / IniFolder), 0u);
    }
}

// A letter the files' code page lacks was written as "?" into every file
// ("input/management/H?kon.mgm"), and the model opened another file or none. The
// field and the letter are named, as the storyline's save names them, and nothing is
// written; the code page's own letters are written as they are.
TEST(IniPageEndToEnd, ALetterTheCodePageLacksIsRefusedNamingTheFieldAndNoFileIsWritten)
{
    struct TCase {
        std::vector<std::string> Steps;
        std::string Message;
    };
    // Every message in this test ends with this suffix and its newline, so r.Err is compared to it
    // as a whole.
    const std::string lacks = ", which the run-control file's code page (Windows-1250) cannot hold\n";
    const TCase cases[] = {
        {{"set", "Edit30.Text=input/management/Håkon.mgm"}, "error: Management file holds 'å' (U+00E5)" + lacks},
        {{"set", "Edit32.Text=input/plant/кукуруза.epc"}, "error: EPC file holds 'к' (U+043A)" + lacks},
        {{"set", "Edit35.Text=søil/"}, "error: Soil folder holds 'ø' (U+00F8)" + lacks},
        {{"set", "Edit33.Text=grid/España/"}, "error: Output folder holds 'ñ' (U+00F1)" + lacks},
        {{"click", "cb6", "set", "projCB.Text=RCP45_Ærø"}, "error: Projection holds 'Æ' (U+00C6)" + lacks},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Message);
        TempDir dir;
        const std::string earlier = "an earlier run's file\r\n";
        // An earlier run's file is left in place to show that a refused run leaves it as it was.
        testsupport::WriteFileBytes(dir.Path() / IniFolder / "1.ini", earlier);
        std::vector<std::string> steps = c.Steps;
        steps.insert(steps.end(), {"click", "Button41"});
        const TDriveResult r = Drive(dir.Path(), steps);
        EXPECT_EQ(r.Status, 1);
        EXPECT_EQ(r.Err, c.Message);
        // The folder still holds one file, the earlier 1.ini, byte for byte.
        EXPECT_EQ(e2e::FileCount(dir.Path() / IniFolder), 1u);
        EXPECT_EQ(ReadFileBytes(dir.Path() / IniFolder / "1.ini"), earlier);
    }

    TempDir dir;
    const TDriveResult r =
        Drive(dir.Path(), {"set", "Edit30.Text=input/management/kukorica_ősz.mgm", "click", "Button41"});
    ASSERT_EQ(r.Status, 0) << r.Err;
    EXPECT_NE(ReadFileBytes(dir.Path() / IniFolder / "1104.ini").find("input/management/kukorica_\xF5sz.mgm"),
              std::string::npos);
}

TEST(IniPageEndToEnd, WeatherBoxesExcludeEachOtherAndSetTheProjectionText)
{
    TempDir dir;
    TDriveResult r =
        Drive(dir.Path(),
              {
                  "click", "cb4",         "click", "cb6",  // the projection box unticks CARPATCLIM and empties the text
                  "get",   "cb4.Checked", "get",   "projCB.Text", "set",   "projCB.Text=SRESA1B_ECHAM5_RCA",
                  "click", "cb5",  // ERA5 unticks the projection box and shows the placeholder
                  "get",   "cb6.Checked", "get",   "projCB.Text", "set",   "projCB.Text=typed",
                  "click", "cb5",  // unticking changes nothing else
                  "get",   "cb5.Checked", "get",   "projCB.Text", "click", "cb4",
                  "click", "cb5",         "get",   "cb4.Checked",
              });
    ASSERT_EQ(r.Status, 0) << r.Err;
    // Trace: cb4 reads False after cb6 is ticked, and the text is empty. After cb5, cb6 reads
    // False and the text is the placeholder. Typing "typed" and unticking cb5 leaves the text, and
    // cb5 reads False. Finally, ticking cb5 after cb4 leaves cb4 False.
    EXPECT_EQ(r.Out,
              (std::vector<std::string>{"False", "", "False", "select projection...", "False", "typed", "False"}));
}

TEST(IniPageEndToEnd, RunModeEnablesTransientRunAndTheSharedHandlersTestTheirOwnBoxes)
{
    TempDir dir;
    TDriveResult r = Drive(
        dir.Path(), {
                        "click",
                        "RB1",
                        "get",
                        "cbtrans.Enabled",
                        "click",
                        "cbtrans",
                        "get",
                        "cbtrans.Checked",
                        "click",
                        "RB2",
                        "get",
                        "cbtrans.Checked",
                        "get",
                        "cbtrans.Enabled",
                        // "transient run" runs the ERA5 rule, "use chemical selector file" the CARPATCLIM rule:
                        // each acts only while its own weather box is ticked.
                        "click",
                        "cb5",
                        "set",
                        "projCB.Text=typed",
                        "click",
                        "RB1",
                        "click",
                        "cbtrans",
                        "get",
                        "projCB.Text",
                        "click",
                        "cb4",
                        "set",
                        "projCB.Text=typed",
                        "click",
                        "cpscb",
                        "get",
                        "projCB.Text",
                        "click",
                        "cb4",
                        "set",
                        "projCB.Text=typed",
                        "click",
                        "cpscb",
                        "get",
                        "projCB.Text",
                        // The hidden extended-weather box sets the last year; the sheet page's boxes run its rule.
                        "click",
                        "CheckBox1",
                        "get",
                        "Edit29.Text",
                        "set",
                        "CB3.Checked=True",
                        "get",
                        "Edit29.Text",
                        "click",
                        "CheckBox2",
                        "get",
                        "Edit29.Text",
                    });
    ASSERT_EQ(r.Status, 0) << r.Err;
    // Trace: RB1 enables cbtrans and it ticks (True, True). RB2 unticks and disables it (False,
    // False). cbtrans under cb5, and cpscb under cb4, reset the text to the placeholder. With cb4
    // unticked, cpscb leaves "typed". CheckBox1 sets 2018; CB3 and then CheckBox2 set 2086.
    EXPECT_EQ(r.Out, (std::vector<std::string>{"True", "True", "False", "False", "select projection...",
                                               "select projection...", "typed", "2018", "2086", "2086"}));
}

TEST(IniPageEndToEnd, OptionBoxesComposeTheEpcSoilAndOutputFields)
{
    TempDir dir;
    TDriveResult r =
        Drive(dir.Path(),
              {
                  "click",       "CheckBox10",  "get",       "Edit32.Text", "get",       "Edit35.Text", "get",
                  "Edit33.Text", "click",       "CheckBox6", "click",       "CheckBox5", "click",       "CheckBox9",
                  "click",       "CheckBox6",  // unticking "maize" stores the same word again
                  "get",         "Edit32.Text", "get",       "Edit35.Text", "get",       "Edit33.Text", "click",
                  "CheckBox7",   "click",       "CheckBox3", "click",       "CheckBox8", "get",         "Edit33.Text",
                  "click",       "CheckBox4",   "click",     "CheckBox11",  "get",       "Edit33.Text",
              });
    ASSERT_EQ(r.Status, 0) << r.Err;
    // The first three values come from CheckBox10 alone, which leaves empty the crop and weather
    // parts of the output folder, "grid/10km/__HU-PTF/". The later reads show maize, era5 and
    // EU-PTF, then grass with foresee or carpatclim.
    EXPECT_EQ(r.Out,
              (std::vector<std::string>{"input/plant/_generic.epc", "HU-PTF/", "grid/10km/__HU-PTF/",
                                        "input/plant/maize_generic.epc", "EU-PTF/", "grid/10km/maize_era5_EU-PTF/",
                                        "grid/10km/grass_foresee_EU-SHG/", "grid/10km/grass_carpatclim_US-PTF/"}));
}

TEST(IniPageEndToEnd, SelectAndDeselectAllTickOrUntickEveryOutputVariable)
{
    TempDir dir;
    TDriveResult r =
        Drive(dir.Path(), {
                              "click", "Button90",       "get",   "dol.Checked[0]", "get", "dol.Checked[55]",
                              "get",   "aol.Checked[0]", "click", "Button92",       "get", "aol.Checked[5]",
                              "click", "Button89",       "get",   "dol.Checked[0]", "get", "dol.Checked[55]",
                              "get",   "aol.Checked[5]", "click", "Button91",       "get", "aol.Checked[0]",
                              "get",   "aol.Checked[5]",
                          });
    ASSERT_EQ(r.Status, 0) << r.Err;
    // Button90 clears the daily list and Button89 fills it, while Button92 clears the annual list
    // and Button91 fills it. The annual item 0 still reads True after Button90, so each button
    // touches only its own list.
    EXPECT_EQ(r.Out,
              (std::vector<std::string>{"False", "False", "True", "False", "True", "True", "False", "True", "True"}));
}

}  // namespace
