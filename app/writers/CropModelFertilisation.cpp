// Reads a crop's fertilisation table: 100 m cell ids and nitrogen amounts, to the end of its data.
#include "app/writers/CropModelFertilisation.h"

#include "app/shared/BatchTableReading.h"
#include "app/shared/Unit2.h"
#include "app/writers/WriterTables.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Paths.h"

namespace app {

std::string FertilisationTableFile(const std::string& folder, const std::string& crop)
{
    return rtl::IncludeTrailingPathDelimiter(folder) + crop + "_fertilization_2016.csv";
}

TFertilisationTable ReadFertilisationTable(const std::string& fileName)
{
    TFertilisationTable table;
    table.FileName = fileName;
    TTableStream stream(fileName);
    // A file of no bytes is no table: it would give a project file without
    // tasks and no agromanagement files, as if the crop were grown nowhere. A
    // header alone is a crop without fields.
    if (stream.LinesRead() == 0) throw rtl::Exception(QuotedPath(fileName) + " is empty: it has no header line");
    TTableRow row;
    while (stream.Next(row)) {
        if (IsBlankRow(row.Text)) continue;
        // Column 2, the amount, may be empty ("4711;"), but a row without it is cut short.
        SplitTableRow(row.Text, ';', fileName, row.Line, 2);
        table.Rows.push_back({SharedFields[1], SharedFields[2], row.Line});
    }
    return table;
}

}  // namespace app
