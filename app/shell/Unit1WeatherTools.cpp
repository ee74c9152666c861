// Handlers of the weather tools on the hidden pages: model weather files, their converters and the weather tables.
#include "app/writers/CropWeatherTools.h"
#include "app/shell/Unit1.h"
#include "app/tools/WeatherTables.h"
#include "app/writers/WeatherConverters.h"

namespace app {

namespace {

// Wraps the form in a status callback, so each text a tool reports goes to the form's status line
// through ShowStatus. The lambda holds the form by reference, so a callback must not be kept after
// the form is gone.
TToolStatus StatusLabelOf(TForm1& form)
{
    return [&form](const std::string& text) { form.ShowStatus(text); };
}

}  // namespace

// Binds each handler name to the member of the same name. The button clicks reach the weather
// tools below only through these bindings.
void TForm1::RegisterWeatherToolHandlers()
{
    Bind("Button83Click", &TForm1::Button83Click);
    Bind("Button81Click", &TForm1::Button81Click);
    Bind("Button64Click", &TForm1::Button64Click);
    Bind("Button87Click", &TForm1::Button87Click);
    Bind("Button39Click", &TForm1::Button39Click);
    Bind("Button34Click", &TForm1::Button34Click);
    Bind("Button55Click", &TForm1::Button55Click);
    Bind("Button32Click", &TForm1::Button32Click);
    Bind("Button33Click", &TForm1::Button33Click);
    Bind("Button3Click", &TForm1::Button3Click);
    Bind("Button4Click", &TForm1::Button4Click);
    Bind("Button60Click", &TForm1::Button60Click);
    Bind("Button28Click", &TForm1::Button28Click);
    Bind("Button59Click", &TForm1::Button59Click);
    Bind("Button1Click", &TForm1::Button1Click);
    Bind("Button44Click", &TForm1::Button44Click);
    Bind("Button97Click", &TForm1::Button97Click);
    Bind("Button8Click", &TForm1::Button8Click);
    Bind("RadiationClick", &TForm1::RadiationClick);
    Bind("Button35Click", &TForm1::Button35Click);
    Bind("Button40Click", &TForm1::Button40Click);
}

// --- model weather files and their converters ---
void TForm1::Button83Click(rtl::TObject*) { JoinForeseeCarpatclim({}, StatusLabelOf(*this)); }
// Each tool is called with a value-initialized first argument ({}). Where a tool takes a status
// callback, it gets a fresh one made for this form.
void TForm1::Button81Click(rtl::TObject*) { ExtendForesee({}, StatusLabelOf(*this)); }
void TForm1::Button64Click(rtl::TObject*) { CopyForeseeByPaddedNumber({}, StatusLabelOf(*this)); }
void TForm1::Button87Click(rtl::TObject*) { CopyForeseeWithSuffix({}, StatusLabelOf(*this)); }
void TForm1::Button39Click(rtl::TObject*) { CutSpinupWeatherAt2018({}, StatusLabelOf(*this)); }
void TForm1::Button34Click(rtl::TObject*) { ModelWeatherToCarpatclimTables({}, StatusLabelOf(*this)); }
void TForm1::Button55Click(rtl::TObject*) { ModelWeatherToOldCellCropFiles({}, StatusLabelOf(*this)); }

// --- crop-model weather files and CARPATCLIM tables ---
void TForm1::Button32Click(rtl::TObject*) { CarpatclimTablesToCropFiles({}, StatusLabelOf(*this)); }
void TForm1::Button33Click(rtl::TObject*) { CropFilesToCarpatclimTables({}, StatusLabelOf(*this)); }
// Buttons 3 and 4 run the same conversion. It gets no status callback, so it reports nothing
// through this form's status line.
void TForm1::Button3Click(rtl::TObject*) { ForeseeInputTablesToCropFiles({}); }
void TForm1::Button4Click(rtl::TObject*) { ForeseeInputTablesToCropFiles({}); }
void TForm1::Button60Click(rtl::TObject*) { RenumberCropFilesPadded({}, StatusLabelOf(*this)); }
void TForm1::Button28Click(rtl::TObject*) { RenumberCropFilesByKeyLine({}, StatusLabelOf(*this)); }
// The years kept are chosen inside the tool; the handler passes none.
void TForm1::Button59Click(rtl::TObject*) { KeepCropWeatherYears2015And2016({}, StatusLabelOf(*this)); }
// The coordinate listing also runs without a status callback.
void TForm1::Button1Click(rtl::TObject*) { ListCropFileCoordinates({}); }
void TForm1::Button44Click(rtl::TObject*) { SumPrecipitation2015To2016({}, StatusLabelOf(*this)); }
void TForm1::Button97Click(rtl::TObject*) { ReadStationJoinTables({}, StatusLabelOf(*this)); }

// --- the weather table and the climate summaries ---
void TForm1::Button8Click(rtl::TObject*) { WriteJoinedWeatherTable({}, StatusLabelOf(*this)); }
// The Radiation button writes the monthly climate table. The FORESEE radiation is written by
// Button35 on the next line.
void TForm1::RadiationClick(rtl::TObject*) { WriteMonthlyClimateTable({}, StatusLabelOf(*this)); }
void TForm1::Button35Click(rtl::TObject*) { WriteForeseeRadiation({}, StatusLabelOf(*this)); }
void TForm1::Button40Click(rtl::TObject*) { WriteTemperatureAverages({}, StatusLabelOf(*this)); }

}  // namespace app
