// The lines of a model file of fixed layout (a soil-property file) that a tool takes values from, checked for what it takes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace app {

// A model file read whole, line by line, for a tool that takes given lines of
// it (a soil-property file of the 57-line layout). Its last line may lack a
// line break, as the model's own sample files do; each line the tool takes a
// value from is checked for that value instead, so a file cut inside such a
// line, or short of it, is refused naming the file and the line.
class TFixedLayoutFile {
public:
    // Reads the file; a missing, empty, UTF-16 or NUL-padded file raises the
    // error that names it.
    explicit TFixedLayoutFile(std::string fileName);

    const std::string& FileName() const { return FFileName; }
    std::size_t LineCount() const { return FLines.size(); }
    // Line `number`, counted from 1 (to LineCount()).
    const std::string& Line(int number) const { return FLines[static_cast<std::size_t>(number - 1)]; }

    // Characters `first` to `last` of line `number` (counted from 1), a value
    // `use` describes. A line that ends before character `last` (cut short) or
    // holds only blanks there raises rtl::Exception naming the file, the line,
    // what it holds and `use`.
    std::string Characters(int number, int first, int last, std::string_view use) const;

    // The first `count` blank-separated fields of line `number`, each a
    // number. A line of fewer fields, or a field that is not a number, raises
    // rtl::Exception naming the file, the line, the field and `use`.
    std::vector<std::string> Numbers(int number, int count, std::string_view use) const;

private:
    // "\"<file>\" line N ('<text>')", or for a last line without its line
    // break, "\"<file>\" ends inside line N ('<text>', with no line end
    // after it): the line".
    std::string LinePlace(int number) const;
    // Says the file looks cut short when the line is its last one without a line break.
    std::string CutNote(int number) const;

    std::string FFileName;
    std::vector<std::string> FLines;
    bool FLastLineEnded = true;
};

}  // namespace app
