// Whether the string grid displays its cells' texts as they are stored.
#pragma once

namespace grid {

class TExtStringGrid;

// No display-text event, no links shown in text and no group count: TExtStringGrid::GetDisplText
// leaves every text as it is stored (a cell's property object, such as a merged cell's, is the
// caller's to check). Readers that take stored texts for displayed ones ask this.
bool DisplayTextIsStoredText(const TExtStringGrid& Grid);

}  // namespace grid
