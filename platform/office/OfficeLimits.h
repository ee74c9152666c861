// The limits the office readers and writers check what a file claims or builds against, before they allocate.
#pragma once

#include <cstddef>
#include <cstdint>

namespace office {

// The largest sheet the workbook formats hold: columns A to XFD, rows 1 to 1,048,576. A sheet
// beyond them is neither read nor written.
constexpr int MaxSheetColumns = 16384;
constexpr int MaxSheetRows = 1048576;

// Most bytes of the parts read whole from one zip archive (the workbook, its relationships
// and styles, a document, the parts kept to be written back). A sheet's part is parsed as it
// is inflated and never held: its size is bounded by what its cells build (MaxSheetHeldBytes
// and MaxStreamedXmlPerHeldByte), not by the bytes streamed through.
constexpr std::uint64_t MaxZipPartsBytes = std::uint64_t{256} << 20;
// A part streamed may inflate to MaxZipPartsBytes and this many bytes more for each byte its
// cells and strings take to hold: what the grid writes takes some six bytes of XML a held byte
// at most (a text of quotes, each escaped), while XML that builds nothing (white space of a
// highly compressed part) is refused after MaxZipPartsBytes, in time linear in those bytes.
// How far a part is compressed is not judged: a sheet of long repeated texts compresses
// hundreds to one and is a real file all the same.
constexpr std::uint64_t MaxStreamedXmlPerHeldByte = 16;

// What a part read as a tree of XML may build: its bytes and its nodes (an element, an
// attribute with its value's text counted as two, a text, a comment), each node taking some
// hundred bytes and a microsecond or two to build. A part passing either is refused, naming
// the part, as soon as it does.
struct TXmlTreeBound {
    std::uint64_t Bytes;
    std::uint64_t Nodes;
};
// Nodes of a part read as a tree: some 250 MB and a few seconds at most. Real workbook,
// relationship and styles parts hold some thousands; a styles part of the 64,000 cell formats
// a workbook holds at most some 900,000; a document's main part some ten a run of text or a
// table cell, so that a document of a thousand pages (or the grid's table of 150,000 cells)
// fits.
constexpr std::uint64_t MaxXmlTreeNodes = 2000000;
// The workbook, its relationships and content types and its styles.
constexpr TXmlTreeBound WorkbookTreeBound{std::uint64_t{64} << 20, MaxXmlTreeNodes};
// A document's main part, a tree to add to.
constexpr TXmlTreeBound DocumentTreeBound{MaxZipPartsBytes, MaxXmlTreeNodes};
// XML the program makes itself (a table to add to a document): bounded by what it is made of.
constexpr TXmlTreeBound OwnXmlTreeBound{UINT64_MAX, UINT64_MAX};

// The largest workbook stream read from an .xls file (the same bound as the parts of an .xlsx).
constexpr std::uint64_t MaxXlsStreamBytes = MaxZipPartsBytes;

// Most bytes the cells of one sheet and the strings they may name take to hold once read:
// each text with the fixed cost of holding it (a cell's record, a string's header), so that
// neither a few kilobytes of file naming one long string from many cells nor megabytes of
// empty cells build gigabytes. A sheet of a million rows of ten short values takes some
// 400 MiB and stays within it; a sheet past it is refused as soon as it passes.
constexpr std::uint64_t MaxSheetHeldBytes = std::uint64_t{512} << 20;

// The most attributes an element of an office part carries. The parts' elements carry a
// few, their roots some dozens of namespace declarations; the XML parser checks each
// attribute against all before it, so a wider element is refused before it is parsed.
constexpr std::size_t MaxXmlPartAttributes = 1024;

}  // namespace office
