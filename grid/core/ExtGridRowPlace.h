// Where displayed rows stand among the rows a grid does not show and among its nodes: rows put
// in between hidden rows, and the nodes whose spans hold a row.
#pragma once

#include <vector>

namespace grid {

class TExtStringGrid;

// InsertRows(ARow, Count) at the displayed row ARow, the new rows below HiddenAbove of the rows
// hidden (by HideRow, a filter or a contracted node) between the displayed row above and ARow,
// and above the others; below all of them, as InsertRows puts them, when HiddenAbove is
// negative or no smaller than their number.
void InsertRowsAmongHidden(TExtStringGrid& Grid, int ARow, int Count, int HiddenAbove);
// The rows hidden between the displayed row above ARow and ARow itself.
int HiddenRowsAbove(TExtStringGrid& Grid, int ARow);
// The displayed node rows whose spans hold the displayed row ARow (a node row holds itself),
// innermost first.
std::vector<int> NodesHolding(TExtStringGrid& Grid, int ARow);
// The displayed row From moves whole to the displayed row To (texts, property objects and
// height), the rows hidden around them keeping their real places (defined beside the
// hidden-row moves).
void MoveDisplayedRow(TExtStringGrid& Grid, int From, int To);
// The span and sub-node count of each listed displayed node row change by Delta.
void UpdateNodeSpans(TExtStringGrid& Grid, const std::vector<int>& Nodes, int Delta);

}  // namespace grid
