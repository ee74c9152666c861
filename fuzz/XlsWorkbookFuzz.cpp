// Fuzz target: .xls workbook files (compound documents holding the workbook's records)
// through the workbook reader: the sheet list and every sheet's cells.
#include <glib.h>

#include <cstddef>
#include <cstdint>

#include "FuzzTempFile.h"
#include "platform/office/Workbook.h"
#include "platform/rtl/Exceptions.h"

namespace {

void IgnoreMessage(const gchar*, GLogLevelFlags, const gchar*, gpointer) {}

}  // namespace

// The container library warns on standard error about each damaged container it refuses.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    for (const char* domain : {"libgsf", "libgsf:msole"})
        g_log_set_handler(domain, static_cast<GLogLevelFlags>(G_LOG_LEVEL_MASK), IgnoreMessage, nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Zip archives are the .xlsx target's. Inputs up to a megabyte, so that a shared string
    // named by many cells or a table over many records shows against the memory and time each
    // input may take (fuzz/targets).
    if (size > 1 << 20 || (size >= 2 && data[0] == 'P' && data[1] == 'K')) return 0;
    const std::string file = fuzz::TempFolder().Write("book.xls", data, size);
    try {
        const office::TWorkbook book = office::TWorkbook::Open(file);
        for (int i = 0; i < book.Count(); ++i) (void)book.ReadSheet(i).UsedRangeAddress();
    } catch (const rtl::Exception&) {
        // A bad file is refused with its error; nothing else may happen.
    }
    return 0;
}
