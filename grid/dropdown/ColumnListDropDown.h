// The base of the two drop-downs whose pop-up shows rows in columns under a header row, the
// multi-column drop-down and the grid drop-down: the table's look, the lookup column with its
// list of lookup texts, the item index, the typed lookup entry and the steps of the edit's keys
// and of the auto-completion that both take alike.
#pragma once

#include <memory>
#include <string>

#include "grid/dropdown/ColGridPopupSizing.h"
#include "grid/dropdown/ExtDropDownEdit.h"

namespace rtl {
class TStringList;
}

namespace grid {

class TListDropDownItem;

class TColumnListDropDown : public TExtCustomDropDown {
public:
    explicit TColumnListDropDown(rtl::TComponent* AOwner);
    ~TColumnListDropDown() override;

    // --- the items and their lookup list ---
    int RowCount() const { return ListItemCount(); }
    int LookupColumn() const { return FLookupColumn; }
    void BeginUpdate() {}
    // Rebuilds the lookup list: items changed at run time reach the auto-completion after it.
    void EndUpdate() { RebuildLookupList(); }
    const rtl::TStringList& LookupItems() const { return *FLookupItems; }
    int ItemIndex() const { return FItemIndex; }
    // Each drop-down says which texts an index shows and which indexes it ignores.
    virtual void SetItemIndex(int Value) = 0;
    const std::string& LookupEntry() const { return FLookupEntry; }

    // --- the table's look and the lookup's rules ---
    bool CaseSensitive() const { return FCaseSensitive; }
    void SetCaseSensitive(bool value) { FCaseSensitive = value; }
    bool MatchCase() const { return FMatchCase; }
    void SetMatchCase(bool value) { FMatchCase = value; }
    bool MatchStart() const { return FMatchStart; }
    void SetMatchStart(bool value) { FMatchStart = value; }
    bool ColumnSizing() const { return FColumnSizing; }
    void SetColumnSizing(bool value) { FColumnSizing = value; }
    bool ColumnSizeWithDropDown() const { return FColumnSizeWithDropDown; }
    void SetColumnSizeWithDropDown(bool value) { FColumnSizeWithDropDown = value; }
    bool DropDownAutoWidth() const { return FDropDownAutoWidth; }
    void SetDropDownAutoWidth(bool value) { FDropDownAutoWidth = value; }
    int DropDownRowHeight() const { return FDropDownRowHeight; }
    void SetDropDownRowHeight(int value) { FDropDownRowHeight = value; }
    gfx::TColor FixedLineColor() const { return FFixedLineColor; }
    void SetFixedLineColor(gfx::TColor value) { FFixedLineColor = value; }
    gfx::TColor LineColor() const { return FLineColor; }
    void SetLineColor(gfx::TColor value) { FLineColor = value; }
    gfx::TColor HeaderColor() const { return FHeaderColor; }
    void SetHeaderColor(gfx::TColor value) { FHeaderColor = value; }
    gfx::TColor HeaderColorTo() const { return FHeaderColorTo; }
    void SetHeaderColorTo(gfx::TColor value) { FHeaderColorTo = value; }
    gfx::TFont& HeaderFont() const { return *FHeaderFont; }
    void SetHeaderFont(const gfx::TFont* value);
    int HeaderHeight() const { return FHeaderHeight; }
    void SetHeaderHeight(int value) { FHeaderHeight = value; }
    gfx::TColor SelectionTextColor() const { return FSelectionTextColor; }
    void SetSelectionTextColor(gfx::TColor value) { FSelectionTextColor = value; }

    void SetComponentStyle(TJyxStyle AStyle) override;
    // Line colours of the style first, then the drop-down edit's selection colours.
    void ApplySelectionColorStyle(TSelectionColorStyle style) override;

    // A row was chosen.
    ui::TNotifyEvent OnSelect;

protected:
    // The items as rows of texts, whatever their family.
    virtual int ListItemCount() const = 0;
    virtual const TListDropDownItem& ListItem(int index) const = 0;
    // The table inside the pop-up, nullptr before it is made.
    virtual ui::TControl* TableControl() const = 0;

    // A change of the text drops a completion waiting to be put back.
    void Change() override;
    // With ReturnIsTab, Enter types nothing.
    void KeyPress(char32_t& Key) override;
    // The table is the pop-up's content again before the bars are laid out around it.
    void UpdateDropDownLayout() override;

    // --- the lookup list and the typed lookup entry ---
    void RebuildLookupList();
    std::string ItemLookupText(int item) const;
    // Whether there is anything to look up: a lookup column and items.
    bool HasLookup() const { return FLookupColumn >= 0 && ListItemCount() > 0; }
    // A key typed into the lookup: Backspace shortens the entry and gives ""; any other key
    // gives its text and extends the entry unless it is Tab.
    std::string ExtendLookupEntry(char32_t key);
    // Enter in the edit: a text in the lookup list selects its item and reports the change;
    // with ReturnIsTab the key then goes on as Tab and is consumed (true).
    bool EnterTakesLookupText(ui::WORD& Key);
    // A text in the lookup list (its case ignored) becomes that entry, selects its item and
    // reports the change.
    void TakeLookupText();
    // Enter with ReturnIsTab takes the typed lookup text as Enter without it does.
    void TakeEnterBeforeTab() override;

    // --- auto-completion of typed text from the lookup list ---
    struct TCompletionStart {
        std::string Text;    // the edit's text
        std::string Typed;   // its part before the caret
        std::string Prefix;  // that part folded for matching
        long long PrefixLength;
    };
    // Starts a completion from the edit; the text counts as modified when it is not empty.
    TCompletionStart BeginCompletion(bool caseSensitive);
    // The first lookup text that starts with the folded prefix, -1 when none.
    int FindCompletion(const std::string& prefix, bool caseSensitive) const;
    // The typed part followed by the lookup text's tail of at most 255 characters.
    static std::string CompletedText(const TCompletionStart& start, const std::string& entry);
    // A completion that a change of the text cleared comes back: its item, with the completed
    // tail selected.
    void ReapplyCompletion();

    // --- the pop-up ---
    // Whole rows of DropDownRowHeight below the header row: the height less the visible bars,
    // the header row and 2 pixels, rounded down to whole rows, with those and `frame` pixels.
    int WholeRowsHeight(int height, int frame) const;
    // Puts a new table into the pop-up window as its content, `height` pixels high.
    template <class TGrid>
    void PlaceTable(TGrid& grid, int height)
    {
        grid.SetParent(DropDownForm());
        grid.SetBounds(0, 0, grid.Width(), height);
        grid.SetColor(DropDownColor());
        SetControl(&grid);
    }
    // With DropDownAutoWidth, the table takes its columns' width and the pop-up the table's.
    template <class TGrid>
    void FitPopupWidthToTable(TGrid* grid)
    {
        if (!FDropDownAutoWidth || grid == nullptr || DropDownForm() == nullptr) return;
        FitPopupToColGrid(*grid, *DropDownForm(), DropDownBorderWidth());
    }
    // With ColumnSizeWithDropDown, the available width is spread over the table's columns.
    template <class TGrid, class TColumns>
    void SpreadTableColumns(TGrid* grid, const TColumns& columns, int available)
    {
        if (!FColumnSizeWithDropDown || grid == nullptr || columns.Count() == 0) return;
        SpreadColGridWidths(*grid, columns, available);
    }
    // The table takes the drop-down's line colours and header settings.
    template <class TGrid>
    void CopyLookToTable(TGrid& grid) const
    {
        grid.SetLineColor(FLineColor);
        grid.SetFixedLineColor(FFixedLineColor);
        grid.SetHeaderColor(FHeaderColor);
        grid.SetHeaderColorTo(FHeaderColorTo);
        grid.SetHeaderHeight(FHeaderHeight);
        grid.SetHeaderFont(FHeaderFont.get());
    }
    // Points `slot` at an image list and asks to be told when the list is freed.
    void WatchImages(gfx::TImageList*& slot, gfx::TImageList* value);

    bool FCaseSensitive = false;
    bool FColumnSizing = false;
    int FLookupColumn = 0;
    gfx::TColor FHeaderColorTo = 0x808080;
    gfx::TColor FHeaderColor = 0xFFFFFF;
    gfx::TColor FLineColor = 0xF1EDEB;
    int FItemIndex = -1;
    int FHeaderHeight = 25;
    std::unique_ptr<gfx::TFont> FHeaderFont;
    gfx::TColor FFixedLineColor = 0xD1BBA4;
    std::unique_ptr<rtl::TStringList> FLookupItems;
    bool FMatchCase = false;
    bool FMatchStart = true;
    // A completion waiting to be put back: its item and the length of the typed part.
    bool FItemChange = false;
    int FItemIdx = -1;
    int FItemSel = 0;
    // The item of the opening, which a cancel brings back.
    int FOldItemIndex = -1;
    bool FDropDownAutoWidth = true;
    bool FColumnSizeWithDropDown = true;
    gfx::TColor FSelectionTextColor = 0x000000;
    int FDropDownRowHeight = 22;
    std::string FLookupEntry;
};

}  // namespace grid
