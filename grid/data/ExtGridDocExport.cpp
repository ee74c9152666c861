// Word-processor export of the grid: its cells as a table in a new or an existing document.
#include <filesystem>

#include "grid/core/ExtGrid.h"
#include "grid/data/ExtGridExportText.h"
#include "grid/data/ExtGridOfficeCursor.h"
#include "platform/office/Document.h"
#include "platform/rtl/Paths.h"

namespace grid {

namespace {

// Append: the document is opened from the file. With a bookmark (AppendToDoc) the table goes
// after the bookmark or at the end; without one (SaveToDOC) at the start.
void WriteDoc(TExtStringGrid& grid, const std::string& Filename, const std::string* Bookmark, bool Append)
{
    THourGlassScope hourglass;
    office::TWordDocument doc = Append ? office::TWordDocument::Open(Filename) : office::TWordDocument::Create();
    // The document is XML: a NUL or a malformed byte in a text would make it unreadable.
    doc.TypeParagraphAtStart(XmlCarriableText(grid.Text()));
    std::vector<std::vector<office::TTableCell>> rows;
    grid.ExportNotification(TExtStringGrid::esExportStart, 0);
    for (int r = 0; r < grid.RowCount(); ++r) {
        grid.ExportNotification(TExtStringGrid::esExportNextRow, r + 1);
        auto& row = rows.emplace_back();
        for (int c = 0; c < grid.ColCount(); ++c) {
            office::TTableCell cell;
            // A character the document cannot carry refuses the save, naming its cell, as the
            // XML export refuses it: written as U+FFFD it would be lost.
            const std::string text = grid.SaveCellText(c, r);
            CheckXmlCarriable(Filename, c, r, text, "a document");
            cell.Text = XmlCarriableText(text);
            const ui::TAlignment align = grid.GetCellAutoAlignment(grid.RealColIndex(c), r).first;
            if (align == ui::taRightJustify) cell.Alignment = office::paRight;
            if (align == ui::taCenter) cell.Alignment = office::paCenter;
            row.push_back(std::move(cell));
        }
    }
    grid.ExportNotification(TExtStringGrid::esExportDone, -1);
    if (!Bookmark) doc.AddTableAtStart(rows);
    else if (Bookmark && !Bookmark->empty() && doc.BookmarkExists(*Bookmark)) doc.AddTableAtBookmark(*Bookmark, rows);
    else doc.AddTableAtEnd(rows);
    doc.SaveAs(Filename);
}

}  // namespace

// Without CreateNewDocument the table goes into the document already there: the file's own
// document takes the grid's text and table at its start and keeps everything else; when the
// file does not exist yet, a new document is made as with CreateNewDocument.
void TExtGridFiles::SaveToDOC(const std::string& Filename, bool CreateNewDocument)
{
    TExtStringGrid& g = Grid();
    const bool intoExisting = !CreateNewDocument && std::filesystem::is_regular_file(rtl::MapPath(Filename));
    WriteDoc(g, Filename, nullptr, intoExisting);
}

void TExtGridFiles::AppendToDoc(const std::string& Filename, const std::string& Bookmark)
{
    WriteDoc(Grid(), Filename, &Bookmark, true);
}

}  // namespace grid
