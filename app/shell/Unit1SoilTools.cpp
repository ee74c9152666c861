// Handlers of the soil tools on the hidden pages: the soil table check and repairs, the Ritchie calculator, the 100 m grid.
#include "app/shell/Unit1.h"
#include "app/tools/RitchieCalculator.h"
#include "app/tools/SoilDbCheck.h"
#include "app/tools/SoilGrid100m.h"
#include "app/tools/SoilTableRepairs.h"
#include "platform/ui/StdCtrls.h"

namespace app {

namespace {

// Reads the two edits at each click, so all eight 100 m grid handlers use the table and column as
// typed at that moment, empty text included.
TSoilGridOptions GridOptionsOf(const TForm1& form)
{
    TSoilGridOptions options;
    options.DataTable = form.Edit2->Text();
    options.BorderColumn = form.Edit3->Text();
    return options;
}

// The hidden status label, shown and repainted at each text.
TToolStatus StatusLabelOf(TForm1& form)
{
    // Same as the helper in the grid-key file; each sits in its own file's anonymous namespace, so
    // the two copies do not clash at link time.
    return [&form](const std::string& text) { form.ShowStatus(text); };
}

}  // namespace

// Sixteen handlers: seven on the soil table, the Ritchie calculator, and eight on the 100 m grid.
void TForm1::RegisterSoilToolHandlers()
{
    Bind("Button78Click", &TForm1::Button78Click);
    Bind("Button48Click", &TForm1::Button48Click);
    Bind("Button47Click", &TForm1::Button47Click);
    Bind("Button75Click", &TForm1::Button75Click);
    Bind("Button76Click", &TForm1::Button76Click);
    Bind("Button93Click", &TForm1::Button93Click);
    Bind("Button37Click", &TForm1::Button37Click);
    Bind("Button43Click", &TForm1::Button43Click);
    Bind("Button11Click", &TForm1::Button11Click);
    Bind("Button12Click", &TForm1::Button12Click);
    Bind("Button13Click", &TForm1::Button13Click);
    Bind("Button14Click", &TForm1::Button14Click);
    Bind("Button10Click", &TForm1::Button10Click);
    Bind("Button15Click", &TForm1::Button15Click);
    Bind("Button18Click", &TForm1::Button18Click);
    Bind("Button9Click", &TForm1::Button9Click);
}

// --- the soil database table ---
void TForm1::Button78Click(rtl::TObject*) { CheckSoilDatabase({}, StatusLabelOf(*this)); }
void TForm1::Button48Click(rtl::TObject*) { RewriteSoilTableHeader({}, StatusLabelOf(*this)); }
void TForm1::Button47Click(rtl::TObject*) { AdjustWaterCapacity({}, StatusLabelOf(*this)); }
void TForm1::Button75Click(rtl::TObject*) { CorrectSoilTable({}, StatusLabelOf(*this)); }
void TForm1::Button76Click(rtl::TObject*) { FixZeroSoilDepth({}, StatusLabelOf(*this)); }
void TForm1::Button93Click(rtl::TObject*) { RestoreSoilTable({}, StatusLabelOf(*this)); }
void TForm1::Button37Click(rtl::TObject*) { ReplaceTopsoilDepth({}, StatusLabelOf(*this)); }

// --- "PTFs": the Ritchie calculator; no files, no status ---
void TForm1::Button43Click(rtl::TObject*)
{
    // The five texts go unparsed to RitchieWaterContents; parsing, and what happens on empty or
    // non-numeric input, are left to it.
    TRitchieInput input;
    input.BulkDensity = Edit8->Text();
    input.OrganicMatter = Edit9->Text();
    input.Sand = Edit10->Text();
    input.Silt = Edit11->Text();
    input.Clay = Edit12->Text();
    const TRitchieOutput output = RitchieWaterContents(input);
    // The four result edits are overwritten at each click, whatever was typed in them before.
    Edit13->SetText(output.Saturation);
    Edit14->SetText(output.DrainedUpperLimit);
    Edit15->SetText(output.LowerLimit);
    Edit16->SetText(output.AvailableWater);
}

// --- "GRID OPERATIONS": the 100 m soil grid ---
void TForm1::Button11Click(rtl::TObject*) { MakeTheGrid(GridOptionsOf(*this), StatusLabelOf(*this)); }
void TForm1::Button12Click(rtl::TObject*) { ListMissingIds(GridOptionsOf(*this), StatusLabelOf(*this)); }
void TForm1::Button13Click(rtl::TObject*) { FixMissingData(GridOptionsOf(*this), StatusLabelOf(*this)); }
void TForm1::Button14Click(rtl::TObject*) { FixData(GridOptionsOf(*this), StatusLabelOf(*this)); }
void TForm1::Button10Click(rtl::TObject*) { FindMinGrid(GridOptionsOf(*this), StatusLabelOf(*this)); }
void TForm1::Button15Click(rtl::TObject*) { MergeData(GridOptionsOf(*this), StatusLabelOf(*this)); }
void TForm1::Button18Click(rtl::TObject*) { SplitGridByCellFiles(GridOptionsOf(*this), StatusLabelOf(*this)); }
// The last of the eight grid handlers bound above; like the rest it gets the table and border
// column from Edit2 and Edit3.
void TForm1::Button9Click(rtl::TObject*) { ListSubcellsOf10kmCells(GridOptionsOf(*this), StatusLabelOf(*this)); }

}  // namespace app
