// The base of the drop-downs that list rows in columns: the lookup list and entry, Enter and its
// text, the steps of the auto-completion, the table's colours by style, and the pop-up's rows.
#include "grid/dropdown/ColumnListDropDown.h"

#include <algorithm>
#include <optional>

#include "grid/dropdown/DropDownForm.h"
#include "grid/dropdown/DropDownRoutines.h"
#include "grid/dropdown/ListDropDownItem.h"
#include "grid/dropdown/ListDropDownStyles.h"
#include "grid/dropdown/ListLookup.h"
#include "platform/gfx/GraphicsObjects.h"
#include "platform/gfx/ImageList.h"
#include "platform/rtl/StringList.h"
#include "platform/rtl/Utf8.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/Messages.h"

namespace grid {

namespace {

// The longest tail, in characters, that CompletedText copies from the matched entry after the
// typed prefix.
constexpr long long MaxCompletedTail = 255;

// Gives rtl::Utf8Length as an int for the selection arithmetic in ReapplyCompletion.
int Length(const std::string& s)
{
    return static_cast<int>(rtl::Utf8Length(s));
}

}  // namespace

// The control owns its header font and its lookup string list through unique_ptr; both exist from
// construction on.
TColumnListDropDown::TColumnListDropDown(rtl::TComponent* AOwner)
    : TExtCustomDropDown(AOwner),
      FHeaderFont(std::make_unique<gfx::TFont>()),
      FLookupItems(std::make_unique<rtl::TStringList>())
{
}

TColumnListDropDown::~TColumnListDropDown() = default;

void TColumnListDropDown::SetHeaderFont(const gfx::TFont* value)
{
    // Copies the given font's settings into the control's own font object rather than keeping the
    // pointer.
    FHeaderFont->Assign(value);
}

void TColumnListDropDown::SetComponentStyle(TJyxStyle AStyle)
{
    ApplyListTableStyle(*this, AStyle);
}

void TColumnListDropDown::ApplySelectionColorStyle(TSelectionColorStyle style)
{
    // Only styles for which ListLineColorsOf gives line colours change them; for others the
    // current line colours stay. The base then applies its own part of the style.
    if (std::optional<TListLineColors> lines = ListLineColorsOf(style)) {
        FLineColor = lines->LineColor;
        FFixedLineColor = lines->FixedLineColor;
    }
    TExtCustomDropDown::ApplySelectionColorStyle(style);
}

void TColumnListDropDown::WatchImages(gfx::TImageList*& slot, gfx::TImageList* value)
{
    // Moves the free notification from the old image list to the new one, so the control is told
    // when the list it now holds is freed. slot is the field itself.
    if (slot != nullptr) slot->RemoveFreeNotification(this);
    slot = value;
    if (slot != nullptr) slot->FreeNotification(this);
}

// --- the lookup list and the typed lookup entry ---

std::string TColumnListDropDown::ItemLookupText(int item) const
{
    return ListItem(item).ColumnText(FLookupColumn);
}

// With no lookup column or no items the list is left as it is.
void TColumnListDropDown::RebuildLookupList()
{
    // Entry i of the lookup list is the lookup text of item i; TakeLookupText relies on this when
    // it turns a list position into FItemIndex.
    if (!HasLookup()) return;
    FLookupItems->BeginUpdate();
    FLookupItems->Clear();
    for (int i = 0; i < ListItemCount(); ++i) FLookupItems->Add(ItemLookupText(i));
    FLookupItems->EndUpdate();
}

std::string TColumnListDropDown::ExtendLookupEntry(char32_t key)
{
    // Backspace edits the entry through LookupBackspace and returns nothing typed.
    if (key == ui::VK_BACK) {
        LookupBackspace(*this, FLookupEntry);
        return {};
    }
    std::string typed = rtl::Utf8EncodeChar(key);
    // Tab is handed back to the caller but is not added to the lookup entry.
    if (key != ui::VK_TAB) FLookupEntry += typed;
    return typed;
}

// --- keys of the edit ---

void TColumnListDropDown::TakeLookupText()
{
    // Only an exact match in the lookup list counts. The text is then replaced by the list's own
    // spelling, the index is set directly, and Change is raised. With no match nothing changes.
    const int at = FLookupItems->IndexOf(GetText());
    if (at < 0) return;
    SetText(FLookupItems->Strings(at));
    FItemIndex = at;
    Change();
}

void TColumnListDropDown::TakeEnterBeforeTab()
{
    // Only a control with a lookup that can be edited takes the lookup text before Tab.
    if (HasLookup() && !ReadOnly()) TakeLookupText();
}

bool TColumnListDropDown::EnterTakesLookupText(ui::WORD& Key)
{
    TakeLookupText();
    if (!ReturnIsTab()) return false;
    // Enter becomes a posted Tab: the key is zeroed so that Enter goes no further, and the Tab is
    // handled after the current key message.
    ui::PostMessage(Handle(), ui::WM_KEYDOWN, ui::VK_TAB, 0);
    Key = 0;
    return true;
}

void TColumnListDropDown::KeyPress(char32_t& Key)
{
    // With ReturnIsTab the Enter character is swallowed here, so the base never receives it.
    if (Key == ui::VK_RETURN && ReturnIsTab()) {
        Key = 0;
        return;
    }
    TExtCustomDropDown::KeyPress(Key);
}

void TColumnListDropDown::Change()
{
    // Clearing FItemChange makes a following ReapplyCompletion do nothing until a completion is
    // pending again.
    FItemChange = false;
    TExtCustomDropDown::Change();
}

// --- auto-completion ---

TColumnListDropDown::TCompletionStart TColumnListDropDown::BeginCompletion(bool caseSensitive)
{
    TCompletionStart start;
    start.Text = GetText();
    // Any non-empty text marks the control modified.
    SetModifiedFlag(!start.Text.empty());
    // Typed is the text before the caret: with "Berlin" and the caret at 3, Typed is "Ber". Prefix
    // is the same text folded by NormalizeCase unless case counts.
    start.Typed = rtl::Utf8Copy(start.Text, 1, SelStart());
    start.Prefix = NormalizeCase(start.Typed, caseSensitive);
    start.PrefixLength = static_cast<long long>(rtl::Utf8Length(start.Prefix));
    return start;
}

int TColumnListDropDown::FindCompletion(const std::string& prefix, bool caseSensitive) const
{
    // An empty prefix completes nothing, and otherwise the first lookup entry in list order that
    // starts with the prefix wins.
    if (prefix.empty()) return -1;
    for (int i = 0; i < FLookupItems->Count(); ++i)
        if (StartsWithFolded(FLookupItems->Strings(i), prefix, caseSensitive)) return i;
    return -1;
}

std::string TColumnListDropDown::CompletedText(const TCompletionStart& start, const std::string& entry)
{
    // Keeps the user's own characters and appends the rest of the entry. Typed "ber" and entry
    // "Berlin" (PrefixLength 3) give "ber" + "lin" = "berlin".
    return rtl::Utf8Copy(start.Text, 1, start.PrefixLength) +
           rtl::Utf8Copy(entry, start.PrefixLength + 1, MaxCompletedTail);
}

void TColumnListDropDown::ReapplyCompletion()
{
    if (!FItemChange) return;
    SetItemIndex(FItemIdx);
    SetSelStart(FItemSel);
    // Selects from the saved position to the end, so the completed tail stays selected. Text of
    // length 6 with FItemSel 3 gives SelLength 3, and max keeps the length at 0 when the text is
    // shorter.
    SetSelLength(std::max(0, Length(GetText()) - FItemSel));
    FItemChange = false;
}

// --- the pop-up ---

int TColumnListDropDown::WholeRowsHeight(int height, int frame) const
{
    const int bars = (DropDownHeader().Visible() ? DropDownHeader().Height() : 0) +
                     (DropDownFooter().Visible() ? DropDownFooter().Height() : 0);
    // A row height of at least 1 keeps the division below from dividing by zero.
    const int rowHeight = std::max(1, FDropDownRowHeight);
    // Cuts the space left after the bars, the header and 2 pixels down to whole rows. With height
    // 200, no bars, header 20, rows of 18 and frame 2: 178 / 18 = 9 rows, giving 162 + 20 + 2 =
    // 184.
    return ((height - bars - FHeaderHeight - 2) / rowHeight) * rowHeight + bars + FHeaderHeight + frame;
}

void TColumnListDropDown::UpdateDropDownLayout()
{
    ui::TControl* table = TableControl();
    // The table is made the pop-up's control before the base lays the pop-up out, so the layout
    // works on the table.
    if (table != nullptr && Control() != table) SetControl(table);
    TExtCustomDropDown::UpdateDropDownLayout();
}

}  // namespace grid
