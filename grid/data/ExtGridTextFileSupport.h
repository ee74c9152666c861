// Small helpers shared by the string grid's text file readers and writers: progress reporting and UTF-16 lines.
#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "grid/core/ExtGrid.h"
#include "grid/core/ExtGridUpdateScope.h"
#include "grid/core/GridEventsPublished.h"

namespace rtl {
class TStream;
class TStrings;
}  // namespace rtl

namespace grid {

// The check text of a check box cell (its state as CheckTrue or CheckFalse, the grid's events
// asked), "" for any other cell: how a saved, copied or dragged cell carries its tick.
std::string CheckBoxCellText(TExtStringGrid& Grid, int ACol, int ARow);

// Fires a file-progress event only when the rounded percentage changes (the first report
// always fires).
class TFileProgressReporter {
public:
    TFileProgressReporter(const TFileProgressEvent& Event, TSender Sender) : FEvent(Event), FSender(Sender) {}
    bool Active() const { return static_cast<bool>(FEvent); }
    // Part / Whole as a percentage, rounded half away from zero.
    void Report(double Part, double Whole)
    {
        if (!FEvent) return;
        const int p = static_cast<int>(std::lround(Part / Whole * 100.0));
        if (p == FLast) return;
        FLast = p;
        FEvent(FSender, p);
    }

    // After the row of that index (from 0) of Count rows was written: 0 for the first row,
    // 100 for the last, so that a save reaches 100 whatever the grid's size, its fixed and
    // footer rows (a single row reports 100).
    void ReportRow(int Index, int Count) { Report(Count <= 1 ? 1.0 : Index, Count <= 1 ? 1.0 : Count - 1.0); }

private:
    const TFileProgressEvent& FEvent;
    TSender FSender;
    int FLast = -1;
};

// Runs Load with the grid's updates suspended; when it completes, the whole grid is reported
// changed and the footers are recalculated. An exception ends the update without the report.
// The loaded cells replace the ones the undo record names, so the record ends first.
template <class TLoad>
void LoadCellsUnderUpdate(TExtStringGrid& Grid, TLoad&& Load)
{
    Grid.CellsReplaced();
    {
        TUpdateScope update(Grid);
        Load();
    }
    Grid.CellsChanged(rtl::TRect{0, 0, Grid.ColCount(), Grid.RowCount()});
    Grid.RecalcAllFooters();
}

// The bytes from the stream's position to its end. The stream's own error for an input that
// ends early or fails ("Stream read error") names nothing; this one names SourceName (a file
// name, or empty for a stream of the caller's) and says how many bytes came of how many.
std::string ReadRestOfStream(rtl::TStream& Stream, const std::string& SourceName);
// The bytes of a text from the stream's position to its end, as ReadRestOfStream reads them,
// refused (RefuseBinaryText) on its first bytes before the rest is read: a file of gigabytes
// of zero bytes costs one look, not its size in memory.
std::string ReadTextOfStream(rtl::TStream& Stream, const std::string& SourceName);
// The bytes of a whole text file, read as ReadTextOfStream reads them.
std::string ReadWholeFile(const std::string& FileName);
// Text holds no run of zero characters, and its first bytes few of them: a text load refuses
// binary content (a picture, a program, a file of zero bytes) with VIdoZovuVozir naming
// SourceName and the line, where it would load it into a cell or a few. Binary means: four or
// more zero characters in a row anywhere, or at least one zero character in eight among the
// first Utf16SampleSize bytes. The characters are the bytes of 8-bit text and the units of
// UTF-16 (with its mark, or known by its zero bytes without one), whose zero high bytes are
// letters; a stray zero byte in a cell of 8-bit text is no binary file. Zero characters
// between quotation marks do not count: they are a quoted field's, and the grid's CSV writer
// quotes every field that holds a control character, so that what it writes of any cell loads
// again (a file of zero bytes has no quoted field).
void RefuseBinaryText(std::string_view Bytes, const std::string& SourceName);
// The lines of a file as TStrings::LoadFromFile reads them (the encoding by its byte-order
// mark, UTF-16 without one by its zero bytes), its read errors naming the file.
void LoadLinesFromFile(rtl::TStrings& Lines, const std::string& FileName);

// Writes a UTF-8 line as UTF-16LE code units followed by CR LF (0D 00 0A 00), no byte-order mark.
void WriteUtf16Line(rtl::TStream& Stream, const std::string& Line);
// Reads 16-bit units up to a CR or the end of the stream, drops the CR and reads one more
// unit (the LF); the line comes back as UTF-8.
std::string ReadUtf16Line(rtl::TStream& Stream);

}  // namespace grid
