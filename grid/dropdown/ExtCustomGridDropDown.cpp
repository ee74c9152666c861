// The grid drop-down: construction, settings, the items and the lookup list, the link between
// grid rows and items, and the item index.
#include "grid/dropdown/ExtCustomGridDropDown.h"

#include <cstdint>

#include "grid/dropdown/DropDownRoutines.h"
#include "grid/dropdown/ListLookup.h"
#include "platform/gfx/GraphicsObjects.h"
#include "platform/gfx/ImageList.h"
#include "platform/rtl/StrUtils.h"

namespace grid {

TCustomExtGridDropDown::TCustomExtGridDropDown(rtl::TComponent* AOwner)
    : TColumnListDropDown(AOwner),
      FColumns(std::make_unique<griddropdown::TDropDownColumns>(this)),
      FSearchFooter(std::make_unique<TSearchFooter>(this, false)),
      FBands(std::make_unique<TBands>()),
      FNavigation(std::make_unique<TNavigation>()),
      FMouseActions(std::make_unique<TMouseActions>(this))
{
    // CreateItems is virtual, but a call from a constructor runs this class's version, so a
    // subclass's override is not used here.
    FItems = CreateItems(this);
    // The base made the pop-up window before this class existed: the grid goes into it now.
    CreateDropDownForm();
    FNavigation->SetHomeEndKey(heFirstLastRow);
    SetDropDownColor(gfx::clWhite);
    SetDropDownHeight(200);
    SetAutoSelect(true);
    ApplySelectionColorStyle(scOffice2007);
}

TCustomExtGridDropDown::~TCustomExtGridDropDown() = default;

std::unique_ptr<griddropdown::TDropDownItems> TCustomExtGridDropDown::CreateItems(rtl::TPersistent* AOwner)
{
    return std::make_unique<griddropdown::TDropDownItems>(AOwner);
}

void TCustomExtGridDropDown::SetStyle(TDropDownStyle value)
{
    FStyle = value;
    SetEditorEnabled(value == dsDropDown);
}

void TCustomExtGridDropDown::SetGridImages(gfx::TImageList* value)
{
    WatchImages(FGridImages, value);
}

void TCustomExtGridDropDown::Notification(rtl::TComponent* AComponent, rtl::TOperation Operation)
{
    TExtCustomDropDown::Notification(AComponent, Operation);
    if (Operation != rtl::opRemove) return;
    if (AComponent == FExtColGrid) FExtColGrid = nullptr;
    // The null test keeps a null component from matching an unset image list. Once the list is
    // gone, the grid drops it too.
    if (AComponent != nullptr && AComponent == FGridImages) {
        FGridImages = nullptr;
        if (FExtColGrid != nullptr) FExtColGrid->SetGridImages(nullptr);
    }
}

void TCustomExtGridDropDown::Loaded()
{
    TExtCustomDropDown::Loaded();
    // After loading, the lookup list is rebuilt. When items are in use and a grid exists, the grid
    // rows are filled from the items.
    RebuildLookupList();
    if (FExtColGrid != nullptr && FUseItems) FillGridFromItems();
}

// --- rows and items ---

int TCustomExtGridDropDown::ItemOfRow(int row) const
{
    // Each row stores its item index as the pointer-sized object of column 0, so a row holding 5
    // gives item 5. With no grid, or a row at or past RowCount, the row comes back unchanged.
    if (FExtColGrid == nullptr || row >= FExtColGrid->RowCount()) return row;
    return static_cast<int>(reinterpret_cast<std::intptr_t>(FExtColGrid->Objects(0, row)));
}

int TCustomExtGridDropDown::RowOfItem(int item) const
{
    // Data rows are scanned from the first non-fixed row. When no row shows the item, the current
    // FItemIndex comes back, not -1.
    if (FExtColGrid != nullptr)
        for (int r = FExtColGrid->FixedRows(); r < FExtColGrid->RowCount(); ++r)
            if (ItemOfRow(r) == item) return r;
    return FItemIndex;
}

int TCustomExtGridDropDown::IndexOfRow(int row) const
{
    if (FUseItems) return ItemOfRow(row);
    // Without items the index counts data rows only: with one fixed row, row 4 gives index 3.
    return FExtColGrid != nullptr ? row - FExtColGrid->FixedRows() : row;
}

void TCustomExtGridDropDown::SetItemIndex(int Value)
{
    // There is no same-value check here, so repeating the current index writes its text again. A
    // negative index, or no lookup column, empties the text.
    if (FUseItems) {
        if (Value >= FItems->Count()) return;
        FItemIndex = Value;
        SetText(Value >= 0 && FLookupColumn >= 0 ? ItemLookupText(Value) : std::string());
        return;
    }
    if (FExtColGrid == nullptr) {
        FItemIndex = Value;
        return;
    }
    // An index that names no data row is ignored: reading its lookup cell would address a
    // row past the grid's last one.
    const int row = FExtColGrid->FixedRows() + Value;
    // With one fixed row, value 2 reads grid row 3. A value of -1 gives row 0, which passes this
    // test and clears the text.
    if (Value == FItemIndex || row >= FExtColGrid->RowCount()) return;
    FItemIndex = Value;
    SetText(Value < 0 ? std::string() : FExtColGrid->Cells(FLookupColumn, row));
}

bool TCustomExtGridDropDown::FindLookupRow(const std::string& S, std::string& FoundText, int& Position) const
{
    Position = -1;
    FoundText.clear();
    // The outputs are reset first, so a miss leaves Position at -1 and FoundText empty. An S that
    // folds to empty finds nothing.
    const std::string folded = NormalizeCase(S, FCaseSensitive);
    if (folded.empty()) return false;
    if (FUseItems) {
        for (int i = 0; i < FItems->Count(); ++i) {
            const std::string text = ItemLookupText(i);
            if (!StartsWithFolded(text, folded, FCaseSensitive)) continue;
            FoundText = text;
            Position = i;
            return true;
        }
        return false;
    }
    if (FExtColGrid == nullptr) return false;
    for (int r = FExtColGrid->FixedRows(); r < FExtColGrid->RowCount(); ++r) {
        const std::string text = FExtColGrid->Cells(FLookupColumn, r);
        if (!StartsWithFolded(text, folded, FCaseSensitive)) continue;
        FoundText = text;
        // Position here is a grid row with the fixed rows counted, while the items branch gives an
        // item index: with one fixed row, the first data row gives 1.
        Position = r;
        return true;
    }
    return false;
}

}  // namespace grid
