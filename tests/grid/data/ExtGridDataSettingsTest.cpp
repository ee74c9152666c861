// Tests of the string grid's settings for files, clearing, printing and the filter-edit row: start values, each one a setting of its own.
#include <gtest/gtest.h>

#include "grid/core/ExtGrid.h"
#include "tests/grid/GridOnFormTest.h"

namespace {

using grid::TExtStringGrid;

struct TBoolSetting {
    const char* Name;
    bool (TExtStringGrid::*Get)() const;
    void (TExtStringGrid::*Set)(bool);
    bool Start;
};

// The values a new grid documents for its text file readers and writers, save range,
// clearing, printing and filter-edit row.
const TBoolSetting Settings[] = {
    {"QuoteQuoteCells", &TExtStringGrid::QuoteQuoteCells, &TExtStringGrid::SetQuoteQuoteCells, true},
    {"QuoteEmptyCells", &TExtStringGrid::QuoteEmptyCells, &TExtStringGrid::SetQuoteEmptyCells, true},
    {"AlwaysQuotes", &TExtStringGrid::AlwaysQuotes, &TExtStringGrid::SetAlwaysQuotes, false},
    {"JavaCSV", &TExtStringGrid::JavaCSV, &TExtStringGrid::SetJavaCSV, false},
    {"CSVMultilineCellImport", &TExtStringGrid::CSVMultilineCellImport, &TExtStringGrid::SetCSVMultilineCellImport,
     true},
    {"CSVTrimSpaces", &TExtStringGrid::CSVTrimSpaces, &TExtStringGrid::SetCSVTrimSpaces, true},
    {"LoadFirstRow", &TExtStringGrid::LoadFirstRow, &TExtStringGrid::SetLoadFirstRow, true},
    {"SaveHiddenCells", &TExtStringGrid::SaveHiddenCells, &TExtStringGrid::SetSaveHiddenCells, false},
    {"SaveVirtCells", &TExtStringGrid::SaveVirtCells, &TExtStringGrid::SetSaveVirtCells, true},
    {"SaveMergedCells", &TExtStringGrid::SaveMergedCells, &TExtStringGrid::SetSaveMergedCells, true},
    {"SaveWithHTML", &TExtStringGrid::SaveWithHTML, &TExtStringGrid::SetSaveWithHTML, true},
    {"SaveFixedCells", &TExtStringGrid::SaveFixedCells, &TExtStringGrid::SetSaveFixedCells, true},
    {"SaveFixedRows", &TExtStringGrid::SaveFixedRows, &TExtStringGrid::SetSaveFixedRows, false},
    {"SaveFixedCols", &TExtStringGrid::SaveFixedCols, &TExtStringGrid::SetSaveFixedCols, false},
    {"ClearTextOnly", &TExtStringGrid::ClearTextOnly, &TExtStringGrid::SetClearTextOnly, false},
    {"OwnsObjects", &TExtStringGrid::OwnsObjects, &TExtStringGrid::SetOwnsObjects, false},
    {"NilObjects", &TExtStringGrid::NilObjects, &TExtStringGrid::SetNilObjects, false},
    {"BlockCellChange", &TExtStringGrid::BlockCellChange, &TExtStringGrid::SetBlockCellChange, false},
    {"FastPrint", &TExtStringGrid::FastPrint, &TExtStringGrid::SetFastPrint, false},
    {"PrinterDriverFix", &TExtStringGrid::PrinterDriverFix, &TExtStringGrid::SetPrinterDriverFix, false},
    {"DoAutoEditFilter", &TExtStringGrid::DoAutoEditFilter, &TExtStringGrid::SetDoAutoEditFilter, true},
};

class DataSettingsTest : public gridtest::GridInAppTest {};

TEST_F(DataSettingsTest, ANewGridStartsWithTheDocumentedValues)
{
    for (const TBoolSetting& s : Settings) EXPECT_EQ(((*Grid).*s.Get)(), s.Start) << s.Name;
}

// A setter that wrote another setting's state, or a getter that read it, shows here as a
// second setting that moves with the first.
TEST_F(DataSettingsTest, EachSettingChangesAloneAndOnlyOnItsOwnGrid)
{
    TExtStringGrid other(nullptr);
    for (const TBoolSetting& changed : Settings) {
        ((*Grid).*changed.Set)(!changed.Start);
        for (const TBoolSetting& s : Settings) {
            const bool expected = &s == &changed ? !s.Start : s.Start;
            EXPECT_EQ(((*Grid).*s.Get)(), expected) << "after changing " << changed.Name << ", " << s.Name;
            EXPECT_EQ((other.*s.Get)(), s.Start) << "the other grid's " << s.Name;
        }
        ((*Grid).*changed.Set)(changed.Start);
    }
}

}  // namespace
