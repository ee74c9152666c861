// The cases of the end-to-end test of empty fields: a tool run over inputs where one field it reads as a number, or that a model file takes as text, is empty.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace emptyfields {

namespace fs = std::filesystem;

struct TEmptyFieldCase {
    const char* Button;
    // Writes every input the tool reads, sound but for one empty number field.
    std::function<void(const fs::path& dir)> WriteInputs;
    fs::path Table;  // the table holding the empty field
    int Line;        // its line in that table (the header is line 1)
    int Field;       // the empty field, counted from 1
    // A file an earlier run of the tool wrote; empty for a tool that writes none.
    fs::path Output;
    std::vector<std::string> Steps = {};  // drive steps before the click (page fields)
    // For a table read by fixed columns, where a value put in by splitting the line would
    // shift the columns after it: the case's line with its field holding `value` in its
    // column. Empty for a table whose fields are split.
    std::function<std::string(const std::string& value)> LineWith = {};
};

// The cases of the soil and grid tools, of the annual, yield and weather table
// tools, and of the model-file writers and the map, each group kept in a file of
// its own.
std::vector<TEmptyFieldCase> SoilToolCases();
std::vector<TEmptyFieldCase> TableToolCases();
std::vector<TEmptyFieldCase> WriterCases();
// The fields a model file takes as text (a code, an id, a date) or dates a
// line by (a year and a day of year), which the writers took empty.
std::vector<TEmptyFieldCase> TextFieldCases();
// Number fields a tool takes empty by a rule of its own (a missing value, no
// class, the amounts held), where no other text that is not a number may stand.
std::vector<TEmptyFieldCase> NotANumberCases();

}  // namespace emptyfields
