// Tests of the batch tools' shared conventions: the read-then-test loop, strict ids, id tables, sequential joins.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/shared/BatchInputChecks.h"
#include "app/shared/BatchTableReading.h"
#include "app/shared/Unit2.h"
#include "app/tools/IdTable.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/NumberText.h"
#include "tests/app/BatchToolFixtures.h"

namespace {

using namespace batchfixtures;
using app::TBatchTable;
using app::TTablePlace;

struct TReadCase {
    const char* Name;
    std::string Bytes;
    std::vector<std::string> Rows;
};

std::vector<std::string> DataRows(const fs::path& file)
{
    TBatchTable table(file.string());
    table.Open();
    table.ReadHeader();
    std::vector<std::string> rows;
    table.ForEachDataLine([&](const std::string& line, const TTablePlace& place) {
        rows.push_back(std::to_string(place.Line) + ":" + line);
    });
    return rows;
}

// The error the table loop over `file` ends with (or "(no error)"), each data
// line handed to `onLine`.
template <typename OnLine>
std::string ErrorOfDataLoop(const std::string& file, const OnLine& onLine)
{
    return ErrorOf([&] {
        TBatchTable t(file);
        t.Open();
        t.ReadHeader();
        t.ForEachDataLine([&](const std::string& line, const TTablePlace&) { onLine(line); });
    });
}

TEST(BatchTableReading, DataLoopReadsThenTestsForTheEnd)
{
    const std::vector<TReadCase> cases = {
        {"two rows", "h\r\na\r\nb\r\n", {"2:a", "3:b"}},
        {"blank lines after the last row not read", "h\r\na\r\n\r\n \t\r\n", {"2:a"}},
    };
    for (const TReadCase& c : cases) {
        testsupport::TempDir dir;
        testsupport::WriteFileBytes(dir.Path() / "t.csv", c.Bytes);
        EXPECT_EQ(DataRows(dir.Path() / "t.csv"), c.Rows) << c.Name;
    }
}

// The loop once handed a table of its header alone one empty row, which a tool
// then refused as a value of line 2, a line the file does not have, or took as
// a row of empty fields. Such a table is refused as one of the header alone,
// however its header ends, before any row reaches the tool.
TEST(BatchTableReading, DataLoopRefusesATableOfItsHeaderAloneNamingTheFile)
{
    for (const std::string bytes : {"h\r\n", "h", "h\n", "h\r\n\r\n", "h;;;\r\n \t\r\n"}) {
        testsupport::TempDir dir;
        const std::string name = dir.File("t.csv");
        testsupport::WriteFileBytes(name, bytes);
        int rows = 0;
        EXPECT_EQ(ErrorOfDataLoop(name, [&](const std::string&) { ++rows; }),
                  "no input: \"" + name + "\" holds its header alone, no row to read; nothing was written")
            << bytes;
        EXPECT_EQ(rows, 0) << bytes;
    }
}

// A spreadsheet pads a table's header and rows with empty cells up to the
// widest row of its sheet: those are no columns of the table, while an empty
// cell of its own columns, and a value past them, stay where they are.
TEST(BatchTableReading, EmptyCellsPastTheHeadersColumnsAreNotColumns)
{
    struct TCase {
        const char* Header;
        const char* Row;
        int Columns;
        const char* Kept;
    };
    const TCase cases[] = {
        {"id;bd", "1;1.41;", 2, "1;1.41"},
        {"id;bd;;;", "1;1.41;;;", 2, "1;1.41"},
        {"id;bd; \t;", "1;1.41; ;\t", 2, "1;1.41"},
        {"id;bd;note", "1;1.41;;;", 3, "1;1.41;"},
        {"id;bd", "1;;", 2, "1;"},
        {"id;bd", "1;1.41", 2, "1;1.41"},
        {"id;bd", "1", 2, "1"},
        {"id;bd", "1;1.41;;x;;", 2, "1;1.41;;x"},
        {";;", ";;", 1, ""},
        {"id", "7;", 1, "7"},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(app::HeaderColumnCount(c.Header), c.Columns) << c.Header;
        EXPECT_EQ(app::RowOfColumns(c.Row, c.Columns), c.Kept) << c.Row;
    }
}

// A file that reads as empty, or whose lines end in CR alone (it reads as one line),
// is no table: reading its header raises an error naming it, where it once gave a
// row of empty fields.
TEST(BatchTableReading, AnEmptyOrCrOnlyFileIsRefusedNamingIt)
{
    testsupport::TempDir dir;
    const std::string name = dir.File("t.csv");
    testsupport::WriteFileBytes(name, "");
    EXPECT_EQ(ErrorOf([&] { DataRows(name); }), "\"" + name + "\" is empty: it has no header line");
    testsupport::WriteFileBytes(name, "h\ra\rb\r");
    EXPECT_EQ(ErrorOf([&] { DataRows(name); }),
              "\"" + name +
                  "\": its lines end in a carriage return alone (CR), which is not read as a line break; "
                  "save it with CR LF or LF line ends");
}

// Every way a table may end, read by the tables' reader: a last row without
// the line break of the rows before it was cut short (a copy that stopped
// early): its last value, "0.0" of "0.030", used to be read as a whole one. It
// is refused when opened, naming the file, the line and how the line ends, and
// saying how to mend a whole file. A file padded with NUL bytes (a crash, an
// interrupted copy) is refused naming the line they follow. A last line ended
// by CR alone, a ^Z end mark and a last line of blanks are read as the file
// with every line ended is. Each case is read as a small file, as a file larger
// than the reader's block (a header line of 100,000 bytes before the same lines),
// and through a symbolic link: the end is judged the same in every one.
TEST(BatchTableReading, EveryEndingOfATableIsReadWholeOrRefusedNamingTheLine)
{
    struct TEndCase {
        const char* Name;
        std::string Bytes;
        std::vector<std::string> Rows;  // the rows read when it is read
        std::string Refusal;            // the message after the file's name when it is refused
    };
    const std::string cut = ", while the lines before it end in line breaks: the file looks cut short, as a copy that "
                            "stopped early is, and its last value would be read as a whole one. If it was cut, copy it "
                            "whole again; if its last line is whole, end that line with a line break (Enter after its "
                            "last character in a text editor) and save it";
    const std::string nul = "): a crash or an interrupted copy leaves a file so, and the text before them may be cut "
                            "short as well; a text file holds no NUL bytes, so copy it whole again";
    const std::string nuls(4000, '\0');
    const std::vector<TEndCase> cases = {
        {"CR LF lines, the last cut",
         "h\r\n0.1\r\n0.0",
         {},
         " ends inside line 3 (\"0.0\" with no line end after it)" + cut},
        {"LF lines, the last cut",
         "h\na\nb;0.0",
         {},
         " ends inside line 3 (\"b;0.0\" with no line end after it)" + cut},
        {"a long last line shows its end",
         "h\r\n" + std::string(100, 'x') + "0.0",
         {},
         " ends inside line 2 (\"" + std::string(37, 'x') + "0.0\" with no line end after it)" + cut},
        {"code page letters",
         "h\r\n\xF5r\xE9t",
         {},
         " ends inside line 2 (\"\xC5\x91r\xC3\xA9t\" with no line end after it)" + cut},
        {"a ^Z right after the last row",
         "h\r\na;1\x1A",
         {},
         " ends inside line 2 (\"a;1\" with no line end after it)" + cut},
        {"NUL bytes after a row cut short",
         "h\r\na;33;14\r\nb;33;1" + nuls,
         {},
         " ends in 4000 NUL bytes after line 3 (\"b;33;1\" with no line end after it" + nul},
        {"NUL bytes after whole rows",
         "h\r\na;1\r\n" + nuls,
         {},
         " ends in 4000 NUL bytes after line 2 (\"a;1\"" + nul},
        {"nothing but NUL bytes",
         nuls,
         {},
         " holds nothing but 4000 NUL bytes, which a crash or an interrupted copy leaves in place of a file's text; "
         "copy it whole again"},
        {"whole CR LF lines", "h\r\na\r\n", {"2:a"}, ""},
        {"whole LF lines", "h\na\n", {"2:a"}, ""},
        {"an empty last line", "h\r\na\r\n\r\n", {"2:a"}, ""},
        {"the last line ended by CR alone", "h\r\na;0.030\r", {"2:a;0.030"}, ""},
        {"a ^Z after the last line break", "h\r\na\r\n\x1A", {"2:a"}, ""},
        {"^Z bytes to the end of a record", "h\na\n" + std::string(20, '\x1A'), {"2:a"}, ""},
        {"a last line of blanks", "h\r\na\r\n  \t", {"2:a"}, ""},
        {"a blank line between rows",
         "h\r\na\r\n \r\nb\r\n",
         {},
         " line 3 is blank, between rows of the table: a blank line is no row, and its empty fields would be read as "
         "zeros; delete the line (or fill in the row it stands for) and run again"},
    };
    enum TReach { rSmallFile, rLargeFile, rLink };
    for (const TEndCase& c : cases) {
        for (const TReach reach : {rSmallFile, rLargeFile, rLink}) {
            SCOPED_TRACE(std::string(c.Name) + (reach == rLargeFile ? ", large" : reach == rLink ? ", linked" : ""));
            // The header line grows; a file of NUL bytes alone has none.
            if (reach == rLargeFile && !c.Bytes.starts_with("h")) continue;
            testsupport::TempDir dir;
            const std::string name = dir.File("t.csv");
            testsupport::WriteFileBytes(reach == rLink ? dir.File("target.csv") : name,
                                        reach == rLargeFile ? "h" + std::string(100000, 'x') + c.Bytes.substr(1)
                                                            : c.Bytes);
            if (reach == rLink) fs::create_symlink(dir.Path() / "target.csv", name);
            std::vector<std::string> rows;
            const std::string error = ErrorOf([&] { rows = DataRows(name); });
            if (c.Refusal.empty()) {
                EXPECT_EQ(error, "(no error)");
                EXPECT_EQ(rows, c.Rows);
            } else {
                EXPECT_EQ(error, "\"" + name + "\"" + c.Refusal);
            }
        }
    }
}

TEST(BatchTableReading, ReadingPastTheEndGivesEmptyLines)
{
    testsupport::TempDir dir;
    WriteTable(dir.Path() / "t.csv", {"h", "a"});
    TBatchTable table(dir.File("t.csv"));
    table.Open();
    std::string line;
    EXPECT_TRUE(table.ReadLine(line));
    EXPECT_TRUE(table.ReadLine(line));
    EXPECT_EQ(line, "a");
    EXPECT_TRUE(table.AtEnd());
    line = "x";
    EXPECT_FALSE(table.ReadLine(line));
    EXPECT_EQ(line, "");
    EXPECT_FALSE(table.ReadLine(line));
    EXPECT_EQ(table.Place().Line, 4);
}

TEST(BatchTableReading, MissingTableIsAnInputOutputErrorNamingIt)
{
    testsupport::TempDir dir;
    TBatchTable table(dir.File("nothere.csv"));
    try {
        table.Open();
        FAIL() << "no error";
    } catch (const rtl::EInOutError& e) {
        EXPECT_NE(std::string(e.what()).find("nothere.csv"), std::string::npos) << e.what();
    }
}

TEST(BatchTableReading, StrictIdsNameFileLineAndValue)
{
    const std::string file = "e:\\x\\ids.csv";
    const TTablePlace place{&file, 7};
    EXPECT_EQ(app::ReadStrictInt("42", place, 1, 100, "id"), 42);
    struct TBad {
        const char* Text;
        const char* Value;
    };
    for (const TBad& bad : {TBad{"4.5", "'4.5'"}, TBad{"", "''"}, TBad{"12a", "'12a'"}, TBad{"101", "101"},
                            TBad{"0", "0"}, TBad{"-3", "-3"}}) {
        try {
            app::ReadStrictInt(bad.Text, place, 1, 100, "id");
            ADD_FAILURE() << bad.Text << " accepted";
        } catch (const rtl::EConvertError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find(bad.Value), std::string::npos) << message;
            // The file as this system shows paths, not as the design writes it.
            EXPECT_NE(message.find("file \"drives/e/x/ids.csv\", line 7"), std::string::npos) << message;
        }
    }
}

// The fast number reading gives exactly ParseDecimal's double in both locales.
TEST(BatchTableReading, FastNumberReadingMatchesParseDecimal)
{
    const char* texts[] = {"0",
                           "12.5",
                           "12,5",
                           "-0.35",
                           "+7",
                           "1.",
                           ".5",
                           "",
                           "abc",
                           "1,2.3",
                           "1e3",
                           "30.2 ",
                           "-0",
                           "0.1",
                           "0.3",
                           "123456789012345",
                           "1234567890123456.5",
                           "2.675",
                           "4,4e-1",
                           "- 1"};
    for (char separator : {'.', ','}) {
        DecimalSeparatorScope scope(separator);
        for (const char* text : texts) {
            const double expected = app::ParseDecimal(text);
            const double fast = app::ParseDecimalFast(text);
            EXPECT_EQ(std::signbit(fast), std::signbit(expected)) << text;
            EXPECT_EQ(fast, expected) << "'" << text << "' with separator " << separator;
        }
    }
}

// The fast fixed-point text gives FloatToStrF's text: ties of the exact
// decimal value (0.125, 2.675 is below its tie), values that round to zero
// with or without their sign, the edge of the precision, integer parts that
// leave the precision fewer decimals than asked for (1234.46 at 5/2 is
// "1234.50"), rounding into a longer integer part (9999.96), both separators.
TEST(BatchTableReading, FixedTextMatchesFloatToStrF)
{
    const double values[] = {0,       -0.0,    0.125,   2.675,   0.005,     -0.004,   -0.005,   26.5,
                             13.67,   999.995, 999.994, 1000.0,  12345.678, 1e-300,   -1e300,   0.3 * 100,
                             123456,  99999.5, 9999.95, 0.015,   1.005,     -12.345,  5.5,      0.49999999999999994,
                             1234.46, 1234.45, 9999.96, 99999.4, -4321.005, 2345.675, 999999.5, 0.12345};
    const int formats[][2] = {{5, 2}, {4, 2}, {5, 0}, {3, 1}, {4, 3}, {15, 4}, {2, 4}};
    for (char separator : {'.', ','}) {
        DecimalSeparatorScope scope(separator);
        for (const auto& format : formats) {
            for (double value : values) {
                EXPECT_EQ(app::FixedText(value, format[0], format[1]),
                          rtl::FloatToStrF(value, rtl::ffFixed, format[0], format[1]))
                    << value << " " << format[0] << "/" << format[1];
            }
            for (int i = 0; i < 20000; ++i) {
                const double value = (i * 7919 % 200003 - 100000) / 997.0 + i * 1e-7;
                ASSERT_EQ(app::FixedText(value, format[0], format[1]),
                          rtl::FloatToStrF(value, rtl::ffFixed, format[0], format[1]))
                    << value << " " << format[0] << "/" << format[1];
                // Up to a hundred thousand: integer parts of every length the precisions take.
                const double large = value * (1 + i % 1000);
                ASSERT_EQ(app::FixedText(large, format[0], format[1]),
                          rtl::FloatToStrF(large, rtl::ffFixed, format[0], format[1]))
                    << large << " " << format[0] << "/" << format[1];
            }
        }
    }
}

// The sign test of the check agrees with ParseDecimal on every kind of text.
TEST(BatchTableReading, NonPositiveTestMatchesParseDecimal)
{
    const char* texts[] = {"0",
                           "0.0",
                           "0,000",
                           "-0",
                           "-0.5",
                           "+0",
                           "0.001",
                           "12",
                           "-",
                           "",
                           "abc",
                           "1,2.3",
                           "1e-3",
                           "-1e-3",
                           " 5",
                           "5 ",
                           "0.0000000000000000000000000000000000000001",
                           "00",
                           "+3,5"};
    for (char separator : {'.', ','}) {
        DecimalSeparatorScope scope(separator);
        for (const char* text : texts)
            EXPECT_EQ(app::ReadsAsNonPositive(text), app::ParseDecimal(text) <= 0) << "'" << text << "'";
    }
}

TEST(BatchTableReading, FieldViewsSplitAsSplitFields)
{
    // Short lines, lines read eight bytes at a time with separators on and
    // across word boundaries, and long lines with a blank late in them; split
    // at blanks, the fixed columns of a model weather file, fields and runs of
    // blanks that end on a word boundary, and blanks alone.
    const char* lines[] = {"a;;b ",
                           "  x",
                           "",
                           ";",
                           "1; 2;  3;",
                           "  a ; b",
                           "12345678;abcdefgh;",
                           "1234567;",
                           "1;2;3;4;5;6;7;8;9;10;11;12;13;14;15;16",
                           "abcdefghijklmnop",
                           ";;;;;;;;;;;;;;;;;",
                           "a;b;c;d;e;f;g;h; x;y",
                           "aaaaaaaa;bbbbbbbbbbbbbbbb;cccccccc ",
                           "a\tbb\tccccccccc\t;d e\t",
                           "  1961     1    10.0    -2.0     5.0    0.00   400.00    100.0   28000",
                           "1961.01.01 1 10.0 -2.0 0.0 0.10 0.0 100.0 ",
                           "1234567 abcdefg         12345678",
                           "       x",
                           "x       ",
                           "        ",
                           "         "};
    app::TFieldViews views;
    for (const char separator : {';', '\t', ' '}) {
        for (const char* line : lines) {
            app::SplitFields(line, separator);
            views.Split(line, separator);
            ASSERT_EQ(views.Count(), app::SharedFields.Count) << line;
            for (int k = 1; k <= views.Count(); ++k)
                EXPECT_EQ(views[k], app::SharedFields[k]) << line << " field " << k;
            // Past the count only an empty line (or blanks alone) reads as empty fields.
            if (app::HoldsNoValue(line)) EXPECT_EQ(views[views.Count() + 1], "");
            else EXPECT_THROW(views[views.Count() + 1], app::EShortRow) << line;
            // A split up to a field gives the fields up to it alike.
            app::TFieldViews partial;
            for (int last = 1; last <= views.Count(); ++last) {
                partial.SplitUpTo(line, last, separator);
                for (int k = 1; k <= last; ++k)
                    EXPECT_EQ(partial[k], app::SharedFields[k]) << line << " up to " << last << " field " << k;
            }
        }
    }
    // A thousand fields at most, whatever the separator, split whole or up to a field.
    for (const char separator : {';', ' '}) {
        std::string row = "1";
        for (int k = 2; k <= 1000; ++k) row += std::string(1, separator) + "1";
        views.Split(row, separator);
        EXPECT_EQ(views.Count(), 1000);
        EXPECT_EQ(views[1000], "1");
        // A field past the thousandth refuses the line, an empty one too.
        for (const std::string& longer : {row + separator + "2", row + separator}) {
            EXPECT_THROW(views.Split(longer, separator), rtl::EListError) << separator;
            EXPECT_THROW(views.SplitUpTo(longer, 3, separator), rtl::EListError) << separator;
        }
    }
}

// A field read beyond the fields a row has is a row cut short: it is refused
// naming the file and line, where it used to read as empty and the tools
// computed their rows from it. The place comes from the split when it was
// given, else from the table loop that handed the line out; an empty line (or
// blanks only), which the read-then-test loop gives a table of a header only,
// still reads as empty fields.
TEST(BatchTableReading, AFieldBeyondTheRowIsRefusedNamingTheFileAndLine)
{
    const std::string name = "drives/e/t.csv";
    app::TFieldViews views;
    views.Split("1;2;3", TTablePlace{&name, 7});
    EXPECT_EQ(views[3], "3");
    EXPECT_EQ(ErrorOf([&] { views[5]; }),
              "the row has 3 fields, fewer than the 5 read from it: '1;2;3' is cut short (file \"drives/e/t.csv\", "
              "line 7)");
    const std::string longRow = std::string(70, 'x') + ";y";
    views.Split(longRow);
    EXPECT_EQ(ErrorOf([&] { views[3]; }), "the row has 2 fields, fewer than the 3 read from it: '" +
                                              std::string(64, 'x') + "… (72 characters)' is cut short");
    for (const char* blank : {"", "   "}) {
        views.Split(blank, TTablePlace{&name, 2});
        EXPECT_EQ(views[42], "") << "'" << blank << "'";
    }

    testsupport::TempDir dir;
    const std::string table = dir.File("t.csv");
    testsupport::WriteFileBytes(table, "h\r\n1;2;3;4\r\n1;2\r\n1;2;3;4\r\n");
    std::vector<std::string> read;
    const std::string error = ErrorOfDataLoop(table, [&](const std::string& line) {
        views.Split(line);
        read.emplace_back(views[4]);
    });
    EXPECT_EQ(error, "the row has 2 fields, fewer than the 4 read from it: '1;2' is cut short (file \"" + table +
                         "\", line 3)");
    EXPECT_EQ(read, std::vector<std::string>{"4"});
}

// A field read as a number that holds nothing is refused naming the field, the row
// and its place, where it used to read as 0 and the tools computed their rows from
// it; so is text that is not a number (NumberIsReadByOneRule).
TEST(BatchTableReading, ANumberIsNeverTakenFromAnEmptyField)
{
    const std::string name = "drives/e/t.csv";
    app::TFieldViews views;
    views.Split("1,5; -2.25;abc;7", TTablePlace{&name, 4});
    EXPECT_EQ(views.Number(1), 1.5);
    EXPECT_EQ(views.Number(2), -2.25);
    EXPECT_THROW(views.Number(3), app::ENotANumberField);
    struct TCase {
        const char* Row;
        char Separator;
        int Field;
        std::string Error;
    };
    const TCase cases[] = {
        {"1;;3", ';', 2, "field 2 is empty, and it is read as a number: '1;;3' (file \"drives/e/t.csv\", line 4)"},
        {";2;3", ';', 1, "field 1 is empty, and it is read as a number: ';2;3' (file \"drives/e/t.csv\", line 4)"},
        {"1;2;", ';', 3, "field 3 is empty, and it is read as a number: '1;2;' (file \"drives/e/t.csv\", line 4)"},
        {"1;   ;3", ';', 2,
         "field 2 is empty, and it is read as a number: '1;   ;3' (file \"drives/e/t.csv\", line 4)"},
        {"1;\t;3", ';', 2,
         "field 2 is empty, and it is read as a number: '1;<TAB>;3' (file \"drives/e/t.csv\", line 4)"},
        {"1\t\t3", '\t', 2,
         "field 2 is empty, and it is read as a number: '1<TAB><TAB>3' (file \"drives/e/t.csv\", line 4)"},
        {"1 2 ", ' ', 3, "field 3 is empty, and it is read as a number: '1 2 ' (file \"drives/e/t.csv\", line 4)"},
        {"", ';', 5, "the row is empty, and field 5 is read from it as a number (file \"drives/e/t.csv\", line 4)"},
        {"   ", ';', 1, "the row is empty, and field 1 is read from it as a number (file \"drives/e/t.csv\", line 4)"},
    };
    for (const TCase& c : cases) {
        views.Split(c.Row, TTablePlace{&name, 4}, c.Separator);
        EXPECT_EQ(ErrorOf([&] { views.Number(c.Field); }), c.Error) << c.Row;
    }
    views.Split("1;2", TTablePlace{&name, 4});
    EXPECT_THROW(views.Number(3), app::EShortRow);

    // Without a place at the split, the table loop that handed the line out names it.
    testsupport::TempDir dir;
    const std::string table = dir.File("t.csv");
    testsupport::WriteFileBytes(table, "h\r\n1;2;3\r\n1;;3\r\n1;2;3\r\n");
    double sum = 0;
    const std::string error = ErrorOfDataLoop(table, [&](const std::string& line) {
        views.Split(line);
        sum += views.Number(2);
    });
    EXPECT_EQ(error, "field 2 is empty, and it is read as a number: '1;;3' (file \"" + table + "\", line 3)");
    EXPECT_EQ(sum, 2);
}

// The bulk reader of a row's number fields reads each field as Number does:
// the same double (its sign too) or the same refusal, for every text of up to
// five bytes of digits, separators, signs, blanks and letters, and for longer
// decimals (short ones come from a table of quotients, long ones are divided),
// in the middle of a line and at its end. A split up to a field reads as a
// whole split up to it, and refuses a row cut short before it alike.
TEST(BatchTableReading, NumbersReadEachFieldAsNumberDoes)
{
    const std::string symbols = "019.,-+ e\xC3";
    std::vector<std::string> texts = {"",         "12345678", "1234567.8", ".1234567", "9999999.",
                                      "00000001", "99999999", "123456789", "1.5e3",    "0,001",
                                      "999.999",  "1000.5",   "0.0005",    "-12.5"};
    std::vector<std::string> shorter = {""};
    for (int length = 1; length <= 5; ++length) {
        std::vector<std::string> longer;
        for (const std::string& text : shorter)
            for (const char symbol : symbols) longer.push_back(text + symbol);
        texts.insert(texts.end(), longer.begin(), longer.end());
        shorter = std::move(longer);
    }
    const std::string name = "drives/e/t.csv";
    app::TFieldViews views;
    for (const std::string& text : texts) {
        for (const std::string& line : {"1;" + text + ";2;3;4;5;6;7;8", "1;" + text}) {
            views.Split(line, TTablePlace{&name, 4});
            const std::string expected = ErrorOf([&] { views.Number(2); });
            double one[1] = {};
            const std::string error = ErrorOf([&] { views.Numbers(std::vector<int>{2}, one); });
            ASSERT_EQ(error, expected) << line;
            if (expected != "(no error)") continue;
            const double number = views.Number(2);
            ASSERT_EQ(std::signbit(one[0]), std::signbit(number)) << line;
            ASSERT_EQ(one[0], number) << line;
        }
    }
    views.SplitUpTo("1;2,5;-3;x;5", 3);
    double numbers[3] = {};
    views.Numbers(std::vector<int>{1, 2, 3}, numbers);
    EXPECT_EQ(std::vector<double>(numbers, numbers + 3), (std::vector<double>{1, 2.5, -3}));
    views.SplitUpTo("1;2", 3);
    EXPECT_EQ(ErrorOf([&] {
                  views.Numbers(std::vector<int>{1, 3}, numbers);
              }),
              "the row has 2 fields, fewer than the 3 read from it: '1;2' is cut short");
}

// A batch that writes a file per input reads every row of every input for the
// fields it takes as numbers before its first file: the first empty one, or a row
// cut short before one, is refused naming its file and line; a header alone and a
// header of several lines pass.
TEST(BatchTableReading, TheInputCheckOfABatchFindsAnEmptyNumberFieldInAnyRow)
{
    testsupport::TempDir dir;
    const auto file = [&](int k) { return dir.File(std::to_string(k) + ".csv"); };
    testsupport::WriteFileBytes(file(1), "h\r\n1;2;5\r\n3;4;\r\n");
    testsupport::WriteFileBytes(file(2), "h\r\n");
    testsupport::WriteFileBytes(file(3), "h\r\n;;\r\n1;2;3\r\n");
    app::TFieldViews views;
    const auto check = [&](int cells, int headerLines, const std::vector<int>& columns) {
        return ErrorOf([&] {
            app::CheckEveryCellLine(cells, file, headerLines, [&](const std::string& line, const TTablePlace& place) {
                if (place.Line <= headerLines) return;
                views.Split(line);  // the place comes from the reader's loop
                for (int column : columns) views.Number(column);
            });
        });
    };
    EXPECT_EQ(check(3, 1, {1, 2}),
              "field 1 is empty, and it is read as a number: ';;' (file \"" + file(3) + "\", line 2)");
    EXPECT_EQ(check(3, 2, {1, 2}), "(no error)");
    EXPECT_EQ(check(1, 1, {3}),
              "field 3 is empty, and it is read as a number: '3;4;' (file \"" + file(1) + "\", line 3)");
    testsupport::WriteFileBytes(file(1), "h\r\n1;2\r\n");
    EXPECT_EQ(check(1, 1, {3}), "the row has 2 fields, fewer than the 3 read from it: '1;2' is cut short (file \"" +
                                    file(1) + "\", line 2)");
    EXPECT_EQ(check(2, 1, {1, 2}), "(no error)");
}

// UTF-16 text holds a NUL byte beside each ASCII letter, its CR LF included: it is
// refused as UTF-16, with its byte-order mark or without, where it used to be taken
// for a file of CR-only lines.
TEST(BatchTableReading, AUtf16TableIsRefusedAsUtf16)
{
    testsupport::TempDir dir;
    const std::string name = dir.File("t.csv");
    const std::string expected = "\"" + name +
                                 "\" is UTF-16 text, which the tables are not read as; save it as 8-bit text "
                                 "(Windows-1250) with CR LF or LF line ends";
    const std::string littleEndian = std::string("h\0;\0x\0\r\0\n\0"
                                                 "1\0;\0"
                                                 "2\0\r\0\n\0",
                                                 20);
    const std::string bigEndian = std::string("\0h\0;\0x\0\r\0\n", 10);
    for (const std::string& bytes : {"\xFF\xFE" + littleEndian, littleEndian, "\xFE\xFF" + bigEndian, bigEndian}) {
        testsupport::WriteFileBytes(name, bytes);
        EXPECT_EQ(ErrorOf([&] { DataRows(name); }), expected);
    }
}

// UTF-32 text, three NUL bytes beside each ASCII letter, is refused as UTF-32, with its
// byte-order mark or without, where it used to be called UTF-16.
TEST(BatchTableReading, AUtf32TableIsRefusedAsUtf32)
{
    testsupport::TempDir dir;
    const std::string name = dir.File("t.csv");
    const std::string expected = "\"" + name +
                                 "\" is UTF-32 text, which the tables are not read as; save it as 8-bit text "
                                 "(Windows-1250) with CR LF or LF line ends";
    const auto wide = [](const std::string& ascii, bool bigEndian) {
        std::string bytes;
        for (char c : ascii) bytes += bigEndian ? std::string(3, '\0') + c : c + std::string(3, '\0');
        return bytes;
    };
    const std::string text = "h;x\r\n1;2\r\n";
    for (const std::string& bytes : {std::string("\xFF\xFE\0\0", 4) + wide(text, false), wide(text, false),
                                     std::string("\0\0\xFE\xFF", 4) + wide(text, true), wide(text, true)}) {
        testsupport::WriteFileBytes(name, bytes);
        EXPECT_EQ(ErrorOf([&] { DataRows(name); }), expected);
    }
}

// Which text is a number is one rule, the same for the batch tools' fields,
// the writers' fields and the page's fields: "." or "," as the decimal
// separator in either locale; digits grouped by a thousands separator, in
// either locale's form, are no number, and the refusal says so with the number
// as it is written. A field a tool reads as a number that is not one is refused
// naming the field, its value and its place, where it read as 0.
TEST(BatchTableReading, NumberIsReadByOneRule)
{
    const char saved = app::DecimalSeparatorAtStart;
    for (char separator : {'.', ','}) {
        app::DecimalSeparatorAtStart = separator;
        rtl::FormatSettings.DecimalSeparator = separator;
        for (const char* number : {"12", "-0.35", "45,5", "1,234", "1.234", "+3", "1e5", "7000.6"}) {
            double value = 0;
            EXPECT_TRUE(app::IsDecimalText(number)) << number;
            EXPECT_TRUE(app::TryReadDecimal(number, value)) << number;
            EXPECT_EQ(value, app::ParseDecimal(number)) << number;
        }
        const struct {
            const char* Text;
            const char* Words;
        } refused[] = {
            {"7,000.6", "'7,000.6' is not a number: its digits are grouped by a thousands separator, and a number is "
                        "written without one, as 7000.6"},
            {"7.000,6", "'7.000,6' is not a number: its digits are grouped by a thousands separator, and a number is "
                        "written without one, as 7000.6"},
            {"-1.234.567", "'-1.234.567' is not a number: its digits are grouped by a thousands separator, and a "
                           "number is written without one, as -1234567"},
            {"1,234,567.25", "'1,234,567.25' is not a number: its digits are grouped by a thousands separator, and a "
                             "number is written without one, as 1234567.25"},
            {"7 000,6", "'7 000,6' is not a number: its digits are grouped by a thousands separator, and a number is "
                        "written without one, as 7000.6"},
            {"7\u00A0000,6", "'7\u00A0000,6' is not a number: its digits are grouped by a thousands separator, and a "
                             "number is written without one, as 7000.6"},
            {"12'500", "'12'500' is not a number: its digits are grouped by a thousands separator, and a number is "
                       "written without one, as 12500"},
            {"abc", "'abc' is not a number"},
            {"1.2.3", "'1.2.3' is not a number"},
            {"1,23,4", "'1,23,4' is not a number"},
            {"12 cm", "'12 cm' is not a number"},
        };
        for (const auto& c : refused) {
            EXPECT_FALSE(app::IsDecimalText(c.Text)) << c.Text;
            EXPECT_EQ(app::NotANumberWords(c.Text), c.Words);
        }
    }
    app::DecimalSeparatorAtStart = saved;
    rtl::FormatSettings.DecimalSeparator = saved;

    const std::string name = "drives/e/t.csv";
    app::TFieldViews views;
    views.Split("1;7,000.6;3", TTablePlace{&name, 4});
    EXPECT_EQ(ErrorOf([&] { views.Number(2); }),
              "field 2 '7,000.6' is not a number: its digits are grouped by a thousands separator, and a number is "
              "written without one, as 7000.6 (file \"drives/e/t.csv\", line 4)");
}

// A number a model file takes as it stands goes in the model's form, a point;
// anything else is left as it is. A padded header loses its padding.
TEST(BatchTableReading, ModelNumberTextAndHeaderOfColumns)
{
    for (const auto& [text, model] : std::vector<std::pair<std::string, std::string>>{{"205,5", "205.5"},
                                                                                      {"48.3538", "48.3538"},
                                                                                      {"-0,35", "-0.35"},
                                                                                      {"12", "12"},
                                                                                      {"NA", "NA"},
                                                                                      {"a,b", "a,b"}})
        EXPECT_EQ(app::ModelNumberText(text), model) << text;
    EXPECT_EQ(app::HeaderOfColumns("hdr;;;;"), "hdr");
    EXPECT_EQ(app::HeaderOfColumns("ID;LAT;LONG;ELEV;"), "ID;LAT;LONG;ELEV");
    EXPECT_EQ(app::HeaderOfColumns("ID;;ELEV"), "ID;;ELEV");
}

// A control character in a value (a terminal escape) shows as its code in the message.
TEST(BatchTableReading, AControlCharacterInAValueIsShownAsItsCode)
{
    const std::string file = "t.csv";
    EXPECT_EQ(ErrorOf([&] {
                  app::ReadStrictInt("1\x1B[2J", TTablePlace{&file, 3}, 1, 9, "cell id");
              }),
              "'1<U+001B>[2J' is not a valid integer value (cell id, file \"t.csv\", line 3)");
}

TEST(IdTable, EntriesComeOutInIdOrderCutTo70Characters)
{
    app::TIdTable table(20);
    table.Set(17, "seventeen");
    table.Set(3, "three");
    table.Set(20, std::string(80, 'x'));
    // 75 two-byte letters: cut after 70 characters, not after 70 bytes.
    std::string accented;
    for (int i = 0; i < 75; ++i) accented += "ő";
    table.Set(5, accented);
    table.Set(3, "three again");
    table.Set(9, "");

    std::vector<std::pair<int, std::string>> entries;
    table.ForEachFilled([&](int id, std::string_view text) { entries.emplace_back(id, std::string(text)); });
    std::string accented70;
    for (int i = 0; i < 70; ++i) accented70 += "ő";
    const std::vector<std::pair<int, std::string>> expected = {
        {3, "three again"}, {5, accented70}, {17, "seventeen"}, {20, std::string(70, 'x')}};
    EXPECT_EQ(entries, expected);
    EXPECT_TRUE(table.Empty(9));
    EXPECT_TRUE(table.Valid(20));
    EXPECT_FALSE(table.Valid(21));
    EXPECT_FALSE(table.Valid(0));
}

// A join whose other table runs out ends with an error naming the key and the
// file; until then, rows before the key are passed over.
TEST(SequentialJoin, RunsOutWithAnErrorNamingTheIdAndTheFile)
{
    testsupport::TempDir dir;
    WriteTable(dir.Path() / "other.csv", {"h", "1;a", "3;c", "4;d"});
    for (auto compare : {app::TSequentialJoin::kcText, app::TSequentialJoin::kcInteger}) {
        TBatchTable other(dir.File("other.csv"));
        other.Open();
        other.ReadHeader();
        app::TSequentialJoin join(other, compare);
        auto seek = [&](int id) {
            return compare == app::TSequentialJoin::kcText ? join.Seek(std::to_string(id)) : join.SeekId(id);
        };
        EXPECT_EQ(seek(1), "1;a");
        EXPECT_EQ(seek(4), "4;d");
        try {
            seek(5);
            ADD_FAILURE() << "no error";
        } catch (const rtl::Exception& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("id 5 "), std::string::npos) << message;
            EXPECT_NE(message.find("other.csv"), std::string::npos) << message;
        }
    }
}

TEST(SequentialJoin, AnEmptyKeyMatchesTheEmptyLineReadAtTheEnd)
{
    testsupport::TempDir dir;
    WriteTable(dir.Path() / "other.csv", {"h"});
    TBatchTable other(dir.File("other.csv"));
    other.Open();
    other.ReadHeader();
    app::TSequentialJoin join(other, app::TSequentialJoin::kcText);
    EXPECT_EQ(join.Seek(""), "");
}

}  // namespace
