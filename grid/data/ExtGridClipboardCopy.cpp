// Clipboard copy and cut of the string grid: the selection text builder and the text, rich-text and cell-block formats.
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>
#include <vector>

#include "grid/core/ExtGrid.h"
#include "grid/core/ExtGridNormalRows.h"
#include "grid/core/ExtGridUndoRedo.h"
#include "grid/core/GridLists.h"
#include "grid/core/GridOptions.h"
#include "grid/core/GridOptionsCellLooks.h"
#include "grid/data/ExtGridClipboard.h"
#include "grid/data/ExtGridExchangePart.h"
#include "grid/data/ExtGridRecordedRows.h"
#include "grid/foundation/TabText.h"
#include "grid/foundation/EsgHTMLEUtil.h"
#include "grid/foundation/ExtUtilCellText.h"
#include "grid/foundation/ExtUtilText.h"
#include "platform/rtl/CodePage.h"
#include "platform/rtl/Streams.h"
#include "platform/rtl/StrUtils.h"
#include "platform/rtl/Utf8.h"
#include "platform/ui/Clipboard.h"

namespace grid {

// Plain text of rich text: groups of destinations (font and colour tables, pictures, "\*"
// groups) are skipped, "\par" and "\line" become CR LF, "\tab" a TAB, "\'hh" a code-page
// character and "\uN" a Unicode character (its replacement character skipped).
std::string RtfToPlainText(const std::string& rtf)
{
    // Control words naming destinations whose contents are not text; a group where one of them
    // appears is dropped down to its closing brace.
    static const char* const kSkipped[] = {"fonttbl", "colortbl",  "stylesheet",        "info",     "pict", "header",
                                           "footer",  "listtable", "listoverridetable", "generator"};
    std::string out;
    // One entry per open group, 1 when that group's text is dropped. A new group copies its
    // parent's entry, so groups nested in a dropped one stay dropped; the bottom entry is never
    // popped, so a stray closing brace is ignored.
    std::vector<int> skipStack{0};
    int skipChars = 0;
    std::size_t i = 0;
    const auto emit = [&](const std::string& s) {
        if (skipStack.back() == 0) out += s;
    };
    while (i < rtf.size()) {
        const char ch = rtf[i];
        if (ch == '{') {
            skipStack.push_back(skipStack.back());
            ++i;
        } else if (ch == '}') {
            if (skipStack.size() > 1) skipStack.pop_back();
            ++i;
        } else if (ch == '\\' && i + 1 < rtf.size()) {
            const char next = rtf[i + 1];
            if (next == '\\' || next == '{' || next == '}') {
                emit(std::string(1, next));
                i += 2;
            } else if (next == '*') {
                skipStack.back() = 1;
                i += 2;
            } else if (next == '\'' && i + 3 < rtf.size()) {
                const std::string hex = rtf.substr(i + 2, 2);
                const char byte = static_cast<char>(std::strtol(hex.c_str(), nullptr, 16));
                if (skipChars > 0) --skipChars;
                else emit(rtl::Win1250ToUtf8(std::string(1, byte)));
                i += 4;
            } else if (std::isalpha(static_cast<unsigned char>(next))) {
                // A control word is its letters; an optional minus sign and digits form the
                // parameter, and one following space is its delimiter and is consumed. For example
                // "\fs24 Hi" gives word "fs" and parameter "24", and i then points at "H".
                std::size_t j = i + 1;
                while (j < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[j]))) ++j;
                const std::string word = rtf.substr(i + 1, j - i - 1);
                std::size_t k = j;
                if (k < rtf.size() && (rtf[k] == '-' || std::isdigit(static_cast<unsigned char>(rtf[k])))) ++k;
                while (k < rtf.size() && std::isdigit(static_cast<unsigned char>(rtf[k]))) ++k;
                const std::string param = rtf.substr(j, k - j);
                if (k < rtf.size() && rtf[k] == ' ') ++k;
                i = k;
                if (word == "par" || word == "line") emit("\r\n");
                else if (word == "tab") emit("\t");
                else if (word == "u" && !param.empty()) {
                    long v = std::strtol(param.c_str(), nullptr, 10);
                    if (v < 0) v += 65536;
                    std::string s;
                    rtl::Utf8AppendChar(s, static_cast<char32_t>(v));
                    emit(s);
                    skipChars = 1;
                } else {
                    // Words that are neither text nor a listed destination, such as "fs" or "b",
                    // add nothing.
                    for (const char* name : kSkipped)
                        if (word == name) skipStack.back() = 1;
                }
            } else {
                // Other control symbols, such as "\~", take two characters and add nothing.
                i += 2;
            }
        } else if (ch == '\r' || ch == '\n') {
            // Line breaks in the RTF source are not text; only "\par" and "\line" produce them.
            ++i;
        } else {
            if (skipChars > 0) --skipChars;
            else emit(std::string(1, ch));
            ++i;
        }
    }
    while (out.size() >= 2 && out.compare(out.size() - 2, 2, "\r\n") == 0) out.resize(out.size() - 2);
    // Trailing CR LF pairs have been removed by this point, so "a\par\par" gives "a".
    return out;
}

namespace {

// Lines are counted by CR alone: "a\r\nb" counts 2, but "a\nb" counts 1.
int CountCrLines(const std::string& text) { return 1 + static_cast<int>(std::count(text.begin(), text.end(), '\r')); }

// A cell's plain text as one field of the clipboard text: quoted where another program would
// split it, in the multi-line form of ExcelClipboardFormat where that is on.
std::string CellAsTabField(TExtStringGrid& grid, const std::string& text)
{
    // Only with ExcelClipboardFormat and Multilinecells on does a cell of two or more lines take
    // the multi-line form; its quotes are doubled first (a"b becomes a""b) and the result is
    // handed to QuoteMultilineCsvField.
    if (grid.ExcelClipboardFormat()) {
        const int lines = grid.Multilinecells() ? CountCrLines(text) : 1;
        if (lines >= 2) {
            std::string quoted = text;
            rtl::ReplaceAllInPlace(quoted, "\"", "\"\"");
            QuoteMultilineCsvField(quoted);
            return quoted;
        }
    }
    // Every other text, single-line ones included, goes through QuoteTabField.
    return QuoteTabField(text);
}

// The text a displayed cell contributes to the clipboard text: its plain text as one field,
// quoted where it holds a TAB or a line break (another program would split it into cells
// and rows), with the multi-line form of ExcelClipboardFormat where that is on.
std::string ClipboardCellText(TExtStringGrid& grid, int ACol, int ARow)
{
    std::string text = grid.SaveCellText(ACol, ARow);
    // A text starting with "|\\" holds escaped Unicode and is decoded before the tests below.
    if (text.rfind("|\\", 0) == 0) text = DecodeUnicodeEscapes(text);
    // The HTML test runs first, so a text holding both a closing tag and "{\\" has its tags
    // stripped, working from the text GetCellEx returns rather than the saved text. Only otherwise
    // is it read as rich text.
    if (!grid.Navigation().CopyHTMLTagsToClipboard() && text.find("</") != std::string::npos)
        text = StripHtmlTags(grid.GetCellEx(ACol, ARow));
    else if (text.find("{\\") != std::string::npos) text = RtfToPlainText(text);
    return CellAsTabField(grid, text);
}

}  // namespace

bool CellEditableForPaste(TExtStringGrid& grid, int ACol, int ARow)
{
    // A grouped grid's headers and summary rows are not records: their texts are the groups'.
    if (grid.GroupColumn() > 0 && ARow >= grid.FixedRows() && ARow < grid.RowCount() &&
        (grid.IsNode(ARow) || grid.IsSummary(ARow)))
        return false;
    // The refusal for group header and summary rows above comes first, so AllowClipboardAlways
    // does not open those rows.
    if (grid.Navigation().AllowClipboardAlways()) return true;
    bool canEdit = (grid.Options() & ui::goEditing) || grid.MouseActions().RangeSelectAndEdit();
    // canEdit starts from the editing options and is passed to IsEditableCell; its value after
    // that call is the answer.
    grid.IsEditableCell(ACol, ARow, canEdit);
    return canEdit;
}

std::string TExtGridExchangePart::BuildSelectionText(const rtl::TRect& R, bool Disjunct)
{
    // Records where the copied block starts; ClipTopLeft reads it back later.
    ClipTopLeft = rtl::TPoint{R.Left, R.Top};
    const bool manyRows = R.Bottom > R.Top;
    // True when the rows cover every record row, from the first non-fixed row to the last row
    // before the footers; the row notifications then report a new row instead of a selected row.
    const bool spansData = R.Top <= Grid.FixedRows() && R.Bottom >= Grid.RowCount() - Grid.FixedFooters() - 1;
    const TMouseActions& ma = Grid.MouseActions();
    std::string out;
    // Export notifications are sent only for blocks of more than one row.
    if (manyRows) Grid.ExportNotification(TExtStringGrid::esExportStart, -1);
    for (int r = R.Top; r <= R.Bottom; ++r) {
        if (manyRows)
            Grid.ExportNotification(spansData ? TExtStringGrid::esExportNewRow : TExtStringGrid::esExportSelRow, r);
        // Every row is taken unless a disjunct copy is requested under disjunct row selection
        // without disjunct column selection. In that case only selected rows count, checked by
        // real index when row selection is persistent.
        bool rowTaken = !ma.DisjunctRowSelect() || !Disjunct || ma.DisjunctColSelect();
        if (!rowTaken) rowTaken = Grid.RowSelect(ma.RowSelectPersistent() ? Grid.RealRowIndex(r) : r);
        if (!rowTaken) continue;
        for (int c = R.Left; c <= R.Right; ++c) {
            // In a disjunct copy under disjunct column selection, unselected columns are left out.
            if (ma.DisjunctColSelect() && Disjunct && !Grid.IsColSelected(c)) continue;
            out += ClipboardCellText(Grid, c, r);
            if (c != R.Right) out += '\t';
        }
        // Only multi-row blocks end each row with CR LF: a 2 by 2 block gives "a\tb\r\nc\td\r\n",
        // while a single row gives "a\tb".
        if (manyRows) out += "\r\n";
    }
    if (manyRows) Grid.ExportNotification(TExtStringGrid::esExportDone, -1);
    return out;
}

std::string TExtGridClipboard::GetSelectionAsText()
{
    TExtStringGrid& g = Grid();
    // Never disjunct: the whole selection rectangle is built.
    return g.ExchangePart().BuildSelectionText(g.Selection(), false);
}

void TExtGridClipboard::CopyToClipboardInternal(const rtl::TRect& R, bool Disjunct)
{
    TExtStringGrid& g = Grid();
    const std::string text = g.ExchangePart().BuildSelectionText(R, Disjunct);
    ui::TClipboard& cb = ui::Clipboard();
    // The clipboard is closed on both paths; an exception thrown while writing a format is
    // rethrown after closing.
    cb.Open();
    try {
        // Plain text is always written; the other formats are added beside it.
        cb.SetAsText(text);
        if (g.Navigation().AllowRTFClipboard()) {
            // Only the top-left cell is offered as rich text, and only when it holds "{\\"; it is
            // converted by Utf8ToWin1250 and ends with a NUL.
            const std::string rich = g.GetCellEx(R.Left, R.Top);
            if (rich.find("{\\") != std::string::npos)
                cb.SetData(CF_RTF(), rtl::Utf8ToWin1250(rich) + std::string(1, '\0'));
        }
        if (g.Navigation().AllowFmtClipboard()) {
            rtl::TStringStream block;
            g.SaveRectToBinStream(R, block, false);
            cb.SetData(CF_GRIDCELLS(), block.DataString());
        }
    } catch (...) {
        cb.Close();
        throw;
    }
    cb.Close();
}

void TExtGridClipboard::CopyToClipBoard()
{
    TExtStringGrid& g = Grid();
    // Copies the save range, not the selection.
    CopyToClipboardInternal(rtl::Rect(g.SaveStartCol(), g.SaveStartRow(), g.SaveEndCol(), g.SaveEndRow()), false);
    g.ExchangePart().ClipLastOp = TExtStringGrid::coCopy;
}

void TExtGridClipboard::CopySelectionToClipboard()
{
    TExtStringGrid& g = Grid();
    // Runs before the selection is read, so the bounds below use the adjusted selection.
    g.AdjustSelectionForMerge();
    const TMouseActions& ma = g.MouseActions();
    const bool fmt = g.Navigation().AllowFmtClipboard();
    // Under disjunct row selection, the cell block format copies the plain selection rectangle.
    // Without that format, the text copy spans the normal columns (fixed columns on both sides
    // left out) over the save rows and keeps only the selected rows.
    if (ma.DisjunctRowSelect()) {
        if (fmt) CopyToClipboardInternal(g.Selection(), false);
        else
            CopyToClipboardInternal(
                rtl::Rect(g.FixedCols(), g.SaveStartRow(), g.ColCount() - g.FixedRightCols() - 1, g.SaveEndRow()),
                true);
    } else if (!ma.DisjunctColSelect() || fmt) {
        CopyToClipboardInternal(g.Selection(), false);
    } else {
        // Disjunct column selection without the cell block format copies the save range and keeps
        // only the selected columns.
        CopyToClipboardInternal(rtl::Rect(g.SaveStartCol(), g.SaveStartRow(), g.SaveEndCol(), g.SaveEndRow()), true);
    }
    g.ExchangePart().ClipLastOp = TExtStringGrid::coCopy;
}

namespace {

std::vector<int> RowsBetween(int Top, int Bottom)
{
    std::vector<int> rows;
    // Both ends are included; the result is empty when Top is greater than Bottom.
    for (int r = Top; r <= Bottom; ++r) rows.push_back(r);
    return rows;
}

}  // namespace

// A cut that removes rows removes the records among them and is one undo step with the
// clearing before it. The copy takes what a save takes; the clearing takes the records alone,
// so the header rows and the footer rows (a floating footer's too) keep their texts.
void TExtGridClipboard::CutToClipboard()
{
    TExtStringGrid& g = Grid();
    const rtl::TRect saved = rtl::Rect(g.SaveStartCol(), g.SaveStartRow(), g.SaveEndCol(), g.SaveEndRow());
    CopyToClipboardInternal(saved, false);
    // The clearing is held to record rows: for example, with FixedRows 1, save rows 0 to 10 and
    // NormalRowsEnd 9, the cleared rows are 1 to 8.
    const rtl::TRect range = rtl::Rect(saved.Left, std::max(saved.Top, g.FixedRows()), saved.Right,
                                       std::min(saved.Bottom, NormalRowsEnd(g) - 1));
    TExtGridUndoRedo* undo = g.UndoRedo();
    const TUndoGroup step(undo);
    for (int c = range.Left; c <= range.Right; ++c)
        for (int r = range.Top; r <= range.Bottom; ++r) {
            // Cells a paste could not change are still copied, but they keep their text.
            if (!CellEditableForPaste(g, c, r)) continue;
            // The old text is read for the undo record before SetCellEx replaces it.
            if (undo != nullptr) undo->RegisterChange(c, r, g.GetCellEx(c, r), "");
            g.SetCellEx(c, r, "");
        }
    // Rows are marked modified by their real row index.
    if (g.ShowModified().Enabled())
        for (int r = range.Top; r <= range.Bottom; ++r) g.SetRowModified(g.RealRowIndex(r), true);
    // Rows are removed only when the cut action is caRemove and goRowSelect is on.
    if (g.Navigation().ClipboardCutAction() == caRemove && (g.Options() & ui::goRowSelect))
        RemoveRecordRowsRecorded(g, RowsBetween(range.Top, range.Bottom));
    g.ExchangePart().ClipLastOp = TExtStringGrid::coCut;
}

void TExtGridClipboard::CutSelectionToClipboard()
{
    TExtStringGrid& g = Grid();
    // Taken before the copy, so the clearing and removal use the selection as it stood before
    // AdjustSelectionForMerge ran.
    const rtl::TRect sel = g.Selection();
    CopySelectionToClipboard();
    const TMouseActions& ma = g.MouseActions();
    const bool removesRows = g.Navigation().ClipboardCutAction() == caRemove && (g.Options() & ui::goRowSelect);
    TExtGridUndoRedo* undo = g.UndoRedo();
    const TUndoGroup step(undo);
    if (ma.DisjunctRowSelect() && removesRows) {
        // The rows go whole (recorded with their cells) without being emptied first.
    } else if (ma.DisjunctRowSelect()) {
        for (int r = g.FixedRows(); r < g.RowCount(); ++r) {
            const int idx = ma.RowSelectPersistent() ? g.RealRowIndex(r) : r;
            if (!g.RowSelect(idx)) continue;
            // ClearRows clears every column of the row, hidden ones included, through ClearRect.
            g.ClearRows(r, 1);
            if (g.ShowModified().Enabled()) g.SetRowModified(idx, true);
        }
    } else if (ma.DisjunctColSelect()) {
        for (int c = g.FixedCols(); c < g.ColCount(); ++c)
            if (g.IsColSelected(c)) g.ClearCols(c, 1);
    } else {
        for (int r = sel.Top; r <= sel.Bottom; ++r)
            for (int c = sel.Left; c <= sel.Right; ++c) {
                if (!CellEditableForPaste(g, c, r)) continue;
                if (undo != nullptr) undo->RegisterChange(c, r, g.GetCellEx(c, r), "");
                g.SetCellEx(c, r, "");
            }
        if (g.ShowModified().Enabled())
            for (int r = sel.Top; r <= sel.Bottom; ++r) g.SetRowModified(g.RealRowIndex(r), true);
        // Property objects in the rectangle are freed only when AllowFmtClipboard is on, the same
        // case in which the copy wrote the cell block.
        if (g.Navigation().AllowFmtClipboard()) g.FreeCellProperties(sel.Left, sel.Top, sel.Right, sel.Bottom);
    }
    g.ExchangePart().ClipLastOp = TExtStringGrid::coCut;
    // A single change notification covers the whole pre-copy selection, whichever branch ran.
    g.CellsChanged(sel);
    if (removesRows) {
        if (ma.DisjunctRowSelect()) {
            // The rows are collected while the row selection still marks them; ResetRowSelect runs
            // only after that.
            std::vector<int> rows;
            for (int r = g.FixedRows(); r < g.RowCount(); ++r)
                if (g.RowSelect(ma.RowSelectPersistent() ? g.RealRowIndex(r) : r)) rows.push_back(r);
            g.ResetRowSelect();
            RemoveRecordRowsRecorded(g, rows);
        } else {
            RemoveRecordRowsRecorded(g, RowsBetween(sel.Top, sel.Bottom));
        }
    }
    if (g.NumHiddenColumns() > 0) g.Invalidate();
}

// Both accessors read state that the last copy or cut left in the exchange part: the block's
// top-left cell, and whether the operation was a copy or a cut.
rtl::TPoint TExtGridExchange::ClipTopLeft() const { return Grid().ExchangePart().ClipTopLeft; }
TExtStringGrid::TClipOperation TExtGridExchange::ClipLastOp() const { return Grid().ExchangePart().ClipLastOp; }

}  // namespace grid
