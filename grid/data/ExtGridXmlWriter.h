// The lines of the string grid's record XML files, escaped in one pass and written through a buffer in large pieces.
#pragma once

#include <string>
#include <string_view>

#include "platform/rtl/SafeFile.h"

namespace grid {

// Appends the text as XML character data: the characters XML cannot carry become U+FFFD
// and the markup characters (& " < >) their entities, so that every reader decodes them
// once and a text such as "&gt;" in a cell survives a round trip; a CR becomes "&#13;",
// which a reader keeps where it would turn a CR in the text into LF. Plain text is escaped in
// one pass; a text holding a byte of 0x80 or above or a control character goes through
// XmlCarriableText first.
void AppendXmlEscaped(std::string& Out, std::string_view Text);

// Lines ended by CR LF, gathered and written to the file when a piece is full or on Flush:
// a write per line cost more than the rest of a save. A write that fails raises the
// writer's own error (naming the file) at the Flush or the line that wrote.
class TXmlLineWriter {
public:
    explicit TXmlLineWriter(rtl::TSafeFileWriter& File) : FFile(File) { FBuffer.reserve(PieceSize + PieceSize / 4); }

    void Line(std::string_view Text)
    {
        FBuffer.append(Text);
        EndLine();
    }
    // Open, the text escaped, Close: one element on its line.
    void Element(std::string_view Open, std::string_view Text, std::string_view Close)
    {
        FBuffer.append(Open);
        AppendXmlEscaped(FBuffer, Text);
        FBuffer.append(Close);
        EndLine();
    }
    // Writes what is gathered.
    void Flush();

private:
    static constexpr std::size_t PieceSize = 1 << 18;

    void EndLine()
    {
        FBuffer.append("\r\n");
        if (FBuffer.size() >= PieceSize) Flush();
    }

    rtl::TSafeFileWriter& FFile;
    std::string FBuffer;
};

}  // namespace grid
