// The representative-subcell searches of the 1 km and 10 km cells.
#include "app/tools/RepresentativeSubcells.h"

#include <cmath>
#include <cstring>

#include "app/shared/BatchTableReading.h"
#include "app/shared/CellInputs.h"
#include "app/shared/GlobalTables.h"
#include "app/shared/Unit2.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Paths.h"
#include "platform/rtl/TextFile.h"
#include "app/shared/MessageQuoting.h"
#include "app/tools/CellFileNames.h"

namespace app {

namespace {

constexpr int ProfileLayers = 4;
constexpr std::array<int, 5> ProfileOffsets = {1, 2, 5, 6, 7};
constexpr std::array<double, ProfileLayers> LayerWeights = {5, 3, 2, 1};

// The columns of the profile, layer by layer: 10L+1, 10L+2, 10L+5, 10L+6, 10L+7.
constexpr std::array<int, ProfileLayers * ProfileOffsets.size()> ProfileColumnsOf()
{
    std::array<int, ProfileLayers * ProfileOffsets.size()> columns{};
    for (int layer = 1; layer <= ProfileLayers; ++layer)
        for (std::size_t k = 0; k < ProfileOffsets.size(); ++k)
            columns[static_cast<std::size_t>(layer - 1) * ProfileOffsets.size() + k] = 10 * layer + ProfileOffsets[k];
    return columns;
}
constexpr auto ProfileColumns = ProfileColumnsOf();
constexpr std::size_t MaxIdLength = 10;
constexpr double NoScore = 999999999.0;

// The first `count` characters (code points) of `text`.
std::string_view FirstCharacters(std::string_view text, std::size_t count)
{
    std::size_t end = 0;
    for (std::size_t characters = 0; end < text.size(); ++end) {
        const bool continuation = (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80;
        if (!continuation && characters++ == count) break;
    }
    return text.substr(0, end);
}

// ProfileOf into `row`: a search reads its rows where they are kept, without
// a copy of each.
void ReadProfile(const TFieldViews& fields, TProfileRow& row)
{
    row.Id.assign(FirstCharacters(fields[1], MaxIdLength));
    std::array<double, ProfileColumns.size()> numbers;
    fields.Numbers(ProfileColumns, numbers);
    static_assert(sizeof row.Values == sizeof numbers, "a profile's layers lie one after the other");
    std::memcpy(row.Values.data(), numbers.data(), sizeof numbers);
}

// The rows of one per-cell file (header skipped; a header alone gives none:
// a cell without 100 m rows), at most `maxRows` of them. The caller keeps the
// rows and the fields from cell to cell: their memory, once grown, is reused
// rather than allocated and cleared afresh for each of the cells.
struct TCellRows {
    std::vector<TProfileRow> Rows;
    TFieldViews Fields;
};

void ReadCellRows(const std::string& fileName, int maxRows, TCellRows& cell)
{
    TBatchTable file(fileName);
    file.Open();
    file.ReadHeader();
    std::vector<TProfileRow>& rows = cell.Rows;
    TFieldViews& fields = cell.Fields;
    rows.clear();
    if (file.HeaderOnly()) return;
    file.ForEachDataView([&](std::string_view line, const TTablePlace& place) {
        if (static_cast<int>(rows.size()) == maxRows) {
            throw rtl::EConvertError("more than " + std::to_string(maxRows) + " rows in a cell (" + place.Describe() +
                                     ", row id " + QuotedValue(line.substr(0, line.find(';'))) + ")");
        }
        fields.SplitUpTo(line, ProfileColumns.back());
        ReadProfile(fields, rows.emplace_back());
    });
    file.Close();
}

std::string PercentText(double value) { return std::to_string(static_cast<long long>(std::nearbyint(value))) + "%"; }

}  // namespace

TProfileRow ProfileOf(const TFieldViews& fields)
{
    TProfileRow row;
    ReadProfile(fields, row);
    return row;
}

namespace {

using TProfileValues = std::array<std::array<double, 5>, ProfileLayers>;
constexpr std::size_t ProfileProperties = ProfileColumns.size();
// A profile's values layer by layer in one row, as the scoring walks them.
using TFlatProfile = std::array<double, ProfileProperties>;
static_assert(sizeof(TProfileValues) == sizeof(TFlatProfile), "a profile's layers lie one after the other");

TFlatProfile FlatProfile(const TProfileValues& values)
{
    TFlatProfile flat;
    std::memcpy(flat.data(), values.data(), sizeof flat);
    return flat;
}

// The mean profile of `rows`, each value summed in row order.
TFlatProfile MeanProfile(const std::vector<TProfileRow>& rows)
{
    TFlatProfile mean{};
    for (const TProfileRow& row : rows) {
        const TFlatProfile values = FlatProfile(row.Values);
        for (std::size_t i = 0; i < mean.size(); ++i) mean[i] += values[i];
    }
    for (double& m : mean) m /= static_cast<double>(rows.size());
    return mean;
}

// A row's score against `mean`: per layer the sum of |x - mean| / mean over the
// properties whose mean is not 0, weighted by layer, ÷ 11. The twenty
// quotients are computed first in one loop (a mean of 0 divides by 1 and its
// quotient is left out), so that the divisions run two at a time; the sums
// then add them in the order the rule gives.
double ScoreOf(const TProfileRow& row, const TFlatProfile& mean, const TFlatProfile& divisor)
{
    const TFlatProfile values = FlatProfile(row.Values);
    TFlatProfile quotient;
    for (std::size_t i = 0; i < quotient.size(); ++i) quotient[i] = std::fabs(values[i] - mean[i]) / divisor[i];
    double score = 0;
    for (std::size_t l = 0; l < ProfileLayers; ++l) {
        double deviation = 0;
        for (std::size_t k = 0; k < ProfileOffsets.size(); ++k) {
            const std::size_t i = l * ProfileOffsets.size() + k;
            if (mean[i] != 0) deviation += quotient[i];
        }
        score += LayerWeights[l] * deviation;
    }
    return score / 11;
}

}  // namespace

std::string RepresentativeOf(const std::vector<TProfileRow>& rows)
{
    if (rows.empty()) return {};
    const TFlatProfile mean = MeanProfile(rows);
    TFlatProfile divisor = mean;
    for (double& d : divisor)
        if (d == 0) d = 1;

    double best = NoScore;
    const TProfileRow* representative = nullptr;
    for (const TProfileRow& row : rows) {
        const double score = ScoreOf(row, mean, divisor);
        if (score < best) {
            best = score;
            representative = &row;
        }
    }
    return representative ? representative->Id : std::string();
}

// The table is written to a new file that replaces the earlier one only once
// every cell has been read: a cell file that is missing, empty, a folder, a
// link to nothing or unreadable ends the search naming it, and the earlier
// complete table stays as it was rather than being cut to the cells before.
void FindRepresentatives10km(const TGridKeyOptions& options, const TToolStatus& status)
{
    ReportStatus(status, "PROCESSING...");
    rtl::TTextFile output(options.File("100m_IDs_in_10km_CELLs.csv"));
    output.Rewrite();
    output.WriteLn("ID10km;ID100m");
    const TCellFileNames cellFileOf(options, "byFILEs");
    TCellRows cellRows;
    for (int cell = 1; cell <= CellCount10km; ++cell) {
        ReadCellRows(cellFileOf(cell), MaxRowsPer10kmSearchCell, cellRows);
        output.WriteLn(std::to_string(cell) + ";" + RepresentativeOf(cellRows.Rows));
        ReportStatus(status, PercentText(cell / 11.04));
    }
    output.Close();
    ReportStatus(status, "COMPLETE");
}

// Only a cell whose file is not there at all is passed over; anything else at
// its place is read, and fails naming itself when it is no readable table. A
// file of its header alone is a cell without 100 m rows ("CELLs by FILEs" makes
// a file for every cell): its row names no representative, and the end text
// counts only the cells that had rows, as GET ELEVATION's does. A search that
// finds no cell file, or no cell with rows, refuses before the earlier table
// is touched.
void FindRepresentatives1km(const TGridKeyOptions& options, const TToolStatus& status)
{
    TStatusOnChange progress(status);
    progress.Show("PROCESSING...");
    const TCellFileNames cellFileOf(options, "byFILEs_1km");
    const TCellInputs inputs = FindCellInputs(options.Cell1kmCount, cellFileOf);
    rtl::TTextFile output(options.File("100m_IDs_in_1km_CELLs.csv"));
    output.Rewrite();
    output.WriteLn("ID1km;ID100m");
    TCellRows cellRows;
    int written = 0;
    for (int cell : inputs.Found) {
        ReadCellRows(cellFileOf(cell), MaxRowsPer1kmSearchCell, cellRows);
        output.WriteLn(std::to_string(cell) + ";" + RepresentativeOf(cellRows.Rows));
        written += cellRows.Rows.empty() ? 0 : 1;
        progress.Show(PercentText(cell / 1992.0));
    }
    RequireCellsWritten(inputs, written);
    output.Close();
    progress.Show(CellsCompleteText(inputs, written));
}

}  // namespace app
