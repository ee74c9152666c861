// The slots of the in-place editor controls a string grid owns: made hidden at run time by the editing code, freed with the grid.
#pragma once

#include <memory>

namespace grid {

class TGridCombo;
class TGridTransEdit;
class TGridTransCombo;
class TGridCheckBox;
class TGridEditBtn;
class TGridUnitEditBtn;
class TGridButton;
class TControlEdit;
class TControlCombo;

// The controls' classes are the editing code's: it fills these slots and defines the
// destructor, so that freeing the grid needs none of the controls' headers. The controls
// are freed in the reverse order of the slots.
struct TGridEditorControls {
    TGridEditorControls();
    TGridEditorControls(const TGridEditorControls&) = delete;
    TGridEditorControls& operator=(const TGridEditorControls&) = delete;
    ~TGridEditorControls();

    std::unique_ptr<TGridCombo> EditCombo;
    std::unique_ptr<TGridTransEdit> EditTrans;
    std::unique_ptr<TGridTransCombo> ComboTrans;
    std::unique_ptr<TGridCheckBox> EditCheck;
    std::unique_ptr<TGridEditBtn> EditBtn;
    std::unique_ptr<TGridUnitEditBtn> UnitEditBtn;
    std::unique_ptr<TGridButton> GridButton;
    std::unique_ptr<TControlEdit> EditControl;
    std::unique_ptr<TControlCombo> ComboControl;
};

}  // namespace grid
