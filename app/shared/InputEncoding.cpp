// How an input text file is read: UTF-8 or the code page, decided by its mark or its first line beyond ASCII.
#include "app/shared/InputEncoding.h"

#include "app/shared/BatchTableReading.h"
#include "app/shared/CodePageLetters.h"
#include "app/shared/MessageQuoting.h"
#include "platform/rtl/CodePage.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Utf8.h"

#include <cstdint>
#include <cstring>
#include <optional>

namespace app {

namespace {

constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";

// True for a code page byte that stands for a letter. The bytes that may
// follow the first byte of a UTF-8 character (0x80 to 0xBF) are, in the code
// page, punctuation and signs, or letters of Latin Extended-A ("Ş", "Ł", "ž").
bool IsCodePageLetter(unsigned char byte)
{
    const char32_t ch = rtl::Win1250ToUnicode(byte);
    return (ch >= U'A' && ch <= U'Z') || (ch >= U'a' && ch <= U'z') ||
           (ch >= 0xC0 && ch <= 0x17F && ch != 0xD7 && ch != 0xF7);
}

// True for a Latin letter beyond ASCII (Latin-1 Supplement, Latin Extended-A
// and B): what another editor's UTF-8 of a European name holds ("ø", "ñ").
bool IsLatinLetterBeyondAscii(char32_t ch) { return ch >= 0xC0 && ch <= 0x24F && ch != 0xD7 && ch != 0xF7; }

// True when a character of the UTF-8 text `utf8` beyond ASCII reads in the code
// page as no text anyone types: a Latin letter, or a longer character, whose
// later bytes read as signs ("ő" as "Ĺ‘", "ø" as "Ă¸", "€" as "â‚¬").
bool ReadsAsAnotherEditorsUtf8(std::string_view utf8)
{
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const std::size_t start = pos;
        const char32_t ch = rtl::Utf8NextChar(utf8, pos);
        if (pos - start < 2 || (pos - start == 2 && !IsLatinLetterBeyondAscii(ch))) continue;
        for (std::size_t k = start + 1; k < pos; ++k)
            if (!IsCodePageLetter(static_cast<unsigned char>(utf8[k]))) return true;
    }
    return false;
}

}  // namespace

bool LineChoosesUtf8(std::string_view bytes)
{
    return rtl::Utf8IsValid(bytes) && (!FirstCharOutsideCodePage(bytes) || ReadsAsAnotherEditorsUtf8(bytes));
}

void TTableTextDecoder::RefuseLine(long long lineNumber, const std::string& why) const
{
    throw rtl::Exception(QuotedPath(FFileName) + " line " + std::to_string(lineNumber) + " " + why);
}

// Every line of a table is asked, and almost all are ASCII: the code page's run of ASCII
// bytes looks at them a word at a time.
bool IsAsciiText(std::string_view text) { return rtl::AsciiRun(text.data(), text.size()) == text.size(); }

void TTableTextDecoder::DecodeBeyondAscii(std::string& line, long long lineNumber)
{
    // The line's own bytes: every byte reads as a character of the code page and back.
    std::string bytes = rtl::Utf8ToWin1250(line);
    std::string_view text = bytes;
    if (lineNumber == 1 && text.starts_with(Utf8Mark)) {
        text.remove_prefix(Utf8Mark.size());
        FEncoding = enUtf8;
        FMarked = true;
    }
    if (FEncoding == enUndecided) {
        FEncoding = LineChoosesUtf8(text) ? enUtf8 : enWin1250;
        FDecidingLine = lineNumber;
        if (FEncoding == enWin1250) return;
    }
    if (!rtl::Utf8IsValid(text)) {
        RefuseLine(lineNumber, FMarked ? "is not UTF-8 text, though the file is marked as UTF-8; save it whole as UTF-8"
                                       : "is not UTF-8 text, but line " + std::to_string(FDecidingLine) +
                                             " is: the file mixes two encodings; save it whole as UTF-8 or as "
                                             "Windows-1250");
    }
    line.assign(text);
    if (const std::optional<char32_t> ch = FirstCharOutsideCodePage(line))
        RefuseLine(lineNumber, "holds " + QuotedCharacter(*ch) +
                                   ", which the code page of the files written from it (Windows-1250) cannot hold");
}

}  // namespace app
