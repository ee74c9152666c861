// The per-cell inputs of a batch that passes over a cell without one: looked for before the output is touched, refused when there is none, counted in the end text.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace app {

// The cells of a batch that have their input, and how messages name what
// was looked for.
struct TCellInputs {
    int Cells = 0;           // the cells looked at, 1 to Cells
    std::vector<int> Found;  // the cells with an input, ascending
    std::string LookedFor;   // "the files \"1.csv\" to \"1104.csv\" in the folder \"...\""
};

// Looks for the inputs of cells 1 to `cells`: a cell is found when anything is
// at the place of one of `inputsOf(cell)` (a folder or a link to nothing too,
// which reading it then refuses naming it). A batch that reads an input per
// cell and passes over a cell without one calls it before it touches its
// output: when no cell has an input, it raises rtl::Exception "no input: none
// of the files \"0001.annout.txt\" to \"1104.annout.txt\" (1104 cells) is in
// the folder \"...\"", the folder the first and the last input share and their
// names below it, so that the earlier output stays and the user is not told
// COMPLETE over a table of nothing.
TCellInputs FindCellInputs(int cells, const std::function<std::vector<std::string>(int cell)>& inputsOf);

// The same for one input per cell.
TCellInputs FindCellInputs(int cells, const std::function<std::string(int cell)>& inputOf);

// A batch that found inputs but wrote no cell from them (every one held its
// header alone) has nothing to replace the earlier output with: raises
// rtl::Exception naming what it found, to be called before the output is
// closed, so that the earlier file stays.
void RequireCellsWritten(const TCellInputs& inputs, int written);

// The end text of such a batch: "COMPLETE - 312 of 1104 cells", the cells it
// wrote of those it looked at.
std::string CellsCompleteText(const TCellInputs& inputs, int written);

// The one input of a batch that has no other: a file not there at all raises
// rtl::Exception "no input: \"x.csv\" is not in the folder \"...\"" (anything
// else at its place is read and refused naming itself).
void RequireInputThere(const std::string& fileName);

}  // namespace app
