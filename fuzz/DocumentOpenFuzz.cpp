// Fuzz target: .docx documents opened for appending, with a table added at a bookmark or the end and saved.
#include <cstddef>
#include <cstdint>

#include "FuzzTempFile.h"
#include "QuietXmlErrors.h"
#include "platform/office/Document.h"
#include "platform/rtl/Exceptions.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::QuietXmlErrors();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2 || size > 1 << 16 || data[0] != 'P' || data[1] != 'K') return 0;
    const std::string file = fuzz::TempFolder().Write("report.docx", data, size);
    try {
        office::TWordDocument doc = office::TWordDocument::Open(file);
        const std::vector<std::vector<office::TTableCell>> rows{{{"a\r\nb", office::paRight}, {"c", office::paLeft}}};
        doc.TypeParagraphAtStart("grid");
        if (doc.BookmarkExists("Results")) doc.AddTableAtBookmark("Results", rows);
        else doc.AddTableAtEnd(rows);
        doc.SaveAs(fuzz::TempFolder().Path().string() + "/saved.docx");
    } catch (const rtl::Exception&) {
        // A bad document is refused with its error; nothing else may happen.
    }
    return 0;
}
