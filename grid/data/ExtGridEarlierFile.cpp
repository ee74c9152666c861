// The file an append adds to: its bytes kept as they are, and the encoding the new text follows them in.
#include "grid/data/ExtGridEarlierFile.h"

#include <algorithm>
#include <utility>

#include "grid/data/ExtGridTextFileSupport.h"
#include "platform/rtl/Utf8.h"

namespace grid {

namespace {

bool AllAscii(const std::string& Bytes)
{
    return std::none_of(Bytes.begin(), Bytes.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

// Whether text in Encoding may follow the earlier file's bytes as they are: the same
// encoding, or an unmarked file of ASCII only where no byte-order mark is wanted.
bool ContinuesIn(const TEarlierFile& Earlier, rtl::TTextEncoding Encoding)
{
    if (Earlier.BigEndian) return false;
    if (Earlier.Encoding == Encoding) return true;
    return !Earlier.Marked && AllAscii(Earlier.Bytes) &&
           (Encoding == rtl::TTextEncoding::teAnsi || Encoding == rtl::TTextEncoding::teUTF8NoBOM);
}

}  // namespace

bool TEarlierFile::OpenLastLine() const { return !Text.empty() && Text.back() != '\n' && Text.back() != '\r'; }

TEarlierFile ReadEarlierFile(const std::string& FileName)
{
    TEarlierFile file;
    file.Bytes = ReadWholeFile(FileName);
    file.Text = rtl::DecodeText(file.Bytes, &file.Encoding);
    file.BigEndian = file.Bytes.starts_with("\xFE\xFF");
    file.Marked = file.Encoding != rtl::TTextEncoding::teAnsi;
    // A file of another program in UTF-8 without a mark is not taken for the code page.
    if (!file.Marked && !AllAscii(file.Bytes) && rtl::Utf8IsValid(file.Bytes)) {
        file.Text = file.Bytes;
        file.Encoding = rtl::TTextEncoding::teUTF8NoBOM;
    }
    return file;
}

std::string EncodedWithoutMark(const std::string& Text, rtl::TTextEncoding Encoding, bool BigEndian)
{
    std::string bytes = rtl::EncodeText(Text, Encoding);
    if (Encoding == rtl::TTextEncoding::teUTF8) bytes.erase(0, 3);
    if (Encoding == rtl::TTextEncoding::teUnicode) {
        bytes.erase(0, 2);
        if (BigEndian)
            for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) std::swap(bytes[i], bytes[i + 1]);
    }
    return bytes;
}

TAppendedFile AppendedFile(const TEarlierFile* Earlier, bool Unicode, rtl::TTextEncoding NewEncoding)
{
    TAppendedFile file;
    if (Earlier == nullptr || Earlier->Bytes.empty()) {
        file.Encoding = Unicode ? NewEncoding : rtl::TTextEncoding::teAnsi;
        file.Head = rtl::EncodeText("", file.Encoding);
        return file;
    }
    const std::string lineEnd = Earlier->OpenLastLine() ? "\r\n" : "";
    if (!Unicode || ContinuesIn(*Earlier, NewEncoding)) {
        file.Encoding = Unicode ? NewEncoding : Earlier->Encoding;
        file.BigEndian = !Unicode && Earlier->BigEndian;
        file.Head = Earlier->Bytes + EncodedWithoutMark(lineEnd, file.Encoding, file.BigEndian);
        return file;
    }
    file.Encoding = NewEncoding;
    file.Head = rtl::EncodeText(Earlier->Text + lineEnd, NewEncoding);
    return file;
}

}  // namespace grid
