// How a storyline file's bytes are read: UTF-8 without its mark, the code page, wide text, and a NUL byte named where it stands.
#include "app/storyline/StorylineFile.h"

#include "platform/rtl/CodePage.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Utf8.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace app;
using testsupport::ReadFileBytes;
using testsupport::TempDir;
using testsupport::TestDataDir;
using testsupport::WriteFileBytes;

// A storyline the program saved (code page text, "Mv Ködmön" on its planting line).
std::string SavedStoryline() { return ReadFileBytes(TestDataDir() / "app" / "storyline_e2e" / "maize_grass.stl"); }

// The 1-based number of the line of `text` that holds `part`.
int LineOf(const std::string& text, const std::string& part)
{
    const std::size_t at = text.find(part);
    EXPECT_NE(at, std::string::npos) << part;
    int line = 1;
    for (std::size_t i = 0; i < at; ++i)
        if (text[i] == '\n') ++line;
    return line;
}

std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    text.replace(text.find(from), from.size(), to);
    return text;
}

// The text with LF line ends, as another editor may save it.
std::string WithLf(std::string text)
{
    std::erase(text, '\r');
    return text;
}

// Reads `bytes` as a file; the message of the refusal, or empty when it was read.
std::string Refusal(TempDir& dir, const std::string& bytes, Tstoryline* read = nullptr)
{
    WriteFileBytes(dir.Path() / "other.stl", bytes);
    try {
        const Tstoryline s = ReadStorylineFile(dir.File("other.stl"));
        if (read) *read = s;
        return {};
    } catch (const rtl::EConvertError& error) {
        return error.Message();
    }
}

TEST(StorylineEncoding, AFileWithoutAMarkIsReadAsUtf8WhenItIsUtf8TextAndAsTheCodePageOtherwise)
{
    TempDir dir;
    const std::string saved = SavedStoryline();
    WriteFileBytes(dir.Path() / "saved.stl", saved);
    const Tstoryline expected = ReadStorylineFile(dir.File("saved.stl"));
    ASSERT_EQ(expected.domains[1].planting[1].cultivar[2], "Mv Ködmön");

    // Another editor's UTF-8, without a mark, with LF line ends: the same storyline.
    const std::string utf8 = WithLf(rtl::Win1250ToUtf8(saved));
    Tstoryline read;
    EXPECT_EQ(Refusal(dir, utf8, &read), "");
    EXPECT_TRUE(read == expected);

    const int cultivarLine = LineOf(saved, "K\xF6"
                                           "dm\xF6"
                                           "n");
    const std::string file = "\"" + dir.File("other.stl") + "\", line ";
    // A letter the code page lacks is refused as a save refuses it in a file marked as
    // UTF-8, or in one whose first line beyond ASCII made it UTF-8.
    const std::string nordic = Replaced(utf8, "Ködmön", "Bjørn");
    const std::string lacks = file + std::to_string(cultivarLine) +
                              ": 'ø' (U+00F8) is a letter the storyline file's code page (Windows-1250) cannot hold";
    EXPECT_EQ(Refusal(dir, "\xEF\xBB\xBF" + nordic), lacks);
    EXPECT_EQ(Refusal(dir, Replaced(nordic, "STORYLINE: maize_grass", "STORYLINE: Kertész")), lacks);
    // A file whose first line beyond ASCII is UTF-8 and a later one is not is no
    // text of one encoding: refused naming both lines.
    const std::string mixed = WithLf(Replaced(saved, "STORYLINE: maize_grass", "STORYLINE: Kert\xC3\xA9sz"));
    EXPECT_EQ(Refusal(dir, mixed), file + std::to_string(cultivarLine) +
                                       ": this line is not UTF-8 text, but line 1 is: the file mixes two encodings");
}

// Code page letters side by side may also be UTF-8 text: "É–" (C9 96) is the UTF-8 of
// "ɖ", which the code page lacks. Such a line, the first beyond ASCII, used to make the
// file UTF-8 and then be refused; it is read in the code page, as are letters side by
// side ("CIĘŻKA", "PĂŞUNE") that spell UTF-8 of a Latin letter the code page lacks.
TEST(StorylineEncoding, CodePageLettersThatAlsoSpellUtf8OfALetterTheCodePageLacksAreReadAsTheCodePage)
{
    TempDir dir;
    const std::string saved = SavedStoryline();
    const std::string cultivar = "Mv K\xF6"
                                 "dm\xF6"
                                 "n";
    const std::vector<std::string> words{"SZÉ–1", "KÓŁKO", "VÝŠKA", "ÚŽ1", "PĂŞUNE", "GLEBA CIĘŻKA"};
    for (const std::string& word : words) {
        SCOPED_TRACE(word);
        const std::string bytes = rtl::Utf8ToWin1250(word);
        ASSERT_TRUE(rtl::Utf8IsValid(bytes));
        Tstoryline read;
        EXPECT_EQ(Refusal(dir, Replaced(saved, cultivar, bytes), &read), "");
        EXPECT_EQ(read.domains[1].planting[1].cultivar[2], word);
    }
}

// Another editor's UTF-8 of a Latin letter the code page lacks, without a mark, reads in
// the code page as a letter and a sign inside a word ("ø" as "Ă¸", "ő" as "Ĺ‘"). It used
// to open as those other letters without a word, and Export carried them into the
// model's files; it is refused naming the letter and its line, wherever the line
// stands and whatever else it holds.
TEST(StorylineEncoding, AnotherEditorsUtf8OfALetterTheCodePageLacksIsRefusedNamingTheLetterAndTheLine)
{
    TempDir dir;
    const std::string utf8 = rtl::Win1250ToUtf8(SavedStoryline());
    const std::string file = "\"" + dir.File("other.stl") + "\", line ";
    struct TCase {
        const char* From;
        const char* To;
        const char* Letter;
    };
    const TCase cases[] = {
        {"Mv Ködmön", "Mv Kődmön ø", "'ø' (U+00F8)"},
        {"Mv Ködmön", "Bjørn", "'ø' (U+00F8)"},
        {"Mv Ködmön", "Señor ñ", "'ñ' (U+00F1)"},
        {"Mv Ködmön", "Łódź ō", "'ō' (U+014D)"},
        {"STORYLINE: maize_grass", "STORYLINE: Ålesund", "'Å' (U+00C5)"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.To);
        const std::string bytes = WithLf(Replaced(utf8, c.From, c.To));
        EXPECT_EQ(Refusal(dir, bytes), file + std::to_string(LineOf(bytes, c.To)) + ": " + c.Letter +
                                           " is a letter the storyline file's code page (Windows-1250) cannot hold");
    }
}

// UTF-16 and UTF-32 files are refused naming which they are, with their byte-order mark
// or without; the refusal closes the file it opened (50 refused Opens used to keep 50
// descriptors open).
TEST(StorylineEncoding, AWideFileIsRefusedNamingItsEncodingAndClosesItsDescriptor)
{
    TempDir dir;
    const auto wide = [](const std::string& ascii, std::size_t width, bool bigEndian) {
        std::string bytes;
        for (char c : ascii) {
            std::string unit(width, '\0');
            unit[bigEndian ? width - 1 : 0] = c;
            bytes += unit;
        }
        return bytes;
    };
    const std::string text = "STORYLINE: wide\r\nTIME SPAN: 2001-2100\r\n";
    const std::pair<std::string, std::string> files[] = {
        {std::string("\xFF\xFE") + wide(text, 2, false), "UTF-16"},
        {std::string("\xFE\xFF") + wide(text, 2, true), "UTF-16"},
        {wide(text, 2, false), "UTF-16"},
        {wide(text, 2, true), "UTF-16"},
        {std::string("\xFF\xFE\0\0", 4) + wide(text, 4, false), "UTF-32"},
        {std::string("\0\0\xFE\xFF", 4) + wide(text, 4, true), "UTF-32"},
        {wide(text, 4, false), "UTF-32"},
        {wide(text, 4, true), "UTF-32"},
    };
    const auto openDescriptors = [] {
        return std::distance(std::filesystem::directory_iterator("/proc/self/fd"),
                             std::filesystem::directory_iterator());
    };
    const auto before = openDescriptors();
    for (int run = 0; run < 50; ++run) {
        for (const auto& [bytes, encoding] : files) {
            SCOPED_TRACE(encoding);
            EXPECT_EQ(Refusal(dir, bytes), "\"" + dir.File("other.stl") + "\" is " + encoding +
                                               " text, not a storyline: a storyline file is 8-bit text");
        }
    }
    EXPECT_EQ(openDescriptors(), before);
}

TEST(StorylineEncoding, ANulByteIsNamedWithItsLineAndPlace)
{
    TempDir dir;
    const std::string saved = SavedStoryline();
    const int irrigation = LineOf(saved, "IRRIGATION:");
    const std::string damaged = Replaced(saved, "IRRIGATION:    2001", std::string("IRRIGATION:    2\0", 17) + "01");
    EXPECT_EQ(Refusal(dir, damaged),
              "\"" + dir.File("other.stl") + "\", line " + std::to_string(irrigation) +
                  ": byte 17 of the line is a NUL byte (0x00), which a storyline file never holds");
}

// Another editor's UTF-8 of "São" reads in the code page as letters side by side ("SĂŁo"),
// as the code page's own "PĂŞUNE" does: the reader cannot tell them apart, so Open says
// that it read in the code page a file that is UTF-8 text throughout (it used to say
// nothing). A file of the program's own with Hungarian letters is no UTF-8 text and
// another editor's UTF-8 read as UTF-8 needs no word.
TEST(StorylineEncoding, AFileReadInTheCodePageThoughItIsUtf8TextThroughoutIsNoted)
{
    TempDir dir;
    const std::string saved = SavedStoryline();
    const std::string cultivar = "Mv K\xF6"
                                 "dm\xF6"
                                 "n";
    const std::string note = "read in the code page (Windows-1250), though the file is also UTF-8 text: if another "
                             "editor saved it as UTF-8, its letters beyond ASCII show as other letters";
    struct TCase {
        const char* Name;
        std::string Bytes;
        std::string Cultivar;
        std::string Note;
    };
    const TCase cases[] = {
        {"another editor's São", WithLf(Replaced(saved, cultivar, "S\xC3\xA3o Paulo")), "SĂŁo Paulo", note},
        {"the code page's PĂŞUNE", Replaced(saved, cultivar, rtl::Utf8ToWin1250("PĂŞUNE")), "PĂŞUNE", note},
        {"the program's own file", saved, "Mv Ködmön", ""},
        {"another editor's Ködmön", WithLf(rtl::Win1250ToUtf8(saved)), "Mv Ködmön", ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        WriteFileBytes(dir.Path() / "other.stl", c.Bytes);
        TStorylineEditor e;
        std::string cut, encodingNote = "stale";
        ASSERT_TRUE(OpenStoryline(e, dir.File("other.stl"), cut, encodingNote));
        EXPECT_EQ(e.CurrentStoryline.domains[1].planting[1].cultivar[2], c.Cultivar);
        EXPECT_EQ(encodingNote, c.Note);
    }
}

}  // namespace
