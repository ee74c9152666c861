// Looks up the elevation and temperatures of one 10 km cell in grid table 3 ("GET from CC").
#include "app/writers/IniMakerVariantsLookup.h"

#include "app/shared/BatchTableReading.h"
#include "app/shared/MessageQuoting.h"
#include "app/shared/Unit2.h"
#include "app/writers/PageFields.h"
#include "app/writers/WriterTables.h"
#include "platform/rtl/Exceptions.h"

namespace app {

TCcSiteValues GetSiteFromCc(const TGetFromCcOptions& options)
{
    PageWholeNumber(options.CellId, {"Edit27", "the CC id"});
    TCcSiteValues values;
    TTableStream table(options.GridTable3);
    TTableRow row;
    while (table.Next(row)) {
        SplitTableRow(row.Text, ';', options.GridTable3, row.Line);
        if (SharedFields[1] != options.CellId) continue;
        // The cell's row gives columns 5, 8 and 9: a row cut short before them
        // is refused rather than shown as empty values.
        RequireRowFields(row.Text, ';', options.GridTable3, row.Line, 9);
        values.Found = true;
        values.Elevation = SharedFields[5];
        values.MeanTemperature = SharedFields[8];
        values.TemperatureRange = SharedFields[9];
    }
    // The fields would otherwise keep the values of the cell looked up before,
    // shown beside the new id.
    if (!values.Found) {
        throw rtl::Exception("no row for the CC id " + QuotedValue(options.CellId) + " (Edit27) in " +
                             QuotedPath(options.GridTable3) + "; the site fields keep their values");
    }
    return values;
}

}  // namespace app
