// The string grid's file formats: text cell files, CSV, fixed-width and ASCII text, binary cell
// streams, HTML, XML, JSON, workbooks, documents and database tables. A base of TExtStringGrid,
// declared apart so that the grid's header lists them by name only; defined in grid/data (one
// file per format) on the grid's own state.
#pragma once

#include <memory>
#include <string>

#include "grid/core/ExtGridFacet.h"
#include "platform/rtl/CodePage.h"
#include "platform/rtl/Types.h"

namespace rtl {
class TStream;
class TStringList;
class TStrings;
}  // namespace rtl

namespace grid {

class TExtStringGrid;
class TIntList;

class TExtGridFiles : public TExtGridFacet<TExtGridFiles> {
public:
    // Text cell file: "cols,rows", "cw c,width" per saved column, "c,r,text" per non-empty cell.
    void SaveToFile(const std::string& FileName, bool Unicode = false);
    void LoadFromFile(const std::string& FileName);
    // Text cell stream: the same lines in UTF-16LE, positions relative to the save range.
    void SaveToStream(rtl::TStream& Stream);
    void LoadFromStream(rtl::TStream& Stream);
    // CSV files. MaxRows > 0 limits the rows read; IgnoreRows drops leading lines first.
    void SaveToCSV(const std::string& FileName, bool Unicode = false);
    void AppendToCSV(const std::string& FileName, bool Unicode = false);
    void LoadFromCSV(const std::string& FileName, int MaxRows = 0, int IgnoreRows = 0);
    void LoadFromCSV(const std::string& FileName, rtl::TTextEncoding AEncoding, int MaxRows = 0, int IgnoreRows = 0);
    void LoadFromCSVStream(rtl::TStream& Stream, int MaxRows = 0, int IgnoreRows = 0);
    void InsertFromCSV(const std::string& FileName, int MaxRows = 0, int IgnoreRows = 0);
    // Fixed-width text: widths per saved column on saving, 1-based start positions on loading.
    void SaveToFixed(const std::string& FileName, TIntList& FieldList);
    void LoadFromFixed(const std::string& FileName, TIntList& FieldList, bool DoTrim = true, int MaxRows = -1);
    // The grid as an aligned text table for people to read.
    void SaveToASCII(const std::string& FileName, bool Unicode = false);
    void AppendToASCII(const std::string& FileName, bool Unicode = false);
    // --- binary cell stream
    // The grid's own serialized cells (texts, property objects, graphics and what they hold),
    // also the payload of the clipboard format "TExtStringGrid Cells". Rectangles are in
    // displayed cells. A load checks the whole stream first: a bad or truncated stream raises
    // rtl::EReadError naming the record, property and byte offset and changes no cell.
    void SaveToBinFile(const std::string& FileName);
    void SaveToBinStream(rtl::TStream& Stream);
    void SaveRectToBinStream(const rtl::TRect& Rect, rtl::TStream& Stream, bool SaveHidden);
    void LoadFromBinFile(const std::string& FileName);
    void LoadFromBinStream(rtl::TStream& Stream);
    void LoadAtPointFromBinStream(rtl::TPoint Point, rtl::TStream& Stream);
    // --- HTML and XHTML export
    // The grid as an HTML document: a style block of the distinct cell looks and the table.
    // Cell pictures become JPEG files in HTMLSettings.ImageFolder below Folder ("/" separators).
    void SaveToHTMLString(const std::string& Folder, std::string& Text);
    // Writes the document (with the header and footer files) to a file; Show opens it. The
    // Unicode flag writes in Encoding, otherwise 7-bit ASCII with character references.
    void SaveToHTML(const std::string& FileName, bool Show = false, bool Unicode = false);
    // Adds the document to the lines of an existing file (an unreadable one is ignored).
    void AppendToHTML(const std::string& FileName, bool Show = false, bool Unicode = false);
    // Puts the document on the clipboard as "HTML Format" and as text.
    void CopyToClipBoardAsHTML();
    // --- XML import and export, JSON export
    // The save range as record XML: a ListDescr element holding a RecordDescr element per row
    // and a field element per written cell, named from FieldDescr (when it has an entry for
    // the column) or FIELDn. Raises VIdoZovuVozir when the file cannot be created.
    void SaveToXML(const std::string& FileName, const std::string& ListDescr, const std::string& RecordDescr,
                   const rtl::TStrings* FieldDescr, bool ExportEmptyCells);
    // Each child of the document element becomes a row, its attributes and leaf elements the
    // cells from SaveStartCol; the grid takes exactly the loaded size. The whole file is
    // parsed before a cell changes, so a malformed file leaves the grid as it was.
    void LoadFromXML(const std::string& FileName, bool LevelToRow = false, bool LoadFieldDescr = false);
    // The save range as JSON text, one line per row; field names from FieldDescr when it has
    // an entry for every saved column.
    void SaveToJSON(const std::string& FileName, const std::string& RecordDescr, const rtl::TStrings* FieldDescr);
    // Spreadsheet workbooks (.xlsx read and written, .xls read), word-processor documents
    // (.docx written) and database tables (SQLite files), in platform/office.
    std::unique_ptr<rtl::TStringList> GetXLSSheets(const std::string& FileName);
    void LoadFromXLS(const std::string& Filename);
    void LoadFromXLSSheet(const std::string& Filename, const std::string& SheetName);
    void SaveToXLS(const std::string& Filename, bool CreateNewSheet = false);
    void SaveToXLSSheet(const std::string& Filename, const std::string& SheetName);
    void SaveToDOC(const std::string& Filename, bool CreateNewDocument = true);
    void AppendToDoc(const std::string& Filename, const std::string& Bookmark);
    void LoadFromMDBTable(const std::string& Filename, const std::string& Table);
    void LoadFromMDBSQL(const std::string& Filename, const std::string& SQL);
};

}  // namespace grid
