// What the values of a workbook mean to other spreadsheet programs: dates in both date systems and elapsed times.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "grid/core/ExtGrid.h"
#include "platform/office/A1Notation.h"
#include "platform/office/ElapsedTime.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FormatSettings.h"
#include "tests/grid/GridOnFormTest.h"
#include "tests/grid/data/StandardReaders.h"
#include "tests/grid/data/XlsTestRecords.h"
#include "tests/support/TempDir.h"

namespace {

// What a python3 script of the system's interpreter (where openpyxl and xlsxwriter are
// installed) prints, its errors included; the file is its first argument.
std::string Python(const std::string& script, const std::string& file)
{
    const std::string scriptFile = file + ".py";
    testsupport::WriteFileBytes(scriptFile, script);
    return gridtest::RunPython("import runpy, sys; sys.argv.pop(0); runpy.run_path(sys.argv[0])", scriptFile, file,
                               "/usr/bin/python3");
}

// Each cell of the first row of a sheet as openpyxl reads it: its value and its number format.
std::string OpenpyxlRow(const std::string& file, const std::string& sheet)
{
    return Python("import openpyxl, sys\n"
                  "wb = openpyxl.load_workbook(sys.argv[1])\n"
                  "print(1904 if wb.epoch.year == 1904 else 1900)\n"
                  "for c in wb['" +
                      sheet + "'][1]:\n    print(c.coordinate, repr(c.value), c.number_format)\n",
                  file);
}

// The program's date and time formats as the tests expect them, whatever the machine's.
class ProgramFormats {
public:
    ProgramFormats() : FSaved(rtl::FormatSettings)
    {
        rtl::FormatSettings.DateSeparator = '/';
        rtl::FormatSettings.TimeSeparator = ':';
        rtl::FormatSettings.DecimalSeparator = '.';
        rtl::FormatSettings.ShortDateFormat = "dd/mm/yyyy";
        rtl::FormatSettings.LongTimeFormat = "hh:nn:ss";
    }
    ~ProgramFormats() { rtl::FormatSettings = FSaved; }
    ProgramFormats(const ProgramFormats&) = delete;
    ProgramFormats& operator=(const ProgramFormats&) = delete;

private:
    rtl::TFormatSettings FSaved;
};

class OfficeValuesTest : public gridtest::GridInAppTest {
protected:
    void SetUp() override
    {
        gridtest::GridInAppTest::SetUp();
        Grid->SetFixedRows(0);
        Grid->SetFixedCols(0);
    }
    void FillRow(const std::vector<std::string>& texts)
    {
        Grid->SetRowCount(1);
        Grid->SetColCount(static_cast<int>(texts.size()));
        for (std::size_t c = 0; c < texts.size(); ++c) Grid->SetCells(static_cast<int>(c), 0, texts[c]);
    }
    std::vector<std::string> Row() const
    {
        std::vector<std::string> texts;
        for (int c = 0; c < Grid->ColCount(); ++c) texts.push_back(Grid->Cells(c, 0));
        return texts;
    }
    ProgramFormats Formats;
    testsupport::TempDir Dir;
};

// Dates written into an existing workbook are written in its own date system: a 1904
// workbook counts from 1 January 1904 and holds no earlier date (such a text stays a text);
// a 1900 workbook and a workbook the grid writes afresh count from 1900. Other programs and
// the grid's own load read the same dates back.
TEST_F(OfficeValuesTest, DatesAreWrittenInTheDateSystemOfTheWorkbook)
{
    const std::vector<std::string> texts{
        "29/02/2024", "29/02/2024 10:30:00", "10:30:00", "02/01/1904", "31/12/1903 12:00:00", "36:00:00", "1904"};
    const std::string sameIn1904And1900 = "A1 datetime.datetime(2024, 2, 29, 0, 0) dd/mm/yyyy\n"
                                          "B1 datetime.datetime(2024, 2, 29, 10, 30) dd/mm/yyyy hh:mm:ss\n"
                                          "C1 datetime.time(10, 30) hh:mm:ss\n"
                                          "D1 datetime.datetime(1904, 1, 2, 0, 0) dd/mm/yyyy\n";
    const std::string spanAndNumber = "F1 datetime.timedelta(days=1, seconds=43200) [h]:mm:ss\nG1 1904 General\n";
    const struct {
        const char* Name;
        const char* Options;  // xlsxwriter's options of the existing workbook; nullptr: none exists
        std::string Expected;
    } cases[] = {
        {"1904 workbook", "{'date_1904': True}",
         "1904\n" + sameIn1904And1900 + "E1 '31/12/1903 12:00:00' General\n" + spanAndNumber},
        {"1900 workbook", "{}",
         "1900\n" + sameIn1904And1900 + "E1 datetime.datetime(1903, 12, 31, 12, 0) dd/mm/yyyy hh:mm:ss\n" +
             spanAndNumber},
        {"new workbook", nullptr,
         "1900\n" + sameIn1904And1900 + "E1 datetime.datetime(1903, 12, 31, 12, 0) dd/mm/yyyy hh:mm:ss\n" +
             spanAndNumber},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.Name);
        const std::string file = Dir.File("dates.xlsx");
        std::filesystem::remove(file);
        if (k.Options)
            Python(std::string("import xlsxwriter, sys\n"
                               "wb = xlsxwriter.Workbook(sys.argv[1], ") +
                       k.Options + ")\nwb.add_worksheet('Old').write('A1', 'kept')\nwb.close()\n",
                   file);
        FillRow(texts);
        Grid->SaveToXLSSheet(file, "New");
        EXPECT_EQ(OpenpyxlRow(file, "New"), k.Expected);
        FillRow(std::vector<std::string>(texts.size()));
        Grid->LoadFromXLSSheet(file, "New");
        EXPECT_EQ(Row(), texts);
    }
}

// Dates another program wrote into a 1904 workbook load as the dates they are, from both
// formats: the .xlsx of xlsxwriter and an .xls whose DATEMODE record names the 1904 system;
// the .xls shows its spans in elapsed-time formats (its own and the built-in one) whole.
TEST_F(OfficeValuesTest, DatesOfA1904WorkbookAndSpansOfAnXlsLoadAsTheyAre)
{
    const std::string xlsx = Dir.File("mac.xlsx");
    Python("import xlsxwriter, datetime, sys\n"
           "wb = xlsxwriter.Workbook(sys.argv[1], {'date_1904': True})\nws = wb.add_worksheet()\n"
           "ws.write_datetime('A1', datetime.datetime(2024, 2, 29), wb.add_format({'num_format': 'dd/mm/yyyy'}))\n"
           "ws.write_datetime('B1', datetime.datetime(1904, 1, 1, 6, 0),"
           " wb.add_format({'num_format': 'dd/mm/yyyy hh:mm'}))\n"
           "ws.write_datetime('C1', datetime.time(10, 30), wb.add_format({'num_format': 'hh:mm:ss'}))\n"
           "ws.write_number('D1', 1.5, wb.add_format({'num_format': '[h]:mm:ss'}))\n"
           "wb.close()\n",
           xlsx);
    Grid->LoadFromXLS(xlsx);
    EXPECT_EQ(Row(), (std::vector<std::string>{"29/02/2024", "01/01/1904 06:00:00", "10:30:00", "36:00:00"}));

    using R = xlstest::TRecords;
    const auto cellFormat = [](unsigned format) {
        return R::U16Bytes(0) + R::U16Bytes(format) + std::string(16, '\0');
    };
    R globals, sheet;
    // DATEMODE 1; cell formats 1 to 3 show the built-in date format 14, the workbook's
    // elapsed format 164 and the built-in elapsed format 46.
    globals.Add(0x0022, R::U16Bytes(1))
        .Add(0x041E, R::U16Bytes(164) + R::U16Bytes(9) + std::string(1, '\0') + "[h]:mm:ss")
        .Add(0x00E0, cellFormat(0))
        .Add(0x00E0, cellFormat(14))
        .Add(0x00E0, cellFormat(164))
        .Add(0x00E0, cellFormat(46));
    const auto number = [](unsigned col, unsigned format, double value) {
        std::string bytes(8, '\0');
        std::memcpy(bytes.data(), &value, 8);
        return R::U16Bytes(0) + R::U16Bytes(col) + R::U16Bytes(format) + bytes;
    };
    sheet.Add(0x0203, number(0, 1, 43889))
        .Add(0x0203, number(1, 1, 0.25))
        .Add(0x0203, number(2, 2, 1.5))
        .Add(0x0203, number(3, 3, 2.75));
    const std::string xls = Dir.File("mac.xls");
    xlstest::WriteBiff8Workbook(xls, globals.Bytes(), sheet.Bytes());
    Grid->LoadFromXLS(xls);
    EXPECT_EQ(Row(), (std::vector<std::string>{"29/02/2024", "01/01/1904 06:00:00", "36:00:00", "66:00:00"}));
}

// A number in an elapsed-time format loads as the span the format shows, as spreadsheets
// show it: the bracketed unit counts the whole span, the units after it what is left; the
// span is rounded to the smallest unit shown, a negative one takes a minus or the format's
// negative section, and a text that would save as another number (or as a text, or hides
// part of the span) shows the span in hours, minutes and seconds, to the unit that keeps it.
// Saved back, the texts are the same spans again, and both openpyxl and the grid's own load
// read them as they were.
TEST_F(OfficeValuesTest, ElapsedTimesShowTheirWholeSpanAndSaveBackAsSpans)
{
    const double second = 1.0 / 86400;
    const struct {
        double Value;
        const char* Format;
        const char* Loaded;
        const char* Saved;  // what openpyxl reads from the grid's workbook
    } cases[] = {
        {1.5, "[h]:mm:ss", "36:00:00", "datetime.timedelta(days=1, seconds=43200) [h]:mm:ss"},
        {2.75, "[h]:mm:ss", "66:00:00", "datetime.timedelta(days=2, seconds=64800) [h]:mm:ss"},
        {1.5, "[h]:mm", "36:00", "datetime.timedelta(days=1, seconds=43200) [h]:mm"},
        {1.5, "[hh]:mm:ss", "36:00:00", "datetime.timedelta(days=1, seconds=43200) [h]:mm:ss"},
        {1 + 2.0 / 24 + 3 * 60 * second + 4 * second, "[h]:mm:ss", "26:03:04",
         "datetime.timedelta(days=1, seconds=7384) [h]:mm:ss"},
        // A format that hides part of the span (its seconds, or their fraction) shows the span
        // to the unit that keeps it: the hidden seconds used to be lost on saving.
        {1.5 + 59 * second, "[h]:mm", "36:00:59", "datetime.timedelta(days=1, seconds=43259) [h]:mm:ss"},
        {1.5 + 59.6 * second, "[h]:mm:ss", "36:00:59.6",
         "datetime.timedelta(days=1, seconds=43259, microseconds=600000) [h]:mm:ss.0"},
        {1.5 + 0.25 * second, "[h]:mm:ss.00", "36:00:00.25",
         "datetime.timedelta(days=1, seconds=43200, microseconds=250000) [h]:mm:ss.00"},
        {-1.5, "[h]:mm:ss", "-36:00:00", "datetime.timedelta(days=-2, seconds=43200) [h]:mm:ss"},
        // A text that reads as no number shows the span (it used to be saved as that text).
        {-1.5, "[h]:mm;\"minus \"[h]:mm", "-36:00", "datetime.timedelta(days=-2, seconds=43200) [h]:mm"},
        // Whole minutes or seconds would read back as hours and minutes ("72:00", as a
        // spreadsheet takes it typed) or as a plain number: they load as the span in hours,
        // so that the value is kept.
        {72 * 60 * second, "[mm]:ss", "01:12:00", "datetime.time(1, 12) hh:mm:ss"},
        {90 * second, "[ss]", "00:01:30", "datetime.time(0, 1, 30) hh:mm:ss"},
        {1.5, "[m]", "36:00", "datetime.timedelta(days=1, seconds=43200) [h]:mm"},
        {1.5, "[h]\" h\"", "36:00", "datetime.timedelta(days=1, seconds=43200) [h]:mm"},
    };
    const std::string source = Dir.File("spans.xlsx");
    std::string values, formats;
    for (const auto& k : cases) {
        char exact[40];
        std::snprintf(exact, sizeof exact, "%.17g, ", k.Value);
        values += exact;
        formats += std::string("'") + k.Format + "', ";
    }
    const std::string script = "import openpyxl, sys\nwb = openpyxl.Workbook()\nws = wb.active\n"
                               "for i, (v, f) in enumerate(zip([" +
                               values + "], [" + formats +
                               "])):\n"
                               "    ws.cell(row=1, column=i + 1, value=v).number_format = f\n"
                               "wb.save(sys.argv[1])\n";
    EXPECT_EQ(Python(script, source), "");
    Grid->LoadFromXLS(source);
    std::vector<std::string> loaded;
    std::string saved = "1900\n";
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        loaded.push_back(cases[i].Loaded);
        saved += office::ColumnLetters(static_cast<int>(i) + 1) + "1 " + cases[i].Saved + "\n";
    }
    EXPECT_EQ(Row(), loaded);

    const std::string copy = Dir.File("copy.xlsx");
    Grid->SaveToXLS(copy);
    EXPECT_EQ(OpenpyxlRow(copy, "Sheet1"), saved);
    FillRow(std::vector<std::string>(loaded.size()));
    Grid->LoadFromXLS(copy);
    EXPECT_EQ(Row(), loaded);
}

}  // namespace

namespace {

// The number each cell of the first row of a sheet holds, as openpyxl reads it (a date, time
// or span as its serial in the 1900 system), to six decimals.
std::string OpenpyxlNumbers(const std::string& file)
{
    return Python("import openpyxl, sys\n"
                  "from openpyxl.utils.datetime import to_excel\n"
                  "wb = openpyxl.load_workbook(sys.argv[1])\n"
                  "for c in wb.active[1]:\n"
                  "    v = c.value if isinstance(c.value, (int, float)) else to_excel(c.value)\n"
                  "    print('%.6f' % v)\n",
                  file);
}

}  // namespace

// A workbook loaded and saved again keeps the number of every cell, whatever unit its elapsed
// format counts in and whether a time format hides a date: "[mm]:ss" and "[m]:ss" used to save
// 60 times the span, "[s]", "[ss]" and "[m]" their count as a plain number, and "hh:mm" over a
// date-time its time alone; "[h]:mm" and "[h]" lost the seconds they hide, "[mm]:ss.00" and a
// format with words ("[h]\" h \"mm\" min\"") saved a text, and "hh:mm" of a negative number the
// time of the day after.
TEST_F(OfficeValuesTest, AWorkbookLoadedAndSavedAgainKeepsItsNumbersInEveryTimeFormat)
{
    const double second = 1.0 / 86400;
    const struct {
        double Value;
        const char* Format;
    } cases[] = {
        {72 * 60 * second, "[mm]:ss"},
        {72 * 60 * second, "[m]:ss"},
        {-72 * 60 * second, "[mm]:ss"},
        {1.5, "[s]"},
        {90 * second, "[ss]"},
        {1.5, "[m]"},
        {1.5, "[h]"},
        {1.5 + 0.25 * second, "[ss].00"},
        {45351.5, "hh:mm"},
        {45351.75, "h:mm:ss AM/PM"},
        {45351.5 + 90 * second, "mm:ss"},
        {0.5, "hh:mm"},
        {1.5, "[h]:mm:ss"},
        {45351, "dd/mm/yyyy"},
        // Formats that hide part of the span, show it as a text, or a negative time.
        {(3600 + 29 * 60 + 51) * second, "[h]:mm"},
        {36.48 / 24, "[h]"},
        {(10000 * 3600.0 + 30) * second, "[h]"},
        {(72 * 60 + 0.5) * second, "[mm]:ss.00"},
        {(3600 + 29 * 60 + 51) * second, "[h]\" h \"mm\" min\""},
        {-0.25, "hh:mm"},
    };
    std::string values, formats, expected;
    for (const auto& k : cases) {
        char exact[40];
        std::snprintf(exact, sizeof exact, "%.17g, ", k.Value);
        values += exact;
        formats += std::string("'") + k.Format + "', ";
        std::snprintf(exact, sizeof exact, "%.6f\n", k.Value);
        expected += exact;
    }
    const std::string source = Dir.File("times.xlsx"), copy = Dir.File("copy.xlsx");
    EXPECT_EQ(Python("import openpyxl, sys\nwb = openpyxl.Workbook()\nws = wb.active\n"
                     "for i, (v, f) in enumerate(zip([" +
                         values + "], [" + formats +
                         "])):\n"
                         "    ws.cell(row=1, column=i + 1, value=v).number_format = f\n"
                         "wb.save(sys.argv[1])\n",
                     source),
              "");
    ASSERT_EQ(OpenpyxlNumbers(source), expected);
    Grid->LoadFromXLS(source);
    Grid->SaveToXLS(copy);
    EXPECT_EQ(OpenpyxlNumbers(copy), expected);
}

namespace {

// A format code of megabytes ("[hhh...h]", as no spreadsheet writes one) costs each cell what
// it shows, and a cell shows at most a few hundred characters of it: every cell of such a
// workbook used to render the code's whole width (a megabyte a cell, 110 seconds for 100,000
// cells). The cells still load as the span they hold.
TEST_F(OfficeValuesTest, AnElapsedFormatOfMegabytesCostsEachCellWhatItShows)
{
    const std::string code = "[" + std::string(1 << 20, 'h') + "]";
    const std::shared_ptr<const office::TElapsedFormat> format = office::TElapsedFormat::Of(code);
    ASSERT_NE(format, nullptr);
    EXPECT_LE(format->Text(1.5).size(), 255u);
    EXPECT_EQ(format->SpanCode(), "[hh]:mm");

    const std::string source = Dir.File("long-format.xlsx");
    EXPECT_EQ(Python("import openpyxl, sys\nwb = openpyxl.Workbook()\nws = wb.active\n"
                     "for c in range(1, 201):\n"
                     "    ws.cell(row=1, column=c, value=1.5).number_format = '[' + 'h' * (1 << 20) + ']'\n"
                     "wb.save(sys.argv[1])\n",
                     source),
              "");
    Grid->LoadFromXLS(source);
    EXPECT_EQ(Row(), std::vector<std::string>(200, "36:00"));
}

}  // namespace
