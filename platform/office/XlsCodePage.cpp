// The 8-bit code page of an Excel 5 workbook, through iconv.
#include "platform/office/XlsCodePage.h"

#include <iconv.h>

#include <cerrno>

namespace office {

namespace {

const iconv_t NoConverter = reinterpret_cast<iconv_t>(-1);

std::string IconvName(int codePage)
{
    switch (codePage) {
    case 367: return "ASCII";
    case 10000:
    case 32768: return "MACINTOSH";  // the Macintosh Roman code page
    case 32769: return "CP1252";
    default: return "CP" + std::to_string(codePage);
    }
}

std::shared_ptr<void> OpenConverter(const std::string& from)
{
    iconv_t cd = iconv_open("UTF-8", from.c_str());
    if (cd == NoConverter) return nullptr;
    return std::shared_ptr<void>(cd, [](void* p) { iconv_close(static_cast<iconv_t>(p)); });
}

}  // namespace

TXlsCodePage::TXlsCodePage(int codePage)
{
    FConverter = OpenConverter(IconvName(codePage));
    if (!FConverter) FConverter = OpenConverter("CP1252");
}

std::string TXlsCodePage::ToUtf8(std::string_view bytes) const
{
    std::string out;
    if (!FConverter) {
        // No converter at all on this system: the bytes as Latin-1.
        for (unsigned char b : bytes) {
            if (b < 0x80) out += static_cast<char>(b);
            else out += {static_cast<char>(0xC0 | (b >> 6)), static_cast<char>(0x80 | (b & 0x3F))};
        }
        return out;
    }
    iconv_t cd = static_cast<iconv_t>(FConverter.get());
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    char buffer[1024];
    while (inLeft > 0) {
        char* outPtr = buffer;
        std::size_t outLeft = sizeof buffer;
        const std::size_t done = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
        out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
        if (done != static_cast<std::size_t>(-1) || errno == E2BIG) continue;
        // A byte (or a cut sequence at the end) the code page has no character for.
        out += "\xEF\xBF\xBD";
        ++in;
        --inLeft;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    return out;
}

}  // namespace office
