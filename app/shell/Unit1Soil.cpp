// Handler of the "SOI file maker" page: the soil-property files of the 10 km grid.
#include "app/shell/Unit1.h"
#include "app/writers/SoilPropWriter10km.h"
#include "platform/ui/StdCtrls.h"

namespace app {

// The buttons of the crop-model soil files (Unit1CropModel.cpp) register here with the
// soil page's handler; `Button29` runs the same writer as `Button27`.
void TForm1::RegisterSoilHandlers()
{
    Bind("Button36Click", &TForm1::Button36Click);
}

void TForm1::Button36Click(rtl::TObject*)
{
    TSoilPropOptions options;
    options.SoiFolder = Edit36->Text();
    options.HydraulicSet = pCB->Text();
    options.ChemicalSet = cCB->Text();
    options.UseChemicalSelector = cpscb->Checked();
    // Its progress shows in the status bar, as every action's does.
    MakeSoilPropFiles10km(options, [this](const std::string& text) { ShowStatus(text); });
}

}  // namespace app
