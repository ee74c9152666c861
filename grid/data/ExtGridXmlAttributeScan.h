// A scan of an XML document's start tags for one carrying more attributes than the import takes, before the parser sees it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace grid {

// A start tag found with too many attributes: its 1-based line and its element name.
struct TWideElement {
    int Line = 1;
    std::string Name;
};

// The first start tag of the document holding more than `Max` attributes, or none. One step
// per byte: comments, CDATA sections, processing instructions, declarations and quoted
// values are passed over, so their text is never taken for attributes. A UTF-16 document
// (by its byte-order mark or its first "<") is read by its 16-bit units.
std::optional<TWideElement> FindWideElement(std::string_view Bytes, std::size_t Max);

}  // namespace grid
