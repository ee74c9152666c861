// The search footer's panel and its search text field: child controls, layout, events and painting.
#include "grid/core/SearchPanel.h"

#include "grid/core/ExtGrid.h"
#include "grid/core/GridButton.h"
#include "grid/core/GridCheckBox.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/Resources.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/StdCtrlsButtons.h"

namespace grid {

// Looks up Name among the "glyphs" resources and loads the bitmap from its bytes. A name that is
// not found throws rtl::Exception carrying the name, so each glyph named in LayoutControls has to
// exist or CreateWnd stops at that point.
void LoadGlyphResource(gfx::TBitmap& Bitmap, const std::string& Name)
{
    const gfx::TResource r = gfx::FindResource(Name, "glyphs");
    if (!r.Found()) throw rtl::Exception("Resource " + Name + " not found");
    Bitmap.LoadFromBytes(r.Data, r.Size);
}

// --- TRetEdit

TRetEdit::TRetEdit(rtl::TComponent* AOwner) : ui::TEdit(AOwner) {}

// The field never takes a line break: Enter and Ctrl+Enter are turned into events and the
// characters they produce are swallowed (a single-line field that does not beep).
void TRetEdit::WndProc(ui::TMessage& Message)
{
    if (Message.Msg == ui::WM_KEYDOWN && Message.WParam == ui::VK_RETURN) {
        // GetKeyState reports a held key with its high bit set, so a negative value means Ctrl is
        // down while this Enter is handled.
        bool ctrl = ui::GetKeyState(ui::VK_CONTROL) < 0;
        if (ctrl) {
            if (OnCtrlReturn) OnCtrlReturn(this);
        } else if (OnReturn) {
            OnReturn(this);
        }
        // Returning here keeps the Enter key-down from the edit's default handling, even when
        // neither handler is set.
        return;
    }
    if (Message.Msg == ui::WM_CHAR && (Message.WParam == 10 || Message.WParam == 13)) {
        char32_t key = static_cast<char32_t>(Message.WParam);
        // The handler gets a local copy of the character, so whatever it does to key, the message
        // ends here.
        if (OnKeyPress) OnKeyPress(this, key);
        Message.Result = 0;
        return;
    }
    ui::TEdit::WndProc(Message);
}

// --- TSearchPanel

namespace {

// Each button is owned by the panel and parented to it, so it shows inside the panel's client
// area.
TExtGridButton* NewButton(TSearchPanel* panel)
{
    auto* b = new TExtGridButton(panel);
    b->SetParent(panel);
    return b;
}

gfx::TBitmap Glyph(const std::string& name)
{
    gfx::TBitmap b;
    LoadGlyphResource(b, name);
    return b;
}

// An empty hint also turns hint display off, so an empty hint string shows no empty tooltip.
void SetHintShown(ui::TControl* control, const std::string& hint)
{
    control->SetHint(hint);
    control->SetShowHint(!hint.empty());
}

}  // namespace

TSearchPanel::TSearchPanel(rtl::TComponent* AOwner) : ui::TPanel(AOwner)
{
    // The owner must be the grid: FGrid is read in CreateWnd and Paint, so any other owner throws
    // before a single child is created.
    FGrid = dynamic_cast<TExtStringGrid*>(AOwner);
    if (FGrid == nullptr) throw rtl::EInvalidCast("Invalid class typecast");
    SetBevelOuter(ui::bvNone);
    SetShowCaption(false);
    // Children are only created here; their events, bounds, glyphs and captions are set in
    // CreateWnd once the window exists.
    FEditControl = new TRetEdit(this);
    FEditControl->SetParent(this);
    FForwardButton = NewButton(this);
    FBackwardButton = NewButton(this);
    FExitButton = NewButton(this);
    FHiliteButton = NewButton(this);
    FMatchCase = new TExtCheckBox(this);
    FMatchCase->SetParent(this);
    FResultLabel = new ui::TLabel(this);
    // The label fits itself to its text once the panel lays its controls out (CreateWnd):
    // nothing reads its size before, and every font the grid hands down while it is read
    // from its description would otherwise be measured on the way.
    FResultLabel->SetAutoSize(false);
    FResultLabel->SetParent(this);
}

TSearchPanel::~TSearchPanel() = default;

void TSearchPanel::SetColorTo(gfx::TColor Value)
{
    // FColorTo is the far end of the background gradient; clNone gives a flat fill (see Paint).
    FColorTo = Value;
    Invalidate();
}

// Order matters: the window exists first, then handlers and layout are set, and only then do
// BuildSearchPanel and OnCreatedSearchFooter run, so whatever they change is not overwritten by
// the defaults.
void TSearchPanel::CreateWnd()
{
    ui::TPanel::CreateWnd();
    WireEvents();
    LayoutControls();
    FGrid->BuildSearchPanel();
    if (FGrid->OnCreatedSearchFooter) FGrid->OnCreatedSearchFooter(FGrid, this);
}

// Every child event is passed on to the panel's own event with the panel as sender. Enter in the
// field acts as a forward click and Ctrl+Enter as a backward click.
void TSearchPanel::WireEvents()
{
    FEditControl->OnChange = [this](rtl::TObject*) { EditChanged(); };
    FEditControl->OnReturn = [this](rtl::TObject*) {
        if (OnForwardClick) OnForwardClick(this);
    };
    FEditControl->OnCtrlReturn = [this](rtl::TObject*) {
        if (OnBackwardClick) OnBackwardClick(this);
    };
    // Keys of the text field are not handed on to the panel's events.
    FEditControl->OnKeyDown = [](rtl::TObject*, ui::WORD&, ui::TShiftState) {};
    FForwardButton->OnClick = [this](rtl::TObject*) {
        if (OnForwardClick) OnForwardClick(this);
    };
    FBackwardButton->OnClick = [this](rtl::TObject*) {
        if (OnBackwardClick) OnBackwardClick(this);
    };
    FExitButton->OnClick = [this](rtl::TObject*) {
        if (OnExitClick) OnExitClick(this);
    };
    FHiliteButton->OnClick = [this](rtl::TObject*) {
        if (OnHighlightClick) OnHighlightClick(this);
    };
    FMatchCase->OnClick = [this](rtl::TObject*) {
        if (OnMatchCaseClick) OnMatchCaseClick(this);
    };
}

void TSearchPanel::EditChanged()
{
    // Only the three search actions depend on the text; the exit button and the match-case box
    // keep their state.
    bool hasText = !FEditControl->GetText().empty();
    FForwardButton->SetEnabled(hasText);
    FBackwardButton->SetEnabled(hasText);
    FHiliteButton->SetEnabled(hasText);
    if (OnEditChange) OnEditChange(this);
}

// Positions are fixed pixels. The action buttons are 90 wide with 5 px between them: 140 + 90 + 5
// = 235, and 235 + 90 + 5 = 330.
void TSearchPanel::LayoutControls()
{
    FExitButton->SetBounds(5, 7, 14, 14);
    SetHintShown(FExitButton, HintClose);
    FExitButton->SetGlyph(Glyph("ESGCLOSE"));
    FExitButton->SetGlyphHot(Glyph("ESGCLOSEH"));
    FExitButton->SetGlyphDown(Glyph("ESGCLOSED"));
    FExitButton->SetCaption("");
    FExitButton->SetParentFont(true);

    FEditControl->SetBounds(25, 6, 110, FEditControl->Height());

    struct ActionButton {
        TExtGridButton* Button;
        int Left;
        const std::string& Caption;
        const std::string& Hint;
        const char* Glyph;
        const char* DisabledGlyph;
    };
    // The captions and hints are referenced, not copied, from the panel's members; the array lives
    // only for this call.
    const ActionButton actions[] = {
        {FForwardButton, 140, FindNextCaption, HintFindNext, "ESGARDOWN", "ESGARDOWND"},
        {FBackwardButton, 235, FindPrevCaption, HintFindPrev, "ESGARUP", "ESGARUPD"},
        {FHiliteButton, 330, HighLightCaption, HintHighlight, "ESGHI", "ESGHID"},
    };
    for (const ActionButton& a : actions) {
        a.Button->SetBounds(a.Left, 5, 90, 23);
        a.Button->SetCaption(a.Caption);
        SetHintShown(a.Button, a.Hint);
        a.Button->SetGlyph(Glyph(a.Glyph));
        a.Button->SetGlyphDisabled(Glyph(a.DisabledGlyph));
        // All three start disabled; EditChanged enables them once the field holds text.
        a.Button->SetEnabled(false);
        a.Button->SetParentFont(true);
    }
    // The highlight button stays down until it is clicked again.
    FHiliteButton->Font().SetStyle(gfx::TFontStyles{});
    FHiliteButton->SetStyle(tasCheck);

    // The check box width is the caption's width in the box's own font, measured on a 1x1 bitmap
    // canvas, plus 18. For example, a 70 px caption gives a width of 88.
    gfx::TBitmap measure(1, 1);
    measure.Canvas().Font().Assign(&FMatchCase->Font());
    int boxWidth = measure.Canvas().TextWidth(MatchCaseCaption) + 18;
    // A hidden highlight button frees its slot at 330 for the check box.
    FMatchCase->SetBounds(FHiliteButton->Visible() ? 425 : 330, 6, boxWidth, FMatchCase->Height());
    FMatchCase->SetCaption(MatchCaseCaption);

    FResultLabel->SetCaption("");
    // AutoSize is switched on only now, after the caption is cleared (see the constructor). The
    // label then starts 8 px right of the box: 425 + 88 + 8 = 521.
    FResultLabel->SetAutoSize(true);
    FResultLabel->SetLayout(ui::tlCenter);
    FResultLabel->SetBounds(FMatchCase->Left() + FMatchCase->Width() + 8, 10, FResultLabel->Width(),
                            FMatchCase->Height());
}

void TSearchPanel::Paint()
{
    // Over the base painting, the client area is filled with Color, or with a 32-step gradient
    // from Color to ColorTo. A 1 px line in the grid's line colour is then drawn along the top
    // edge.
    ui::TPanel::Paint();
    gfx::TCanvas& canvas = Canvas();
    canvas.Brush().SetStyle(gfx::bsSolid);
    canvas.Brush().SetColor(Color());
    canvas.Pen().SetColor(Color());
    rtl::TRect r = ClientRect();
    if (FColorTo == gfx::clNone)
        canvas.FillRect(r);
    else
        DrawSteppedGradient(canvas, Color(), FColorTo, false, r, 32, gfx::clNone);
    canvas.Pen().SetStyle(gfx::psSolid);
    canvas.Pen().SetWidth(1);
    canvas.Pen().SetColor(FGrid->GridLineColor());
    canvas.MoveTo(0, 0);
    canvas.LineTo(Width(), 0);
}

}  // namespace grid
