// A parsed form description in a compact binary form, made at build time and loaded without parsing.
#pragma once

#include <string>
#include <string_view>

#include "platform/ui/FormParser.h"

namespace ui {

// Every field of the tree (kinds, names, values, line numbers) in a length-prefixed
// binary form: equal trees give equal bytes.
std::string EncodeFormTree(const TObjectNode& root);
// The tree back from EncodeFormTree's bytes. Bytes that are cut short or damaged raise
// rtl::EReadError naming `fileName`.
TObjectNode DecodeFormTree(std::string_view data, const std::string& fileName);

}  // namespace ui
