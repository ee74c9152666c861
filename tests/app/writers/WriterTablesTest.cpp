// Tests of the writers' table reading (end of data, line numbers) and of the checks of names taken from rows.
#include "app/writers/WriterTables.h"

#include "app/shared/BatchTableReading.h"
#include "app/shared/InputLines.h"
#include "app/shared/Unit2.h"
#include "platform/rtl/FormatSettings.h"

#include "tests/app/WriterTestFiles.h"

#include <gtest/gtest.h>

namespace {

using namespace app;
using testsupport::TempDir;
using testsupport::WriteFileBytes;
using writertest::MessageOf;

// Blank lines at the end are not rows, so no writer takes a row from past the
// end of its data; a blank line between rows is refused naming its line (it
// used to be a row of empty fields).
TEST(WriterTables, RowsEndWithTheDataAndABlankRowBetweenThemIsRefused)
{
    TempDir dir;
    WriteFileBytes(dir.Path() / "t.csv", "header\r\na;1\r\nb;2\r\n\r\n \r\n\r\n");
    const auto rows = ReadTableRows((dir.Path() / "t.csv").string());
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Text, "a;1");
    EXPECT_EQ(rows[0].Line, 2);
    EXPECT_EQ(rows[1].Text, "b;2");
    EXPECT_EQ(rows[1].Line, 3);
    WriteFileBytes(dir.Path() / "b.csv", "header\r\na;1\r\n  \r\nb;2\r\n");
    try {
        ReadTableRows((dir.Path() / "b.csv").string());
        ADD_FAILURE() << "no error";
    } catch (const rtl::Exception& e) {
        EXPECT_NE(e.Message().find("b.csv\" line 3 is blank, between rows of the table"), std::string::npos)
            << e.Message();
    }

    EXPECT_EQ(ReadTableRows((dir.Path() / "t.csv").string(), 1, 1).size(), 1u);
    WriteFileBytes(dir.Path() / "h.csv", "header only\r\n\r\n");
    EXPECT_TRUE(ReadTableRows((dir.Path() / "h.csv").string()).empty());
    WriteFileBytes(dir.Path() / "e.csv", "");
    EXPECT_TRUE(ReadTableRows((dir.Path() / "e.csv").string()).empty());
}

TEST(WriterTables, NamesFromRowsMustStayInsideTheTargetFolder)
{
    for (const char* good : {"run5", "4711", "Kiskőrös_5", "a.b", "ret es legelo", "a-b_c"})
        EXPECT_NO_THROW(CheckNameFromRow(good, "run name", "list.csv", 4)) << good;
    for (const char* bad : {"", "..", "../x", "a/b", "a\\b", "x..", "a\tb", "a\rb", "a\x7F"}) {
        const std::string message = MessageOf([&] { CheckNameFromRow(bad, "run name", "list.csv", 4); });
        EXPECT_EQ(message.rfind("\"list.csv\" line 4: run name", 0), 0u) << message;
    }
}

TEST(WriterTables, CellNumbersAreIntegersFromOneTo1104)
{
    EXPECT_EQ(CellNumberFromRow("1", "t.csv", 2), 1);
    EXPECT_EQ(CellNumberFromRow("1104", "t.csv", 2), 1104);
    EXPECT_EQ(MessageOf<rtl::EConvertError>([] { CellNumberFromRow("12a", "t.csv", 2); }),
              "\"t.csv\" line 2: '12a' is not a valid integer value");
    EXPECT_EQ(MessageOf([] { CellNumberFromRow("1105", "t.csv", 9); }),
              "\"t.csv\" line 9: cell number '1105' is outside the 10 km cells 1 to 1104");
    EXPECT_NE(MessageOf([] { CellNumberFromRow("-3", "t.csv", 9); }).find("outside"), std::string::npos);
}

// A row the field splitter cannot hold is reported with its file, shown with
// this system's separators, its line and its beginning; a row of exactly 1000
// fields is split.
TEST(WriterTables, ARowOfMoreThan1000FieldsNamesFileLineAndRow)
{
    const std::string thousand = "first" + std::string(999, ';');
    EXPECT_NO_THROW(SplitTableRow(thousand, ';', "t.csv", 3));
    const std::string message =
        MessageOf<rtl::EListError>([&] { SplitTableRow(thousand + ";", ';', "e:\\Tolvek SOIL GRID\\grid.csv", 7); });
    EXPECT_EQ(message, "\"drives/e/Tolvek SOIL GRID/grid.csv\" line 7: more than 1000 fields in 'first" +
                           std::string(59, ';') + "… (1005 characters)'");
}

// A row of fewer fields than the writer reads is refused with its field count, file and
// line, whether it is split whole or only its beginning is; a trailing empty field is a
// field, and a blank row is split as it stands (each table decides what it means).
TEST(WriterTables, ARowOfFewerFieldsThanReadIsRefusedUnlessBlank)
{
    const std::string file = "e:\\Tolvek SOIL GRID\\grid.csv";
    const std::string expected = "the row has 2 fields, fewer than the 3 read from it: '4711;130' is cut short (file "
                                 "\"drives/e/Tolvek SOIL GRID/grid.csv\", line 4)";
    EXPECT_EQ(MessageOf<EShortRow>([&] { SplitTableRow("4711;130", ';', file, 4, 3); }), expected);
    EXPECT_EQ(MessageOf<EShortRow>([&] { RequireRowFields("4711;130", ';', file, 4, 3); }), expected);
    for (const char* sound : {"4711;130;", "4711;130;x;y", "", "  "}) {
        EXPECT_NO_THROW(SplitTableRow(sound, ';', file, 4, 3)) << sound;
        EXPECT_NO_THROW(RequireRowFields(sound, ';', file, 4, 3)) << sound;
    }
}

// A table row without end (a file that is one line from some point on) is refused as it is
// read, by the tables of the writers and of the batch tools alike, naming the file and the
// line; the lines before it are rows.
TEST(WriterTables, ALineLongerThanAnyRowIsRefusedNamingFileAndLine)
{
    TempDir dir;
    const std::string file = dir.File("endless.csv");
    WriteFileBytes(file, "id;a\r\n1;x\r\n2;" + std::string(MaxInputLineBytes, 'y') + "\r\n");
    const std::string expected =
        "I/O error 27: \"" + file + "\", line 3 is longer than " + std::to_string(MaxInputLineBytes) + " bytes";
    EXPECT_EQ(MessageOf<rtl::EInOutError>([&] { ReadTableRows(file); }), expected);
    EXPECT_EQ(MessageOf<rtl::EInOutError>([&] {
                  TBatchTable table(file);
                  table.Open();
                  table.ForEachDataLine([](const std::string&, const TTablePlace&) {});
              }),
              expected);
    WriteFileBytes(file, "id;a\r\n1;x\r\n2;" + std::string(MaxInputLineBytes - 2, 'y') + "\r\n");
    EXPECT_EQ(ReadTableRows(file).size(), 2u);
}

// A field a model file takes must be what ParseDecimal reads as a number, with
// either decimal separator, whatever the locale's; the text ParseDecimal turns
// into 0 is not one.
TEST(WriterTables, DecimalTextIsWhatParseDecimalReadsAsANumber)
{
    for (const char separator : {'.', ','}) {
        const char saved = DecimalSeparatorAtStart;
        DecimalSeparatorAtStart = separator;
        rtl::FormatSettings.DecimalSeparator = separator;
        for (const char* number :
             {"12", "-0.35", "45,5", "+3", "1e5", "2.5E-3", "0", "1.", "000123456789012345678901234567890"})
            EXPECT_TRUE(IsDecimalText(number)) << number << " " << separator;
        for (const char* text : {"", "abc", "1x50", "1.2.3", "0.34,5", "-", ".", "12 cm"})
            EXPECT_FALSE(IsDecimalText(text)) << text << " " << separator;
        DecimalSeparatorAtStart = saved;
        rtl::FormatSettings.DecimalSeparator = saved;
    }
}

// A field a model file takes as a number is judged by one rule whether the row
// is split into the shared fields or into views: a number comes back as its
// text, unchanged; an empty field (blanks or a tab alone too) is named empty,
// as the batch tools name it, and other text is quoted; a view row cut short
// before the field is a short row.
TEST(WriterTables, AFieldTakenAsANumberIsRefusedByOneRuleInRowsAndViews)
{
    const std::string file = "t.csv";
    const TTablePlace place{&file, 7};
    struct Case {
        const char* Field;
        const char* Refusal;  // null: the field is a number
    };
    for (const Case& c :
         {Case{"12,5", nullptr}, Case{"-0.35", nullptr}, Case{"", "field 2 (pH) is empty, and it is read as a number"},
          Case{"  ", "field 2 (pH) is empty, and it is read as a number"},
          Case{"\t", "field 2 (pH) is empty, and it is read as a number"},
          Case{"abc", "field 2 (pH) 'abc' is not a number"}}) {
        SCOPED_TRACE(std::string("'") + c.Field + "'");
        const std::string row = std::string("1;") + c.Field + ";3";
        TFieldViews views;
        views.Split(row, place, ';');
        SplitTableRow(row, ';', file, 7);
        if (c.Refusal == nullptr) {
            EXPECT_EQ(NumberFieldOfView(views, 2, "pH", place), c.Field);
            EXPECT_EQ(NumberFieldOfRow(2, "pH", file, 7), c.Field);
            continue;
        }
        const std::string expected = "\"t.csv\" line 7: " + std::string(c.Refusal);
        EXPECT_EQ(MessageOf([&] { NumberFieldOfView(views, 2, "pH", place); }), expected);
        EXPECT_EQ(MessageOf([&] { NumberFieldOfRow(2, "pH", file, 7); }), expected);
    }
    TFieldViews views;
    views.Split("1;2", place, ';');
    EXPECT_THROW(NumberFieldOfView(views, 3, "pH", place), EShortRow);
}

}  // namespace
