// The limits the office readers and writers check what a file claims or builds against, before they allocate.
#pragma once

#include <cstddef>
#include <cstdint>

namespace office {

// The largest sheet the workbook formats hold: columns A to XFD, rows 1 to 1,048,576. A sheet
// beyond them is neither read nor written.
constexpr int MaxSheetColumns = 16384;
constexpr int MaxSheetRows = 1048576;

// Most bytes of the parts read whole from one zip archive (the workbook, its relationships
// and styles, a document). A sheet's part is parsed as it is inflated and never held: its size
// is bounded by what its cells build (MaxSheetHeldBytes), not by the bytes streamed through.
constexpr std::uint64_t MaxZipPartsBytes = std::uint64_t{256} << 20;
// The most bytes a part may inflate to per compressed byte, judged on the bytes really
// inflated as they come (real parts compress some 10 to 1, a bomb hundreds or thousands);
// the first MinZipRatioBytes of a part are not judged, as a small part may compress better.
constexpr std::uint64_t MaxZipPlainRatio = 200;
constexpr std::uint64_t MinZipRatioBytes = std::uint64_t{1} << 20;

// The largest workbook stream read from an .xls file (the same bound as the parts of an .xlsx).
constexpr std::uint64_t MaxXlsStreamBytes = MaxZipPartsBytes;

// Most bytes the cells of one sheet and the strings they may name take to hold once read:
// each text with the fixed cost of holding it (a cell's record, a string's header), so that
// neither a few kilobytes of file naming one long string from many cells nor megabytes of
// empty cells build gigabytes. A sheet of a million rows of ten short values takes some
// 400 MiB and stays within it; a sheet past it is refused as soon as it passes.
constexpr std::uint64_t MaxSheetHeldBytes = std::uint64_t{512} << 20;

// The most attributes an element of an office part carries. The parts' elements carry a
// few, their roots some dozens of namespace declarations; the XML parser checks each
// attribute against all before it, so a wider element is refused before it is parsed.
constexpr std::size_t MaxXmlPartAttributes = 1024;

// The most characters of a value an error message quotes: a file may name a number or a
// reference of megabytes.
constexpr std::size_t MaxQuotedValueLength = 64;

}  // namespace office
