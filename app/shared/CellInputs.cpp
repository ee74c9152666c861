// The per-cell inputs of a batch that passes over a cell without one: looked for before the output is touched, refused when there is none, counted in the end text.
#include "app/shared/CellInputs.h"

#include <map>
#include <string_view>
#include <utility>

#include "app/shared/BatchTableReading.h"
#include "app/shared/MessageQuoting.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Paths.h"
#include "platform/rtl/RegularFile.h"

namespace app {

namespace {

bool IsFolderSeparator(char c) { return c == '/' || c == '\\'; }

// The length of the folder part `first` and `last` share, up to and with its
// last separator.
std::size_t SharedFolderLength(const std::string& first, const std::string& last)
{
    std::size_t shared = 0;
    for (std::size_t i = 0; i < first.size() && i < last.size() && first[i] == last[i]; ++i)
        if (IsFolderSeparator(first[i])) shared = i + 1;
    return shared;
}

// A name below the shared folder as messages show it: "/" between folders.
std::string QuotedName(std::string name)
{
    for (char& c : name)
        if (c == '\\') c = '/';
    return "\"" + ShownText(name) + "\"";
}

// Where the inputs were looked for: the folder the first and the last share,
// and their names below it.
struct TLookedFor {
    std::string Folder;
    std::string First;
    std::string Last;
};

TLookedFor LookedForOf(const std::string& first, const std::string& last)
{
    const std::size_t folder = SharedFolderLength(first, last);
    return {QuotedPath(first.substr(0, folder)), QuotedName(first.substr(folder)), QuotedName(last.substr(folder))};
}

// AnythingAtPath for the inputs of a batch: each folder is listed once and the
// names are looked up in its listing. The inputs of a batch mostly lie in one
// folder, so the folder asked about last is tried before the others.
class TListedFolders {
public:
    bool AnythingAt(const std::string& input)
    {
        const std::string name = rtl::ExtractFileName(input);
        const std::string_view folder(input.data(), input.size() - name.size());
        if (FLast == nullptr || folder != FLast->first) {
            auto at = FFolders.find(folder);
            if (at == FFolders.end()) at = FFolders.emplace(folder, rtl::TFolderEntries(std::string(folder))).first;
            FLast = &*at;
        }
        return FLast->second.AnythingAt(name);
    }

private:
    std::map<std::string, rtl::TFolderEntries, std::less<>> FFolders;
    const std::pair<const std::string, rtl::TFolderEntries>* FLast = nullptr;
};

// The inputs of cells 1 to `cells`, `foundIn(cell, folders)` telling whether
// cell `cell` has one; `first` and `last` the first input of cell 1 and the last
// of cell `cells`.
TCellInputs FindCellInputsWith(int cells, const std::function<bool(int cell, TListedFolders& folders)>& foundIn,
                               const std::string& first, const std::string& last)
{
    TCellInputs inputs;
    inputs.Cells = cells;
    TListedFolders folders;
    for (int cell = 1; cell <= cells; ++cell)
        if (foundIn(cell, folders)) inputs.Found.push_back(cell);
    const TLookedFor where = LookedForOf(first, last);
    inputs.LookedFor = "the files " + where.First + " to " + where.Last + " in the folder " + where.Folder;
    if (inputs.Found.empty()) {
        throw rtl::Exception("no input: none of the files " + where.First + " to " + where.Last + " (" +
                             std::to_string(cells) + " cells) is in the folder " + where.Folder +
                             "; nothing was written");
    }
    return inputs;
}

}  // namespace

TCellInputs FindCellInputs(int cells, const std::function<std::vector<std::string>(int cell)>& inputsOf)
{
    const auto anyInput = [&](int cell, TListedFolders& folders) {
        for (const std::string& input : inputsOf(cell))
            if (folders.AnythingAt(input)) return true;
        return false;
    };
    return FindCellInputsWith(cells, anyInput, inputsOf(1).front(), inputsOf(cells).back());
}

// Called for each of up to 199,255 cells: the cell's one input is looked for
// as it is, without a list around it.
TCellInputs FindCellInputs(int cells, const std::function<std::string(int cell)>& inputOf)
{
    const auto hasInput = [&](int cell, TListedFolders& folders) { return folders.AnythingAt(inputOf(cell)); };
    return FindCellInputsWith(cells, hasInput, inputOf(1), inputOf(cells));
}

void RequireCellsWritten(const TCellInputs& inputs, int written)
{
    if (written > 0) return;
    const std::size_t found = inputs.Found.size();
    throw rtl::Exception("no input: the " + std::to_string(found) + (found == 1 ? " cell file" : " cell files") +
                         " found among " + inputs.LookedFor + (found == 1 ? " holds" : " hold") +
                         " a header alone; nothing was written");
}

std::string CellsCompleteText(const TCellInputs& inputs, int written)
{
    return "COMPLETE - " + std::to_string(written) + " of " + std::to_string(inputs.Cells) +
           (inputs.Cells == 1 ? " cell" : " cells");
}

void RequireInputThere(const std::string& fileName)
{
    if (rtl::AnythingAtPath(fileName)) return;
    const TLookedFor where = LookedForOf(fileName, fileName);
    throw rtl::Exception("no input: " + where.First + " is not in the folder " + where.Folder +
                         "; nothing was written");
}

}  // namespace app
