// Find and FindAll over every combination of case, match and fixed-cell options, on shown, hidden and filtered rows, against a plain search of the same texts.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "grid/core/ExtGrid.h"
#include "grid/core/FilterLists.h"
#include "platform/rtl/StrUtils.h"

using namespace grid;
using G = TExtStringGrid;

namespace {

constexpr G::TFindParams P(G::TFindParameters p) { return G::FindParam(p); }

constexpr int Cols = 5;   // one fixed column and four normal ones
constexpr int Rows = 13;  // one fixed row and twelve normal ones

// Texts with letters beyond ASCII in several case forms (two-byte letters whose upper case
// is two bytes too, and ÿ, whose upper case lies outside Latin-1), ASCII of both cases, and
// empty cells. Cell (c, r) holds Words[(3 * c + 5 * r) % size]; the fixed row and column
// hold texts of the same kinds.
const std::vector<std::string> Words = {"ős",  "Ősz", "ŐSZI", "öszi ős", "Ébène", "ébène",  "ÉBÈNE", "x ébène", "ÿes",
                                        "Ÿes", "abc", "ABC",  "zab",     "",      "ősz ŐS", "éb",    "ÉB",      "ÿ"};

std::string Word(int c, int r) { return Words[static_cast<std::size_t>(3 * c + 5 * r) % Words.size()]; }

// The texts as written, by real row: Source[r][c].
using TTexts = std::vector<std::vector<std::string>>;

TTexts SourceTexts()
{
    TTexts t(Rows, std::vector<std::string>(Cols));
    for (int c = 1; c < Cols; ++c) t[0][static_cast<std::size_t>(c)] = c % 2 ? "Ősz " + std::to_string(c) : "éb";
    for (int r = 1; r < Rows; ++r) {
        t[static_cast<std::size_t>(r)][0] = r % 3 ? "ÉBÈNE " + std::to_string(r) : "ős";
        for (int c = 1; c < Cols; ++c) t[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = Word(c, r);
    }
    return t;
}

enum class TRowState { Shown, Hidden, Filtered };
enum class TMatch { Anywhere, Start, Whole };

// The grid of SourceTexts, with rows 3 and 7 hidden, or the rows filtered whose column 2
// holds no "b" (any case), as asked.
void FillGrid(G& g, const TTexts& texts, TRowState state)
{
    g.SetColCount(Cols);
    g.SetRowCount(Rows);
    for (int r = 0; r < Rows; ++r)
        for (int c = 0; c < Cols; ++c)
            g.SetCells(c, r, texts[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
    if (state == TRowState::Hidden) {
        g.HideRow(7);
        g.HideRow(3);
    }
    if (state == TRowState::Filtered) {
        TFilterData& item = g.Filter().Add();
        item.SetColumn(2);
        item.SetCondition("*b*");
        g.SetFilterActive(true);
    }
}

// The plain search: the cells of the range column by column, top to bottom, each matched
// as the options say, upper-cased as the grid upper-cases unless the case must match. The
// shown rows are read from the grid; with the hidden rows included, every row as written.
std::vector<rtl::TPoint> ReferenceHits(G& g, const TTexts& texts, const std::string& s, bool matchCase, TMatch match,
                                       bool fixed, bool hiddenRows)
{
    const int rowCount = hiddenRows ? Rows : g.RowCount();
    const int c0 = fixed ? 0 : 1, r0 = fixed ? 0 : 1;
    const std::string needle = matchCase ? s : rtl::AnsiUpperCase(s);
    std::vector<rtl::TPoint> hits;
    for (int c = c0; c < Cols; ++c)
        for (int r = r0; r < rowCount; ++r) {
            const std::string& cell =
                hiddenRows ? texts[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] : g.Cells(c, r);
            const std::string text = matchCase ? cell : rtl::AnsiUpperCase(cell);
            const bool hit = match == TMatch::Whole   ? text == needle
                             : match == TMatch::Start ? text.compare(0, needle.size(), needle) == 0
                                                      : text.find(needle) != std::string::npos;
            if (hit) hits.push_back({c, r});
        }
    return hits;
}

std::string Listed(const std::vector<rtl::TPoint>& hits)
{
    std::string out;
    for (const rtl::TPoint& p : hits) out += "(" + std::to_string(p.X) + "," + std::to_string(p.Y) + ")";
    return out;
}

// The hits of FindFirst and the FindNext calls after it, up to the first (-1, -1).
std::vector<rtl::TPoint> Walk(G& g, const std::string& s, G::TFindParams params)
{
    std::vector<rtl::TPoint> hits;
    for (rtl::TPoint p = g.FindFirst(s, params); p.X != -1 && hits.size() <= Cols * Rows; p = g.FindNext())
        hits.push_back(p);
    return hits;
}

// Match case, how the text matches, fixed cells included, the rows' state, hidden rows included.
using TOptions = std::tuple<bool, TMatch, bool, TRowState, bool>;

std::string OptionsName(const TOptions& options)
{
    const auto [matchCase, match, fixed, state, hiddenRows] = options;
    const char* matches[] = {"Anywhere", "AtStart", "Whole"};
    const char* states[] = {"Shown", "Hidden", "Filtered"};
    return std::string(matchCase ? "MatchCase" : "AnyCase") + matches[static_cast<int>(match)] +
           (fixed ? "WithFixed" : "") + states[static_cast<int>(state)] + "Rows" + (hiddenRows ? "HiddenIncluded" : "");
}

class ExtGridFindOptions : public ::testing::TestWithParam<TOptions> {};

}  // namespace

// Each search text is found in the cells the plain search finds, in its order, by a walk
// of FindNext calls and by FindAll, which counts them and moves the focus (and with it the
// selection) to the first one in the normal cells; the grid's own class and a descendant,
// which reads every cell through its shown text, agree.
TEST_P(ExtGridFindOptions, FindsTheCellsOfAPlainSearchInItsOrder)
{
    const auto [matchCase, match, fixed, state, hiddenRows] = GetParam();
    G::TFindParams params = 0;
    if (matchCase) params |= P(G::fnMatchCase);
    if (match == TMatch::Start) params |= P(G::fnMatchStart);
    if (match == TMatch::Whole) params |= P(G::fnMatchFull);
    if (fixed) params |= P(G::fnIncludeFixed);
    if (hiddenRows) params |= P(G::fnIncludeHiddenRows);
    const TTexts texts = SourceTexts();
    class TDescendantGrid : public G {
    public:
        using G::G;
    };
    G grid(nullptr);
    TDescendantGrid shown(nullptr);
    for (G* g : {&grid, static_cast<G*>(&shown)}) FillGrid(*g, texts, state);
    ASSERT_EQ(grid.RowCount(), state == TRowState::Shown ? Rows : state == TRowState::Hidden ? Rows - 2 : 6);

    for (const std::string s : {"ős", "ŐSZ", "ősz", "ébène", "ÉB", "éb", "Ÿ", "ÿes", "ab", "ABC", "Ősz 3", "ős 1"}) {
        SCOPED_TRACE("searching " + s);
        const std::vector<rtl::TPoint> expected = ReferenceHits(grid, texts, s, matchCase, match, fixed, hiddenRows);
        for (G* g : {&grid, static_cast<G*>(&shown)}) {
            EXPECT_EQ(Listed(Walk(*g, s, params)), Listed(expected));
            g->SetCol(1);
            g->SetRow(1);
            int count = -1;
            const rtl::TPoint first = g->FindAll(s, params | P(G::fnAutoGoto), count);
            EXPECT_EQ(count, static_cast<int>(expected.size()));
            EXPECT_EQ(first, (expected.empty() ? rtl::TPoint{-1, -1} : expected.front()));
            // The focus goes to the first hit's shown place when that is a normal cell.
            rtl::TPoint focus{1, 1};
            if (!expected.empty()) {
                const rtl::TPoint hit = expected.front();
                const int row = hiddenRows ? g->RemapRowRealToDispl(hit.Y) : hit.Y;
                if (row >= 1) focus.Y = row;
                if (hit.X >= 1) focus.X = hit.X;
            }
            EXPECT_EQ(g->Selection(), (rtl::TRect{focus.X, focus.Y, focus.X, focus.Y}));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Options, ExtGridFindOptions,
                         ::testing::Combine(::testing::Bool(),
                                            ::testing::Values(TMatch::Anywhere, TMatch::Start, TMatch::Whole),
                                            ::testing::Bool(),
                                            ::testing::Values(TRowState::Shown, TRowState::Hidden, TRowState::Filtered),
                                            ::testing::Bool()),
                         [](const ::testing::TestParamInfo<TOptions>& info) { return OptionsName(info.param); });
