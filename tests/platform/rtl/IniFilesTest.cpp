#include "platform/rtl/IniFiles.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/StringList.h"
#include "tests/support/StringLines.h"
#include "tests/support/TempDir.h"

namespace {

using namespace rtl;
using testsupport::Lines;
using testsupport::ReadFileBytes;
using testsupport::TempDir;
using testsupport::TestDataDir;
using testsupport::WriteFileBytes;

TEST(IniFiles, MemIniFileWritesSectionsInTheCodePageWithCrLf)
{
    TempDir dir;
    const std::string name = dir.File("settings.ini");
    TMemIniFile ini(name);
    ini.WriteString("Columns", "Caption1", "Őszi búza");
    ini.WriteInteger("Columns", "Width1", 85);
    ini.WriteBool("Print", "Borders", true);
    ini.WriteString("Print", "Unit", "°C");
    ini.WriteInteger("Columns", "Width1", 90);  // replaces in place
    EXPECT_FALSE(std::filesystem::exists(name));  // nothing written before UpdateFile
    ini.UpdateFile();
    EXPECT_EQ(ReadFileBytes(name), ReadFileBytes(TestDataDir() / "rtl" / "settings.ini"));
}

// A value holding line breaks stays on its line: it can never add a key or a section.
TEST(IniFiles, LineBreaksInAValueAreWrittenAsBlanksAndInjectNothing)
{
    TempDir dir;
    const std::string name = dir.File("inject.ini");
    for (const char* brk : {"\r\n", "\n", "\r"}) {
        TMemIniFile ini(name);
        ini.WriteString("Main", "Title", std::string("a") + brk + "Admin=1" + brk + "[Other]" + brk + "b");
        ini.UpdateFile();
        TMemIniFile back(name);
        EXPECT_EQ(back.ReadString("Main", "Title", ""), "a Admin=1 [Other] b") << brk[0] + 0;
        EXPECT_EQ(back.ReadString("Main", "Admin", "none"), "none");
        EXPECT_FALSE(back.SectionExists("Other"));
        EXPECT_EQ(ReadFileBytes(name), "[Main]\r\nTitle=a Admin=1 [Other] b\r\n\r\n");
    }
}

TEST(IniFiles, TypedReadsGiveDefaultsForMissingOrMalformedValues)
{
    TempDir dir;
    const std::string name = dir.File("typed.ini");
    WriteFileBytes(name,
                   "[Values]\r\n"
                   "count = 12 \r\n"
                   "hex=0x1F\r\n"
                   "dollar=$10\r\n"
                   "bad=12a\r\n"
                   "flag=0\r\n"
                   "ratio=0.25\r\n"
                   "day=2019.03.01\r\n");
    TFormatSettings saved = FormatSettings;
    FormatSettings.DecimalSeparator = '.';
    FormatSettings.DateSeparator = '.';
    FormatSettings.ShortDateFormat = "yyyy.mm.dd";
    TMemIniFile ini(name);
    EXPECT_EQ(ini.ReadString("values", "COUNT", "x"), "12");
    EXPECT_EQ(ini.ReadString("values", "none", "x"), "x");
    EXPECT_EQ(ini.ReadInteger("Values", "count", -1), 12);
    EXPECT_EQ(ini.ReadInteger("Values", "hex", -1), 31);
    EXPECT_EQ(ini.ReadInteger("Values", "dollar", -1), 16);
    EXPECT_EQ(ini.ReadInteger("Values", "bad", -1), -1);
    EXPECT_EQ(ini.ReadInteger("Other", "count", 7), 7);
    EXPECT_FALSE(ini.ReadBool("Values", "flag", true));
    EXPECT_TRUE(ini.ReadBool("Values", "count", false));
    EXPECT_TRUE(ini.ReadBool("Values", "none", true));
    EXPECT_DOUBLE_EQ(ini.ReadFloat("Values", "ratio", 1), 0.25);
    EXPECT_DOUBLE_EQ(ini.ReadFloat("Values", "bad", 1.5), 1.5);
    EXPECT_DOUBLE_EQ(ini.ReadDate("Values", "day", 0), EncodeDate(2019, 3, 1));
    EXPECT_DOUBLE_EQ(ini.ReadDate("Values", "bad", 3), 3);

    ini.WriteFloat("Values", "ratio", 0.5);
    ini.WriteDate("Values", "day", EncodeDate(2020, 2, 29));
    EXPECT_EQ(ini.ReadString("Values", "ratio", ""), "0.5");
    EXPECT_EQ(ini.ReadString("Values", "day", ""), "2020.02.29");
    const TDateTime stamp = EncodeDate(2020, 2, 29) + EncodeTime(6, 30, 15, 0);
    ini.WriteDateTime("Values", "stamp", stamp);
    EXPECT_NEAR(ini.ReadDateTime("Values", "stamp", 0), stamp, 1e-9);
    ini.WriteTime("Values", "time", EncodeTime(6, 30, 15, 0));
    EXPECT_NEAR(ini.ReadTime("Values", "time", 0), EncodeTime(6, 30, 15, 0), 1e-9);
    EXPECT_DOUBLE_EQ(ini.ReadDateTime("Values", "bad", 2), 2);
    FormatSettings.DecimalSeparator = ',';
    ini.WriteFloat("Values", "ratio", 0.5);
    EXPECT_EQ(ini.ReadString("Values", "ratio", ""), "0,5");
    EXPECT_DOUBLE_EQ(ini.ReadFloat("Values", "ratio", 0), 0.5);
    FormatSettings = saved;
}

TEST(IniFiles, SectionListsEraseAndDelete)
{
    TempDir dir;
    const std::string name = dir.File("s.ini");
    WriteFileBytes(name,
                   "; written by hand\r\n"
                   "[First]\r\n"
                   "a=1\r\n"
                   "; a comment\r\n"
                   "b=2\r\n"
                   "\r\n"
                   "[Empty]\r\n"
                   "[Second]\n"
                   "c=3\n");
    TMemIniFile ini(name);
    TStringList list;
    ini.ReadSections(list);
    EXPECT_EQ(Lines(list), (std::vector<std::string>{"First", "Empty", "Second"}));
    ini.ReadSection("first", list);
    EXPECT_EQ(Lines(list), (std::vector<std::string>{"a", "b"}));
    ini.ReadSectionValues("First", list);
    EXPECT_EQ(Lines(list), (std::vector<std::string>{"a=1", "b=2"}));
    EXPECT_TRUE(ini.SectionExists("EMPTY"));
    EXPECT_FALSE(ini.SectionExists("Third"));
    EXPECT_TRUE(ini.ValueExists("Second", "C"));
    EXPECT_FALSE(ini.ValueExists("Second", "a"));

    ini.DeleteKey("First", "a");
    ini.EraseSection("Second");
    ini.DeleteKey("None", "x");  // nothing to delete: no error
    ini.UpdateFile();
    // Comments and the lines before the first section survive.
    EXPECT_EQ(ReadFileBytes(name),
              "; written by hand\r\n\r\n[First]\r\n; a comment\r\nb=2\r\n\r\n[Empty]\r\n\r\n");
}

// Section names compare as AnsiSameText does: accented letters of the code page too. A
// section written again under another case is the same section, an erased one comes back at
// the end.
TEST(IniFiles, SectionNamesAreFoundWithoutRegardToCaseAccentsIncluded)
{
    TempDir dir;
    const std::string name = dir.File("case.ini");
    WriteFileBytes(name, "[\xD5sz]\r\nv=1\r\n[Tavasz]\r\nv=2\r\n[\xF5SZ]\r\nw=3\r\n");  // "Ősz", "ősz" in the code page
    TMemIniFile ini(name);
    EXPECT_EQ(ini.ReadString("\xC5\x91sz", "v", "-"), "1");
    EXPECT_EQ(ini.ReadString("\xC5\x90SZ", "w", "-"), "3");
    EXPECT_TRUE(ini.SectionExists("TAVASZ"));
    ini.WriteString("tavasz", "x", "4");
    ini.EraseSection("\xC5\x90sz");
    EXPECT_FALSE(ini.SectionExists("\xC5\x91sz"));
    ini.WriteString("\xC5\x91sz", "v", "5");
    TStringList sections;
    ini.ReadSections(sections);
    EXPECT_EQ(Lines(sections), (std::vector<std::string>{"Tavasz", "\xC5\x91sz"}));
    EXPECT_EQ(ini.ReadString("Tavasz", "X", "-"), "4");
}

// The loader reads lines ending in CR LF, LF or a lone CR alike; a section named again
// (under any case) continues the first one, and a name that only shares its length with
// another (an accented letter is two bytes) is a section of its own.
TEST(IniFiles, AnyLineBreakEndsALineAndARepeatedSectionContinuesTheFirst)
{
    TempDir dir;
    const std::string name = dir.File("breaks.ini");
    // "[\xE1]" is "á" in the code page: two bytes in memory, as "ab" is.
    WriteFileBytes(name, "top\r[ab]\rx=1\n[\xE1]\r\ny=2\r\r\n[AB]\nz=3\n#note\r");
    TMemIniFile ini(name);
    TStringList list;
    ini.ReadSections(list);
    EXPECT_EQ(Lines(list), (std::vector<std::string>{"ab", "\xC3\xA1"}));
    ini.ReadSectionValues("Ab", list);
    EXPECT_EQ(Lines(list), (std::vector<std::string>{"x=1", "z=3"}));
    EXPECT_EQ(ini.ReadString("\xC3\x81", "Y", "-"), "2");
    ini.UpdateFile();
    EXPECT_EQ(ReadFileBytes(name), "top\r\n\r\n[ab]\r\nx=1\r\nz=3\r\n#note\r\n\r\n[\xE1]\r\ny=2\r\n\r\n");
}

// Erasing sections out of the middle of a large file leaves every other section findable
// under any case and in its place in the file's order; an erased one written again comes
// back at the end.
TEST(IniFiles, ErasedSectionsLeaveTheOthersFindableInTheirOrder)
{
    TempDir dir;
    const std::string name = dir.File("erase.ini");
    constexpr int count = 5000;
    std::string text;
    for (int i = 0; i < count; ++i) text += "[Item" + std::to_string(i) + "]\r\nv=" + std::to_string(i) + "\r\n";
    WriteFileBytes(name, text);
    TMemIniFile ini(name);
    for (int i = 0; i < count; i += 3) ini.EraseSection("ITEM" + std::to_string(i));
    ini.WriteString("item3", "v", "again");
    std::vector<std::string> expected;
    for (int i = 0; i < count; ++i) {
        const std::string section = "item" + std::to_string(i);
        if (i % 3 != 0) expected.push_back("Item" + std::to_string(i));
        const std::string want = i == 3 ? "again" : i % 3 != 0 ? std::to_string(i) : "-";
        ASSERT_EQ(ini.ReadString(section, "V", "-"), want) << section;
    }
    expected.push_back("item3");
    TStringList sections;
    ini.ReadSections(sections);
    EXPECT_EQ(Lines(sections), expected);
}

// Filters and column states keep a section per item: a file of 200,000 sections loads and
// answers a look-up of each of them in well under the time one linear search per look-up
// would take (hours).
TEST(IniFiles, AFileOfManySectionsLoadsAndIsReadWithoutSearchingEverySection)
{
    TempDir dir;
    const std::string name = dir.File("many.ini");
    constexpr int count = 200000;
    std::string text;
    for (int i = 0; i < count; ++i) text += "[Item" + std::to_string(i) + "]\r\nCOLUMN=" + std::to_string(i) + "\r\n";
    WriteFileBytes(name, text);
    const auto start = std::chrono::steady_clock::now();
    TMemIniFile ini(name);
    long long sum = 0;
    for (int i = 0; i < count; ++i) sum += ini.ReadInteger("ITEM" + std::to_string(i), "column", 0);
    EXPECT_TRUE(ini.SectionExists("item199999"));
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(sum, static_cast<long long>(count) * (count - 1) / 2);
    EXPECT_LT(seconds, 20.0);
}

TEST(IniFiles, MissingFileGivesAnEmptyIniAndUpdateFileFailsOnAMissingFolder)
{
    TempDir dir;
    TMemIniFile ini(dir.File("no/folder/x.ini"));
    EXPECT_EQ(ini.ReadString("a", "b", "default"), "default");
    ini.WriteString("a", "b", "c");
    EXPECT_THROW(ini.UpdateFile(), EFCreateError);
}

// Only a missing file is an empty one: a link loop or a link to nothing is an error naming
// the file, for both readers, before anything could be written over it.
TEST(IniFiles, ALinkLoopOrALinkToNothingIsAnErrorNotAnEmptyFile)
{
    TempDir dir;
    std::filesystem::create_symlink(dir.File("loop.ini"), dir.File("loop.ini"));
    std::filesystem::create_symlink(dir.File("gone.ini"), dir.File("dangling.ini"));
    const struct {
        std::string File;
        std::string Reason;
    } cases[] = {
        {dir.File("loop.ini"), "Its symbolic links lead round in a loop"},
        {dir.File("dangling.ini"), "It is a symbolic link to \"" + dir.File("gone.ini") + "\", which does not exist"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.File);
        const std::string expected = "Cannot open file \"" + c.File + "\". " + c.Reason;
        try {
            TMemIniFile ini(c.File);
            ADD_FAILURE() << "read as an empty file";
        } catch (const EFOpenError& e) {
            EXPECT_EQ(e.Message(), expected);
        }
        try {
            TIniFile ini(c.File);
            ADD_FAILURE() << "read as an empty file";
        } catch (const EFOpenError& e) {
            EXPECT_EQ(e.Message(), expected);
        }
    }
    EXPECT_FALSE(std::filesystem::exists(dir.File("gone.ini")));
}

TEST(IniFiles, IniFileWritesThroughAndSeesOtherWriters)
{
    TempDir dir;
    const std::string name = dir.File("through.ini");
    TIniFile ini(name);
    ini.WriteString("Grid", "Rows", "10");
    EXPECT_EQ(ReadFileBytes(name), "[Grid]\r\nRows=10\r\n\r\n");

    TIniFile other(name);
    EXPECT_EQ(other.ReadInteger("grid", "rows", 0), 10);
    other.WriteInteger("Grid", "Cols", 5);
    EXPECT_EQ(ini.ReadInteger("Grid", "Cols", 0), 5);  // the first object sees the change

    ini.EraseSection("Grid");
    EXPECT_EQ(ReadFileBytes(name), "");
    EXPECT_FALSE(other.SectionExists("Grid"));

    TIniFile failing(dir.File("no/folder/x.ini"));
    try {
        failing.WriteString("a", "b", "c");
        FAIL() << "no exception";
    } catch (const EIniFileException& e) {
        EXPECT_EQ(e.Message(), "Unable to write to " + dir.File("no/folder/x.ini"));
    }
}

TEST(IniFiles, Utf8FilesStayUtf8)
{
    TempDir dir;
    const std::string name = dir.File("u.ini");
    WriteFileBytes(name, "\xEF\xBB\xBF[Név]\r\nérték=ő\r\n");
    TMemIniFile ini(name);
    EXPECT_EQ(ini.ReadString("NÉV", "ÉRTÉK", ""), "ő");
    ini.WriteString("Név", "új", "ű");
    ini.UpdateFile();
    EXPECT_EQ(ReadFileBytes(name), "\xEF\xBB\xBF[Név]\r\nérték=ő\r\núj=ű\r\n\r\n");
}

}  // namespace
