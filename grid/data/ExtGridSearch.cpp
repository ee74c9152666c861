// String grid find, replace and key search, and the search footer: panel layout and the handlers of its controls.
#include <algorithm>
#include <cstdio>
#include <functional>
#include <typeinfo>

#include "grid/core/ExtGrid.h"
#include "grid/core/FilterLists.h"
#include "grid/core/GridButton.h"
#include "grid/core/GridCheckBox.h"
#include "grid/core/GridLists.h"
#include "grid/core/GridOptions.h"
#include "grid/core/GridOptionsCellLooks.h"
#include "grid/core/GridOptionsCells.h"
#include "grid/core/GridOptionsLook.h"
#include "grid/core/GridOptionsSort.h"
#include "grid/core/SearchPanel.h"
#include "grid/data/ExtGridSortFilterPart.h"
#include "grid/foundation/EsgHTMLEUtil.h"
#include "grid/foundation/ExtUtilFilter.h"
#include "grid/foundation/ExtUtilTextForms.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "platform/rtl/StrUtils.h"
#include "platform/rtl/Utf8.h"
#include "platform/ui/StdCtrlsButtons.h"

namespace grid {

namespace {

constexpr int SearchPanelHeight = 32;

// Every occurrence of `from` in `text` replaced by `to`, found without regard to case.
std::string ReplaceIgnoringCase(const std::string& text, const std::string& from, const std::string& to)
{
    if (from.empty()) return text;
    const std::string upperText = rtl::AnsiUpperCase(text);
    const std::string upperFrom = rtl::AnsiUpperCase(from);
    // Upper-casing that changes the byte length cannot be mapped back: replace as written.
    const bool mapped = upperText.size() == text.size() && upperFrom.size() == from.size();
    const std::string& hay = mapped ? upperText : text;
    const std::string& needle = mapped ? upperFrom : from;
    std::string result;
    std::size_t pos = 0;
    for (std::size_t hit = hay.find(needle); hit != std::string::npos; hit = hay.find(needle, pos)) {
        result.append(text, pos, hit - pos);
        result += to;
        pos = hit + needle.size();
    }
    result.append(text, pos, std::string::npos);
    return result;
}

// Every occurrence of `from` in `text` replaced by `to`, found as written.
std::string ReplaceMatchingCase(const std::string& text, const std::string& from, const std::string& to)
{
    if (from.empty()) return text;
    std::string result;
    std::size_t pos = 0;
    for (std::size_t hit = text.find(from); hit != std::string::npos; hit = text.find(from, pos)) {
        result.append(text, pos, hit - pos);
        result += to;
        pos = hit + from.size();
    }
    result.append(text, pos, std::string::npos);
    return result;
}

// The first and last index of one axis of the searched range.
struct TScanSpan {
    int First;
    int Last;
};

// Moves a start cell one step on in scan order: to the next cell of its line (Inner), else
// to the first cell of the next line (Outer). A step past the last line answers false: the
// scan does not wrap round to the first cell, so FindNext after the last hit finds nothing
// and a walk of FindNext calls visits every hit once. A start before the range begins at
// the range's first cell.
bool StepFromStart(int& Inner, int& Outer, TScanSpan InnerSpan, TScanSpan OuterSpan, bool Backward)
{
    const int dir = Backward ? -1 : 1;
    const int innerStart = Backward ? InnerSpan.Last : InnerSpan.First;
    Inner += dir;
    if (Inner < InnerSpan.First || Inner > InnerSpan.Last) {
        Inner = innerStart;
        Outer += dir;
    }
    if (Backward ? Outer < OuterSpan.First : Outer > OuterSpan.Last) return false;
    if (Backward ? Outer > OuterSpan.Last : Outer < OuterSpan.First) {
        Outer = Backward ? OuterSpan.Last : OuterSpan.First;
        Inner = innerStart;
    }
    return true;
}

std::string FormatResult(const std::string& format, int pos, int total)
{
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, format.c_str(), pos, total);
    return buffer;
}

}  // namespace

// --- owned objects

TSearchPanel* TExtGridFilterSearch::SearchPanel() const
{
    const TExtStringGrid& g = Grid();
    return g.FSearchParts ? g.FSearchParts->SearchPanel.get() : nullptr;
}
TDropList* TExtGridFilterSearch::DropList() const { return Grid().FSearchParts->DropList.get(); }
TDropCheckList* TExtGridFilterSearch::DropCheckList() const { return Grid().FSearchParts->DropCheckList.get(); }
gfx::TImageList& TExtGridFilterSearch::FilterIcons() const
{
    const TExtStringGrid& g = Grid();
    return FilterIconsOf(*g.FSearchParts, const_cast<TExtStringGrid&>(g));
}
ui::TPopupMenu& TExtGridFilterSearch::FilterPopup() const { return *Grid().FSearchParts->FltrPopup; }

rtl::TPoint TExtGridFilterSearch::SearchCell() const { return Grid().FSearchParts->State.SearchCell; }
void TExtGridFilterSearch::SetSearchCell(rtl::TPoint Value) { Grid().FSearchParts->State.SearchCell = Value; }
int TExtGridFilterSearch::FindCol() const { return Grid().FSearchParts->State.FindCol; }
void TExtGridFilterSearch::SetFindCol(int Value) { Grid().FSearchParts->State.FindCol = Value; }
int TExtGridFilterSearch::FindRow() const { return Grid().FSearchParts->State.FindRow; }
void TExtGridFilterSearch::SetFindRow(int Value) { Grid().FSearchParts->State.FindRow = Value; }
bool TExtGridFilterSearch::FindBusy() const { return Grid().FSearchParts->State.FindBusy; }

// --- search panel layout

void TExtGridFilterSearch::BuildSearchPanel()
{
    TExtStringGrid& g = Grid();
    TSearchPanel* panel = SearchPanel();
    if (g.HasState(rtl::csLoading) || panel == nullptr) return;
    TSearchFooter& footer = *g.FSearchFooter;
    const bool wasVisible = panel->Visible();
    panel->SetVisible(footer.Visible());
    if (!panel->HandleAllocated()) return;
    // Highlighted hits disappear with the footer; AlwaysHighLight keeps them painted.
    if ((panel->HiliteButton()->Down() && wasVisible && !footer.Visible()) || footer.AlwaysHighLight()) g.Invalidate();

    panel->SetColor(footer.Color());
    panel->SetColorTo(footer.ColorTo());
    panel->FindNextCaption = footer.FindNextCaption();
    panel->FindPrevCaption = footer.FindPrevCaption();
    panel->MatchCaseCaption = footer.MatchCaseCaption();
    panel->HighLightCaption = footer.HighLightCaption();
    panel->ForwardButton()->SetCaption(footer.FindNextCaption());
    panel->BackwardButton()->SetCaption(footer.FindPrevCaption());
    panel->HiliteButton()->SetCaption(footer.HighLightCaption());
    panel->MatchCase()->SetCaption(footer.MatchCaseCaption());
    panel->HintFindNext = footer.HintFindNext();
    panel->HintFindPrev = footer.HintFindPrev();
    panel->HintClose = footer.HintClose();
    panel->HintHighlight = footer.HintHighlight();
    if (footer.Font() != nullptr) panel->Font().Assign(footer.Font());

    TExtGridButton* actions[] = {panel->ForwardButton(), panel->BackwardButton(), panel->HiliteButton()};
    const TControlStyle style = g.ControlLook().ControlStyle();
    for (TExtGridButton* b : actions) {
        if (footer.AutoThemeAdapt()) {
            b->SetAutoThemeAdapt(true);
            b->SetFlat(true);
        } else {
            b->SetAutoXPStyle(style == csWinXP || style == csTheme);
            b->SetFlat(style == csFlat);
        }
    }

    const bool searching = footer.SearchType() == stSearch;
    panel->HiliteButton()->SetVisible(footer.ShowHighLight() && searching);
    panel->ExitButton()->SetVisible(footer.ShowClose());
    panel->MatchCase()->SetVisible(footer.ShowMatchCase());
    panel->MatchCase()->SetTransparent(true);
    panel->BackwardButton()->SetVisible(footer.ShowFindPrev() && searching);
    panel->ForwardButton()->SetVisible(footer.ShowFindNext() && searching);

    int x = panel->ForwardButton()->Left();
    for (TExtGridButton* b : actions) {
        if (!b->Visible()) continue;
        b->SetLeft(x);
        x += b->Width() + 8;
    }
    TExtCheckBox* box = panel->MatchCase();
    gfx::TBitmap measure(1, 1);
    measure.Canvas().Font().Assign(&box->Font());
    box->SetWidth(measure.Canvas().TextWidth(footer.MatchCaseCaption()) + 18);
    if (box->Visible()) {
        box->SetLeft(x);
        x += box->Width() + 10;
    }
    panel->ResultLabel()->SetLeft(x);
    panel->ResultLabel()->SetVisible(footer.ShowResults());

    const std::pair<TExtGridButton*, const std::string*> hints[] = {{panel->ForwardButton(), &footer.HintFindNext()},
                                                                    {panel->BackwardButton(), &footer.HintFindPrev()},
                                                                    {panel->ExitButton(), &footer.HintClose()},
                                                                    {panel->HiliteButton(), &footer.HintHighlight()}};
    for (const auto& [button, hint] : hints) {
        button->SetHint(*hint);
        button->SetShowHint(!hint->empty());
    }

    for (TExtGridButton* b : actions) b->SetHeight(b->Visible() ? 23 : 0);
    box->SetHeight(box->Visible() ? 18 : 0);
    panel->SetHeight(footer.Visible() ? SearchPanelHeight : 0);
    if (footer.Visible()) {
        UpdateSearchPanel();
        SearchFooterShown();
    }
}

// Borders and scroll bars lie outside the window's client area here, so the panel's place
// is measured from the bottom of the whole client area, where it is seen in full.
void TExtGridFilterSearch::UpdateSearchPanel()
{
    TExtStringGrid& g = Grid();
    TSearchPanel* panel = SearchPanel();
    if (!g.HandleAllocated() || panel == nullptr || !panel->Visible()) return;
    const rtl::TRect client = g.ui::TWinControl::ClientRect();
    panel->SetBounds(client.Left, client.Bottom - SearchPanelHeight, client.Width(), panel->Height());
}

int TExtGridFilterSearch::SearchFooterTop() const
{
    const TExtStringGrid& g = Grid();
    const TSearchPanel* panel = SearchPanel();
    if (g.FSearchFooter == nullptr || !g.FSearchFooter->Visible() || panel == nullptr) return -1;
    return g.ui::TWinControl::ClientRect().Bottom - panel->Height();
}

void TExtGridFilterSearch::SearchFooterShown() {}

// --- find

// ACol is a storage column: a displayed column as it stands, and with
// fnIncludeHiddenColumns the positions beyond ColCount where the hidden columns lie. With
// fnIncludeHiddenRows ARow is a real row, and a hidden row's text comes from its record.
std::string TExtGridSortFilterPart::FindCellText(int ACol, int ARow, TExtStringGrid::TFindParams FindParams)
{
    if ((FindParams & TExtStringGrid::FindParam(TExtStringGrid::fnIncludeHiddenRows)) != 0)
        return Grid.AllCells(Grid.RealColIndex(ACol), ARow);
    return Grid.GetFormattedCell(ACol, ARow);
}

namespace {

// A cell's shown text is its stored text when nothing can change it on the way: no display
// or format event, no links or group counts added, and the grid's own class, whose text
// hooks these are (a descendant may override them).
bool ShownTextsAreStored(TExtStringGrid& g)
{
    return typeid(g) == typeid(TExtStringGrid) && !g.OnGetDisplText && !g.OnGetDisplWideText && !g.OnGetFloatFormat &&
           !g.URLShowInText() && !g.Grouping().ShowGroupCount();
}

// The comparisons of a stored text read its own bytes and no more. A short text lies inside
// its string, beside the next cells' texts in the row's array, and the library's vector
// routines read whole blocks past its end: in a scan down a column those are cells of other
// columns, not yet in the cache, and each such read waited for memory.
bool SameBytes(const char* Text, const std::string& Expected)
{
    for (std::size_t i = 0; i < Expected.size(); ++i)
        if (Text[i] != Expected[i]) return false;
    return true;
}

// Texts longer than this are searched by the library, whose reads past the end cost little
// beside the text's own.
constexpr std::size_t ShortText = 64;

bool HoldsText(const std::string& Text, const std::string& Searched)
{
    if (Text.size() > ShortText) return Text.find(Searched) != std::string::npos;
    if (Searched.size() > Text.size()) return false;
    if (Searched.empty()) return true;
    const std::size_t last = Text.size() - Searched.size();
    for (std::size_t i = 0; i <= last; ++i)
        if (Text[i] == Searched[0] && SameBytes(Text.data() + i, Searched)) return true;
    return false;
}

// One search's test of a cell, with the options read once. Where a cell's shown text is its
// stored text and the options leave it as it is, the stored text is compared in place,
// upper-cased (unless fnMatchCase) in a scratch text reused from cell to cell; every other
// cell takes the general test, MatchFindCell.
class TFindMatch {
public:
    TFindMatch(TExtGridSortFilterPart& APart, TExtStringGrid& AGrid, TExtStringGrid::TFindParams AParams,
               const std::string& ASearchText)
        : Part(APart), Grid(AGrid), Params(AParams), SearchText(ASearchText)
    {
        auto has = [AParams](TExtStringGrid::TFindParameters p) {
            return (AParams & TExtStringGrid::FindParam(p)) != 0;
        };
        MatchCase = has(TExtStringGrid::fnMatchCase);
        MatchStart = has(TExtStringGrid::fnMatchStart);
        MatchFull = has(TExtStringGrid::fnMatchFull);
        EmptyOnly = SearchText == "\"\"";
        const bool textChanged = has(TExtStringGrid::fnMatchRegular) || has(TExtStringGrid::fnIgnoreHTMLTags) ||
                                 has(TExtStringGrid::fnIgnoreAccents) || has(TExtStringGrid::fnIncludeHiddenRows);
        StoredTexts = !textChanged && ShownTextsAreStored(AGrid);
    }

    bool Matches(int ACol, int ARow)
    {
        // A cell with a property object may show another cell's text (a merged cell's base).
        if (!StoredTexts || Grid.HasCellProperties(ACol, ARow)) return Part.MatchFindCell(ACol, ARow, Params);
        return MatchesStored(Grid.CellText(ACol, ARow));
    }
    // The test of a cell read from the store as it lies: its text, and its object, which may
    // be a property object (then the general test).
    bool Matches(int ACol, int ARow, const std::string& Stored, rtl::TObject* Object)
    {
        if (Object != nullptr && Grid.HasCellProperties(ACol, ARow)) return Part.MatchFindCell(ACol, ARow, Params);
        return MatchesStored(Stored);
    }
    // Cells may be read from the store line by line, the empty ones passed over: the texts
    // shown are those stored, and an empty text cannot match.
    bool ScansStore() const { return StoredTexts && !EmptyOnly && !SearchText.empty(); }

private:
    bool MatchesStored(const std::string& Stored)
    {
        if (MatchCase) return MatchesCompared(Stored);
        // ASCII letters are upper-cased in place; other text as AnsiUpperCase has it.
        Scratch.assign(Stored);
        for (char& ch : Scratch) {
            if (static_cast<unsigned char>(ch) >= 0x80) return MatchesCompared(rtl::AnsiUpperCase(Stored));
            if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - ('a' - 'A'));
        }
        return MatchesCompared(Scratch);
    }
    // The steps of MatchFindCell after the text is read and upper-cased: found anywhere, at
    // the start (a text that begins with it) or whole (a text equal to it).
    bool MatchesCompared(const std::string& Compared) const
    {
        if (EmptyOnly) return Compared.empty();
        if (MatchFull) return Compared.size() == SearchText.size() && SameBytes(Compared.data(), SearchText);
        if (MatchStart) return Compared.size() >= SearchText.size() && SameBytes(Compared.data(), SearchText);
        return HoldsText(Compared, SearchText);
    }

    TExtGridSortFilterPart& Part;
    TExtStringGrid& Grid;
    TExtStringGrid::TFindParams Params;
    const std::string& SearchText;
    bool MatchCase = false;
    bool MatchStart = false;
    bool MatchFull = false;
    bool EmptyOnly = false;
    bool StoredTexts = false;
    std::string Scratch;
};

// The range of a search and where it starts: columns C0..C1 and rows R0..R1, from cell
// (Col, Row), forward or backward, down the columns or along the rows.
struct TFindScan {
    int C0, C1, R0, R1;
    int Col, Row;
    bool Back;
    bool AlongRows;
    TExtGridSortFilterPart::TFindScanReach Reach;
};

// Rows read from the store at a time: the hits of such a block are reported in the scan's
// order, so that a scan that stops at a hit has read at most a block more.
constexpr int StoreScanBlock = 4096;

// Reports the hits of a block, in the scan's order (the block was read forward), until
// OnHit answers false: then true.
bool ReportBlockHits(std::vector<rtl::TPoint>& Hits, bool Back, const std::function<bool(int c, int r)>& OnHit)
{
    if (Back) std::reverse(Hits.begin(), Hits.end());
    for (const rtl::TPoint& hit : Hits)
        if (!OnHit(hit.X, hit.Y)) return true;
    Hits.clear();
    return false;
}

// The rows From..To in blocks, last block first when backward: Block(lo, hi) reads rows
// lo..hi forward and answers true to stop.
template <typename Block>
bool ForEachRowBlock(int From, int To, bool Back, Block&& block)
{
    if (From > To) return false;
    if (!Back) {
        for (int lo = From; lo <= To; lo += StoreScanBlock)
            if (block(lo, std::min(To, lo + StoreScanBlock - 1))) return true;
        return false;
    }
    for (int hi = To; hi >= From; hi -= StoreScanBlock)
        if (block(std::max(From, hi - StoreScanBlock + 1), hi)) return true;
    return false;
}

// Along the rows: the rows in blocks, each block's cells read row by row, which is the
// scan's own order; the start's row from the start's column on.
bool ScanStoredRows(TExtStringGrid& g, TFindMatch& Match, const TFindScan& S, const TIntList& Ignored,
                    const std::function<bool(int c, int r)>& OnHit)
{
    std::vector<rtl::TPoint> hits;
    const int from = S.Back ? S.R0 : S.Row, to = S.Back ? S.Row : S.R1;
    return ForEachRowBlock(from, to, S.Back, [&](int lo, int hi) {
        g.ScanRowsOfColumns(S.C0, S.C1, lo, hi, [&](int c, int r, const std::string& text, rtl::TObject* object) {
            if (r == S.Row && (S.Back ? c > S.Col : c < S.Col)) return;
            if (!Ignored.HasValue(c) && Match.Matches(c, r, text, object)) hits.push_back({c, r});
        });
        return ReportBlockHits(hits, S.Back, OnHit);
    });
}

// Down the columns, up to the first hits: each column's cells in blocks of rows, the start's
// column from the start's row on, so that a scan stopped early has read little beyond.
bool ScanStoredColumns(TExtStringGrid& g, TFindMatch& Match, const TFindScan& S,
                       const std::function<bool(int c, int r)>& OnHit)
{
    const int dir = S.Back ? -1 : 1;
    std::vector<rtl::TPoint> hits;
    for (int c = S.Col; c >= S.C0 && c <= S.C1; c += dir) {
        const int from = c == S.Col && !S.Back ? S.Row : S.R0;
        const int to = c == S.Col && S.Back ? S.Row : S.R1;
        const bool stopped = ForEachRowBlock(from, to, S.Back, [&](int lo, int hi) {
            g.ScanColumnCells(c, lo, hi, [&](int r, const std::string& text, rtl::TObject* object) {
                if (Match.Matches(c, r, text, object)) hits.push_back({c, r});
            });
            return ReportBlockHits(hits, S.Back, OnHit);
        });
        if (stopped) return true;
    }
    return false;
}

// Down the columns over the whole range: every row read once, its cells of all the columns
// left to scan together, the hits gathered by column and then reported column by column.
// A row's cells lie together in the store, so this reads each of them once where a scan of
// one column at a time reads every row again for each column.
bool ScanStoredColumnsByRows(TExtStringGrid& g, TFindMatch& Match, const TFindScan& S,
                             const std::function<bool(int c, int r)>& OnHit)
{
    const int first = S.Back ? S.C0 : S.Col, last = S.Back ? S.Col : S.C1;
    std::vector<std::vector<int>> hitRows(static_cast<std::size_t>(last - first + 1));
    g.ScanRowsOfColumns(first, last, S.R0, S.R1, [&](int c, int r, const std::string& text, rtl::TObject* object) {
        if (c == S.Col && (S.Back ? r > S.Row : r < S.Row)) return;
        if (Match.Matches(c, r, text, object)) hitRows[static_cast<std::size_t>(c - first)].push_back(r);
    });
    const int dir = S.Back ? -1 : 1;
    for (int c = S.Col; c >= first && c <= last; c += dir) {
        const std::vector<int>& rows = hitRows[static_cast<std::size_t>(c - first)];
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (!OnHit(c, rows[S.Back ? rows.size() - 1 - i : i])) return true;
    }
    return false;
}

// The search read from the cell store where the shown texts are the stored ones
// (TFindMatch::ScansStore): the empty cells and the rows the store never held passed over.
// Visits the hits in the order of a scan cell by cell, and answers true when OnHit stopped it.
bool ScanStoredTexts(TExtStringGrid& g, TFindMatch& Match, const TFindScan& S, const TIntList& Ignored,
                     const std::function<bool(int c, int r)>& OnHit)
{
    if (S.AlongRows) return ScanStoredRows(g, Match, S, Ignored, OnHit);
    if (S.Reach == TExtGridSortFilterPart::TFindScanReach::WholeRange)
        return ScanStoredColumnsByRows(g, Match, S, OnHit);
    return ScanStoredColumns(g, Match, S, OnHit);
}

}  // namespace

bool TExtGridSortFilterPart::MatchFindCell(int ACol, int ARow, TExtStringGrid::TFindParams FindParams)
{
    auto has = [FindParams](TExtStringGrid::TFindParameters p) {
        return (FindParams & TExtStringGrid::FindParam(p)) != 0;
    };
    std::string text = FindCellText(ACol, ARow, FindParams);
    if (!has(TExtStringGrid::fnMatchCase)) text = rtl::AnsiUpperCase(text);
    if (has(TExtStringGrid::fnIgnoreHTMLTags)) text = StripHtmlTags(text);
    if (has(TExtStringGrid::fnIgnoreAccents)) text = RemoveAccents(text);
    const std::string& s = Grid.FSearchParts->State.SearchCache;
    if (s == "\"\"") return text.empty();
    if (has(TExtStringGrid::fnMatchRegular)) return EvaluateFilterCondition(s, text, has(TExtStringGrid::fnMatchCase));
    const std::size_t p = text.find(s);
    const bool found = has(TExtStringGrid::fnMatchStart) ? p == 0 : p != std::string::npos;
    const bool full = !has(TExtStringGrid::fnMatchFull) || text == s;
    return found && full;
}

void TExtGridSortFilterPart::FindCellWorker(rtl::TPoint StartCell, const std::string& s,
                                            TExtStringGrid::TFindParams FindParams, rtl::TPoint& Result)
{
    auto has = [FindParams](TExtStringGrid::TFindParameters p) {
        return (FindParams & TExtStringGrid::FindParam(p)) != 0;
    };
    TGridSearchState& st = Grid.FSearchParts->State;
    Result = {-1, -1};
    st.LastParams = FindParams;
    st.FindBusy = true;
    st.SearchCache = has(TExtStringGrid::fnMatchCase) ? s : rtl::AnsiUpperCase(s);
    if (has(TExtStringGrid::fnIgnoreAccents)) st.SearchCache = RemoveAccents(st.SearchCache);
    struct BusyEnd {
        bool& Busy;
        ~BusyEnd() { Busy = false; }
    } busyEnd{st.FindBusy};
    const bool hit = ScanFindRange(StartCell, FindParams, TFindScanReach::FirstHit, [&](int c, int r) {
        Result = {c, r};
        return false;
    });
    if (!hit) return;
    st.SearchCell = Result;
    if (!has(TExtStringGrid::fnAutoGoto)) return;
    const int shownRow = has(TExtStringGrid::fnIncludeHiddenRows) ? ShowFoundRealRow(Result.Y) : Result.Y;
    if (shownRow >= Grid.FixedRows() && shownRow < Grid.RowCount()) {
        Grid.SetRow(shownRow);
        const int c = std::min(Result.X, Grid.ColCount() - 1);
        if (c >= Grid.FixedCols()) Grid.SetCol(c);
    }
}

bool TExtGridSortFilterPart::ScanFindRange(rtl::TPoint StartCell, TExtStringGrid::TFindParams FindParams,
                                           TFindScanReach Reach, const std::function<bool(int c, int r)>& OnHit)
{
    auto has = [FindParams](TExtStringGrid::TFindParameters p) {
        return (FindParams & TExtStringGrid::FindParam(p)) != 0;
    };
    TGridSearchState& st = Grid.FSearchParts->State;
    if (Grid.ColCount() == 0 || Grid.ColCount() == Grid.FixedCols() || Grid.TotalRowCount() <= Grid.FixedRows())
        return false;

    int c0 = Grid.FixedCols(), c1 = Grid.ColCount() - Grid.FixedRightCols() - 1;
    int r0 = Grid.FixedRows(), r1 = Grid.RowCount() - Grid.FixedFooters() - 1;
    if (has(TExtStringGrid::fnIncludeFixed)) c0 = 0, c1 = Grid.ColCount() - 1, r0 = 0, r1 = Grid.RowCount() - 1;
    if (has(TExtStringGrid::fnSelectedCells)) {
        const rtl::TRect sel = Grid.Selection();
        c0 = sel.Left, c1 = sel.Right, r0 = sel.Top, r1 = sel.Bottom;
    }
    if (has(TExtStringGrid::fnIncludeHiddenColumns)) c1 += Grid.NumHiddenColumns();
    if (has(TExtStringGrid::fnIncludeHiddenRows)) r1 += Grid.NumHiddenRows();
    // The row and column restrictions narrow the range before the start is placed, so that
    // a search from the start of the range begins inside the restricted row or column.
    if (has(TExtStringGrid::fnFindInCurrentRow)) r0 = r1 = Grid.Row();
    if (has(TExtStringGrid::fnFindInPresetRow)) r0 = r1 = st.FindRow;
    if (has(TExtStringGrid::fnFindInCurrentCol)) c0 = c1 = Grid.Col();
    if (has(TExtStringGrid::fnFindInPresetCol)) c0 = c1 = st.FindCol;

    const bool back = has(TExtStringGrid::fnBackward);
    const bool alongRows = has(TExtStringGrid::fnDirectionLeftRight);
    const int dir = back ? -1 : 1;
    auto inCols = [&](int c) { return c >= c0 && c <= c1; };
    auto inRows = [&](int r) { return r >= r0 && r <= r1; };
    int col = StartCell.X, row = StartCell.Y;
    bool inside = true;
    if (col == -1 && row == -1) {
        col = back ? c1 : c0;
        row = back ? r1 : r0;
    } else if (alongRows) {
        inside = StepFromStart(col, row, {c0, c1}, {r0, r1}, back);
    } else {
        inside = StepFromStart(row, col, {r0, r1}, {c0, c1}, back);
    }

    const int focusRow = Grid.Row();
    if (!inside) {
        Grid.ExportNotification(TExtStringGrid::esExportFindRow, focusRow);
        return false;
    }
    const TIntList& ignored = IgnoreColumns;
    TFindMatch match(*this, Grid, FindParams, st.SearchCache);
    // The grid's own class reports no visited cell to anyone (the notification is a hook for
    // descendants), so its stored texts are read without a call per cell.
    if (match.ScansStore()) {
        const bool stopped =
            ScanStoredTexts(Grid, match, {c0, c1, r0, r1, col, row, back, alongRows, Reach}, ignored, OnHit);
        if (stopped) return true;
    } else if (alongRows) {
        for (int r = row; inRows(r); r += dir) {
            for (int c = col; inCols(c); c += dir) {
                Grid.ExportNotification(TExtStringGrid::esExportFindRow, r);
                if (ignored.HasValue(c)) continue;
                if (match.Matches(c, r) && !OnHit(c, r)) return true;
            }
            col = has(TExtStringGrid::fnFindInCurrentCol) ? Grid.Col() : (back ? c1 : c0);
        }
    } else {
        for (int c = col; inCols(c); c += dir) {
            for (int r = row; inRows(r); r += dir) {
                Grid.ExportNotification(TExtStringGrid::esExportFindRow, r);
                if (match.Matches(c, r) && !OnHit(c, r)) return true;
            }
            row = has(TExtStringGrid::fnFindInCurrentRow) ? Grid.Row() : (back ? r1 : r0);
        }
    }
    Grid.ExportNotification(TExtStringGrid::esExportFindRow, focusRow);
    return false;
}

long long TExtGridSortFilterPart::CountFindHitsAfter(rtl::TPoint StartCell, long long Bound)
{
    TGridSearchState& st = Grid.FSearchParts->State;
    st.FindBusy = true;
    struct BusyEnd {
        bool& Busy;
        ~BusyEnd() { Busy = false; }
    } busyEnd{st.FindBusy};
    long long count = 0;
    rtl::TPoint last = StartCell;
    if (Bound <= 0) return 0;
    const bool stopped = ScanFindRange(StartCell, st.LastParams, TFindScanReach::WholeRange, [&](int c, int r) {
        ++count;
        last = {c, r};
        // The hit's own search ends as FindNext's does.
        Grid.ExportNotification(TExtStringGrid::esExportFail, -1);
        return count < Bound;
    });
    if (stopped) {
        st.SearchCell = last;
        return count;
    }
    Grid.ExportNotification(TExtStringGrid::esExportDone, -1);
    st.SearchCell = {-1, -1};
    return count;
}

// A hit found by real row: a row hidden under contracted nodes comes back by expanding them,
// from the innermost out; the answer is the row's displayed index.
int TExtGridSortFilterPart::ShowFoundRealRow(int RealRow)
{
    if (Grid.NumHiddenRows() == 0) return RealRow;
    // Each expansion shows at least the row below its node, so the hidden rows bound the walk.
    for (int left = Grid.NumHiddenRows(); left > 0 && Grid.HasNodes() && Grid.IsHiddenRow(RealRow); --left) {
        const int node = Grid.RemapRowRealToDispl(RealRow) - 1;
        if (node < Grid.FixedRows() || !Grid.IsNode(node) || !Grid.GetNodeState(node)) break;
        Grid.ExpandNode(Grid.RealRowIndex(node));
    }
    return Grid.RemapRowRealToDispl(RealRow);
}

// No search range holds more cells than the grid with its hidden rows and columns.
long long TExtGridSortFilterPart::FindRangeCellBound() const
{
    return static_cast<long long>(std::max(1, Grid.TotalColCount())) * std::max(1, Grid.TotalRowCount());
}

// Keeps the focused row clear of the bottom edge: when it lies below the last Step rows
// of the view, the view scrolls by Step rows.
void TExtGridSortFilterPart::ScrollHitClear(int FooterRows, int Step)
{
    if (Grid.Row() > Grid.TopRow() + Grid.VisibleRowCount() - FooterRows - 2 &&
        Grid.RowCount() > Grid.VisibleRowCount() + Grid.FixedRows() + FooterRows)
        Grid.SetTopRow(
            std::min(Grid.TopRow() + Step, std::max(Grid.FixedRows(), Grid.RowCount() - Grid.VisibleRowCount())));
}

rtl::TPoint TExtGridFilterSearch::Find(rtl::TPoint StartCell, const std::string& s,
                                       TExtStringGrid::TFindParams FindParams)
{
    TExtStringGrid& g = Grid();
    TExtGridSortFilterPart& part = g.SortFilterPart();
    if (StartCell.X == -1 && StartCell.Y == -1) g.ExportNotification(TExtStringGrid::esExportStart, -1);
    rtl::TPoint result{-1, -1};
    g.BeginUpdate();
    try {
        part.FindCellWorker(StartCell, s, FindParams, result);
    } catch (...) {
        g.EndUpdate();
        throw;
    }
    g.EndUpdate();
    if ((FindParams & g.FindParam(TExtStringGrid::fnAutoGoto)) != 0 && result.X != -1) {
        const int a = g.FloatingFooter().Visible() ? 2 : 0;
        part.ScrollHitClear(a, a + 1);
    }
    g.ExportNotification(result.X == -1 ? TExtStringGrid::esExportDone : TExtStringGrid::esExportFail, -1);
    return result;
}

rtl::TPoint TExtGridFilterSearch::FindFirst(const std::string& s, TExtStringGrid::TFindParams FindParams)
{
    rtl::TPoint hit = Find({-1, -1}, s, FindParams);
    Grid().FSearchParts->State.SearchCell = hit;
    return hit;
}

rtl::TPoint TExtGridFilterSearch::FindNext()
{
    TGridSearchState& st = Grid().FSearchParts->State;
    const std::string cache = st.SearchCache;
    rtl::TPoint hit = Find(st.SearchCell, cache, st.LastParams);
    st.SearchCell = hit;
    return hit;
}

rtl::TPoint TExtGridFilterSearch::FindAll(const std::string& s, TExtStringGrid::TFindParams FindParams, int& NumResults)
{
    TExtStringGrid& g = Grid();
    TExtGridSortFilterPart& part = g.SortFilterPart();
    TGridSearchState& st = g.FSearchParts->State;
    NumResults = 0;
    g.ExportNotification(TExtStringGrid::esExportStart, -1);
    rtl::TPoint first{-1, -1};
    g.BeginUpdate();
    try {
        part.FindCellWorker({-1, -1}, s, FindParams, first);
        // Counting must not move the focus again.
        st.LastParams &= ~g.FindParam(TExtStringGrid::fnAutoGoto);
        if (first.X != -1) {
            // The hits after the first, counted in one scan that visits the cells, hits and
            // notifications of a walk of FindNext calls; FindNext never wraps, so the walk
            // ends after the last hit, and the count of cells bounds it besides.
            const long long cells = part.FindRangeCellBound();
            NumResults = 1 + static_cast<int>(part.CountFindHitsAfter(first, cells - 1));
        }
    } catch (...) {
        g.EndUpdate();
        throw;
    }
    g.EndUpdate();
    if (first.X != -1 && (FindParams & g.FindParam(TExtStringGrid::fnAutoGoto)) != 0) {
        const bool byRealRow = (FindParams & g.FindParam(TExtStringGrid::fnIncludeHiddenRows)) != 0;
        const int row = byRealRow ? g.RemapRowRealToDispl(first.Y) : first.Y;
        if (row >= g.FixedRows() && row < g.RowCount()) g.SetRow(row);
        if (first.X >= g.FixedCols() && first.X < g.ColCount()) g.SetCol(first.X);
        const int a = g.FloatingFooter().Visible() ? 2 : 0;
        part.ScrollHitClear(a, a + 1);
    }
    g.ExportNotification(first.X == -1 ? TExtStringGrid::esExportDone : TExtStringGrid::esExportFail, -1);
    return first;
}

int TExtGridFilterSearch::Replace(const std::string& OrigStr, const std::string& NewStr,
                                  TExtStringGrid::TFindParams FindParams)
{
    TExtStringGrid& g = Grid();
    TExtGridSortFilterPart& part = g.SortFilterPart();
    const bool matchCase = (FindParams & g.FindParam(TExtStringGrid::fnMatchCase)) != 0;
    const bool byRealRow = (FindParams & g.FindParam(TExtStringGrid::fnIncludeHiddenRows)) != 0;
    int count = 0;
    // Hits name the storage column (hidden columns beyond ColCount with fnIncludeHiddenColumns)
    // and, with fnIncludeHiddenRows, the real row. Each Find starts after the last hit and
    // never wraps, so a replacement that still holds the text is not visited again; the
    // count of cells bounds the walk besides.
    const long long cells = part.FindRangeCellBound();
    for (rtl::TPoint hit = Find({-1, -1}, OrigStr, FindParams); hit.X != -1 && count < cells;
         hit = Find(hit, OrigStr, FindParams)) {
        const std::string text = part.FindCellText(hit.X, hit.Y, FindParams);
        // With fnMatchCase only the occurrences written in the same case are replaced.
        const std::string changed =
            matchCase ? ReplaceMatchingCase(text, OrigStr, NewStr) : ReplaceIgnoringCase(text, OrigStr, NewStr);
        if (byRealRow) g.SetAllCells(g.RealColIndex(hit.X), hit.Y, changed);
        else g.SetCellEx(hit.X, hit.Y, changed);
        ++count;
    }
    return count;
}

int TExtGridFilterSearch::Search(const std::string& s)
{
    TExtStringGrid& g = Grid();
    if (g.RowCount() < 2) return -1;
    int col = g.FixedCols();
    const TSortSettings& sort = g.SortSettings();
    if (sort.Show()) {
        if (sort.IndexShow()) col = g.SortIndexes().Count() > 0 ? g.SortIndexes().SortColumns(0) : g.FixedCols();
        else col = sort.Column();
    }
    if (col == -1) return -1;
    const std::u32string key = rtl::Utf8Decode(s);
    for (int r = g.FixedRows(); r < g.RowCount(); ++r) {
        std::u32string text = rtl::Utf8Decode(StripHtmlTags(g.GetCellEx(col, r)));
        text.resize(std::min(text.size(), key.size()));
        if (rtl::AnsiUpperCase(rtl::Utf8Encode(text)) == s) return r;
    }
    return -1;
}

// --- search footer handlers

TExtStringGrid::TFindParams TExtGridSortFilterPart::SearchFooterParams(bool AutoSearch)
{
    const TSearchFooter& f = *Grid.FSearchFooter;
    TSearchPanel* panel = Grid.SearchPanel();
    const bool hilite = panel->HiliteButton()->Down() || f.AlwaysHighLight();
    TExtStringGrid::TFindParams p = TExtStringGrid::FindParam(TExtStringGrid::fnAutoGoto);
    if (hilite || (AutoSearch && f.IgnoreHTML())) p |= TExtStringGrid::FindParam(TExtStringGrid::fnIgnoreHTMLTags);
    if (AutoSearch && f.IgnoreAccents()) p |= TExtStringGrid::FindParam(TExtStringGrid::fnIgnoreAccents);
    if (panel->MatchCase()->Checked()) p |= TExtStringGrid::FindParam(TExtStringGrid::fnMatchCase);
    if (f.SearchActiveColumnOnly()) p |= TExtStringGrid::FindParam(TExtStringGrid::fnFindInCurrentCol);
    if (f.SearchMatchStart()) p |= TExtStringGrid::FindParam(TExtStringGrid::fnMatchStart);
    if (f.SearchFixedCells()) p |= TExtStringGrid::FindParam(TExtStringGrid::fnIncludeFixed);
    if (AutoSearch && f.SearchHiddenRows()) p |= TExtStringGrid::FindParam(TExtStringGrid::fnIncludeHiddenRows);
    if (f.SearchDirection() == sdLeftRight) p |= TExtStringGrid::FindParam(TExtStringGrid::fnDirectionLeftRight);
    if (f.SearchColumn() >= 0 && f.SearchColumn() < Grid.TotalColCount()) {
        Grid.FSearchParts->State.FindCol = Grid.DisplColIndex(f.SearchColumn());
        p |= TExtStringGrid::FindParam(TExtStringGrid::fnFindInPresetCol);
        if (!AutoSearch) p &= ~TExtStringGrid::FindParam(TExtStringGrid::fnDirectionLeftRight);
    }
    return p;
}

// Colours the search text by the outcome and shows the hit's position among all hits.
void TExtGridSortFilterPart::ShowSearchResult(bool Found)
{
    TSearchFooter& f = *Grid.FSearchFooter;
    TSearchPanel* panel = Grid.SearchPanel();
    if (!Found) {
        panel->EditControl()->SetColor(f.SearchErrorColor());
        panel->ResultLabel()->SetCaption("");
        return;
    }
    panel->EditControl()->SetColor(gfx::clWindow);
    const bool showCount = f.ShowResults() && f.ResultTot() > 0;
    panel->ResultLabel()->SetCaption(showCount ? FormatResult(f.ResultFormat(), f.ResultPos(), f.ResultTot()) : "");
    // The hit moves to the middle of the view when it is out of sight.
    const int row = Grid.Row();
    if (row < Grid.TopRow() || row >= Grid.TopRow() + Grid.VisibleRowCount())
        Grid.SetTopRow(std::clamp(row - Grid.VisibleRowCount() / 2, Grid.FixedRows(),
                                  std::max(Grid.FixedRows(), Grid.RowCount() - Grid.VisibleRowCount())));
}

void TExtGridFilterSearch::SearchEditChange()
{
    TExtStringGrid& g = Grid();
    TExtGridSortFilterPart& part = g.SortFilterPart();
    TSearchFooter& f = *g.FSearchFooter;
    TSearchPanel* panel = SearchPanel();
    const std::string text = panel->EditControl()->GetText();
    bool defaultSearch = true;
    if (g.OnSearchEditChange) g.OnSearchEditChange(&g, text, defaultSearch);
    if (f.SearchType() == stNarrowDown) return;  // narrowing the rows follows the row filter
    if (!defaultSearch || !f.AutoSearch()) return;
    const TExtStringGrid::TFindParams params = part.SearchFooterParams(true);
    const bool hilite = panel->HiliteButton()->Down() || f.AlwaysHighLight();
    if (hilite) {
        if ((params & g.FindParam(TExtStringGrid::fnFindInPresetCol)) != 0 && FindCol() < g.ColCount())
            g.InvalidateCol(FindCol());
        else g.Invalidate();
    }
    f.SetResultTot(0);
    if (text.empty()) {
        panel->EditControl()->SetColor(gfx::clWindow);
        if (hilite) g.Invalidate();
        return;
    }
    rtl::TPoint hit;
    if (f.ShowResults()) {
        int count = 0;
        hit = FindAll(text, params, count);
        g.FSearchParts->State.SearchCell = hit;
        f.SetResultTot(count);
    } else {
        hit = Find(f.SearchFromFocusCell() ? rtl::TPoint{g.Col(), g.Row()} : rtl::TPoint{-1, -1}, text, params);
    }
    if (!panel->EditControl()->Focused() && panel->EditControl()->CanFocus()) panel->EditControl()->SetFocus();
    g.SearchFooterAction(text, hit.X, hit.Y, saFindFirst);
    f.SetResultPos(hit.X == -1 ? -1 : 1);
    part.ShowSearchResult(hit.X != -1);
    if (hilite) g.Invalidate();
}

void TExtGridSortFilterPart::SearchStep(bool Backward, bool Repeat)
{
    TSearchFooter& f = *Grid.FSearchFooter;
    TSearchPanel* panel = Grid.SearchPanel();
    TGridSearchState& st = Grid.FSearchParts->State;
    const std::string text = panel->EditControl()->GetText();
    if (!f.AutoSearch() && text != f.LastSearch()) {
        st.SearchCell = {-1, -1};
        f.SetLastSearch(text);
    }
    if (f.SearchFromFocusCell()) st.SearchCell = {Grid.Col(), Grid.Row()};
    TExtStringGrid::TFindParams params = SearchFooterParams(false);
    if (Backward) params |= TExtStringGrid::FindParam(TExtStringGrid::fnBackward);
    const rtl::TPoint hit = Grid.Find(st.SearchCell, text, params);
    st.SearchCell = hit;
    if (hit.X != -1) {
        if (Backward) ScrollHitClear(Grid.FloatingFooter().Visible() ? 1 : 0, 2);
        ShowSearchResult(true);
        if (!Backward) ScrollHitClear(Grid.FloatingFooter().Visible() ? 1 : 0, 2);
    }
    Grid.SearchFooterAction(text, hit.X, hit.Y, Backward ? saFindPrevious : saFindNext);
    if (hit.X == -1 && !Repeat) {
        bool continueFromStart = true;
        Grid.SearchFooterSearchEnd(continueFromStart);
        if (continueFromStart) {
            SearchStep(Backward, true);
            f.SetResultPos(Backward ? f.ResultTot() : 1);
        }
    } else if (hit.X != -1) {
        f.SetResultPos(f.ResultPos() + (Backward ? -1 : 1));
    }
    panel->Invalidate();
    ShowSearchResult(st.SearchCell.X != -1);
}

void TExtGridFilterSearch::SearchForwardClick()
{
    TExtStringGrid& g = Grid();
    g.HideInplaceEdit();
    g.SortFilterPart().SearchStep(false, false);
}

void TExtGridFilterSearch::SearchBackwardClick()
{
    TExtStringGrid& g = Grid();
    g.HideInplaceEdit();
    g.SortFilterPart().SearchStep(true, false);
}

void TExtGridFilterSearch::SearchPanelClose()
{
    TExtStringGrid& g = Grid();
    if (g.OnSearchFooterClose) g.OnSearchFooterClose(&g);
    g.FSearchFooter->SetVisible(false);
}

void TExtGridFilterSearch::SearchHighlightClick() { Grid().Invalidate(); }

void TExtGridFilterSearch::SearchMatchCaseClick()
{
    if (SearchPanel()->HiliteButton()->Down()) SearchEditChange();
}

}  // namespace grid
