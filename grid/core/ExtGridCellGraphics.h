// The string grid's graphics, controls and marks in cells: comments, check boxes, radio groups
// and buttons, balloons, scroll bars, controls placed over cells, images, pictures, rotated
// text, progress bars, shapes, ratings, buttons, data graphics and error markers. A base of
// TExtStringGrid, declared apart so that the grid's header lists them by name only; defined
// beside the cell graphic code on the grid's own state.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

#include "grid/core/ExtGridFacet.h"
#include "grid/core/GridTypes.h"
#include "platform/ui/StdCtrlsButtons.h"

namespace rtl {
class TStrings;
}
namespace gfx {
class TBitmap;
class TIcon;
class TPicture;
}  // namespace gfx

namespace grid {

class TExtStringGrid;
class TIntList;
class TFilePicture;
enum TCellShape : int;

class TExtGridCellGraphics : public TExtGridFacet<TExtGridCellGraphics> {
public:
    // --- cell graphic records and comments
    // Takes the record from the cell and frees it (never the shared row check box record);
    // false when the cell had none. RemoveCellGraphic does so only for a record of CellType.
    bool FreeCellGraphic(int ACol, int ARow);
    bool RemoveCellGraphic(int ACol, int ARow, TCellType CellType);
    // Whether the record of the cell's merged base cell has one of the kinds.
    bool CellTypeInSet(int ACol, int ARow, std::initializer_list<TCellType> Types);
    void AddColorComment(int ACol, int ARow, const std::string& Comment, gfx::TColor Color);
    // The cell's comment (a picture's text wins) into Comment; false without one.
    bool IsComment(int ACol, int ARow, std::string& Comment);
    // Empties the comment; the record stays.
    void RemoveComment(int ACol, int ARow);
    // Every displayed cell's comment, then a repaint of the grid.
    void RemoveAllComments();
    // --- check box columns
    // A tri-state check box in State on every row from FixedRows (FixedRows - 1 with
    // MouseActions.CheckAllCheck) to the last row.
    void AddTriStateCheckBoxColumn(int ACol, ui::TCheckBoxState State);
    // Check box cells.
    void AddCheckBox(int ACol, int ARow, bool State, bool Data);
    void AddCheckBox(int ACol, int ARow, ui::TCheckBoxState State);
    void AddCheckBoxColumn(int ACol, bool DefaultState = false, bool DataCheckBox = false);
    void RemoveCheckBox(int ACol, int ARow);
    void RemoveCheckBoxColumn(int ACol);
    bool HasCheckBox(int ACol, int ARow);
    bool HasDataCheckBox(int ACol, int ARow);
    bool IsDataCheckBoxCol(int ACol);
    bool IsDataGraphicCell(int ACol, int ARow);
    // Check boxes, radio buttons and (unless AllowEditButtonCells) buttons: the in-place
    // editor keeps away from such cells.
    bool HasCellControl(int ACol, int ARow);
    bool GetCheckBoxState(int ACol, int ARow, bool& State);
    bool GetCheckBoxState(int ACol, int ARow, ui::TCheckBoxState& State);
    bool IsChecked(int ACol, int ARow);
    // Sets a state without change event.
    bool SetCheckBoxState(int ACol, int ARow, bool State);
    bool SetCheckBoxState(int ACol, int ARow, ui::TCheckBoxState State);
    // Sets the box of the cell (row as displayed) for a user's action, recording the change
    // for undo; no change event. False when the cell holds no check box.
    bool SetCheckBoxUndoable(int ACol, int ARow, bool State);
    // Sets a state as the user would, with the change event when the state changes.
    bool ChangeCheckBoxState(int ACol, int ARow, bool Value);
    void CheckAll(int ACol);
    void UnCheckAll(int ACol);
    bool ToggleCheckBox(int ACol, int ARow);
    // The toggle of a click or key; CheckEditable asks IsEditableCell first.
    virtual bool ToggleCheckBoxCell(int ACol, int ARow, bool CheckEditable);
    // Whether the point (grid client coordinates) hits the cell's box.
    bool IsInCheckBox(int ACol, int ARow, int XPos, int YPos);
    // Radio group cells: one cell holds a list of items, one of them selected.
    void AddRadio(int ACol, int ARow, int DirRadio, int IdxRadio, rtl::TStrings* sl);
    rtl::TStrings* CreateRadio(int ACol, int ARow, int DirRadio, int IdxRadio);
    bool GetRadioIdx(int ACol, int ARow, int& IdxRadio);
    bool SetRadioIdx(int ACol, int ARow, int IdxRadio);
    rtl::TStrings* GetRadioStrings(int ACol, int ARow);
    bool IsRadio(int ACol, int ARow);
    void RemoveRadio(int ACol, int ARow);
    // The keyboard step to the next item (wrapping), written into the cell text.
    void CycleRadioIndex(int ACol, int ARow, bool CheckEditable);
    // Radio button cells: buttons of one column (rgCol) or one row (rgRow) exclude each other.
    void AddRadioButton(int ACol, int ARow, bool State = false);
    void AddRadioButtonGroup(int ACol, int ARow, TRadioButtonGroup Group, bool State);
    void AddRadioButtonColumn(int ACol);
    void AddRadioButtonGroupColumn(int ACol);
    void RemoveRadioButton(int ACol, int ARow);
    void RemoveRadioButtonColumn(int ACol);
    bool HasRadioButton(int ACol, int ARow);
    bool HasRadioButtonGroup(int ACol, int ARow, TRadioButtonGroup Group);
    bool IsRadioButtonChecked(int ACol, int ARow);
    bool SetRadioButtonState(int ACol, int ARow, bool State);
    void SetRadioButtonRowIndex(int ARow, int Index);
    void SetRadioButtonColumnIndex(int ACol, int Index);
    int GetRadioButtonColumnIndex(int ACol);
    // The selection of a click or key: checks the button and unchecks its group.
    virtual bool SelectRadioButton(int ACol, int ARow, bool CheckEditable);
    // --- balloons, scroll bars and controls in cells
    // Balloons attached to cells: a balloon cell of its own, or hosted by an icon, check
    // box or radio button cell.
    enum TBalloonIcon : std::uint8_t { biNone, biInfo, biWarning, biError };
    void AddBalloon(int ACol, int ARow, const std::string& Title, const std::string& Text, TBalloonIcon Icon);
    bool IsBalloon(int ACol, int ARow, std::string& Title, std::string& Text, TBalloonIcon& Icon);
    bool HasBalloon(int ACol, int ARow);
    void RemoveBalloon(int ACol, int ARow);
    // Scroll bar cells: the cell text scrolled by a bar at the cell's right edge.
    struct TScrollProp {
        int PageSize = 0;
        int Range = 0;
    };
    void AddScrollBar(int ACol, int ARow, bool AutoRange);
    bool HasScrollBar(int ACol, int ARow);
    bool HasAutoRangeScrollBar(int ACol, int ARow);
    void SetScrollPosition(int ACol, int ARow, int Pos);
    int GetScrollPosition(int ACol, int ARow);
    void SetScrollProp(int ACol, int ARow, TScrollProp Prop);
    TScrollProp GetScrollProp(int ACol, int ARow);
    void RemoveScrollBar(int ACol, int ARow);
    // Controls placed over cells (display column and row; the list keeps real ones).
    void CellControlsUpdate(bool RebuildList);
    ui::TControl* GetCellControls(int ACol, int ARow);
    void SetCellControls(int ACol, int ARow, ui::TControl* AControl);
    // --- image, picture, rotated-text, progress, shape, rating and button cells
    // Image, picture, rotated-text and interfaced cells. An Add replaces the cell's graphic;
    // a Create makes the object, lets the cell own it and returns it; a Remove removes only
    // its own kind.
    void AddBitmap(int ACol, int ARow, gfx::TBitmap* ABmp, bool Transparent, TCellHAlign hal, TCellVAlign val);
    gfx::TBitmap* CreateBitmap(int ACol, int ARow, bool Transparent, TCellHAlign hal, TCellVAlign val);
    gfx::TBitmap* GetBitmap(int ACol, int ARow);
    bool HasBitmap(int ACol, int ARow) { return GetBitmap(ACol, ARow) != nullptr; }
    void RemoveBitmap(int ACol, int ARow);
    void AddIcon(int ACol, int ARow, gfx::TIcon* AIcon, TCellHAlign hal, TCellVAlign val);
    gfx::TIcon* CreateIcon(int ACol, int ARow, TCellHAlign hal, TCellVAlign val);
    void RemoveIcon(int ACol, int ARow);
    void AddPicture(int ACol, int ARow, gfx::TPicture* APicture, bool Transparent, TStretchMode StretchMode,
                    int Padding, TCellHAlign hal, TCellVAlign val);
    gfx::TPicture* CreatePicture(int ACol, int ARow, bool Transparent, TStretchMode StretchMode, int Padding,
                                 TCellHAlign hal, TCellVAlign val);
    gfx::TPicture* GetPicture(int ACol, int ARow);
    bool HasPicture(int ACol, int ARow) { return GetPicture(ACol, ARow) != nullptr; }
    void RemovePicture(int ACol, int ARow);
    void AddFilePicture(int ACol, int ARow, TFilePicture* AFilePicture, bool Transparent, TStretchMode StretchMode,
                        int Padding, TCellHAlign hal, TCellVAlign val);
    TFilePicture* CreateFilePicture(int ACol, int ARow, bool Transparent, TStretchMode StretchMode, int Padding,
                                    TCellHAlign hal, TCellVAlign val);
    TFilePicture* GetFilePicture(int ACol, int ARow);
    bool HasFilePicture(int ACol, int ARow) { return GetFilePicture(ACol, ARow) != nullptr; }
    void RemoveFilePicture(int ACol, int ARow);
    // Image-list cells: nothing without GridImages.
    void AddImageIdx(int ACol, int ARow, int Aidx, TCellHAlign hal, TCellVAlign val);
    bool GetImageIdx(int ACol, int ARow, int& idx);
    void SetImageIdx(int ACol, int ARow, int Idx);
    void RemoveImageIdx(int ACol, int ARow);
    // Several images of GridImages side by side (Dir 0) or stacked; the caller fills the list.
    void AddMultiImage(int ACol, int ARow, int Dir, TCellHAlign hal, TCellVAlign val);
    void RemoveMultiImage(int ACol, int ARow);
    TIntList* GetCellImages(int ACol, int ARow);
    TIntList* CellImages(int ACol, int ARow) { return GetCellImages(ACol, ARow); }
    // The image index of a ctImageList cell, the object identity of a bitmap or icon cell, else -1.
    std::intptr_t GetCellImageIdx(int ACol, int ARow);
    std::intptr_t CellImageIdx(int ACol, int ARow) { return GetCellImageIdx(ACol, ARow); }
    // The object draws the cell itself when it implements IGridCellInterface; it stays the caller's.
    void AddInterfacedCell(int ACol, int ARow, rtl::TObject* AObject);
    rtl::TObject* GetInterfacedCell(int ACol, int ARow);
    void RemoveInterfacedCell(int ACol, int ARow);
    // Rotated text: the angle is brought into 0 .. 360.
    void AddRotated(int ACol, int ARow, short AAngle, const std::string& s);
    void SetRotated(int ACol, int ARow, short AAngle);
    bool IsRotated(int ACol, int ARow, int& aAngle);
    void RemoveRotated(int ACol, int ARow);

    // Progress, indicator, shape, rating and button cells; the value shown is the cell's number.
    void AddProgress(int ACol, int ARow, gfx::TColor FGColor, gfx::TColor BKColor);
    void AddProgressEx(int ACol, int ARow, gfx::TColor FGColor, gfx::TColor FGTextColor, gfx::TColor BKColor,
                       gfx::TColor BKTextColor);
    void AddProgressFormatted(int ACol, int ARow, gfx::TColor FGColor, gfx::TColor FGTextColor, gfx::TColor BKColor,
                              gfx::TColor BKTextColor, const std::string& Fmt, int Min, int Max);
    bool HasProgress(int ACol, int ARow);
    void RemoveProgress(int ACol, int ARow);
    void AddProgressPie(int ACol, int ARow, gfx::TColor Color, int Value);
    void SetProgressPie(int ACol, int ARow, int Value);
    void RemoveProgressPie(int ACol, int ARow);
    void AddExtProgress(int ACol, int ARow, int Min, int Max);
    void RemoveExtProgress(int ACol, int ARow);
    void AddRangeIndicator(int ACol, int ARow, int Range, gfx::TColor NegColor, gfx::TColor PosColor, bool ShowValue);
    void RemoveRangeIndicator(int ACol, int ARow);
    void AddShape(int ACol, int ARow, TCellShape Shape, gfx::TColor FillColor, gfx::TColor LineColor, TCellHAlign hal,
                  TCellVAlign val);
    bool HasShape(int ACol, int ARow);
    void SetShapeColor(int ACol, int ARow, gfx::TColor FillColor);
    // The fill colour of a shape cell; 0x1FFFFFFF (no colour) for any other cell.
    gfx::TColor GetShapeColor(int ACol, int ARow);
    void RemoveShape(int ACol, int ARow);
    void AddRating(int ACol, int ARow, int Scale, gfx::TColor FillColor, gfx::TColor EmptyColor);
    bool HasRating(int ACol, int ARow);
    void RemoveRating(int ACol, int ARow);
    void AddButton(int ACol, int ARow, int bw, int bh, const std::string& Caption, TCellHAlign hal, TCellVAlign val);
    void AddBitButton(int ACol, int ARow, int bw, int bh, const std::string& Caption, gfx::TBitmap* Glyph,
                      TCellHAlign hal, TCellVAlign val);
    gfx::TBitmap* CreateBitButton(int ACol, int ARow, int bw, int bh, const std::string& Caption, TCellHAlign hal,
                                  TCellVAlign val);
    // The next four take a displayed column.
    void SetButtonText(int ACol, int ARow, const std::string& Caption);
    std::string GetButtonText(int ACol, int ARow);
    void PushButton(int ACol, int ARow, bool push);
    rtl::TRect GetCellButtonRect(int ACol, int ARow);
    // The expand button of a ctExpand cell (11 × 11, 2 pixels in from the top and right); empty otherwise.
    rtl::TRect GetExpandButtonRect(int ACol, int ARow);
    bool HasButton(int ACol, int ARow);
    void RemoveButton(int ACol, int ARow);
    void RemoveBitButton(int ACol, int ARow);
    void RemoveAllButtons();
    // --- data graphics and error markers
    // Data graphics: the cell text chooses the image (ctDataImage) or the picture
    // container entry (ctDataPicture) drawn in the cell.
    void AddDataImage(int ACol, int ARow, int Aidx, TCellHAlign hal, TCellVAlign val);
    bool HasDataImage(int ACol, int ARow);
    void RemoveDataImage(int ACol, int ARow);
    void AddDataPicture(int ACol, int ARow, const std::string& AName, TCellHAlign hal, TCellVAlign val);
    bool HasDataPicture(int ACol, int ARow);
    void RemoveDataPicture(int ACol, int ARow);
    // Error markers: a character range of the cell text, kept in the cell's record.
    void AddMarker(int ACol, int ARow, int ErrPos, int ErrLen);
    void GetMarker(int ACol, int ARow, int& ErrPos, int& ErrLen);
    void RemoveMarker(int ACol, int ARow);
    void RemoveAllMarkers();
};

}  // namespace grid
