// How the shared readers judge the end of an input text file: its end marks, NUL padding and a last line without a line break.
#pragma once

#include <cstdint>
#include <limits>
#include <string>

namespace rtl {
class TTextFile;
}

namespace app {

// How a reader takes a last line that has no line break while the lines
// before it have one.
enum class TLastLineRule {
    // A table: a copy that stopped early ends inside its last row, and the
    // last value ("0.0" of "0.030") reads as a whole one, so the file is
    // refused. A last line of blanks only passes: it holds no value. Blank
    // lines after the last row are not read, and a blank line between rows
    // is refused (TableBlankLines).
    Refused,
    // A model file of fixed layout (a soil-property file): the model's own
    // sample files end so. The tool checks each line it reads for what it
    // takes from it, so a last line it does not read may lack its break.
    LeftToTheReader,
};

// Where the text of an input file ends and how its last line ends.
struct TInputTextEnd {
    // The bytes that are text: the file without the end-of-file marks after
    // its text (^Z bytes, and a CR that ends the last line alone).
    std::uint64_t TextBytes = std::numeric_limits<std::uint64_t>::max();
    // False when the text's last line has no line break.
    bool LastLineEnded = true;
};

// Judges the end of the input file `fileName`:
// - A file that ends in NUL bytes (what a crash or an interrupted copy leaves)
//   is refused, naming the file and the line the NUL bytes follow; UTF-16 and
//   UTF-32 text, whose NUL bytes stand beside its letters, is left to the
//   first line's check (CheckLineBreaks), which refuses it as such.
// - ^Z bytes at the end (the old end-of-file mark) and a last line ended by a
//   CR alone (a CR LF cut between its two bytes) end the text there.
// - Under TLastLineRule::Refused (a table):
//   - blank lines (blanks, tabs or nothing) after the last line of text end
//     the text: they are not rows, so a table reads the same with or without
//     them;
//   - a blank line after the table's `headerLines` header lines and before
//     its last row is refused, naming the file and the line: it is no row,
//     and taking it for one would give a row of empty fields read as zeros;
//   - a last line without a line break after lines that have one is refused,
//     naming the file, the line and how it ends, and saying how to mend a
//     whole file. A file of one line without a line break and an empty file
//     pass.
// `file` is open for reading (Reset): the check reads through its descriptor, so it
// judges the very file the lines are read from; messages name it `fileName`.
TInputTextEnd CheckInputTextEnd(const rtl::TTextFile& file, const std::string& fileName, TLastLineRule rule,
                                int headerLines = 1);

// Opens `file` (assigned to `fileName`) for reading as an input of a batch:
// the line length bounded (MaxInputLineBytes), its end judged by
// CheckInputTextEnd, and its end marks (and a table's blank last lines) not read.
// A table's reader hands each line to a TTableTextDecoder, which reads UTF-8 as
// UTF-8.
TInputTextEnd OpenInputText(rtl::TTextFile& file, const std::string& fileName, TLastLineRule rule, int headerLines = 1);

}  // namespace app
