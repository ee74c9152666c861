// The names of the soil parameter sets offered by the soil-property writer, read from "SOImaker_data.csv".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace app {

// The items of the hydraulic (`pCB`) and chemical (`cCB`) parameter-set boxes.
struct TParameterSetNames {
    std::vector<std::string> Hydraulic;
    std::vector<std::string> Chemical;
};

// "SOImaker_data.csv", looked up in the current directory.
extern const char* const SoiMakerDataFileName;

// The set name a marker line stands for: the line's text from its sixth
// character on, at most 100 characters, up to its first ";" (the prefix is
// expected at the line's start; a shorter line gives an empty name). The set
// boxes are filled, and a chosen set's block is found, by this one rule.
std::string ParameterSetNameOfLine(std::string_view line);

// Reads the set names of a soil parameter file: every line that contains
// "HYDR_" adds to the hydraulic names, every line that contains "CHEM_" to the
// chemical names (a line may add to both), each by ParameterSetNameOfLine.
// Returns false and leaves `names` alone when the file does not exist. A file
// that exists but cannot be read raises rtl::EInOutError naming it; `names`
// then keeps what it held (it is replaced only by a completely read file).
bool ReadParameterSetNames(const std::string& fileName, TParameterSetNames& names);

}  // namespace app
