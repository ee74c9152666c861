// The output-variable lists: built-in default items and the reader of "outputs.txt".
#include "app/writers/OutputLists.h"

#include <string_view>

#include "app/shared/InputEncoding.h"
#include "app/shared/InputLines.h"
#include "platform/rtl/Paths.h"
#include "platform/rtl/TextFile.h"

namespace app {

const char* const OutputsFileName = "outputs.txt";

namespace {

// Matched anywhere in a line, not only as a whole line, so a heading such as "ANNUAL OUTPUTS" also
// counts as the marker.
constexpr std::string_view SectionMarker = "OUTPUTS";

// Code left-aligned in 10 characters, then the description.
std::string Item(std::string_view code, std::string_view description)
{
    // The code is padded with blanks to 10 characters and then the description is appended, so
    // "2502" becomes "2502" plus six blanks. A code longer than 10 bytes would be cut by resize,
    // but every code here has at most four digits.
    std::string item(code);
    item.resize(10, ' ');
    item.append(description);
    return item;
}

// Builds 56 daily items (12 single items, 20 from the two loops, 24 more) and 6 annual items, the
// counts the header states.
TOutputLists MakeDefaultOutputLists()
{
    TOutputLists lists;
    auto& d = lists.Daily;
    d.push_back(Item("2502", "actual development phase"));
    d.push_back(Item("310", "fine root C (kgC/m2)"));
    d.push_back(Item("316", "soft stem C (kgC/m2)"));
    d.push_back(Item("307", "leaf C (kgC/m2)"));
    d.push_back(Item("313", "grain C (kgC/m2)"));
    d.push_back(Item("3054", "grain yield (kg/m2)"));
    d.push_back(Item("2520", "lai"));
    d.push_back(Item("2636", "rooting depth (m)"));
    d.push_back(Item("2527", "plant height (m)"));
    d.push_back(Item("3048", "cum evaporation (kgH2O/m2)"));
    d.push_back(Item("3049", "cum transpiration (kgH2O/m2)"));
    d.push_back(Item("204", "water leached from rootzone (kgH2O/m2)"));
    // The soil-water codes run from 2603 to 2612: layer 1 gives "2603" with "swc1 (m3/m3)".
    for (int layer = 1; layer <= 10; ++layer)
        d.push_back(Item(std::to_string(2602 + layer), "swc" + std::to_string(layer) + " (m3/m3)"));
    // The soil-temperature codes run from 50 to 59: layer 1 gives "50" with "soiltemp1 (°C)".
    for (int layer = 1; layer <= 10; ++layer)
        d.push_back(Item(std::to_string(49 + layer), "soiltemp" + std::to_string(layer) + " (°C)"));
    d.push_back(Item("3006", "daily npp (kgC/m2)"));
    d.push_back(Item("3005", "daily nep (kgC/m2)"));
    d.push_back(Item("3007", "daily nee (kgC/m2)"));
    d.push_back(Item("3009", "daily gpp (kgC/m2)"));
    d.push_back(Item("3010", "daily maintenance respiration (kgC/m2)"));
    d.push_back(Item("3011", "daily growth respiration (kgC/m2)"));
    d.push_back(Item("3012", "daily heterotrophic respiration (kgC/m2)"));
    d.push_back(Item("3013", "daily soil respiration (kgC/m2)"));
    d.push_back(Item("3014", "daily total respiration (kgC/m2)"));
    d.push_back(Item("3022", "cumulative NPP (kgC/m2)"));
    d.push_back(Item("3023", "cumulative NEP (kgC/m2)"));
    d.push_back(Item("3024", "cumulative NEE (kgC/m2)"));
    d.push_back(Item("3025", "cumulative GPP (kgC/m2)"));
    d.push_back(Item("3026", "cumulative maintenance respiration (kgC/m2)"));
    d.push_back(Item("3027", "cumulative growth respiration (kgC/m2)"));
    d.push_back(Item("3028", "cumulative heterotrophic respiration (kgC/m2)"));
    d.push_back(Item("3029", "cumulative total respiration (kgC/m2)"));
    // These four items end with a blank or a tab, as the form has them.
    d.push_back(Item("3031", "cumulative management related C loss (kgC/m2) "));
    d.push_back(Item("3058", "total vegetation C (kgC/m2)\t"));
    d.push_back(Item("3059", "total aboveground biomass C (kgC/m2)\t"));
    d.push_back(Item("3060", "total litter C (kgC/m2)\t"));
    d.push_back(Item("3061", "total soil C (kgC/m2)"));
    d.push_back(Item("1531", "total mineral NH4 in the soil (kgN/m2)"));
    d.push_back(Item("1532", "total mineral NO3 in the soil (kgN/m2)"));

    // The annual list reuses daily codes such as 3022 and 3061, each with a shorter description.
    auto& a = lists.Annual;
    a.push_back(Item("3022", "NPP (kgC/m2)"));
    a.push_back(Item("3024", "NEE (kgC/m2)"));
    a.push_back(Item("3025", "GPP (kgC/m2)"));
    a.push_back(Item("3029", "TER (kgC/m2)"));
    a.push_back(Item("3031", "cumulative management related C loss (kgC/m2)"));
    a.push_back(Item("3061", "TSOC (kgC/m2)"));
    return lists;
}

bool IsMarker(const std::string& line) { return line.find(SectionMarker) != std::string::npos; }

}  // namespace

const TOutputLists& DefaultOutputLists()
{
    // A function-local static is built on the first call only, and C++ makes that first
    // initialisation thread-safe. The returned reference stays valid for the rest of the program.
    static const TOutputLists defaults = MakeDefaultOutputLists();
    return defaults;
}

bool ReadOutputsFile(const std::string& fileName, TOutputLists& lists)
{
    // A missing file is reported by the return value before anything is opened, so `lists` is
    // untouched.
    if (!rtl::FileExists(fileName)) return false;
    // Items are collected here and moved into `lists` only at the end. An exception from reading
    // or decoding therefore leaves the caller's lists as they were.
    TOutputLists read;
    rtl::TTextFile file(fileName);
    file.Reset();
    file.SetMaxLineLength(MaxInputLineBytes);
    // The list is edited as the tables are, and may come back saved as UTF-8: it is read by
    // the tables' one rule, so "°C" is not taken for two code-page letters.
    TTableTextDecoder decoder(fileName);
    long long lineNumber = 0;
    const auto readLine = [&](std::string& line) {
        if (!file.ReadLn(line)) return false;
        decoder.Decode(line, ++lineNumber);
        return true;
    };
    std::string line;
    // The heading is read, and decoded, without checking the result and is then discarded, so even
    // a heading in the wrong encoding can make the read fail.
    readLine(line);  // heading
    // Daily items up to the marker line; a file without one ends here too.
    while (readLine(line)) {
        // The marker test comes before the empty test, and the marker line itself is never stored
        // as an item.
        if (IsMarker(line)) break;
        if (!line.empty()) read.Daily.push_back(line);
    }
    // After the first marker, any further line containing "OUTPUTS" is skipped rather than
    // starting a new list.
    while (readLine(line))
        if (!line.empty() && !IsMarker(line)) read.Annual.push_back(line);
    file.Close();
    lists = std::move(read);
    return true;
}

}  // namespace app
