// The styles part of a workbook: the number formats of its cells when read, and the date styles of a written sheet.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/office/SheetDates.h"

namespace office {

// Cell styles (the "s" index of a cell) and the number formats they show.
class TCellFormats {
public:
    // Reads the cell styles of a styles part; raises EOfficeFileError naming the part and file.
    static TCellFormats Read(const std::string& xml, const std::string& part, const std::string& fileName);
    bool IsDate(int style) const;
    bool IsTimeOnly(int style) const;
    // The elapsed-time format of the style; null for a style of any other format.
    const TElapsedFormat* Elapsed(int style) const;

private:
    // Per cell style, decided once: the styles are asked for every number of a sheet.
    std::vector<bool> FDate;
    std::vector<bool> FTimeOnly;
    std::vector<std::shared_ptr<const TElapsedFormat>> FElapsed;
};

// The cell style index a written sheet gives each kind of date (by TSheetDateKind; that of
// sdkNone is the general style).
struct TDateStyles {
    std::array<int, SheetDateKindCount> Style{};
    int Of(TSheetDateKind kind) const { return Style[static_cast<std::size_t>(kind)]; }
};

// A styles part with the general style and a style for each kind of date.
std::string NewStylesXml(TDateStyles& styles);
// The styles part with a style for each kind of date added after its own.
std::string AddDateStyles(const std::string& xml, const std::string& part, const std::string& fileName,
                          TDateStyles& styles);

}  // namespace office
