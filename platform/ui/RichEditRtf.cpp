// Reading and writing the rich edit's text as RTF: fonts, sizes, bold, italic, underline, colours, offsets, alignment and paragraphs.
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/rtl/CodePage.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Utf8.h"
#include "platform/ui/RichEdit.h"
#include "platform/rtl/HiddenCharacters.h"

namespace ui {

namespace {

// --- writing

int IndexOf(std::vector<std::string>& list, const std::string& v)
{
    // Returns the value's position and appends it when absent, so tables list values in the order
    // they are first used.
    auto it = std::find(list.begin(), list.end(), v);
    if (it != list.end()) return static_cast<int>(it - list.begin());
    list.push_back(v);
    return static_cast<int>(list.size()) - 1;
}

int IndexOf(std::vector<gfx::TColor>& list, gfx::TColor v)
{
    auto it = std::find(list.begin(), list.end(), v);
    if (it != list.end()) return static_cast<int>(it - list.begin());
    list.push_back(v);
    return static_cast<int>(list.size()) - 1;
}

const char* AlignmentWord(TAlignment a)
{
    switch (a) {
    case taCenter: return "\\qc";
    case taRightJustify: return "\\qr";
    // Justified paragraphs are also written as \ql.
    default: return "\\ql";
    }
}

// Newlines never get here; RichTextToRtf turns them into \par.
void AppendEscaped(std::string& out, char32_t c)
{
    if (c == U'\\' || c == U'{' || c == U'}') {
        out += '\\';
        out += static_cast<char>(c);
    } else if (c == U'\t') {
        // The blank ends the control word so following letters are not read as part of it.
        out += "\\tab ";
    } else if (c < 0x80) {
        out += static_cast<char>(c);
    } else {
        // The code page byte where it has one (readers without Unicode support), else "?".
        const int byte = rtl::UnicodeToWin1250(c);
        const int signedCode = c > 0x7FFF ? static_cast<int>(c) - 0x10000 : static_cast<int>(c);
        out += "\\u" + std::to_string(signedCode);
        if (byte >= 0) {
            static const char* const hex = "0123456789abcdef";
            out += "\\'";
            out += hex[(byte >> 4) & 0xF];
            out += hex[byte & 0xF];
        } else {
            out += '?';
        }
    }
}

std::string FormatWords(const TRichCharFormat& f, int font, int color)
{
    std::string w = "\\plain\\f" + std::to_string(font) + "\\fs" + std::to_string(f.Size * 2);
    if (f.Style.Contains(gfx::fsBold)) w += "\\b";
    if (f.Style.Contains(gfx::fsItalic)) w += "\\i";
    if (f.Style.Contains(gfx::fsUnderline)) w += "\\ul";
    if (f.Style.Contains(gfx::fsStrikeOut)) w += "\\strike";
    // Callers pass the table index plus 1, so \cf is always written.
    if (color > 0) w += "\\cf" + std::to_string(color);
    if (f.Offset > 0) w += "\\up" + std::to_string(f.Offset / 10);
    if (f.Offset < 0) w += "\\dn" + std::to_string(-f.Offset / 10);
    // The closing blank ends the last control word before the text.
    return w + " ";
}

}  // namespace

std::string RichTextToRtf(const TRichText& Doc)
{
    std::vector<std::string> fonts;
    // Black is always the first colour, so black text gets \cf1.
    std::vector<gfx::TColor> colors{gfx::clBlack};  // entry 1 of the table; 0 is "auto"
    for (const TRichCharFormat& f : Doc.Formats) {
        IndexOf(fonts, f.FontName);
        IndexOf(colors, f.Color);
    }
    // An empty document still gets one font entry, the default Arial.
    if (fonts.empty()) IndexOf(fonts, TRichCharFormat{}.FontName);

    std::string body;
    int paragraph = 0;
    body += "\\pard";
    // Each paragraph opens with \pard and its alignment word.
    body += AlignmentWord(Doc.ParagraphAlignment.empty() ? taLeftJustify : Doc.ParagraphAlignment[0]);
    const TRichCharFormat* current = nullptr;
    for (std::size_t i = 0; i < Doc.Text.size(); ++i) {
        const char32_t c = Doc.Text[i];
        if (c == U'\n') {
            body += "\\par\n";
            ++paragraph;
            const TAlignment a = paragraph < static_cast<int>(Doc.ParagraphAlignment.size())
                                     ? Doc.ParagraphAlignment[paragraph]
                                     : taLeftJustify;
            body += "\\pard";
            body += AlignmentWord(a);
            // Resetting the run makes the first character of each paragraph repeat its format
            // words.
            current = nullptr;
            continue;
        }
        const TRichCharFormat& f = Doc.Formats[i];
        // Format words are written only when the format changes. For example, bold black Arial
        // "ab" becomes \plain\f0\fs20\b\cf1 ab.
        if (current == nullptr || !(*current == f)) {
            body += FormatWords(f, IndexOf(fonts, f.FontName), IndexOf(colors, f.Color) + 1);
            current = &f;
        }
        AppendEscaped(body, c);
    }
    // A closing \par ends the last paragraph; the reader drops the empty paragraph this leaves.
    body += "\\par\n";

    // Declares code page 1250 for the \'hh fallback bytes and makes font 0 the default.
    std::string rtf = "{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl";
    for (std::size_t i = 0; i < fonts.size(); ++i) rtf += "{\\f" + std::to_string(i) + " " + fonts[i] + ";}";
    rtf += "}\n{\\colortbl ;";
    for (gfx::TColor c : colors) {
        // The low byte of the colour is written as red, then green, then blue, so 0x0000FF becomes
        // \red255\green0\blue0.
        const unsigned v = static_cast<unsigned>(c);
        rtf += "\\red" + std::to_string(v & 0xFF) + "\\green" + std::to_string((v >> 8) & 0xFF) + "\\blue" +
               std::to_string((v >> 16) & 0xFF) + ";";
    }
    rtf += "}\n" + body + "}";
    return rtf;
}

// Compares the first five bytes; a shorter text compares fewer bytes and fails.
bool IsRtf(std::string_view Text) { return Text.substr(0, 5) == "{\\rtf"; }

// --- reading

namespace {

// Per-group state is copied on "{" and restored on "}". The font number and colour index are kept
// apart from Format until ApplyFonts.
struct TReadState {
    TRichCharFormat Format;
    int Font = 0;
    int Color = 0;
    int SkipAfterUnicode = 1;
    enum TDestination { dText, dFontTable, dColorTable, dSkip } Destination = dText;
};

class TRtfReader {
public:
    explicit TRtfReader(std::string_view rtf) : FRtf(rtf) {}

    TRichText Read()
    {
        // The error quotes at most the first 16 characters.
        if (!IsRtf(FRtf)) throw rtl::EConvertError(rtl::QuotedValue(FRtf.substr(0, 16)) + " is not rich text (RTF)");
        while (FPos < FRtf.size()) Step();
        // Fonts and colours are resolved only after the whole text is read.
        ApplyFonts();
        if (FDoc.ParagraphAlignment.empty()) FDoc.ParagraphAlignment.push_back(taLeftJustify);
        // A document ends with \par: its last, empty paragraph is no paragraph of the text.
        if (!FDoc.Text.empty() && FDoc.Text.back() == U'\n') {
            FDoc.Text.pop_back();
            FDoc.Formats.pop_back();
            FDoc.ParagraphAlignment.pop_back();
        }
        return std::move(FDoc);
    }

private:
    void Step()
    {
        const char c = FRtf[FPos];
        if (c == '{') {
            ++FPos;
            FStack.push_back(FState);
            // A group that starts with \* is skipped whole: its text reaches Emit but is not
            // stored.
            if (FRtf.substr(FPos, 2) == "\\*") FState.Destination = TReadState::dSkip;
        } else if (c == '}') {
            ++FPos;
            EndGroup();
        } else if (c == '\\') {
            ControlSymbolOrWord();
        } else if (c == '\r' || c == '\n') {
            // Raw line breaks in RTF are not text; breaks come only from \par and \line.
            ++FPos;
        } else {
            ++FPos;
            Character(static_cast<unsigned char>(c));
        }
    }

    void EndGroup()
    {
        // A font entry without a closing ";" is finished when its group ends.
        if (FState.Destination == TReadState::dFontTable && !FFontName.empty()) FinishFontEntry();
        // An unbalanced "}" keeps the current state.
        if (FStack.empty()) return;
        FState = FStack.back();
        FStack.pop_back();
    }

    void ControlSymbolOrWord()
    {
        ++FPos;
        // A backslash at the very end is ignored.
        if (FPos >= FRtf.size()) return;
        const char c = FRtf[FPos];
        if (c == '\\' || c == '{' || c == '}') {
            ++FPos;
            Character(static_cast<unsigned char>(c));
            return;
        }
        if (c == '\'') {
            const std::string hex(FRtf.substr(FPos + 1, 2));
            FPos += 3;
            if (FUnicodeSkip > 0) {
                --FUnicodeSkip;
                return;
            }
            const int byte = static_cast<int>(std::strtol(hex.c_str(), nullptr, 16));
            // Other bytes are read through code page 1250.
            Emit(rtl::Win1250ToUnicode(static_cast<unsigned char>(byte)));
            return;
        }
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            // \~ becomes a non-breaking space; other symbols, including the \* already handled in
            // Step, are consumed without output.
            ++FPos;  // other control symbols (\~ \- \_ \*) carry no text here
            if (c == '~') Emit(U'\u00A0');
            return;
        }
        std::size_t start = FPos;
        while (FPos < FRtf.size() && std::isalpha(static_cast<unsigned char>(FRtf[FPos]))) ++FPos;
        const std::string word(FRtf.substr(start, FPos - start));
        bool hasParam = false;
        int param = 0;
        start = FPos;
        if (FPos < FRtf.size() && (FRtf[FPos] == '-' || std::isdigit(static_cast<unsigned char>(FRtf[FPos])))) {
            ++FPos;
            while (FPos < FRtf.size() && std::isdigit(static_cast<unsigned char>(FRtf[FPos]))) ++FPos;
            param = std::atoi(std::string(FRtf.substr(start, FPos - start)).c_str());
            hasParam = true;
        }
        if (FPos < FRtf.size() && FRtf[FPos] == ' ') ++FPos;  // the delimiting blank belongs to the word
        Word(word, hasParam, param);
    }

    void Word(const std::string& w, bool hasParam, int p)
    {
        TRichCharFormat& f = FState.Format;
        // A missing or nonzero parameter switches a style on, so \b0 switches bold off.
        auto on = [&] { return !hasParam || p != 0; };
        auto style = [&](gfx::TFontStyle s) {
            if (on()) f.Style.Include(s);
            else f.Style.Exclude(s);
        };
        // Destination words are checked first; the new destination lasts until its group's "}".
        if (w == "fonttbl") FState.Destination = TReadState::dFontTable;
        else if (w == "colortbl") FState.Destination = TReadState::dColorTable;
        else if (w == "stylesheet" || w == "info" || w == "pict" || w == "header" || w == "footer" || w == "generator")
            FState.Destination = TReadState::dSkip;
        else if (FState.Destination == TReadState::dColorTable) ColorWord(w, p);
        else if (w == "f") {
            // Inside the font table \fN starts a new entry and finishes any pending name; in text
            // it selects the font number.
            if (FState.Destination == TReadState::dFontTable) {
                if (!FFontName.empty()) FinishFontEntry();
                FFontIndex = p;
            } else {
                FState.Font = p;
            }
        } else if (w == "fs") f.Size = hasParam ? std::max(1, p / 2) : 12;
        else if (w == "b") style(gfx::fsBold);
        else if (w == "i") style(gfx::fsItalic);
        else if (w == "ul") style(gfx::fsUnderline);
        else if (w == "ulnone") f.Style.Exclude(gfx::fsUnderline);
        else if (w == "strike") style(gfx::fsStrikeOut);
        else if (w == "cf") FState.Color = p;
        else if (w == "super") f.Offset = 40;
        else if (w == "sub") f.Offset = -40;
        else if (w == "nosupersub") f.Offset = 0;
        else if (w == "up") f.Offset = (hasParam ? p : 6) * 10;  // half-points
        else if (w == "dn") f.Offset = -(hasParam ? p : 6) * 10;
        else if (w == "plain") {
            f = TRichCharFormat{};
            FState.Font = FDefaultFont;
            FState.Color = 0;
        } else if (w == "deff") FDefaultFont = p;
        else if (w == "pard") FAlignment = taLeftJustify;
        else if (w == "ql" || w == "qj") FAlignment = taLeftJustify;
        else if (w == "qc") FAlignment = taCenter;
        else if (w == "qr") FAlignment = taRightJustify;
        else if (w == "par" || w == "line") Paragraph();
        else if (w == "tab") Emit(U'\t');
        else if (w == "uc") FState.SkipAfterUnicode = p;
        else if (w == "u") {
            // Negative values wrap into 16 bits, so -1 becomes U+FFFF, and the next
            // SkipAfterUnicode fallback characters or bytes are dropped.
            Emit(static_cast<char32_t>(p < 0 ? p + 0x10000 : p));
            FUnicodeSkip = FState.SkipAfterUnicode;
        }
    }

    void ColorWord(const std::string& w, int p)
    {
        unsigned v = static_cast<unsigned>(FColorCurrent);
        const unsigned byte = static_cast<unsigned>(p) & 0xFF;
        // Each word replaces one byte of the colour being built (red low, blue high), matching the
        // writer. For example, \red255\green128 gives 0x0080FF; a parameter of 256 masks to 0.
        if (w == "red") v = (v & 0xFFFF00u) | byte;
        else if (w == "green") v = (v & 0xFF00FFu) | (byte << 8);
        else if (w == "blue") v = (v & 0x00FFFFu) | (byte << 16);
        FColorCurrent = static_cast<gfx::TColor>(v);
    }

    void Character(unsigned char c)
    {
        // In the font table, characters build the name until ";".
        if (FState.Destination == TReadState::dFontTable) {
            if (c == ';') FinishFontEntry();
            else FFontName += static_cast<char>(c);
            return;
        }
        if (FState.Destination == TReadState::dColorTable) {
            // Each ";" ends an entry; the first, empty one is the automatic colour.
            if (c == ';') {
                // The first ";", right after \colortbl, stores 0 as entry 0.
                FColorEntries.push_back(FColorCurrent);
                FColorCurrent = 0;
            }
            return;
        }
        if (FUnicodeSkip > 0) {
            --FUnicodeSkip;
            return;
        }
        Emit(c < 0x80 ? static_cast<char32_t>(c) : rtl::Win1250ToUnicode(c));
    }

    void FinishFontEntry()
    {
        std::string name = FFontName;
        while (!name.empty() && name.front() == ' ') name.erase(name.begin());
        // The entry takes the last \f number seen; an empty name is still stored.
        FFonts.emplace_back(FFontIndex, name);
        FFontName.clear();
    }

    void Paragraph() { Emit(U'\n'); }

    void Emit(char32_t c)
    {
        if (FState.Destination != TReadState::dText) return;
        TRichCharFormat f = FState.Format;
        // The font number is kept as text in FontName until ApplyFonts replaces it.
        f.FontName = std::to_string(FState.Font);  // resolved once the font table is known
        f.Color = FState.Color;                    // an index into the colour table until then
        FDoc.Text.push_back(c);
        FDoc.Formats.push_back(f);
        if (FDoc.ParagraphAlignment.empty()) FDoc.ParagraphAlignment.push_back(FAlignment);
        // Every character overwrites its paragraph's alignment, so the last alignment word before
        // a paragraph's last character wins. Each "\n" belongs to the paragraph it ends and opens
        // a new entry.
        FDoc.ParagraphAlignment.back() = FAlignment;
        if (c == U'\n') FDoc.ParagraphAlignment.push_back(FAlignment);
    }

    // Font numbers and colour indexes become names and colours.
    void ApplyFonts()
    {
        // Entry 0 of the colour table (before the first ";") is the automatic colour.
        const std::vector<gfx::TColor>& colors = FColorEntries;
        for (TRichCharFormat& f : FDoc.Formats) {
            // An unknown font number keeps the default Arial; with duplicate numbers, the last
            // entry wins.
            const int font = std::atoi(f.FontName.c_str());
            f.FontName = TRichCharFormat{}.FontName;
            for (const auto& [index, name] : FFonts)
                if (index == font) f.FontName = name;
            const int color = static_cast<int>(f.Color);
            // Index 0 (automatic) and indexes past the table give black.
            f.Color = color > 0 && color < static_cast<int>(colors.size()) ? colors[color] : gfx::clBlack;
        }
    }

    std::string_view FRtf;
    std::size_t FPos = 0;
    TRichText FDoc;
    TReadState FState;
    std::vector<TReadState> FStack;
    std::vector<std::pair<int, std::string>> FFonts;
    std::string FFontName;
    int FFontIndex = 0;
    int FDefaultFont = 0;
    std::vector<gfx::TColor> FColorEntries;
    gfx::TColor FColorCurrent = 0;
    TAlignment FAlignment = taLeftJustify;
    int FUnicodeSkip = 0;
};

}  // namespace

TRichText RtfToRichText(std::string_view Rtf)
{
    TRichText doc = TRtfReader(Rtf).Read();
    // The alignment list is made exactly one longer than the break count, so "a\nb" has 2 entries;
    // missing entries are left-justified.
    doc.ParagraphAlignment.resize(static_cast<std::size_t>(std::count(doc.Text.begin(), doc.Text.end(), U'\n')) + 1,
                                  taLeftJustify);
    return doc;
}

}  // namespace ui
