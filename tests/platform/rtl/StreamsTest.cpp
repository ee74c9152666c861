/*
 * Checks the rtl stream classes against their expected sizes, positions, contents and exception
 * messages. TMemoryStream covers writing, reading, seeking, resizing and loading from and saving
 * to files. TFileStream covers creating, opening, appending and truncating files, and the error it
 * raises for a file that shrinks while it is read. CopyFrom is tested with a count and with zero.
 * TStringStream and TBytesStream hand back their data as text and bytes. Files live in a TempDir,
 * and errors are checked by exception type and exact message text.
 */
#include "platform/rtl/Streams.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/rtl/Exceptions.h"
#include "tests/support/TempDir.h"

namespace {

using namespace rtl;
using testsupport::ReadFileBytes;
using testsupport::TempDir;
using testsupport::WriteFileBytes;

TEST(Streams, MemoryStreamReadsWritesSeeksAndGrows)
{
    TMemoryStream m;
    m.WriteBuffer("hello", 5);
    EXPECT_EQ(m.Size(), 5);
    EXPECT_EQ(m.Position(), 5);
    // With size 5, seeking -2 from the end puts the position at 3, so the next two bytes are "lo".
    m.Seek(-2, soEnd);
    char two[2];
    m.ReadBuffer(two, 2);
    EXPECT_EQ(std::string(two, 2), "lo");
    EXPECT_EQ(m.Read(two, 2), 0);  // at the end
    // Read returns 0 at the end, but ReadBuffer insists on the whole count and raises instead.
    EXPECT_THROW(m.ReadBuffer(two, 1), EReadError);

    m.SetPosition(7);              // past the end: the gap fills with zeros
    m.WriteBuffer("!", 1);
    EXPECT_EQ(m.Size(), 8);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(m.Memory()), 8), std::string("hello\0\0!", 8));
    // Shrinking to 2 while the position is 8 pulls the position back to the new end.
    m.SetSize(2);
    EXPECT_EQ(m.Position(), 2);
    // From position 2, a move of -10 would give -8; the result is held at 0.
    EXPECT_EQ(m.Seek(-10, soCurrent), 0);
    m.Clear();
    EXPECT_EQ(m.Size(), 0);
}

TEST(Streams, ReadBufferFailureCarriesTheClassLibraryText)
{
    TMemoryStream m;
    try {
        char c;
        m.ReadBuffer(&c, 1);
        FAIL() << "no exception";
    } catch (const EReadError& e) {
        EXPECT_EQ(e.Message(), "Stream read error");
    }
}

// A file that ends before what was to be read (here cut short after it was opened, as a file
// that shrinks while it is read) names the file and where it ended.
TEST(Streams, AShortReadOfAFileNamesTheFile)
{
    TempDir dir;
    const std::string name = dir.File("shrinking.bin");
    WriteFileBytes(name, std::string(100, 'x'));
    TFileStream file(name, fmOpenRead);
    // The size is taken before the file is cut, so the read asks for 100 bytes; after cutting to
    // 40, that is 60 bytes short.
    const long long size = file.Size();
    std::filesystem::resize_file(name, 40);
    std::string buffer(static_cast<std::size_t>(size), '\0');
    try {
        file.ReadBuffer(buffer.data(), size);
        FAIL() << "no exception";
    } catch (const EReadError& e) {
        EXPECT_EQ(e.Message(), "Stream read error in \"" + name + "\": the file ends at byte 40, 60 bytes short of what was to be read");
    }
    // A file that does not change while it is loaded reads whole without error.
    TMemoryStream whole;
    WriteFileBytes(name, "abc");
    EXPECT_NO_THROW(whole.LoadFromFile(name));
    EXPECT_EQ(whole.Size(), 3);
}

TEST(Streams, FileStreamCreatesOpensAndAppends)
{
    TempDir dir;
    const std::string name = dir.File("data.bin");
    {
        TFileStream f(name, fmCreate);
        f.WriteBuffer("abcdef", 6);
        EXPECT_EQ(f.Size(), 6);
    }
    {
        // Seeking to the end and writing makes "abcdefgh". Reading 3 bytes from position 2 gives
        // "cde". SetSize(4) then cuts the file to "abcd".
        TFileStream f(name, fmOpenReadWrite | fmShareDenyWrite);
        f.Seek(0, soEnd);
        f.WriteBuffer("gh", 2);
        f.SetPosition(2);
        char buf[3];
        f.ReadBuffer(buf, 3);
        EXPECT_EQ(std::string(buf, 3), "cde");
        f.SetSize(4);
    }
    EXPECT_EQ(ReadFileBytes(name), "abcd");
    TFileStream readOnly(name, fmOpenRead);
    EXPECT_THROW(readOnly.WriteBuffer("x", 1), EWriteError);  // opened for reading only
}

TEST(Streams, FileStreamErrorsNameTheFileAndReason)
{
    TempDir dir;
    try {
        TFileStream f(dir.File("none.bin"), fmOpenRead);
        FAIL() << "no exception";
    } catch (const EFOpenError& e) {
        EXPECT_EQ(e.Message(), "Cannot open file \"" + dir.File("none.bin") + "\". No such file or directory");
    }
    try {
        TFileStream f(dir.File("no/dir/x.bin"), fmCreate);
        FAIL() << "no exception";
    } catch (const EFCreateError& e) {
        EXPECT_EQ(e.Message(), "Cannot create file \"" + dir.File("no/dir/x.bin") + "\". No such file or directory");
    }
    EXPECT_THROW(TFileStream(dir.Path().string(), fmOpenRead), EFOpenError);  // a folder is no file
}

TEST(Streams, CopyFromCopiesAPartOrTheWholeSource)
{
    TStringStream source("0123456789");
    TMemoryStream target;
    source.SetPosition(3);
    // Copying starts at the source's current position (3), so the bytes are "3456" and the source
    // ends at 7.
    EXPECT_EQ(target.CopyFrom(source, 4), 4);
    EXPECT_EQ(source.Position(), 7);
    EXPECT_EQ(target.CopyFrom(&source, 0), 10);  // 0: the whole source from its start
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(target.Memory()), 14), "34560123456789");
    source.SetPosition(8);
    // From position 8 only two bytes remain, so a request for 5 cannot be met.
    EXPECT_THROW(target.CopyFrom(source, 5), EReadError);
}

TEST(Streams, MemoryStreamLoadsAndSavesFiles)
{
    TempDir dir;
    const std::string name = dir.File("m.bin");
    WriteFileBytes(name, std::string("a\0b", 3));
    TMemoryStream m;
    m.LoadFromFile(name);
    EXPECT_EQ(m.Size(), 3);
    // Loading leaves the position at 0, so the seek to the end is needed to append rather than
    // overwrite.
    EXPECT_EQ(m.Position(), 0);
    m.Seek(0, soEnd);
    m.WriteBuffer("c", 1);
    m.SaveToFile(dir.File("copy.bin"));
    EXPECT_EQ(ReadFileBytes(dir.File("copy.bin")), std::string("a\0bc", 4));
    EXPECT_THROW(m.LoadFromFile(dir.File("missing.bin")), EFOpenError);
}

TEST(Streams, StringAndBytesStreamsExposeTheirData)
{
    TStringStream s("Ősz");
    // "Ő" is two bytes in UTF-8, so ReadString(2) takes exactly that character.
    EXPECT_EQ(s.Size(), 4);  // bytes of the UTF-8 text
    EXPECT_EQ(s.ReadString(2), "Ő");
    s.Seek(0, soEnd);
    s.WriteString(" °C");
    EXPECT_EQ(s.DataString(), "Ősz °C");
    s.SetPosition(0);
    // A count beyond the data returns only the bytes that remain.
    EXPECT_EQ(s.ReadString(100), "Ősz °C");

    TBytesStream b({1, 2, 3});
    b.Seek(0, soEnd);
    const std::uint8_t four = 4;
    b.WriteBuffer(&four, 1);
    EXPECT_EQ(b.Bytes(), (std::vector<std::uint8_t>{1, 2, 3, 4}));
}

}  // namespace
