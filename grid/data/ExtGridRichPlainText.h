// The plain text of a cell holding rich text, as the selection text and the plain-text accessor give it.
#pragma once

#include <string>

namespace grid {

// Whether a cell text is rich text (stored as RTF).
bool IsRichCellText(const std::string& Text);
// The plain text of a rich text (RTF) cell; any other text unchanged.
std::string RichPlainText(const std::string& Text);

}  // namespace grid
