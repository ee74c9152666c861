// The string grid's XML import reading a document record by record, served by libxml2's SAX parser.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "grid/data/ExtGridLoadLimits.h"
#include "grid/data/ExtGridXmlRecord.h"
#include "platform/rtl/Exceptions.h"

namespace grid {

// A malformed document: the parser's error code, the 1-based line, its message and the text
// of that line from the place of the fault.
class EXmlParseError : public rtl::Exception {
public:
    EXmlParseError(int Code, int Line, std::string Reason, std::string Found);
    int ErrorCode;
    int Line;
    std::string Reason;
    std::string Found;
};

// The most attributes an element may carry: a record's attributes become the cells of one
// row, which holds no more columns than any load gives the grid. Wider elements are refused
// before they are parsed.
constexpr std::size_t MaxXmlAttributes = MaxLoadColumns;

using TXmlRecordHandler = std::function<void(const TXmlRecord& Record)>;

// Reads a document from the bytes of a file. The encoding comes from the byte-order mark or
// the declaration and is honoured as declared; a document with neither whose bytes are not
// valid UTF-8 reads as the system code page (Windows-1250). Entities declared in the document
// are not expanded (a reference stays as its own text) and nothing is fetched from the
// network. Each child of the document element is handed to OnRecord as its end tag is read,
// in order; a run of text between them that is not only white space is handed on as a record
// of one text node. The handler sees each record only during its call. Raises EXmlParseError
// when the document is malformed, also for a start tag of more than MaxXmlAttributes
// attributes (at its line, before anything is handed on); records handed on before a fault
// are then to be dropped.
void ReadXmlDocument(std::string_view Bytes, const TXmlRecordHandler& OnRecord);

}  // namespace grid
