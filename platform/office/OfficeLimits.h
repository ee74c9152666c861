// The limits the office readers and writers check what a file claims or builds against, before they allocate.
#pragma once

#include <cstdint>

namespace office {

// The largest sheet the workbook formats hold: columns A to XFD, rows 1 to 1,048,576. A sheet
// beyond them is neither read nor written.
constexpr int MaxSheetColumns = 16384;
constexpr int MaxSheetRows = 1048576;

// Most bytes of the parts read from one zip archive, and the most a part may inflate to per
// byte stored (real parts compress some 10 to 1, a bomb thousands).
constexpr std::uint64_t MaxZipPartsBytes = std::uint64_t{256} << 20;
constexpr std::uint64_t MaxZipPlainRatio = 200;

// The largest workbook stream read from an .xls file (the same bound as the parts of an .xlsx).
constexpr std::uint64_t MaxXlsStreamBytes = MaxZipPartsBytes;

// Most bytes of text the cells of one sheet may hold once read. A cell that names a shared
// string gets its own copy of it, so a few kilobytes of file naming one long string from many
// cells would otherwise build gigabytes: such a sheet is refused as soon as its texts pass
// this, the same bound as the parts a workbook is read from.
constexpr std::uint64_t MaxSheetTextBytes = MaxZipPartsBytes;

}  // namespace office
