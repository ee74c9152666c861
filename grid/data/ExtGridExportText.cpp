// Cell texts made fit for the files the grid writes: well-formed UTF-8, and only the characters XML can carry.
#include "grid/data/ExtGridExportText.h"

#include <algorithm>

#include "grid/core/GridTypes.h"
#include "platform/rtl/CodePage.h"
#include "platform/rtl/CodePageCheck.h"
#include "platform/rtl/Paths.h"
#include "platform/rtl/Utf8.h"

namespace grid {

namespace {

constexpr char32_t Replacement = 0xFFFD;

bool XmlAllows(char32_t c)
{
    if (c < 0x20) return c == '\t' || c == '\n' || c == '\r';
    return c != 0xFFFE && c != 0xFFFF;
}

// The text decoded character by character (a malformed byte comes back as U+FFFD) and each
// character kept or replaced.
template <class TKeep>
std::string Rebuilt(std::string_view Text, TKeep Keep)
{
    std::string out;
    out.reserve(Text.size() + 8);
    for (std::size_t pos = 0; pos < Text.size();) {
        const char32_t c = rtl::Utf8NextChar(Text, pos);
        rtl::Utf8AppendChar(out, Keep(c) ? c : Replacement);
    }
    return out;
}

bool PlainXmlText(std::string_view Text)
{
    return std::none_of(Text.begin(), Text.end(), [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return b >= 0x80 || (b < 0x20 && b != '\t' && b != '\n' && b != '\r');
    });
}

}  // namespace

std::string WellFormedUtf8(std::string_view Text)
{
    if (rtl::Utf8IsValid(Text)) return std::string(Text);
    return Rebuilt(Text, [](char32_t) { return true; });
}

std::string XmlCarriableText(std::string_view Text)
{
    if (PlainXmlText(Text)) return std::string(Text);
    return Rebuilt(Text, XmlAllows);
}

void CheckXmlCarriable(const std::string& FileName, int ACol, int ARow, std::string_view Text,
                       const std::string& Format)
{
    if (PlainXmlText(Text)) return;
    for (std::size_t pos = 0; pos < Text.size();) {
        const rtl::TCodePageMiss character = rtl::ReadTextCharacter(Text, pos);
        // A malformed byte is no character: it is written as U+FFFD, as UTF-8 files take it.
        if (character.Malformed || XmlAllows(character.Char)) continue;
        throw VIdoZovuVozir("Cannot save \"" + rtl::DisplayPath(FileName) + "\" as " + Format + ": cell (" +
                            std::to_string(ACol) + ", " + std::to_string(ARow) + ") holds " +
                            rtl::CodePageMissName(character) + ", which " + Format + " cannot carry");
    }
}

bool CodePageHolds(std::string_view Text) { return !rtl::FirstOutsideCodePage(Text); }

void CheckCodePageText(const std::string& FileName, int ACol, int ARow, std::string_view Text,
                       const std::string& Advice)
{
    if (const std::optional<rtl::TCodePageMiss> miss = rtl::FirstOutsideCodePage(Text)) {
        throw VIdoZovuVozir("Cannot save \"" + rtl::DisplayPath(FileName) + "\" in the 8-bit code page: cell (" +
                            std::to_string(ACol) + ", " + std::to_string(ARow) + ") holds " +
                            rtl::CodePageMissName(*miss) + ", which the code page lacks; " + Advice);
    }
}

}  // namespace grid
