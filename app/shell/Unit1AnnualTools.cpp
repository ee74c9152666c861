// Handlers of the annual output, sheet, statistics and soil-variant tools of the hidden pages.
#include <optional>
#include <string>

#include "app/shared/FileNameParts.h"
#include "app/shared/MessageQuoting.h"
#include "app/shell/Unit1.h"
#include "app/tools/AnnualOutputs.h"
#include "app/tools/SheetTools.h"
#include "app/tools/YieldStatistics.h"
#include "app/writers/CropModelSoil.h"
#include "app/writers/SoilPropVariants.h"
#include "grid/foundation/TabText.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/StdCtrlsEdit.h"

namespace app {

namespace {

TToolStatus StatusOf(TForm1& form)
{
    return [&form](const std::string& text) { form.ShowStatus(text); };
}

// The sheet tools convert the table copied to the clipboard. Its text is read once: each
// read of another program's clipboard asks that program again, and what the buffer shows,
// the rows converted and the final line end must all come from the same text. With no text
// there they say so and leave both buffers and the clipboard as they are, rather than
// emptying the buffers without a word.
std::optional<std::string> CopiedTable(TForm1& form)
{
    std::string text = ui::Clipboard().AsText();
    if (!text.empty()) return text;
    form.RefuseAction("The clipboard holds no text: copy the table to convert first. Nothing was converted");
    return std::nullopt;
}

// Shows the copied text in the buffer as a paste shows it, and gives its rows and cells as
// the grid family's tab-text reader reads them (a quoted cell with a line break is one cell
// of one row).
TSheetRows ShowAndRead(ui::TMemo& buffer, const std::string& text)
{
    buffer.SetText(text);
    return SheetRowsOf(text);
}

// The rows as lines of tab-separated text, a cell holding a TAB or a line break quoted.
TSheetLines LinesOf(const TSheetRows& rows)
{
    TSheetLines lines;
    lines.reserve(rows.size());
    for (const std::vector<std::string>& row : rows) {
        std::string line;
        for (std::size_t k = 0; k < row.size(); ++k) {
            if (k > 0) line += '\t';
            line += grid::QuoteTabField(row[k]);
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

// Sets the buffer to the lines, each followed by a line break (the last one
// only when `finalBreak`), then selects it all and copies it to the clipboard;
// an empty buffer leaves the clipboard as it was.
void CopyOut(ui::TMemo& buffer, const TSheetLines& lines, bool finalBreak = true)
{
    std::string text;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        text += lines[k];
        if (k + 1 < lines.size() || finalBreak) text += "\r\n";
    }
    buffer.SetText(text);
    buffer.SelectAll();
    buffer.CopyToClipboard();
}

}  // namespace

void TForm1::RegisterAnnualToolHandlers()
{
    Bind("Button82Click", &TForm1::Button82Click);
    Bind("Button85Click", &TForm1::Button85Click);
    Bind("Button94Click", &TForm1::Button94Click);
    Bind("Button42Click", &TForm1::Button42Click);
    Bind("Button31Click", &TForm1::Button31Click);
    Bind("Button45Click", &TForm1::Button45Click);
    Bind("Button73Click", &TForm1::Button73Click);
    Bind("Button74Click", &TForm1::Button74Click);
    Bind("Button71Click", &TForm1::Button71Click);
    Bind("Button95Click", &TForm1::Button95Click);
    Bind("Button96Click", &TForm1::Button96Click);
    Bind("Button49Click", &TForm1::Button49Click);
    Bind("Button2Click", &TForm1::Button2Click);
    Bind("Button46Click", &TForm1::Button46Click);
    Bind("Button50Click", &TForm1::Button50Click);
    Bind("Button69Click", &TForm1::Button69Click);
    Bind("Button77Click", &TForm1::Button77Click);
    Bind("Button84Click", &TForm1::Button84Click);
    Bind("Button72Click", &TForm1::Button72Click);
}

// --- annual outputs ---
void TForm1::Button82Click(rtl::TObject*)
{
    // The run name is one folder name below the output folder and the start
    // of the table's name: a path in it (a folder separator, "..", a drive)
    // would read and write outside the working folder.
    const std::string runName = Edit34->GetText();
    if (const char* fault = FileNamePartFault(runName))
        throw rtl::Exception("The run name " + QuotedValue(runName) +
                             " (Edit34) must be a folder name in the output folder: it " + fault);
    WriteCarbonBalance({}, runName, StatusOf(*this));
}
void TForm1::Button85Click(rtl::TObject*) { WriteVariantDifferences({}, StatusOf(*this)); }
void TForm1::Button94Click(rtl::TObject*)
{
    WriteScenarioMeans({}, {Edit1->GetText(), Edit37->GetText(), Edit38->GetText()}, StatusOf(*this));
}
void TForm1::Button42Click(rtl::TObject*) { WriteSoilOrganicMatter(".", StatusOf(*this)); }
void TForm1::Button31Click(rtl::TObject*)
{
    WriteShrunkStatistics({}, {Edit4->GetText(), Edit5->GetText(), Edit6->GetText(), Edit7->GetText()},
                          StatusOf(*this));
}
void TForm1::Button45Click(rtl::TObject*) { WritePrecipitationGrid({}); }

// --- yield and fertiliser statistics ---
void TForm1::Button73Click(rtl::TObject*) { WriteYieldMultipliers({}, StatusOf(*this)); }
void TForm1::Button74Click(rtl::TObject*) { WriteDisaggregatedYields({}, StatusOf(*this)); }
void TForm1::Button71Click(rtl::TObject*) { WriteFertiliserTables({}, StatusOf(*this)); }

// --- sheet tools on the clipboard ---
void TForm1::Button95Click(rtl::TObject*)
{
    const std::optional<std::string> text = CopiedTable(*this);
    if (!text) return;
    CB2->Clear();
    CopyOut(*CB2, SheetToJson(ShowAndRead(*CB, *text)));
}
void TForm1::Button96Click(rtl::TObject*)
{
    const std::optional<std::string> text = CopiedTable(*this);
    if (!text) return;
    CB2->Clear();
    CopyOut(*CB2, WideToLong(ShowAndRead(*CB, *text), Edit39->GetText()));
}
void TForm1::Button49Click(rtl::TObject*)
{
    const std::optional<std::string> text = CopiedTable(*this);
    if (!text) return;
    const TSheetLines lines = LinesOf(ShowAndRead(*CB, *text));
    CopyOut(*CB, RepairDates(lines), text->back() == '\n');
}
void TForm1::Button2Click(rtl::TObject*)
{
    const std::optional<std::string> text = CopiedTable(*this);
    if (!text) return;
    CB2->Clear();
    CopyOut(*CB2, NutrientDemands(ShowAndRead(*CB, *text)));
}
void TForm1::Button46Click(rtl::TObject*)
{
    ShowStatus("PROCESSING");
    CB->Clear();
    CopyOut(*CB, MissingAnnualOutputs({}));
    ShowStatus("READY");
}
void TForm1::Button50Click(rtl::TObject*) { DropShortLines({}, StatusOf(*this)); }

// --- soil-property variants and the crop-model soil files of selected cells ---
void TForm1::Button69Click(rtl::TObject*) { WriteSelectedSoilFiles({}, StatusOf(*this)); }
void TForm1::Button77Click(rtl::TObject*) { WriteSimilarSoilFiles({}, StatusOf(*this)); }
void TForm1::Button84Click(rtl::TObject*) { WriteEuPtfSoilFiles({}, StatusOf(*this)); }
void TForm1::Button72Click(rtl::TObject*) { MakeCropSoilFilesSelected100m({}, StatusOf(*this)); }

}  // namespace app
