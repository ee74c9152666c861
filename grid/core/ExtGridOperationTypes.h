// The kinds the string grid's operations hand their callers and hooks: the steps an export or
// import reports, the last clipboard operation and the find options. A base of TExtStringGrid,
// so that callers name them as the grid's own (TExtStringGrid::esExportStart).
#pragma once

#include <cstdint>

namespace grid {

struct TExtGridOperationTypes {
    // States an export (or a search, calculation or print run) reports per step, and those
    // of an import or paste.
    enum TGridExportState : std::uint8_t { esExportStart, esExportNewRow, esExportDone, esExportSelRow, esExportFail,
                                           esExportNextRow, esExportFindRow };
    enum TGridImportState : std::uint8_t { isImportStart, isImportNewRow, isImportDone, isImportSelRow };
    // The last clipboard operation, which a paste passes on to MarkRowsModified.
    enum TClipOperation : std::uint8_t { coCut, coCopy };
    // Find options: bit n of TFindParams is TFindParameters value n.
    enum TFindParameters : std::uint8_t { fnMatchCase, fnMatchFull, fnMatchRegular, fnDirectionLeftRight,
                                          fnMatchStart, fnFindInCurrentRow, fnFindInCurrentCol, fnIncludeFixed,
                                          fnAutoGoto, fnIgnoreHTMLTags, fnBackward, fnIncludeHiddenColumns,
                                          fnFindInPresetCol, fnFindInPresetRow, fnSelectedCells,
                                          fnIncludeHiddenRows, fnIgnoreAccents };
    using TFindParams = unsigned;
    static constexpr TFindParams FindParam(TFindParameters p) { return 1u << p; }
};

}  // namespace grid
