// The lines of the string grid's record XML files, escaped in one pass and written through a buffer in large pieces.
#include "grid/data/ExtGridXmlWriter.h"

#include "grid/data/ExtGridExportText.h"

namespace grid {

namespace {

// The text with & " < > as entities and CR as a character reference; every other byte as it is.
void AppendWithEntities(std::string& Out, std::string_view Text)
{
    for (char c : Text) {
        switch (c) {
        case '&': Out += "&amp;"; break;
        case '"': Out += "&quot;"; break;
        case '<': Out += "&lt;"; break;
        case '>': Out += "&gt;"; break;
        // A reader turns a CR, alone or before LF, into LF: as a reference it comes back.
        case '\r': Out += "&#13;"; break;
        default: Out += c;
        }
    }
}

// A byte that XmlCarriableText may change: one of a multi-byte character, or a control
// character other than TAB, LF and CR.
bool MayNeedReplacement(char c)
{
    const auto b = static_cast<unsigned char>(c);
    return b >= 0x80 || (b < 0x20 && b != '\t' && b != '\n' && b != '\r');
}

}  // namespace

void AppendXmlEscaped(std::string& Out, std::string_view Text)
{
    const std::size_t start = Out.size();
    std::size_t plainFrom = 0;  // the bytes from here on have not been appended yet
    for (std::size_t i = 0; i < Text.size(); ++i) {
        const char c = Text[i];
        if (MayNeedReplacement(c)) {
            Out.resize(start);
            AppendWithEntities(Out, XmlCarriableText(Text));
            return;
        }
        if (c != '&' && c != '"' && c != '<' && c != '>' && c != '\r') continue;
        Out.append(Text.substr(plainFrom, i - plainFrom));
        AppendWithEntities(Out, Text.substr(i, 1));
        plainFrom = i + 1;
    }
    Out.append(Text.substr(plainFrom));
}

void TXmlLineWriter::Flush()
{
    FFile.Write(FBuffer);
    FBuffer.clear();
}

}  // namespace grid
