// The detail drop-down: detail items in an item selector, rows painted here, completion from the captions.
#include "grid/dropdown/ExtDetailDropDown.h"

#include <algorithm>

#include "grid/dropdown/DropDownForm.h"
#include "grid/dropdown/ItemAppearanceStyle.h"
#include "grid/dropdown/ItemStepping.h"
#include "grid/foundation/EsgHTMLE.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/GraphicsObjects.h"
#include "platform/gfx/ImageList.h"
#include "platform/rtl/StrUtils.h"
#include "platform/rtl/Utf8.h"
#include "platform/ui/Keyboard.h"

namespace grid {

namespace {

// Height the selector gets when it is made, and the height UpdateDropDownSize gives it when the
// control has no drop-down height of its own.
constexpr int SelectorHeight = 150;
// Upper bound, in characters, on the text Complete writes.
constexpr std::size_t MaxCaptionChars = 255;

// Decodes UTF-8 into code points, so lengths and caret positions count characters rather than
// bytes. For example, "é" is two bytes but one character.
std::u32string U32(const std::string& s)
{
    return rtl::Utf8Decode(s);
}

// Inverse of U32: it turns code points back into the UTF-8 the edit works with.
std::string U8(const std::u32string& s)
{
    return rtl::Utf8Encode(s);
}

}  // namespace

TExtDetailDropDown::TExtDetailDropDown(rtl::TComponent* AOwner)
    : TExtCustomDropDown(AOwner),
      FItems(std::make_unique<TDetailItems>(this)),
      FItemAppearance(std::make_unique<TItemAppearance>(this)),
      FCaptionFont(std::make_unique<gfx::TFont>()),
      FNotesFont(std::make_unique<gfx::TFont>())
{
    // Item changes go to an empty handler, so editing the list neither repaints nor refills the
    // selector. BeforeDropDown refills the selector from FItems each time the pop-up opens.
    FItems->OnChange = [](rtl::TObject*) {};
    // Caption and notes fonts start from the edit's font. DrawRow draws with them.
    FCaptionFont->Assign(&Font());
    FNotesFont->Assign(&Font());
    SetEditorEnabled(true);
    SetDropDownEnabled(true);
    // The base made its pop-up before this class existed: the selector is added now.
    CreateDropDownForm();
}

TExtDetailDropDown::~TExtDetailDropDown() = default;

// The base's handling runs first. After that, a selector or image list that is being freed is
// forgotten, so no later call reaches it. A freed image list is also taken out of the selector.
void TExtDetailDropDown::Notification(rtl::TComponent* AComponent, rtl::TOperation Operation)
{
    TExtCustomDropDown::Notification(AComponent, Operation);
    if (Operation != rtl::opRemove) return;
    if (AComponent == FItemSelector) FItemSelector = nullptr;
    if (AComponent == FImages) {
        FImages = nullptr;
        if (FItemSelector != nullptr) FItemSelector->SetImages(nullptr);
    }
}

void TExtDetailDropDown::SetImages(gfx::TImageList* value)
{
    FImages = value;
    // Told when the list is freed, so that no row draws from a dead list.
    if (value != nullptr) value->FreeNotification(this);
    Invalidate();
}

// --- the pop-up ---

void TExtDetailDropDown::CreateDropDownForm()
{
    // The base builds the pop-up form first; the selector can only be parented once that form
    // exists.
    TExtCustomDropDown::CreateDropDownForm();
    // Without a form there is nothing to host the selector, so the method stops here.
    if (DropDownForm() == nullptr) return;
    if (FItemSelector == nullptr) {
        // Made only once. Later calls only recolour the selector and hand it over again. Its owner
        // is this control, so Notification clears the pointer when it is freed.
        FItemSelector = new TExtCustomItemSelector(this);
        FItemSelector->SetParent(DropDownForm());
        FItemSelector->SetSelectorType(stImage);
        FItemSelector->SetBounds(0, 0, Width(), SelectorHeight);
        // Row painting and row size are routed back here, so each row is drawn by DrawRow and
        // sized by RowSize, not by the selector.
        FItemSelector->OnDrawItem = [this](rtl::TObject*, gfx::TCanvas& canvas, rtl::TRect r, int index) {
            DrawRow(canvas, r, index);
        };
        FItemSelector->OnItemSize = [this](rtl::TObject*, rtl::TSize& size) { RowSize(size); };
        // The pointer is checked because Notification may have cleared it by the time a resize
        // arrives.
        FItemSelector->OnResize = [this](rtl::TObject*) {
            if (FItemSelector != nullptr) FItemSelector->UpdateSelectorPanel();
        };
    }
    FItemSelector->SetColor(DropDownColor());
    FItemSelector->UpdateSelectorPanel();
    // Hands the selector to the pop-up as its content.
    SetControl(FItemSelector);
}

// Rebuilds the selector's items from FItems, one item per detail, in the same order. Notes are not
// copied: DrawRow looks them up in FItems by the row's index, so both lists must keep the same
// indexes. Only BeforeDropDown calls this, and only with a selector present.
void TExtDetailDropDown::FillSelector()
{
    TSelectorItems& items = FItemSelector->Items();
    items.Clear();
    for (int i = 0; i < FItems->Count(); ++i) {
        const TDetailItem& detail = *FItems->Items(i);
        TSelectorItem* item = items.Add();
        item->SetCaption(detail.Caption());
        item->SetImage(&detail.Image());
        item->SetImageIndex(detail.ImageIndex());
    }
}

void TExtDetailDropDown::BeforeDropDown()
{
    TExtCustomDropDown::BeforeDropDown();
    if (FItemSelector != nullptr) {
        // The selection handler is detached while the selector is refilled and its index set.
        // Without this, setting the index would call ItemSelected, which would hide the pop-up
        // while it opens. The handler is attached again at the end.
        FItemSelector->OnItemSelect = nullptr;
        // Details are shown as one column of full-width rows.
        FItemSelector->SetColumns(1);
        FItemSelector->SetImages(FImages);
        FItemSelector->SetItemLayout(FLayout);
        FItemSelector->SetColor(DropDownColor());
        FItemSelector->SetItemAppearance(FItemAppearance.get());
        FillSelector();
        FItemSelector->UpdateSelectorPanel();
        FItemSelector->SetItemIndex(FItemIndex);
        FItemSelector->OnItemSelect = [this](rtl::TObject* sender) { ItemSelected(sender); };
    }
    // Saved whether or not there is a selector. DoHideDropDown restores this index when the pop-up
    // is cancelled.
    FOldItemIndex = FItemIndex;
}

void TExtDetailDropDown::UpdateDropDownSize()
{
    if (FItemSelector != nullptr) {
        // Alignment is switched off so that the explicit bounds set below are not replaced by the
        // parent's layout.
        FItemSelector->SetAlign(ui::alNone);
        // Without a drop-down width of its own, the list takes the edit's width. Otherwise it
        // keeps its current width.
        const int width = DropDownWidth() <= 0 ? Width() : FItemSelector->Width();
        // Without a height of its own the list keeps the height it was made with, so the
        // pop-up sized from it shows its rows with their notes.
        const int height = DropDownHeight() <= 0 ? SelectorHeight : FItemSelector->Height();
        FItemSelector->SetBounds(FItemSelector->Left(), FItemSelector->Top(), width, height);
        // Handed over again so that the pop-up is sized from the selector's new size.
        SetControl(nullptr);
        SetControl(FItemSelector);
    }
    // The base sizing runs last, after the selector has its new size.
    TExtCustomDropDown::UpdateDropDownSize();
}

void TExtDetailDropDown::DoShowDropDown()
{
    TExtCustomDropDown::DoShowDropDown();
    // Stops when the base did not actually open the pop-up.
    if (!DroppedDown() || FItemSelector == nullptr) return;
    FItemSelector->UpdateSelectorPanel();
    // Scrolls the selected row into view and gives the selector focus, so arrow keys move within
    // the list.
    FItemSelector->ScrollItemInView(FItemSelector->ItemIndex());
    if (FItemSelector->CanFocus()) FItemSelector->SetFocus();
}

void TExtDetailDropDown::DoHideDropDown(bool cancel)
{
    TExtCustomDropDown::DoHideDropDown(cancel);
    // A cancel puts back the index saved in BeforeDropDown. A saved -1 means nothing was selected
    // at opening, and the current index is then kept.
    if (cancel && FItemSelector != nullptr && FOldItemIndex != -1) SetItemIndex(FOldItemIndex);
}

void TExtDetailDropDown::ItemSelected(rtl::TObject*)
{
    // Called by the selector's OnItemSelect. A negative index, meaning no row, is ignored.
    const int index = FItemSelector->ItemIndex();
    if (index < 0) return;
    SetItemIndex(index);
    // MoveSelectorSelection sets FInternalCall. Stepping with the keys while the pop-up is open
    // therefore updates the edit but leaves the pop-up open; only a real pick closes it.
    if (!FInternalCall) HideDropDown(false);
}

// --- selection ---

void TExtDetailDropDown::SetItemIndex(int value)
{
    // Unchanged or out-of-range indexes are ignored, and -1 clears the selection. With three
    // items, 3 and -2 are ignored, while -1 empties the text.
    if (value == FItemIndex || value >= FItems->Count() || value < -1) return;
    FItemIndex = value;
    // The text is the item's caption as it stands: no completion runs on it.
    FCompleting = true;
    SetText(value >= 0 ? FItems->Items(value)->Caption() : std::string());
    FCompleting = false;
    // Clearing only empties the text: nothing is selected or repainted, and OnSelect is not fired.
    if (value < 0) return;
    SelectAll();
    Invalidate();
    if (FItemSelector != nullptr) FItemSelector->Invalidate();
    // OnSelect fires only when a real item was chosen.
    if (OnSelect) OnSelect(this);
}

void TExtDetailDropDown::SelectFirst()
{
    // SteppedItemIndex yields no value when there is nowhere to step; the selection then stays as
    // it is.
    if (auto index = SteppedItemIndex(FItemIndex, FItems->Count(), TItemStep::First)) SetItemIndex(*index);
}

void TExtDetailDropDown::SelectLast()
{
    if (auto index = SteppedItemIndex(FItemIndex, FItems->Count(), TItemStep::Last)) SetItemIndex(*index);
}

void TExtDetailDropDown::SelectNext()
{
    if (auto index = SteppedItemIndex(FItemIndex, FItems->Count(), TItemStep::Next)) SetItemIndex(*index);
}

void TExtDetailDropDown::SelectPrevious()
{
    if (auto index = SteppedItemIndex(FItemIndex, FItems->Count(), TItemStep::Previous)) SetItemIndex(*index);
}

void TExtDetailDropDown::MoveSelectorSelection(bool forward)
{
    FInternalCall = true;
    // With no selected row, the first row is taken regardless of the direction. Otherwise the
    // selector steps, and its selection handler moves the edit's index with it.
    if (FItemSelector->ItemIndex() < 0) FItemSelector->SetItemIndex(0);
    else if (forward) FItemSelector->SelectNext();
    else FItemSelector->SelectPrevious();
    FInternalCall = false;
    Invalidate();
}

void TExtDetailDropDown::SelectNextItem()
{
    // With the pop-up closed, the edit steps its own index. With it open, the selector's
    // highlighted row moves instead.
    if (!DroppedDown() || FItemSelector == nullptr) SelectNext();
    else MoveSelectorSelection(true);
}

void TExtDetailDropDown::SelectPreviousItem()
{
    if (!DroppedDown() || FItemSelector == nullptr) SelectPrevious();
    else MoveSelectorSelection(false);
}

// --- styles ---

void TExtDetailDropDown::ApplySelectionColorStyle(TSelectionColorStyle style)
{
    TExtCustomDropDown::ApplySelectionColorStyle(style);
    // Kept in the control's appearance too, which the selector copies at every opening.
    FItemAppearance->SetColorStyle(style);
    if (FItemSelector != nullptr) FItemSelector->ItemAppearance().SetColorStyle(style);
}

void TExtDetailDropDown::SetComponentStyle(TJyxStyle AStyle)
{
    TExtCustomDropDown::SetComponentStyle(AStyle);
    // The style also goes into the control's own item appearance, which BeforeDropDown gives to
    // the selector at the next opening.
    ApplyItemAppearanceStyle(FItemAppearance.get(), AStyle);
}

// --- rows ---

void TExtDetailDropDown::RowSize(rtl::TSize& Size)
{
    // Rows take the drop-down's width if one is set, otherwise the pop-up form's width. All rows
    // are FItemHeight high.
    int width = DropDownWidth() > 0 ? DropDownWidth() : DropDownForm()->Width();
    // The selector shows its vertical scroll bar when the rows are taller than it.
    const TCustomItemSelector* panel = FItemSelector->SelectorPanel();
    const int offset = panel != nullptr ? panel->OffSetY() : 0;
    // For example, with 3 items of height 40 and an offset of 2, the rows need 124 pixels. Against
    // a client height of 120, the scroll bar's width is then taken off.
    if (FItems->Count() * FItemHeight + 2 * offset > FItemSelector->ClientHeight())
        width -= ui::GetSystemMetrics(ui::SM_CXVSCROLL);
    // Leaves room for the selector's borders plus 4 pixels.
    width -= 2 * ui::GetSystemMetrics(ui::SM_CXBORDER) + 4;
    Size = {width, FItemHeight};
}

void TExtDetailDropDown::DrawRow(gfx::TCanvas& Canvas, rtl::TRect R, int Index)
{
    // When set, this handler draws every row on its own, and nothing below runs.
    if (OnDrawSelectedImage) {
        OnDrawSelectedImage(this, Canvas, R);
        return;
    }
    if (Index < 0 || Index >= FItems->Count()) return;
    const TDetailItem& item = *FItems->Items(Index);
    rtl::TRect text = R;
    // An item's own picture wins over the image list. The list is used only when there is no
    // picture and the image index is 0 or more.
    const bool picture = !item.Image().Empty();
    const bool listImage = !picture && FImages != nullptr && item.ImageIndex() >= 0;
    if (picture || listImage) {
        const int w = picture ? item.Image().Width() : FImages->Width();
        const int h = picture ? item.Image().Height() : FImages->Height();
        // An image without a caption is centred horizontally. For example, with R from 0 to 200
        // and w = 32, x is 84. With a caption, the image sits 2 pixels in from the left.
        const int x = item.Caption().empty() ? R.Left + (R.Width() - w) / 2 : R.Left + 2;
        // The image is centred vertically unless FImageVAlign says top or bottom.
        int y = R.Top + (R.Height() - h) / 2;
        if (FImageVAlign == ui::tlTop) y = R.Top;
        else if (FImageVAlign == ui::tlBottom) y = R.Top + R.Height() - h;
        if (picture) {
            gfx::TGraphic* graphic = item.Image().Graphic();
            if (dynamic_cast<gfx::TBitmap*>(graphic) != nullptr) graphic->SetTransparent(true);
            Canvas.Draw(x, y, *graphic);
        } else {
            FImages->Draw(Canvas, x, y, item.ImageIndex(), item.Enabled());
        }
        // The text starts after the image plus a 4-pixel gap.
        text.Left += w + 4;
    }
    const bool hot = FItemSelector != nullptr && FItemSelector->ItemHot() == Index;
    const bool selected = FItemSelector != nullptr && FItemSelector->ItemIndex() == Index;
    // The hot and selected colours override the font's colour. Selected is applied last, so it
    // wins on a row that is both.
    auto takeFont = [&](const gfx::TFont& font) {
        Canvas.Font().Assign(&font);
        if (hot) Canvas.Font().SetColor(FItemAppearance->ColorHotText());
        if (selected) Canvas.Font().SetColor(FItemAppearance->ColorSelectedText());
    };
    takeFont(*FCaptionFont);
    // A clear brush draws the text over whatever background the selector painted for the row.
    Canvas.Brush().SetStyle(gfx::bsClear);
    text.Left += 4;
    text.Right -= 4;
    text.Top += 2;
    rtl::TRect caption = text;
    // The caption gets one line, cut off with an ellipsis when too wide.
    Canvas.DrawText(item.Caption(), caption, gfx::DT_LEFT | gfx::DT_TOP | gfx::DT_SINGLELINE | gfx::DT_END_ELLIPSIS);
    if (item.Notes().empty()) return;
    // The notes start one line below the caption's top. The line is measured with the caption
    // font, and "gh" covers both ascenders and descenders.
    text.Top += Canvas.TextHeight("gh");
    takeFont(*FNotesFont);
    // The notes are rendered as HTML text into the remaining rectangle, wrapped at words, in the
    // notes font. Images from the control's list are available to them.
    THtmlRenderOptions options;
    options.ImageList = FImages;
    options.WrapWords = true;
    options.AnchorColor = 0xFF0000;
    options.HoverBackColor = gfx::clNone;
    options.HoverTextColor = gfx::clNone;
    options.ShadowColor = 0x808080;
    options.ShadowShift = 2;
    options.Zoom = 1.0;
    THtmlRenderResult result;
    RenderHtmlText(Canvas, item.Notes(), text, options, result);
}

// --- keys and completion ---

void TExtDetailDropDown::KeyDown(ui::WORD& Key, ui::TShiftState Shift)
{
    // With no items there is nothing to match, so only the base handling runs.
    if (FItems->Count() == 0) {
        TExtCustomDropDown::KeyDown(Key, Shift);
        return;
    }
    // Deleting switches the completion off until another key is pressed.
    FWorkMode = !(Key == ui::VK_BACK || Key == ui::VK_ESCAPE || Key == ui::VK_DELETE);
    // Enter takes the item whose caption matches the text, writes that caption exactly, and
    // selects the item. Change then reports the result, and FCompleting stops that Change from
    // completing again.
    if (Key == ui::VK_RETURN) {
        const int index = FItems->IndexOf(Text());
        if (index >= 0) {
            FCompleting = true;
            SetText(FItems->Items(index)->Caption());
            FCompleting = false;
            SetItemIndex(index);
            Change();
        }
    }
    TExtCustomDropDown::KeyDown(Key, Shift);
    // Once the base has handled Escape, whatever text remains is matched against the captions
    // again, so the index follows it.
    if (Key == ui::VK_ESCAPE) {
        const int index = FItems->IndexOf(Text());
        if (index >= 0) SetItemIndex(index);
    }
}

void TExtDetailDropDown::KeyUp(ui::WORD& Key, ui::TShiftState Shift)
{
    TExtCustomDropDown::KeyUp(Key, Shift);
    // Acts only when Complete left a pending completion during the matching key-down.
    if (!FItemChange) return;
    SetItemIndex(FItemIdx);
    const int length = static_cast<int>(U32(Text()).size());
    // Selects from the end of the typed part to the end of the text. For example, with text
    // "apple" and FItemSel at 2, the selection starts at 2 and is 3 characters long.
    SetSelStart(FItemSel);
    SetSelLength(std::max(0, length - FItemSel));
    FItemChange = false;
}

void TExtDetailDropDown::Change()
{
    // Any change drops a pending completion first. Complete sets it again after writing its own
    // text, so only the latest completion is applied when the key is released.
    FItemChange = false;
    TExtCustomDropDown::Change();
    // The completion writes the edit text, which runs this again: that run only reports.
    if (FCompleting || !FWorkMode || HasState(rtl::csDesigning)) return;
    FCompleting = true;
    Complete();
    FCompleting = false;
}

void TExtDetailDropDown::Complete()
{
    // Works on the text before the caret. The first caption that starts with it, compared in upper
    // case unless FMatchCase is set, is written after the typed characters. The rest of the
    // caption is selected, so the next keystroke replaces it.
    const std::u32string text = U32(Text());
    // The modified flag follows whether any text is left.
    SetModifiedFlag(!text.empty());
    // The caret is clamped to the range from 0 to the text's length, so substr stays in range.
    const std::size_t caret = std::min<std::size_t>(static_cast<std::size_t>(std::max(SelStart(), 0)), text.size());
    const std::string typed = U8(text.substr(0, caret));
    const std::string prefix = FMatchCase ? typed : rtl::AnsiUpperCase(typed);
    const std::size_t typedLength = U32(prefix).size();
    if (!prefix.empty()) {
        for (int i = 0; i < FItems->Count(); ++i) {
            const std::string caption = FItems->Items(i)->Caption();
            const std::string compared = FMatchCase ? caption : rtl::AnsiUpperCase(caption);
            if (!compared.starts_with(prefix)) continue;
            // The typed characters are kept as typed, and only the rest comes from the caption.
            // For example, typing "ap" against "Apple" with FMatchCase off compares "AP" with
            // "APPLE" and writes "apple", with "ple" selected.
            std::u32string completed = text.substr(0, typedLength) + U32(caption).substr(typedLength);
            if (completed.size() > MaxCaptionChars) completed.resize(MaxCaptionChars);
            SetTextDirect(U8(completed));
            // Stored directly: the pending completion selects it on the key's release.
            FItemIndex = i;
            FItemIdx = i;
            FItemSel = static_cast<int>(typedLength);
            FItemChange = true;
            SetSelStart(static_cast<int>(typedLength));
            SetSelLength(static_cast<int>(completed.size() - typedLength));
            return;
        }
    }
    // With no match, the text is cut back to the typed part, dropping whatever stood after the
    // caret. An empty typed part leaves the text alone.
    if (typed.empty()) return;
    SetTextDirect(typed);
    SetSelStart(static_cast<int>(caret));
    SetSelLength(0);
}

}  // namespace grid
