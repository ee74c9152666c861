// The image picker drop-down editor kind (edImagePickerDropDown): the image of an image-list or data-image cell.
#include "grid/editing/GridImageDropDown.h"
#include "grid/editing/editorkinds/DropDownEditorKind.h"

namespace grid {

namespace {

class TImagePickerDropDownEditorKind : public TDropDownEditorKind<TGridImageDropDown, &GridImageDropDown> {
public:
    // The cell's image, chosen among the grid's images.
    void Place(TSpecialEditorOpening& Cell) const override
    {
        TGridImageDropDown& dd = Control(Cell.Grid);
        PlaceDropDown(Cell, dd, true);
        dd.ShowCellImage(Cell.Col, Cell.Row, Cell.Text);
    }

    // A chosen image goes into the cell's image index or text, not the edit's caption.
    void Store(const TSpecialEditorClosing& Cell) const override
    {
        TGridImageDropDown& dd = Control(Cell.Grid);
        dd.CloseForStoring();
        Cell.Grid.SetEditorMode(false);
        dd.StoreCellImage(Cell.Col, Cell.Row);
    }

protected:
    // The picker keeps its own colours rather than the cell's.
    gfx::TColor OpenColor(const TSpecialEditorOpening&, TGridImageDropDown& dd) const override { return dd.Color(); }
};

}  // namespace

const TSpecialEditorKind& ImagePickerDropDownEditorKind()
{
    static const TImagePickerDropDownEditorKind kind;
    return kind;
}

}  // namespace grid
