// Tests of the storyline file: saving through the page's rules, the coverage check, opening, and bad files.
#include "app/storyline/StorylineFile.h"

#include "app/storyline/StorylineTables.h"
#include "app/writers/ModelFileLayout.h"
#include "platform/rtl/CodePage.h"
#include "platform/rtl/Exceptions.h"
#include "tests/support/BoundedChild.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace app;
using testsupport::CurrentDirScope;
using testsupport::ReadFileBytes;
using testsupport::TempDir;
using testsupport::TestDataDir;
using testsupport::WriteFileBytes;

::testing::AssertionResult Contains(const std::string& text, const std::string& part)
{
    if (text.find(part) != std::string::npos) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "'" << text << "' does not contain '" << part << "'";
}

std::filesystem::path Fixture(const std::string& name) { return TestDataDir() / "app" / "storyline" / name; }

void Type(TStorylineEditor& e, TEventKind kind, int row, const std::vector<std::string>& cells)
{
    for (std::size_t col = 0; col < cells.size(); ++col)
        ASSERT_TRUE(StoreTableEdit(e, kind, static_cast<int>(col), row, cells[col]));
}

// A storyline built the way the page's handlers build it.
void BuildTwoPeriods(TStorylineEditor& e)
{
    NewStoryline(e);
    SetStorylineName(e, "plain_crops");
    SetCellIDs(e, "12; 13; ");
    SetPeriodEnd(e, 2050);
    Type(e, ekPlanting, 1, {"2001-04-20", "maize", "early", "7"});
    Type(e, ekPlanting, 3,
         {"2001-10-05", "wheat",
          "Mv N\xC3\xA1"
          "dor",
          "450"});
    Type(e, ekHarvest, 1, {"2001-09-30", "55", "80"});
    Type(e, ekFertilization, 1, {"2001-03-01", "NH4NO3", "120", "0.1"});
    Type(e, ekIrrigation, 3, {"2001-07-10", "25"});
    Type(e, ekCultivation, 20, {"2001-11-01", "plough", "0.25"});
    Type(e, ekGrazing, 1, {"2001-05-01", "2001-09-30", "cattle", "1.5"});
    ASSERT_TRUE(AddPeriod(e));
    SetPeriodStart(e, 2051);
    SetPeriodEnd(e, 2100);
    SetLandUse(e, "legel\xC5\x91");
    Type(e, ekGrazing, 1, {"2051-05-01", "2051-09-30", "sheep", "4"});
    Type(e, ekMowing, 1, {"2051-06-15", "1.2", "90"});
    Type(e, ekThinning, 1, {"2060-02-01", "30", "40", "50", "60"});
}

// The lines of a file written with CR LF.
std::vector<std::string> SplitLinesOf(const std::string& bytes)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", start);
        lines.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

std::string Lines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

TEST(StorylineFile, BuiltStorylineIsSavedOpenedAndSavedAgainToTheSameBytes)
{
    TempDir dir;
    CurrentDirScope scope(dir.Path());
    const std::string expected = ReadFileBytes(Fixture("two_periods.stl"));
    const auto saved = dir.Path() / "input" / "storyline" / "plain_crops.stl";

    TStorylineEditor built;
    BuildTwoPeriods(built);
    EXPECT_TRUE(SaveStoryline(built).Empty());
    ASSERT_EQ(ReadFileBytes(saved), expected);

    TStorylineEditor opened;
    NewStoryline(opened);
    SetStorylineName(opened, "other");
    ASSERT_TRUE(OpenStoryline(opened, saved.string()));
    const Tstoryline& s = opened.CurrentStoryline;
    EXPECT_EQ(s.name, "plain_crops");
    EXPECT_EQ(s.domains[1].cellIDs, "12; 13; ");
    EXPECT_EQ(s.domains[1].landuse[2], "legel\xC5\x91");
    // The event of slot 3 follows the first present one, in slot 2.
    EXPECT_EQ(s.domains[1].planting[1].crop[2], "wheat");
    EXPECT_EQ(s.domains[1].planting[1].date[3], "");
    EXPECT_EQ(s.domains[1].irrigation[1].date[1], "2001-07-10");
    EXPECT_EQ(opened.StorylineDomainCount, 1);
    EXPECT_EQ(opened.CurrentDomainIndex, 1);
    EXPECT_EQ(opened.StorylinePeriodCount, 2);
    EXPECT_EQ(opened.CurrentPeriodIndex, 1);

    std::filesystem::remove(saved);
    EXPECT_TRUE(SaveStoryline(opened).Empty());
    EXPECT_EQ(ReadFileBytes(saved), expected);
}

TEST(StorylineFile, FileWithTwoDomainsIsOpenedAndSavedToTheSameBytes)
{
    TempDir dir;
    CurrentDirScope scope(dir.Path());
    const std::string expected = ReadFileBytes(Fixture("two_domains.stl"));
    WriteFileBytes(dir.Path() / "in.stl", expected);

    TStorylineEditor editor;
    ASSERT_TRUE(OpenStoryline(editor, dir.File("in.stl")));
    EXPECT_EQ(editor.StorylineDomainCount, 2);
    EXPECT_EQ(editor.StorylinePeriodCount, 1);
    EXPECT_EQ(editor.CurrentStoryline.domains[2].irrigation[1].date[2], "2001-07-15");
    EXPECT_EQ(editor.CurrentStoryline.domains[1].thinning[1].takennw[2], "55");
    ASSERT_TRUE(SelectDomain(editor, 2));
    EXPECT_EQ(editor.StorylinePeriodCount, 3);

    EXPECT_TRUE(SaveStoryline(editor).Empty());
    EXPECT_EQ(ReadFileBytes(dir.Path() / "input" / "storyline" / "regions.stl"), expected);
}

TEST(StorylineFile, CoverageCheckComparesTheOuterYearsAndSavesNothingOnAFault)
{
    struct Case {
        const char* Name;
        int FirstStart;   // start of period 1
        int FirstEnd;     // end of period 1
        int SecondStart;  // start of period 2 (ends 2100)
        int TotalEnd;     // total end year after the edits
        std::string Message;
    };
    // The message goes on to name the years the periods cover and the total span.
    const std::string gap = std::string(CoverageGapMessage) + " The periods of domain 1 cover ";
    const Case cases[] = {
        {"good", 2001, 2050, 2051, 2100, ""},
        {"gap before the first period", 2003, 2050, 2051, 2100,
         gap + "2003-2100; they must cover the total time span 2001-2100."},
        {"last period ends before the total end", 2001, 2050, 2051, 2110,
         gap + "2001-2100; they must cover the total time span 2001-2110."},
        {"last period runs past the total end", 2001, 2050, 2051, 2090,
         gap + "2001-2100; they must cover the total time span 2001-2090."},
        // Only the outer years count: the periods in between are not compared.
        {"gap between periods", 2001, 2050, 2053, 2100, ""},
        {"overlapping periods", 2001, 2050, 2041, 2100, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TempDir dir;
        CurrentDirScope scope(dir.Path());
        const auto file = dir.Path() / "input" / "storyline" / "storyline.stl";
        WriteFileBytes(file, "earlier file");

        TStorylineEditor e;
        NewStoryline(e);
        SetPeriodStart(e, c.FirstStart);
        SetPeriodEnd(e, c.FirstEnd);
        AddPeriod(e);
        SetPeriodStart(e, c.SecondStart);
        SetPeriodEnd(e, 2100);
        e.CurrentStoryline.endyear = c.TotalEnd;

        const TStorylineMessage m = SaveStoryline(e);
        EXPECT_EQ(m.Text, c.Message);
        if (m.Empty()) {
            const std::string period2 = "PERIOD NR 02: " + std::to_string(c.SecondStart) + "-2100 cropland\r\n";
            EXPECT_TRUE(Contains(ReadFileBytes(file), period2));
        } else {
            EXPECT_TRUE(m.ShowConfirm);
            EXPECT_FALSE(m.ShowCancel);
            EXPECT_EQ(ReadFileBytes(file), "earlier file");
        }
    }
}

TEST(StorylineFile, CoverageCheckLooksAtTheFirstPeriodStartAndEveryDomain)
{
    TStorylineEditor e;
    NewStoryline(e);
    EXPECT_TRUE(CheckCoverage(e.CurrentStoryline).Empty());
    SetPeriodStart(e, 2005);
    EXPECT_EQ(CheckCoverage(e.CurrentStoryline).Text,
              std::string(CoverageGapMessage) +
                  " The periods of domain 1 cover 2005-2100; they must cover the total time span 2001-2100.");
    SetPeriodStart(e, 2001);
    // A second domain that does not reach the end fails the whole storyline.
    e.CurrentStoryline.domains.resize(3);
    e.CurrentStoryline.nrofdomains = 2;
    Tdomain& second = e.CurrentStoryline.domains[2];
    second.nrofperiods = 1;
    second.periodstart[1] = 2001;
    second.periodend[1] = 2099;
    EXPECT_EQ(CheckCoverage(e.CurrentStoryline).Text,
              std::string(CoverageGapMessage) +
                  " The periods of domain 2 cover 2001-2099; they must cover the total time span 2001-2100.");
    // Without domains there is nothing to cover; only the header is written.
    Tstoryline empty;
    empty.name = "x";
    empty.startyear = 2001;
    empty.endyear = 2100;
    EXPECT_TRUE(CheckCoverage(empty).Empty());
    TModelFileLayout layout;
    LayOutStorylineFile(empty, layout);
    EXPECT_EQ(layout.Text(), Lines({"STORYLINE: x", "TIME SPAN: 2001-2100", "NR OF DOMAINS: 0"}));
}

TEST(StorylineFile, PeriodNumbersHaveTwoDigits)
{
    TStorylineEditor e;
    NewStoryline(e);
    for (int i = 2; i <= 10; ++i) AddPeriod(e);
    TModelFileLayout layout;
    LayOutStorylineFile(e.CurrentStoryline, layout);
    ASSERT_EQ(layout.LineCount(), 5u + 10u * 9u);
    EXPECT_EQ(layout.Line(5), "PERIOD NR 01: 2001-2100 cropland");
    EXPECT_EQ(layout.Line(5 + 2 * 9), "PERIOD NR 03: 2001-2100 cropland");
    EXPECT_EQ(layout.Line(5 + 9 * 9), "PERIOD NR 10: 2001-2100 cropland");
}

TEST(StorylineFile, SaveDoesNothingWithoutStorylineAndRefusesNamesThatAreNoFileName)
{
    TempDir dir;
    CurrentDirScope scope(dir.Path());
    TStorylineEditor none;
    SetStorylineName(none, "early");
    EXPECT_TRUE(SaveStoryline(none).Empty());
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "input"));

    TStorylineEditor e;
    NewStoryline(e);
    for (const char* name : {"", "..", "..\\up", "sub/x", "a:b", "what?", "\x1b[31mred", "a\x01b", " lead", "trail ",
                             "dot.", "CON", "nul", "Com1", "LPT9", "aux.old", "PRN .x"}) {
        SetStorylineName(e, name);
        // A control character of the name shows as its code, not as a terminal escape.
        std::string shown = name;
        if (shown == "\x1b[31mred") shown = "<U+001B>[31mred";
        if (shown == "a\x01b") shown = "a<U+001B>";  // "\x01b" is the one character 0x1B
        try {
            SaveStoryline(e);
            ADD_FAILURE() << "saved under " << name;
        } catch (const rtl::Exception& error) {
            EXPECT_TRUE(Contains(error.Message(), "'" + shown + "'")) << error.Message();
        }
    }
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "input" / "storyline"));
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "up.stl"));
}

// A character the file's code page lacks would be saved as "?": the save is refused
// naming the field and the character, and nothing is written. Hungarian letters, which
// the code page holds, round-trip.
TEST(StorylineFile, SaveRefusesACharacterTheCodePageLacksNamingFieldAndCharacter)
{
    TempDir dir;
    CurrentDirScope scope(dir.Path());
    const auto saved = dir.Path() / "input" / "storyline" / "nordic.stl";
    struct Case {
        std::function<void(TStorylineEditor&)> Edit;
        std::string Message;
    };
    const Case cases[] = {
        {[](TStorylineEditor& e) {
             Type(e, ekPlanting, 2, {"2001-04-20", "wheat", "Bj\xC3\xB8rn", "450"});
         },
         "\"Planted Cultivar\" (Planting row 2, period 1 of domain 1) holds '\xC3\xB8' (U+00F8)"},
        {[](TStorylineEditor& e) {
             SetLandUse(e, "monta\xC3\xB1"
                           "a");
         },
         "the land use of period 1 of domain 1 holds '\xC3\xB1' (U+00F1)"},
        {[](TStorylineEditor& e) { SetStorylineName(e, "nordic\xCE\xA9"); }, "the name holds '\xCE\xA9' (U+03A9)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Message);
        TStorylineEditor e;
        NewStoryline(e);
        SetStorylineName(e, "nordic");
        c.Edit(e);
        try {
            SaveStoryline(e);
            ADD_FAILURE() << "saved";
        } catch (const rtl::Exception& error) {
            EXPECT_TRUE(Contains(error.Message(), "The storyline is not saved: " + c.Message));
            EXPECT_TRUE(Contains(error.Message(), "code page (Windows-1250) cannot hold"));
        }
        EXPECT_FALSE(std::filesystem::exists(saved));
    }
    // A row without its date is not written, so it is refused as an undated row, not
    // for its letter; emptied, it lets the letters of the code page through.
    TStorylineEditor e;
    NewStoryline(e);
    SetStorylineName(e, "nordic");
    Type(e, ekPlanting, 1, {"2001-04-20", "maize", "K\xC5\x91r\xC3\xB6s \xC5\xB0rs \xE2\x82\xAC", "7"});
    Type(e, ekPlanting, 2, {"", "wheat", "Bj\xC3\xB8rn", "450"});
    try {
        SaveStoryline(e);
        ADD_FAILURE() << "saved";
    } catch (const rtl::Exception& error) {
        EXPECT_TRUE(Contains(error.Message(), "row 2 of the Planting table (period 1 of domain 1) holds values"));
    }
    EXPECT_FALSE(std::filesystem::exists(saved));
    Type(e, ekPlanting, 2, {"", "", "", ""});
    ASSERT_TRUE(SaveStoryline(e).Empty());
    TStorylineEditor opened;
    ASSERT_TRUE(OpenStoryline(opened, saved.string()));
    EXPECT_EQ(opened.CurrentStoryline.domains[1].planting[1].cultivar[1],
              "K\xC5\x91r\xC3\xB6s \xC5\xB0rs \xE2\x82\xAC");
}

// A storyline folder that cannot be made is reported with its own reason, naming it:
// here a file stands where the folder "input" should be, which no permission overrides.
TEST(StorylineFile, SaveReportsWhyTheStorylineFolderCannotBeMadeNamingIt)
{
    TempDir dir;
    CurrentDirScope scope(dir.Path());
    WriteFileBytes(dir.Path() / "input", "not a folder");
    TStorylineEditor e;
    NewStoryline(e);
    try {
        SaveStoryline(e);
        ADD_FAILURE() << "saved";
    } catch (const rtl::EInOutError& error) {
        EXPECT_EQ(error.Message(), "I/O error 20: cannot create the folder \"" +
                                       (dir.Path() / "input" / "storyline").string() + "/\": Not a directory");
    }
    EXPECT_EQ(ReadFileBytes(dir.Path() / "input"), "not a folder");
    EXPECT_TRUE(e.IsModified() == false);

    // A folder without write permission says so (root writes anywhere: not testable as root).
    if (::geteuid() == 0) return;
    std::filesystem::remove(dir.Path() / "input");
    std::filesystem::create_directory(dir.Path() / "input");
    std::filesystem::permissions(dir.Path() / "input",
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    try {
        SaveStoryline(e);
        ADD_FAILURE() << "saved";
    } catch (const rtl::EInOutError& error) {
        EXPECT_TRUE(Contains(error.Message(), "Permission denied"));
        EXPECT_TRUE(Contains(error.Message(), "input/storyline/"));
    }
    std::filesystem::permissions(dir.Path() / "input", std::filesystem::perms::owner_all);
}

// The storyline counts as changed from the first edit until it is saved, opened or made
// anew; an edit undone by hand leaves it unchanged.
TEST(StorylineFile, AStorylineIsModifiedFromAnEditUntilItIsSavedOpenedOrMade)
{
    TempDir dir;
    CurrentDirScope scope(dir.Path());
    TStorylineEditor e;
    SetStorylineName(e, "before any storyline");
    EXPECT_FALSE(e.IsModified());
    NewStoryline(e);
    EXPECT_FALSE(e.IsModified());
    SetPeriodStart(e, 2002);
    EXPECT_TRUE(e.IsModified());
    SetPeriodStart(e, 2001);
    EXPECT_FALSE(e.IsModified());
    Type(e, ekIrrigation, 3, {"2001-07-10"});
    EXPECT_TRUE(e.IsModified());
    ASSERT_TRUE(SaveStoryline(e).Empty());
    EXPECT_FALSE(e.IsModified());
    SetPeriodEnd(e, 2050);  // the coverage check still passes: the total end follows
    EXPECT_TRUE(e.IsModified());
    ASSERT_TRUE(OpenStoryline(e, dir.File("input/storyline/storyline.stl")));
    EXPECT_FALSE(e.IsModified());
    EXPECT_EQ(e.CurrentStoryline.endyear, 2100);
}

TEST(StorylineFile, ReaderCutsNameAndLandUseButKeepsLongEventLinesWhole)
{
    TempDir dir;
    std::string name;
    for (int i = 0; i < 110; ++i) name += "\xF5";  // "ő" in the file's code page
    std::string longType(95, 't');
    std::string events;
    for (int slot = 1; slot <= 20; ++slot)
        events += (slot > 1 ? ";" : "") + std::string("2001-03-") + (slot < 10 ? "0" : "") + std::to_string(slot) +
                  ";" + longType + ";100;0.1";
    ASSERT_GT(events.size(), 2000u);
    WriteFileBytes(dir.Path() / "long.stl",
                   Lines({"STORYLINE: " + name, "TIME SPAN: 2001-2100", "NR OF DOMAINS: 1", "CELLS IN DOMAIN: ALL",
                          "NR OF PERIODS: 1", "PERIOD NR 01: 2001-2100 cropland and some more words",
                          "PLANTING:      ", "HARVEST:       ", "FERTILIZATION: " + events, "IRRIGATION:    ",
                          "CULTIVATION:   ", "GRAZING:       ", "MOWING:        ", "THINNING:      "}));

    const Tstoryline s = ReadStorylineFile(dir.File("long.stl"));
    std::string expectedName;
    for (int i = 0; i < 100; ++i) expectedName += "\xC5\x91";
    EXPECT_EQ(s.name, expectedName);
    EXPECT_EQ(s.domains[1].landuse[1], "cropland and some mo");
    // Every event of the long line arrives, the last one whole.
    EXPECT_EQ(s.domains[1].fertilization[1].date[20], "2001-03-20");
    EXPECT_EQ(s.domains[1].fertilization[1].ftype[20], longType);
    EXPECT_EQ(s.domains[1].fertilization[1].depth[20], "0.1");
}

TEST(StorylineFile, OpenWithoutFileOrWithoutDomainsLeavesNothingToEdit)
{
    TempDir dir;
    TStorylineEditor e;
    NewStoryline(e);
    EXPECT_FALSE(OpenStoryline(e, dir.File("missing.stl")));
    EXPECT_EQ(e.CurrentStoryline.name, "storyline");
    EXPECT_EQ(e.CurrentPeriodIndex, 1);

    WriteFileBytes(dir.Path() / "none.stl", Lines({"STORYLINE: none", "TIME SPAN: 2001-2100", "NR OF DOMAINS: 0"}));
    ASSERT_TRUE(OpenStoryline(e, dir.File("none.stl")));
    EXPECT_EQ(e.CurrentStoryline.name, "none");
    EXPECT_FALSE(e.HasStoryline());
    EXPECT_EQ(e.CurrentDomainIndex, 0);
    EXPECT_EQ(e.CurrentPeriodIndex, 0);
    EXPECT_FALSE(AddPeriod(e));
}

// A pipe chosen as a storyline is refused at once, saying what it is; the storyline stays.
TEST(StorylineFile, OpenOfAPipeIsRefusedSayingWhatItIsAndKeepsTheStoryline)
{
    TempDir dir;
    const std::string fifo = dir.File("pipe.stl");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    const auto outcome = testsupport::RunInChildWithin(5, [&] {
        TStorylineEditor e;
        NewStoryline(e);
        SetStorylineName(e, "kept");
        try {
            OpenStoryline(e, fifo);
        } catch (const rtl::Exception&) {
            if (e.CurrentStoryline.name != "kept") throw std::runtime_error("the storyline changed");
            throw;
        }
        return std::string("opened");
    });
    EXPECT_EQ(outcome.Signal, 0);
    EXPECT_TRUE(outcome.Raised);
    EXPECT_EQ(outcome.Message, "I/O error 22: \"" + fifo + "\" is a named pipe (FIFO), not a file");
}

// A line without end (here a cell list running on for 512 MiB of a sparse file) is refused
// as it is read, naming the file and the line: the reader, in a child that may take only
// 128 MiB more address space, never holds it whole.
TEST(StorylineFile, AnEndlessLineIsRefusedNamingItWithoutReadingItWhole)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer reserves more address space than the limit leaves";
#endif
    TempDir dir;
    const std::string file = dir.File("endless.stl");
    WriteFileBytes(file,
                   Lines({"STORYLINE: endless", "TIME SPAN: 2001-2100", "NR OF DOMAINS: 1"}) + "CELLS IN DOMAIN: 1");
    std::filesystem::resize_file(file, std::filesystem::file_size(file) + (std::uintmax_t{512} << 20));
    const auto outcome = testsupport::RunInChildWithin(10, [&] {
        if (!testsupport::LimitAddressSpaceToMappedPlus(rlim_t{128} << 20)) return std::string("no limit");
        TStorylineEditor e;
        NewStoryline(e);
        OpenStoryline(e, file);
        return std::string("opened");
    });
    EXPECT_EQ(outcome.Signal, 0);
    EXPECT_TRUE(outcome.Raised);
    EXPECT_EQ(outcome.Message, "I/O error 27: \"" + file + "\", line 4 is longer than 1048576 bytes");
}

// The whole saved storyline of the page's end-to-end runs.
std::string WholeStoryline() { return ReadFileBytes(TestDataDir() / "app" / "storyline_e2e" / "maize_grass.stl"); }

// A storyline cut at any byte, a line end included, is either refused or reads as the
// whole one: no cut loses an event line, or the end of one, without a word.
TEST(StorylineFile, EveryCutOfASavedStorylineIsRefusedOrReadsAsTheWholeOne)
{
    TempDir dir;
    const std::string whole = WholeStoryline();
    WriteFileBytes(dir.Path() / "whole.stl", whole);
    const Tstoryline expected = ReadStorylineFile(dir.File("whole.stl"));
    int refused = 0, equal = 0;
    for (std::size_t length = 0; length < whole.size(); ++length) {
        WriteFileBytes(dir.Path() / "cut.stl", whole.substr(0, length));
        try {
            const Tstoryline read = ReadStorylineFile(dir.File("cut.stl"));
            EXPECT_TRUE(read == expected) << "a cut after " << length << " bytes read as another storyline";
            ++equal;
        } catch (const rtl::EConvertError& error) {
            EXPECT_TRUE(Contains(error.Message(), "cut.stl")) << length;
            ++refused;
        }
    }
    // Only the cut between the last CR and its LF keeps the whole storyline.
    EXPECT_EQ(equal, 1);
    EXPECT_EQ(refused, static_cast<int>(whole.size()) - 1);
}

// The message names the file's real last line and the period the file ends in.
TEST(StorylineFile, AFileThatEndsEarlyIsRefusedNamingItsLastLineAndPeriod)
{
    TempDir dir;
    const std::vector<std::string> lines = SplitLinesOf(WholeStoryline());
    struct Case {
        std::size_t Lines;
        std::string Tail;  // bytes of the next line, without its line end
        std::string Message;
    };
    const Case cases[] = {
        {0, "", "cut.stl\": the file is empty, not a storyline"},
        {2, "", "cut.stl\": the file ends at line 2, in the storyline's header"},
        {4, "", "cut.stl\": the file ends at line 4, in domain 1"},
        {10, "", "cut.stl\": the file ends at line 10, in period 1 of domain 1"},
        {20, "GRAZING:       2031-05-",
         "cut.stl\": the file ends at line 21, in period 2 of domain 1, inside that line"},
        {22, "THINNING:", "cut.stl\": the file ends at line 23, in period 2 of domain 1, inside that line"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Message);
        std::string bytes;
        for (std::size_t k = 0; k < c.Lines; ++k) bytes += lines[k] + "\r\n";
        WriteFileBytes(dir.Path() / "cut.stl", bytes + c.Tail);
        try {
            ReadStorylineFile(dir.File("cut.stl"));
            ADD_FAILURE() << "read";
        } catch (const rtl::EConvertError& error) {
            EXPECT_TRUE(Contains(error.Message(), c.Message));
        }
    }
    // A second domain announced but missing: the file ends after the first one.
    std::string twoDomains;
    for (std::size_t k = 0; k < lines.size(); ++k) twoDomains += (k == 2 ? "NR OF DOMAINS: 2" : lines[k]) + "\r\n";
    WriteFileBytes(dir.Path() / "cut.stl", twoDomains);
    try {
        ReadStorylineFile(dir.File("cut.stl"));
        ADD_FAILURE() << "read";
    } catch (const rtl::EConvertError& error) {
        EXPECT_TRUE(Contains(error.Message(), "the file ends at line 23, in domain 2"));
    }
}

// Files from other editors: LF, CR and mixed line ends and a UTF-8 file with its mark
// read as the saved file does; a UTF-16 file is refused saying what it is.
TEST(StorylineFile, AnyLineEndAndAUtf8MarkReadAsTheSavedFileAndUtf16IsRefused)
{
    TempDir dir;
    const std::string whole = WholeStoryline();
    WriteFileBytes(dir.Path() / "whole.stl", whole);
    const Tstoryline expected = ReadStorylineFile(dir.File("whole.stl"));
    const std::vector<std::string> lines = SplitLinesOf(whole);
    const auto joined = [&](const std::vector<std::string>& ends) {
        std::string bytes;
        for (std::size_t k = 0; k < lines.size(); ++k) bytes += lines[k] + ends[k % ends.size()];
        return bytes;
    };
    const std::string utf8 = rtl::Win1250ToUtf8(joined({"\r\n"}));
    ASSERT_NE(utf8, joined({"\r\n"}));  // "Ködmön" differs
    const std::pair<const char*, std::string> variants[] = {
        {"LF", joined({"\n"})},
        {"CR", joined({"\r"})},
        {"mixed", joined({"\r", "\n", "\r\n"})},
        {"UTF-8 with its mark", "\xEF\xBB\xBF" + utf8},
        {"UTF-8 with its mark, CR", "\xEF\xBB\xBF" + rtl::Win1250ToUtf8(joined({"\r"}))},
    };
    for (const auto& [what, bytes] : variants) {
        SCOPED_TRACE(what);
        WriteFileBytes(dir.Path() / "other.stl", bytes);
        const Tstoryline read = ReadStorylineFile(dir.File("other.stl"));
        EXPECT_EQ(read.name, "maize_grass");
        EXPECT_TRUE(read == expected);
    }
    const std::string utf16 = rtl::EncodeText(utf8, rtl::TTextEncoding::teUnicode);
    for (const std::string& bytes : {utf16, utf16.substr(2)}) {
        WriteFileBytes(dir.Path() / "wide.stl", bytes);
        try {
            ReadStorylineFile(dir.File("wide.stl"));
            ADD_FAILURE() << "read";
        } catch (const rtl::EConvertError& error) {
            EXPECT_EQ(error.Message(), "\"" + dir.File("wide.stl") +
                                           "\" is UTF-16 text, not a storyline: a storyline file is 8-bit text");
        }
    }
}

// A domain may name every cell of the grid, each once, or all of them at once.
TEST(StorylineFile, ACellListOfEveryCellOfTheGridIsRead)
{
    std::string everyCell;
    for (int cell = 1; cell <= 1104; ++cell) everyCell += std::to_string(cell) + "; ";
    TempDir dir;
    for (const std::string& cells : {everyCell, std::string("ALL"), std::string(" 7 ;1104")}) {
        WriteFileBytes(dir.Path() / "cells.stl",
                       Lines({"STORYLINE: cells", "TIME SPAN: 2001-2100", "NR OF DOMAINS: 1",
                              "CELLS IN DOMAIN: " + cells, "NR OF PERIODS: 1", "PERIOD NR 01: 2001-2100 cropland",
                              "PLANTING:      ", "HARVEST:       ", "FERTILIZATION: ", "IRRIGATION:    ",
                              "CULTIVATION:   ", "GRAZING:       ", "MOWING:        ", "THINNING:      "}));
        EXPECT_EQ(ReadStorylineFile(dir.File("cells.stl")).domains[1].cellIDs, cells);
    }
}

TEST(StorylineFile, BadFileRaisesAnErrorNamingFileLineAndValueAndKeepsTheStoryline)
{
    const std::vector<std::string> valid{
        "STORYLINE: bad",       "TIME SPAN: 2001-2100", "NR OF DOMAINS: 1",
        "CELLS IN DOMAIN: ALL", "NR OF PERIODS: 1",     "PERIOD NR 01: 2001-2100 cropland",
        "PLANTING:      ",      "HARVEST:       ",      "FERTILIZATION: ",
        "IRRIGATION:    ",      "CULTIVATION:   ",      "GRAZING:       ",
        "MOWING:        ",      "THINNING:      "};
    std::string sixPlantings;
    for (int i = 0; i < 6; ++i) sixPlantings += std::string(i ? ";" : "") + "2001-04-20;maize;early;7";
    std::string everyCell, oneCellTooMany;
    for (int cell = 1; cell <= 1104; ++cell) everyCell += std::to_string(cell) + "; ";
    oneCellTooMany = everyCell + "ALL; ";
    struct Case {
        int Line;  // 1-based line replaced
        std::string Text;
        int ErrorLine;
        std::string Value;
    };
    const Case cases[] = {
        {2, "TIME SPAN: 20x1-2100", 2, "'20x1'"},
        {2, "TIME SPAN: 2001", 2, "''"},
        {3, "NR OF DOMAINS: many", 3, "'many'"},
        {3, "NR OF DOMAINS: 5000", 3, "5000"},
        {3, "NR OF DOMAINS: -1", 3, "-1"},
        {5, "NR OF PERIODS: 11", 5, "11"},
        {5, "NR OF PERIODS: 0", 5, "0"},
        {6, "PERIOD NR 01: 2001-21x0 cropland", 6, "'21x0'"},
        {7, "PLANTING:      " + sixPlantings, 7, "24 fields"},
        // An event cut by hand: half a date, or an event without its last fields.
        {12, "GRAZING:       2031-05-", 12, "'2031-05-' is not an event date"},
        {12, "GRAZING:       2031-05-01;2031-09;cattle;1.5", 12, "'2031-09' is not an event date"},
        {7, "PLANTING:      2001-04-20;maize;early", 7, "3 fields are no whole number of events of 4"},
        {4, "CELLS IN DOMAIN: " + oneCellTooMany, 4, "more than the 1104 cells"},
        {4, "CELLS IN DOMAIN: 12; 1105; ", 4, "'1105' is outside 1 to 1104"},
        {4, "CELLS IN DOMAIN: 0; ", 4, "'0'"},
        {4, "CELLS IN DOMAIN: 12; x; ", 4, "'x'"},
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        std::vector<std::string> lines = valid;
        lines[static_cast<std::size_t>(c.Line - 1)] = c.Text;
        WriteFileBytes(dir.Path() / "bad.stl", Lines(lines));

        TStorylineEditor e;
        NewStoryline(e);
        SetStorylineName(e, "kept");
        StoreTableEdit(e, ekPlanting, 0, 1, "2001-04-20");
        AddPeriod(e);
        try {
            OpenStoryline(e, dir.File("bad.stl"));
            ADD_FAILURE() << "no error";
        } catch (const rtl::EConvertError& error) {
            EXPECT_TRUE(Contains(error.Message(), "bad.stl"));
            EXPECT_TRUE(Contains(error.Message(), "line " + std::to_string(c.ErrorLine) + ":"));
            EXPECT_TRUE(Contains(error.Message(), c.Value));
        }
        EXPECT_EQ(e.CurrentStoryline.name, "kept");
        EXPECT_EQ(e.CurrentStoryline.domains[1].planting[1].date[1], "2001-04-20");
        EXPECT_EQ(e.StorylinePeriodCount, 2);
        EXPECT_EQ(e.CurrentPeriodIndex, 2);
    }
}

}  // namespace

namespace {

std::string WithReplaced(std::string text, const std::string& from, const std::string& to)
{
    text.replace(text.find(from), from.size(), to);
    return text;
}

// The message of reading `bytes` as the file `path`, or empty when it was read.
std::string ReadRefusal(const std::filesystem::path& path, const std::string& bytes)
{
    WriteFileBytes(path, bytes);
    try {
        ReadStorylineFile(path.string());
        return {};
    } catch (const rtl::Exception& error) {
        return error.Message();
    }
}

}  // namespace

// A refusal quotes a long value cut, with its length, and shows the hidden characters of
// the value and of the file's path as their code: a 1 MiB date used to give a 1 MiB
// message, and a right-to-left override in a folder name turned the message around.
TEST(StorylineFile, ARefusalCutsALongValueAndShowsHiddenCharactersOfTheValueAndThePathAsTheirCode)
{
    TempDir dir;
    const std::filesystem::path folder = dir.Path() / "runs\u202Eold";
    std::filesystem::create_directories(folder);
    const std::string shownFolder = (dir.Path() / "runs<U+202E>old").string();
    const std::string whole = WholeStoryline();
    struct TCase {
        std::string From, To, Expected;
    };
    const TCase cases[] = {
        {"2001-07-10", std::string(1000000, '7'),
         "\", line 10: '" + std::string(64, '7') + "… (1000000 characters)' is not an event date (yyyy-mm-dd)"},
        {"2001-07-10",
         "2001-0\x01"
         "7-10",
         "\", line 10: '2001-0<U+0001>7-10' is not an event date (yyyy-mm-dd)"},
        {"TIME SPAN: 2001",
         "TIME SPAN: 2\x01"
         "01",
         "\", line 2: '2<U+0001>01' is not a valid integer value"},
        {"THINNING:      \r\nPERIOD", "THINNING:      \r\nPERIOD",
         "\": the file ends at line 14, in period 2 of domain 1"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Expected);
        const std::string bytes =
            c.From == c.To ? whole.substr(0, whole.find(c.From) + 17) : WithReplaced(whole, c.From, c.To);
        const std::string message = ReadRefusal(folder / "bad.stl", bytes);
        EXPECT_EQ(message, "\"" + shownFolder + "/bad.stl" + c.Expected);
        EXPECT_LT(message.size(), 300u);
    }
}

// Open reads the name to 100 characters and a land use to 20, the lengths the page
// holds; what it cut is said, where it used to be cut without a word.
TEST(StorylineFile, OpenSaysWhichValuesItReadCut)
{
    TempDir dir;
    const std::string whole = WholeStoryline();
    struct TCase {
        std::string Bytes, Cut;
    };
    const std::string longName(130, 'n');
    const TCase cases[] = {
        {whole, ""},
        {WithReplaced(whole, "maize_grass", longName), "the name to its first 100 characters (the file's has 130)"},
        {WithReplaced(whole, "2001-2030 cropland", "2001-2030 cropland with a long hedge"),
         "the land use of period 1 of domain 1 to its first 20 characters (the file's has 26)"},
        {WithReplaced(WithReplaced(whole, "2001-2030 cropland", "2001-2030 " + std::string(21, 'c')),
                      "2031-2060 grassland", "2031-2060 " + std::string(22, 'g')),
         "the land use of period 1 of domain 1 to its first 20 characters (the file's has 21) (and 1 more land use "
         "cut so)"},
        {WithReplaced(whole, "2001-2030 cropland", "2001-2030 " + std::string(20, 'c')), ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Cut);
        WriteFileBytes(dir.Path() / "long.stl", c.Bytes);
        TStorylineEditor editor;
        std::string cut = "earlier";
        ASSERT_TRUE(OpenStoryline(editor, dir.File("long.stl"), cut));
        EXPECT_EQ(cut, c.Cut);
    }
}
