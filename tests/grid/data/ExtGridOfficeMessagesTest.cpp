// How the messages of the office loads and of the grid's other loads show names and values taken from a path or a file: hidden characters as their codes, long values cut with their length.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>

#include "grid/core/ExtGrid.h"
#include "grid/core/GridLists.h"
#include "platform/office/ZipArchive.h"
#include "platform/rtl/Exceptions.h"
#include "tests/grid/GridOnFormTest.h"
#include "tests/support/TempDir.h"

namespace {

class OfficeMessagesTest : public gridtest::GridInAppTest {
protected:
    testsupport::TempDir Dir;
};

const std::string Override = "\xE2\x80\xAE";  // U+202E, which turns the text after it around
const std::string Csi = "\xC2\x9B";           // U+009B, a terminal's control sequence introducer

// A workbook whose workbook part and relationships are given; it has no sheet part.
std::string Workbook(const std::string& SheetName, const std::string& Target, const std::string& Id = "rId1")
{
    office::TZipEntries parts;
    parts["xl/workbook.xml"] =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><workbook "
        "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
        "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets><sheet name=\"" +
        SheetName + "\" sheetId=\"1\" r:id=\"" + Id + "\"/></sheets></workbook>";
    parts["xl/_rels/workbook.xml.rels"] =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships "
        "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><Relationship Id=\"rId1\" "
        "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" Target=\"" +
        Target + "\"/></Relationships>";
    return office::WriteZipBytes(parts);
}

}  // namespace

// Every message built from a path or from a file's contents shows them through the program's one
// quoting rule: U+202E and U+009B as their codes, a value of a megabyte cut with its length. They
// used to come out raw and whole: a relationship target of 1 MB gave a message of 1 MB, and
// U+202E turned the rest of the message around.
TEST_F(OfficeMessagesTest, MessagesShowHiddenCharactersAsCodesAndCutLongValues)
{
    const std::string folder = Dir.File("runs" + Override + "old" + Csi);
    const std::string megabyte(1000000, 'x');
    const auto write = [&](const std::string& name, const std::string& bytes) {
        testsupport::WriteFileBytes(folder + "/" + name, bytes);
        return folder + "/" + name;
    };
    const std::string missing = folder + "/missing.xlsx";
    const std::string longTarget = write("long.xlsx", Workbook("Sheet1", "worksheets/" + megabyte + ".xml"));
    const std::string hiddenTarget = write("hidden.xlsx", Workbook("Sheet1", "worksheets/a" + Override + "b.xml"));
    const std::string hiddenSheet = write("sheet.xlsx", Workbook("a" + Override + "b", "x.xml", "rId9"));
    const std::string noZip = write("nozip.xlsx", "PK\x03\x04 not a zip archive");
    const std::string badXml = write("bad.xml", "<list><rec a=\"1\"></rec" + Override + ">");
    grid::TIntList positions(-1, -1);
    positions.Add(1);
    positions.Add(3);
    const struct {
        const char* Name;
        std::function<void()> Load;
        std::string Shown;  // what the message shows of the hidden or long part
    } cases[] = {
        {"a missing workbook", [&] { Grid->LoadFromXLS(missing); }, "runs<U+202E>old<U+009B>/missing.xlsx"},
        {"a file that is no zip archive", [&] { Grid->LoadFromXLS(noZip); }, "runs<U+202E>old<U+009B>/nozip.xlsx"},
        {"a relationship target of a megabyte", [&] { Grid->LoadFromXLS(longTarget); }, " characters)"},
        {"a relationship target with U+202E", [&] { Grid->LoadFromXLS(hiddenTarget); }, "a<U+202E>b"},
        {"a sheet name with U+202E and no part", [&] { Grid->LoadFromXLS(hiddenSheet); }, "\"a<U+202E>b\""},
        {"a sheet asked for by a name with U+202E", [&] { Grid->LoadFromXLSSheet(hiddenTarget, "x" + Override + "y"); },
         "x<U+202E>y"},
        {"a missing fixed-width file", [&] { Grid->LoadFromFixed(missing, positions, false, -1); },
         "runs<U+202E>old<U+009B>/missing.xlsx"},
        {"a missing XML file", [&] { Grid->LoadFromXML(missing, false, false); },
         "runs<U+202E>old<U+009B>/missing.xlsx"},
        {"an XML file that is not well-formed", [&] { Grid->LoadFromXML(badXml, false, false); }, "<U+202E>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        try {
            c.Load();
            ADD_FAILURE() << "loaded";
        } catch (const rtl::Exception& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(c.Shown), std::string::npos) << message.substr(0, 300);
            EXPECT_EQ(message.find(Override), std::string::npos) << message.substr(0, 300);
            EXPECT_EQ(message.find(Csi), std::string::npos) << message.substr(0, 300);
            EXPECT_LT(message.size(), 1000U);
        }
    }
}

// The XML import says what is wrong with a file in its own error alone: the library's encoding
// converters used to print "encoding error" lines on standard error as well.
TEST_F(OfficeMessagesTest, TheXmlImportPrintsNothingOnStandardError)
{
    const struct {
        const char* Name;
        std::string Bytes;
    } files[] = {
        {"code page with a byte the code page lacks", "<list><rec><f>a\x81\x83\x88 b</f></rec></list>"},
        {"declared Shift_JIS, bytes that are none",
         "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?><list><rec><f>\x82\xFF\x85</f></rec></list>"},
        {"declared UTF-8, bytes that are none",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><list><rec><f>\xC3\x28</f></rec></list>"},
    };
    const std::string file = Dir.File("in.xml"), errors = Dir.File("stderr.txt");
    for (const auto& f : files) {
        SCOPED_TRACE(f.Name);
        testsupport::WriteFileBytes(file, f.Bytes);
        std::fflush(stderr);
        const int saved = ::dup(2);
        const int sink = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(sink, 2);
        std::string message;
        try {
            Grid->LoadFromXML(file, false, false);
        } catch (const rtl::Exception& error) {
            message = error.what();
        }
        std::fflush(stderr);
        ::dup2(saved, 2);
        ::close(saved);
        ::close(sink);
        EXPECT_EQ(testsupport::ReadFileBytes(errors), "") << message;
    }
}
