// The 8-bit code page of an Excel 5 workbook, whose texts are bytes in it.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace office {

// Turns a workbook's byte texts into UTF-8 (through iconv). The code page is the number the
// workbook's CODEPAGE record gives; one the system cannot convert from reads as Windows-1252,
// the code page of a workbook that names none. A byte the code page lacks becomes U+FFFD.
class TXlsCodePage {
public:
    explicit TXlsCodePage(int codePage = 1252);

    std::string ToUtf8(std::string_view bytes) const;

private:
    std::shared_ptr<void> FConverter;
};

}  // namespace office
