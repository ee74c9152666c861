// Binary .xls workbooks written record by record for the tests: the records of the workbook
// stream and the compound document that holds it.
#pragma once

#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-output-stdio.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace xlstest {

// Records of the binary format: id, length, bytes (little-endian fields).
class TRecords {
public:
    TRecords& Add(std::uint16_t id, const std::string& data)
    {
        U16(id);
        U16(static_cast<std::uint16_t>(data.size()));
        FBytes += data;
        return *this;
    }
    // A record carried on in CONTINUE records: each piece after the first is one of them.
    TRecords& AddContinued(std::uint16_t id, const std::vector<std::string>& pieces)
    {
        for (std::size_t i = 0; i < pieces.size(); ++i) Add(i == 0 ? id : 0x003C, pieces[i]);
        return *this;
    }
    static std::string U16Bytes(unsigned v) { return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8 & 0xFF)}; }
    static std::string U32Bytes(unsigned v) { return U16Bytes(v & 0xFFFF) + U16Bytes(v >> 16); }
    const std::string& Bytes() const { return FBytes; }

private:
    void U16(unsigned v) { FBytes += U16Bytes(v); }
    std::string FBytes;
};

// A compound document holding one stream, as the office programs store workbooks.
inline void WriteCompoundDocument(const std::string& file, const char* streamName, const std::string& bytes)
{
    GsfOutput* sink = gsf_output_stdio_new(file.c_str(), nullptr);
    ASSERT_NE(sink, nullptr);
    GsfOutfile* container = gsf_outfile_msole_new(sink);
    GsfOutput* stream = gsf_outfile_new_child(container, streamName, FALSE);
    gsf_output_write(stream, bytes.size(), reinterpret_cast<const guint8*>(bytes.data()));
    gsf_output_close(stream);
    g_object_unref(stream);
    gsf_output_close(GSF_OUTPUT(container));  // closes the file too
    g_object_unref(container);
    g_object_unref(sink);
}

// An Excel 97 workbook of one worksheet "Data": the globals' own records (formats, cell
// formats, the shared-string table) go between its BOF and the sheet list, the sheet's
// records between the sheet's BOF and EOF.
inline void WriteBiff8Workbook(const std::string& file, const std::string& globalRecords,
                               const std::string& sheetRecords)
{
    using R = TRecords;
    const std::string bofFields = R::U32Bytes(0) + R::U32Bytes(0) + R::U32Bytes(0);
    const auto globals = [&](unsigned sheetOffset) {
        TRecords head, tail;
        head.Add(0x0809, R::U16Bytes(0x0600) + R::U16Bytes(0x0005) + bofFields);
        // Visible worksheet, a name of 4 one-byte characters.
        tail.Add(0x0085, R::U32Bytes(sheetOffset) + std::string("\0\0\x04\0", 4) + "Data").Add(0x000A, "");
        return head.Bytes() + globalRecords + tail.Bytes();
    };
    TRecords sheetBof, sheetEof;
    sheetBof.Add(0x0809, R::U16Bytes(0x0600) + R::U16Bytes(0x0010) + bofFields);
    sheetEof.Add(0x000A, "");
    const std::string stream =
        globals(static_cast<unsigned>(globals(0).size())) + sheetBof.Bytes() + sheetRecords + sheetEof.Bytes();
    WriteCompoundDocument(file, "Workbook", stream);
}

}  // namespace xlstest
