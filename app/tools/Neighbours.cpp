// The neighbour table of the 10 km cells and the fertiliser grid.
#include "app/tools/Neighbours.h"

#include <array>
#include <cstdint>
#include <vector>

#include "app/shared/BatchTableReading.h"
#include "app/shared/GlobalTables.h"
#include "app/shared/Unit2.h"
#include "app/writers/WriterTables.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/TextFile.h"

namespace app {

namespace {

// Each 10 km cell has eight neighbour slots, and 0 marks an empty one. Edge pairs fill from slot 1
// and corner pairs from slot FirstCornerSlot, each pair taking the first free slot.
constexpr int Slots = 8;
constexpr int FirstCornerSlot = 5;
// Index 0 is only a placeholder: CropNumber searches from 1, so a crop's number is its index 1 to
// 6 and 0 means no match.
constexpr std::array<const char*, 7> CropNames = {"",      "kukorica",   "buza",         "arpa",
                                                  "repce", "napraforgo", "ret es legelo"};

// New(i): column 2 of the first 1104 data rows of the 10 km key table; the rows after
// them are named in `leftOut`.
std::vector<int> ReadNewNumbers(TBatchTable& keys, std::string& leftOut)
{
    keys.ReadHeader();
    // The i-th data row gives the new number of old cell i. Row order, not a column, supplies the
    // old number.
    std::vector<int> newNumber(CellCount10km + 1);
    TFieldViews fields;
    std::string line;
    for (int i = 1; i <= CellCount10km; ++i) {
        // A table of too few rows ends the action, naming the line where it stopped and how many
        // cell rows it held.
        if (keys.AtEnd()) {
            throw rtl::Exception(QuotedPath(keys.FileName()) + " ends at line " + std::to_string(keys.Place().Line) +
                                 " with " + std::to_string(i - 1) + " of its 1104 cell rows");
        }
        keys.ReadLine(line);
        fields.Split(line, keys.Place());
        newNumber[static_cast<std::size_t>(i)] =
            ReadStrictInt(fields[2], keys.Place(), 1, CellCount10km, "new 10 km cell");
    }
    // Rows past the first CellCount10km are not read; RowsLeftIn counts them for the end text.
    leftOut = RowsPastText(RowsLeftIn(keys), CellCount10km, keys.FileName());
    return newNumber;
}

using TNeighbourSlots = std::vector<std::array<int, Slots>>;

// Puts each pair's neighbour into the first empty slot of its cell from
// `firstSlot` on; a cell without an empty slot left ends the action.
void FillSlots(TBatchTable& pairs, const std::vector<int>& newNumber, int firstSlot, TNeighbourSlots& slots)
{
    pairs.ReadHeader();
    TFieldViews fields;
    pairs.ForEachDataLine([&](const std::string& line, const TTablePlace& place) {
        // The pair tables are tab-separated. Column 1 is a cell and column 2 its neighbour, both
        // old numbers mapped to new ones through newNumber.
        fields.Split(line, '\t');
        const int cell =
            newNumber[static_cast<std::size_t>(ReadStrictInt(fields[1], place, 1, CellCount10km, "old 10 km cell"))];
        const int neighbour =
            newNumber[static_cast<std::size_t>(ReadStrictInt(fields[2], place, 1, CellCount10km, "old 10 km cell"))];
        auto& cellSlots = slots[static_cast<std::size_t>(cell)];
        // Slot s is stored at index s-1. For example, with firstSlot 5 and slots 5 and 6 taken,
        // the neighbour lands in slot 7, at index 6. A repeated pair takes another slot.
        for (int s = firstSlot; s <= Slots; ++s) {
            if (cellSlots[static_cast<std::size_t>(s - 1)] == 0) {
                cellSlots[static_cast<std::size_t>(s - 1)] = neighbour;
                return;
            }
        }
        throw rtl::EConvertError("cell " + std::string(fields[1]) + " has more neighbours than its slots " +
                                 std::to_string(firstSlot) + " to 8 hold (" + place.Describe() + ")");
    });
}

// Exact, case-sensitive match against the six names; an empty name or any other text gives 0.
int CropNumber(std::string_view name)
{
    for (std::size_t k = 1; k < CropNames.size(); ++k)
        if (name == CropNames[k]) return static_cast<int>(k);
    return 0;
}

}  // namespace

void WriteNeighbourTable(const TGridKeyOptions& options, const TToolStatus& status)
{
    ReportStatus(status, "PROCESSING...");
    TBatchTable keys(options.File("KEY_10kmID_OLD_NEW.csv"));
    keys.Open();
    TBatchTable edges(options.ProviderFile("CC_edge_neighbors.csv"));
    edges.Open();
    TBatchTable corners(options.ProviderFile("CC_corner_neighbors.csv"));
    corners.Open();
    std::string leftOut;
    const std::vector<int> newNumber = ReadNewNumbers(keys, leftOut);
    TNeighbourSlots slots(CellCount10km + 1, std::array<int, Slots>{});
    // Edges go first, so corner pairs, starting at slot 5, only take slots that edge neighbours
    // left free.
    FillSlots(edges, newNumber, 1, slots);
    FillSlots(corners, newNumber, FirstCornerSlot, slots);
    rtl::TTextFile output(options.ProviderFile("10km_neighborIDs.csv"));
    output.Rewrite();
    // One line per new cell: the cell, then its eight slots, with 0 for each empty one.
    for (int cell = 1; cell <= CellCount10km; ++cell) {
        std::string line = std::to_string(cell);
        for (int neighbour : slots[static_cast<std::size_t>(cell)]) line += ";" + std::to_string(neighbour);
        output.WriteLn(line);
    }
    output.Close();
    corners.Close();
    edges.Close();
    keys.Close();
    ReportStatus(status, CompleteText(leftOut));
}

// A row whose crop is none of the six is passed over and counted, the count
// named in the end text, instead of being added to the crop of the row before.
// A row without a crop is refused naming its line: it may be a row of one of
// the six that their means would lack.
void WriteFertiliserGrid(const TGridKeyOptions& options, const TToolStatus& status)
{
    ReportStatus(status, "PROCESSING...");
    TBatchTable keys(options.File("KEY_Cell_IDs.csv"));
    keys.Open();
    TBatchTable fertiliser(options.ProviderFile("100m-es_racshoz_mutragya.txt"));
    fertiliser.Open();
    // Maps a 100 m id to its 10 km cell. An id the key table lacks keeps 0, which the fertiliser
    // pass refuses.
    std::vector<std::uint16_t> cellOf(FertiliserIdTableSize + 1, 0);
    TFieldViews fields;
    keys.ReadHeader();
    keys.ForEachDataLine([&](const std::string& line, const TTablePlace& place) {
        fields.Split(line);
        const int id = ReadStrictInt(fields[1], place, 1, FertiliserIdTableSize, "100 m id");
        cellOf[static_cast<std::size_t>(id)] =
            static_cast<std::uint16_t>(ReadStrictInt(fields[3], place, 1, CellCount10km, "10 km cell"));
    });
    // Per cell, slots 1 to 6 hold the row count and the value sum of each crop; slot 0 stays
    // unused.
    std::vector<std::array<long long, 7>> counts(CellCount10km + 1, std::array<long long, 7>{});
    std::vector<std::array<double, 7>> sums(CellCount10km + 1, std::array<double, 7>{});
    TStatusOnChange cropShown(status);
    long long otherCrops = 0;
    fertiliser.ReadHeader();
    fertiliser.ForEachDataLine([&](const std::string& line, const TTablePlace& place) {
        fields.Split(line);
        const int k = CropNumber(fields[3]);
        // An empty crop field on a non-empty line is refused. An empty line, or a crop outside the
        // six, is only counted.
        if (k == 0 && HoldsNoValue(fields[3]) && !line.empty())
            RaiseEmptyTextField(3, "crop", *place.FileName, place.Line);
        if (k == 0) {
            ++otherCrops;
            return;
        }
        // The id is read only for rows of the six crops, so rows of other crops are never checked
        // against the key table.
        const int id = ReadStrictInt(fields[2], place, 1, FertiliserIdTableSize, "100 m id");
        const int cell = cellOf[static_cast<std::size_t>(id)];
        if (cell == 0) {
            throw rtl::EConvertError("100 m id " + std::string(fields[2]) + " is not in " +
                                     QuotedPath(keys.FileName()) + " (" + place.Describe() + ")");
        }
        ++counts[static_cast<std::size_t>(cell)][static_cast<std::size_t>(k)];
        sums[static_cast<std::size_t>(cell)][static_cast<std::size_t>(k)] += fields.Number(4);
        cropShown.Show(std::string(fields[3]));
    });
    rtl::TTextFile output(options.ProviderFile("10km_racs_mutragya.csv"));
    output.Rewrite();
    for (int cell = 1; cell <= CellCount10km; ++cell) {
        std::string line = std::to_string(cell);
        for (std::size_t k = 1; k <= 6; ++k) {
            const long long count = counts[static_cast<std::size_t>(cell)][k];
            // A crop with no rows in a cell is written as -1 instead of dividing by zero. For
            // example, a sum of 30 over 4 rows gives 7.5.
            const double mean = count > 0 ? sums[static_cast<std::size_t>(cell)][k] / static_cast<double>(count) : -1;
            line += ";" + FixedText(mean, 4, 1);
        }
        output.WriteLn(line);
    }
    output.Close();
    fertiliser.Close();
    keys.Close();
    // The end text carries the count of rows passed over, and only when at least one row was.
    ReportStatus(status, otherCrops == 0 ? std::string("COMPLETE")
                                         : "COMPLETE; rows of other crops passed over: " + std::to_string(otherCrops));
}

}  // namespace app
