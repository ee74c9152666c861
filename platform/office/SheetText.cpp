// Cell texts as spreadsheet parts store them: the format's "_xHHHH_" escapes read back and written.
#include "platform/office/SheetText.h"

#include "platform/rtl/Utf8.h"

namespace office {

namespace {

constexpr std::size_t EscapeLength = 7;  // "_xHHHH_"

int HexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The code unit of the escape at `pos`, or -1 when no escape starts there.
long EscapeAt(std::string_view s, std::size_t pos)
{
    if (pos + EscapeLength > s.size() || s[pos] != '_' || s[pos + 1] != 'x' || s[pos + 6] != '_') return -1;
    long unit = 0;
    for (std::size_t i = pos + 2; i < pos + 6; ++i) {
        const int digit = HexDigit(s[i]);
        if (digit < 0) return -1;
        unit = unit * 16 + digit;
    }
    return unit;
}

bool IsHighSurrogate(long unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(long unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

void AppendEscape(std::string& out, unsigned unit)
{
    static const char* const digits = "0123456789ABCDEF";
    out += "_x";
    for (int shift = 12; shift >= 0; shift -= 4) out += digits[(unit >> shift) & 15];
    out += '_';
}

// Characters an XML 1.0 text cannot hold, and the carriage return, which it cannot keep.
bool NeedsEscape(char32_t ch)
{
    return (ch < 0x20 && ch != '\t' && ch != '\n') || ch == 0xFFFE || ch == 0xFFFF;
}

}  // namespace

std::string DecodeSheetText(std::string_view stored)
{
    if (stored.find("_x") == std::string_view::npos) return std::string(stored);
    std::string text;
    text.reserve(stored.size());
    std::size_t pos = 0;
    while (pos < stored.size()) {
        const long unit = EscapeAt(stored, pos);
        if (unit < 0) {
            text += stored[pos++];
            continue;
        }
        pos += EscapeLength;
        char32_t ch = static_cast<char32_t>(unit);
        if (IsHighSurrogate(unit)) {
            const long low = EscapeAt(stored, pos);
            if (IsLowSurrogate(low)) {
                ch = 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (static_cast<char32_t>(low) - 0xDC00);
                pos += EscapeLength;
            }
        }
        rtl::Utf8AppendChar(text, ch);  // a lone surrogate becomes U+FFFD
    }
    return text;
}

void AppendSheetText(std::string& out, std::string_view text)
{
    std::size_t pos = 0;
    while (pos < text.size()) {
        const char c = text[pos];
        if (static_cast<unsigned char>(c) >= 0x20 && static_cast<unsigned char>(c) < 0x80) {
            switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '_':
                if (EscapeAt(text, pos) >= 0) AppendEscape(out, '_');
                else out += c;
                break;
            default: out += c;
            }
            ++pos;
            continue;
        }
        const char32_t ch = rtl::Utf8NextChar(text, pos);
        if (NeedsEscape(ch)) AppendEscape(out, static_cast<unsigned>(ch));
        else rtl::Utf8AppendChar(out, ch);  // bytes that are no UTF-8 come back as U+FFFD
    }
}

}  // namespace office
