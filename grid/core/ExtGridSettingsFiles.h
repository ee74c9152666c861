// The string grid's saved settings: the column layout as a line or under a key, the print
// settings and the look in files. A base of TExtStringGrid, declared apart so that the grid's
// header lists them by name only; defined in grid/core/ExtGridSettingsColumns.cpp,
// ExtGridSettingsPrint.cpp and ExtGridSettingsVisual.cpp on the grid's own state.
#pragma once

#include <string>

#include "grid/core/ExtGridFacet.h"

namespace grid {

class TExtGridSettingsFiles : public TExtGridFacet<TExtGridSettingsFiles> {
public:
    // Column layout as one line: count#widths#order#visibility.
    std::string ColumnStatesToString();
    // Checks the whole text before changing anything; a text without "#" is ignored.
    void StringToColumnStates(const std::string& Value);
    // Widths ("Col<i>") and order ("Pos<i>") under ColumnSize.Key and Section, in an INI
    // file or the registry store by ColumnSize.Location.
    void SaveColSizes();
    void LoadColSizes();
    virtual void SaveColPositions();
    virtual void LoadColPositions();
    // Print settings in a section of an INI file (Key is the file name).
    void SavePrintSettings(const std::string& Key, const std::string& Section);
    void LoadPrintSettings(const std::string& Key, const std::string& Section);
    // Colours, fonts and look settings as Name=Value lines of a text file; loading applies
    // them through the setters and leaves the look as glCustom.
    void SaveVisualProps(const std::string& FileName);
    void LoadVisualProps(const std::string& FileName);
};

}  // namespace grid
