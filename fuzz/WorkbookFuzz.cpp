// Fuzz target: .xlsx workbook files (zip archives of XML parts) through the workbook reader.
#include <cstddef>
#include <cstdint>

#include "FuzzTempFile.h"
#include "QuietXmlErrors.h"
#include "platform/office/Workbook.h"
#include "platform/rtl/Exceptions.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::QuietXmlErrors();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Only zip archives: .xls files have a target of their own (XlsWorkbookFuzz). Inputs up to
    // a megabyte, so that a small file that builds gigabytes or takes minutes shows against
    // the memory and time each input may take (fuzz/targets).
    if (size < 2 || size > 1 << 20 || data[0] != 'P' || data[1] != 'K') return 0;
    const std::string file = fuzz::TempFolder().Write("book.xlsx", data, size);
    try {
        const office::TWorkbook book = office::TWorkbook::Open(file);
        for (int i = 0; i < book.Count(); ++i) (void)book.ReadSheet(i).UsedRangeAddress();
    } catch (const rtl::Exception&) {
        // A bad file is refused with its error; nothing else may happen.
    }
    return 0;
}
