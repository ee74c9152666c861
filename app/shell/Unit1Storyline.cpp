// The handlers of the "StoryLine Creator" page: they read the page, call the storyline rules and show the result.
#include <array>
#include <string>
#include <vector>

#include "app/shared/MessageQuoting.h"
#include "app/shell/ActionStatus.h"
#include "app/shell/Unit1.h"
#include "app/storyline/StorylineCellSelection.h"
#include "app/storyline/StorylineExpansion.h"
#include "app/storyline/StorylineFile.h"
#include "app/storyline/StorylineFileRules.h"
#include "app/storyline/StorylineModel.h"
#include "app/storyline/StorylineTables.h"
#include "grid/core/ExtGrid.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/NumberText.h"
#include "platform/rtl/Paths.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace app {

namespace {

// The grids of the eight management tables, in AllEventKinds order.
constexpr std::array<grid::TExtStringGrid * TForm1::*, EventKindCount> TableGrids{
    &TForm1::plantingTB,    &TForm1::harvestTB, &TForm1::fertilizationTB, &TForm1::irrigationTB,
    &TForm1::cultivationTB, &TForm1::grazingTB, &TForm1::mowingTB,        &TForm1::thinningTB};

grid::TExtStringGrid& TableGrid(TForm1& form, TEventKind kind)
{
    return *(form.*TableGrids[static_cast<std::size_t>(kind)]);
}

void SetTableCells(grid::TExtStringGrid& g, const std::vector<TTableCellText>& cells)
{
    for (const TTableCellText& cell : cells) g.SetCells(cell.Col, cell.Row, cell.Text);
}

// The table fill rule on every table: each event cell shows its field of the
// current period, so nothing of another period stays visible.
void FillTables(TForm1& form)
{
    for (TEventKind kind : AllEventKinds) SetTableCells(TableGrid(form, kind), PeriodTableCells(StorylineEditor, kind));
}

// What the page holds for the expansion: the year fields, the land use and the
// eight tables as they show.
TExpansionInput ReadExpansionInput(TForm1& form)
{
    TExpansionInput input{form.tsbEdit->Text(),  form.tseEdit->Text(), form.ttsbEdit->Text(),
                          form.ttseEdit->Text(), form.luCB->Text(),    {}};
    for (TEventKind kind : AllEventKinds) {
        grid::TExtStringGrid& g = TableGrid(form, kind);
        input.Tables[static_cast<std::size_t>(kind)] =
            ReadEventTable(kind, [&g](int col, int row) { return g.Cells(col, row); });
    }
    return input;
}

// The land-use panel of an exact item text comes to the front; another text
// leaves the panels as they are. The panels lie on one another, and those
// below are hidden as well as covered, so that their tables, which the user
// cannot see, take neither the focus nor keys.
void ShowLandUsePanel(TForm1& form, const std::string& landUse)
{
    ui::TPanel* front = landUse == "cropland"    ? form.crop_panel
                        : landUse == "grassland" ? form.grass_panel
                        : landUse == "forest"    ? form.forest_panel
                                                 : nullptr;
    if (front == nullptr) return;
    front->SetVisible(true);
    front->BringToFront();
    for (ui::TPanel* panel : {form.crop_panel, form.grass_panel, form.forest_panel})
        if (panel != front) panel->SetVisible(false);
}

// The cell-ID selector shows the item whose cells the domain's list holds, and
// no item when the list is none of them (typed by hand): never an item whose
// cells differ from the list, as "ALL" of an earlier New did beside an opened list.
void ShowCellSelectorItem(ui::TComboBox& selector, const std::string& cellIDs)
{
    if (SelectCellIDs(selector.ItemIndex(), selector.Text()) == cellIDs) return;
    selector.SetItemIndex(CellIDSelectorItemOf(cellIDs));
}

// A selector listing "1" to `count`, showing `shown` (nothing for 0).
void ShowNumberItems(ui::TComboBox& box, int count, int shown)
{
    box.Items().BeginUpdate();
    box.Items().Clear();
    for (int i = 1; i <= count; ++i) box.Items().Add(rtl::IntToStr(i));
    box.Items().EndUpdate();
    box.SetText(shown > 0 ? rtl::IntToStr(shown) : std::string());
}

void ShowYear(ui::TEdit& edit, int year, bool hasPeriod)
{
    edit.SetText(hasPeriod ? rtl::IntToStr(year) : std::string());
}

// The current period: its land use (with the land-use rule), its years (their
// rules store them back) and its events in the tables.
void ShowPeriod(TForm1& form)
{
    const bool has = StorylineEditor.HasStoryline();
    const auto p = static_cast<std::size_t>(StorylineEditor.CurrentPeriodIndex);
    const Tdomain* d = has ? &StorylineEditor.CurrentDomain() : nullptr;
    form.luCB->SetText(has ? d->landuse[p] : std::string());
    form.luCBChange(form.luCB);
    ShowYear(*form.tsbEdit, has ? d->periodstart[p] : 0, has);
    ShowYear(*form.tseEdit, has ? d->periodend[p] : 0, has);
    FillTables(form);
}

// The current domain: its cells, its periods in the period selector and its
// current period.
void ShowDomain(TForm1& form)
{
    const bool has = StorylineEditor.HasStoryline();
    form.cIDmemo->SetText(has ? StorylineEditor.CurrentDomain().cellIDs : std::string());
    ShowNumberItems(*form.pnrCB, StorylineEditor.StorylinePeriodCount, StorylineEditor.CurrentPeriodIndex);
    ShowPeriod(form);
}

// The whole storyline after New or Open: name, total span, the domain selector
// with the single item "1", and the current domain.
void ShowStoryline(TForm1& form)
{
    const Tstoryline& s = StorylineEditor.CurrentStoryline;
    form.slnEdit->SetText(s.name);
    form.ttsbEdit->SetText(rtl::IntToStr(s.startyear));
    form.ttseEdit->SetText(rtl::IntToStr(s.endyear));
    ShowNumberItems(*form.dnrCB, StorylineEditor.CurrentDomainIndex > 0 ? 1 : 0, StorylineEditor.CurrentDomainIndex);
    ShowDomain(form);
    form.ShowFirstEventCells();
}

// What the buttons that need a storyline say before New or Open: the name and
// rows typed so far belong to no storyline, so nothing is saved or expanded.
constexpr const char* NoStorylineYet =
    ": there is no storyline with a domain yet. New Storyline begins one (with empty tables) and Open Storyline "
    "opens one.";
constexpr const char* NoDomainsChanged =
    "Domains cannot be added or deleted here: a storyline begun with New Storyline has one domain, and one of "
    "several domains is opened from its file.";

// What the status line adds after a save, an open or an expansion: the events
// the model does not carry out as meant, and periods that overlap or leave years
// of the span in no period. The storyline is written and read as it stands.
std::string StorylineNotes()
{
    const std::string events = UncarriedEventsNote(StorylineEditor.CurrentStoryline);
    const std::string periods = PeriodLayoutNote(StorylineEditor.CurrentStoryline);
    return events + (events.empty() || periods.empty() ? "" : "; ") + periods;
}

// Each message a storyline action shows in the panel is a refusal: the status line
// says so too, so that no earlier line stays standing over it.
void ShowStorylineMessage(const TStorylineMessage& message)
{
    if (message.Empty()) return;
    ShowMessagePanel(message.Text, message.ShowConfirm, message.ShowCancel);
    if (Form1 != nullptr) Form1->RefuseAction(message.Text);
}

// A period year field stores its year at each change; while it holds no whole
// number (emptied to type another year, or more digits than a number holds)
// nothing is stored and no message interrupts the typing.
void StoreYearField(const ui::TEdit& edit, void (*store)(TStorylineEditor&, int))
{
    int year = 0;
    if (StorylineEditor.HasStoryline() && rtl::TryStrToInt(edit.Text(), year)) store(StorylineEditor, year);
}

// A year field left without a whole number shows what was never stored: saving
// the stored year under it would save what the page does not show.
void CheckYearFieldStored(const ui::TEdit& edit, const char* field)
{
    int year = 0;
    if (!StorylineEditor.HasStoryline() || rtl::TryStrToInt(edit.Text(), year)) return;
    throw rtl::Exception(std::string("The storyline is not saved: the ") + field + " field holds " +
                         QuotedValue(edit.Text()) + ", which is not a year");
}

// Before Save replaces a file the storyline was neither opened from nor saved
// to (another storyline, or a copy opened under another name): "No", the
// default, keeps the file.
bool MayOverwriteOtherFile(const std::string& fileName)
{
    return ui::MessageDlg("\"" + ShownText(ActionPathText(fileName, rtl::GetCurrentDir())) +
                              "\" already exists and is not the storyline file that was opened or last saved. "
                              "Replace it with the storyline \"" +
                              ShownValue(StorylineEditor.CurrentStoryline.name) + "\"?",
                          ui::mtWarning, ui::mbYesNo, 0, ui::mbNo) == ui::mrYes;
}

// The save of the Save button and of the question before the storyline is
// dropped: both refuse a year field that shows a year never stored, and both
// ask before they replace another storyline's file. A file kept by "No" is a
// refusal: nothing was saved.
TStorylineMessage SaveShownStoryline(const TForm1& form)
{
    CheckYearFieldStored(*form.tsbEdit, "period start year");
    CheckYearFieldStored(*form.tseEdit, "period end year");
    std::string kept;
    TStorylineMessage message = SaveStoryline(StorylineEditor, [&kept](const std::string& fileName) {
        if (MayOverwriteOtherFile(fileName)) return true;
        kept = fileName;
        return false;
    });
    if (!kept.empty())
        message.Text =
            "Nothing was saved: \"" + ShownText(ActionPathText(kept, rtl::GetCurrentDir())) + "\" was kept as it was.";
    return message;
}

// Before the storyline is dropped (New, Open, closing the window): when it
// changed since it was made, opened or saved, the user chooses to save it,
// discard the edits or cancel. True when the action may go on: nothing
// changed, the save succeeded, or the edits were discarded. A failed save
// (its coverage message, its error or a year field that shows no stored year)
// keeps the storyline and stops the action.
bool StorylineMayBeDropped(const TForm1& form)
{
    if (!StorylineEditor.IsModified()) return true;
    const int answer = ui::MessageDlg("The storyline \"" + ShownValue(StorylineEditor.CurrentStoryline.name) +
                                          "\" has changed. Save the changes?",
                                      ui::mtConfirmation, ui::mbYesNoCancel);
    if (answer == ui::mrNo) return true;
    if (answer != ui::mrYes) return false;
    const TStorylineMessage message = SaveShownStoryline(form);
    ShowStorylineMessage(message);
    return message.Empty();
}

// The number typed into a domain or period selector, read at each key: text
// that is no whole number (emptied to type another, a letter, more digits than
// a number holds) gives 0, which no domain or period has, so it is ignored as
// a number outside the range is, and no message interrupts the typing.
int TypedNumber(const ui::TComboBox& box) { return rtl::StrToIntDef(box.Text(), 0); }

// A number typed into the domain or period selector that names nothing: the
// status line says so and which one the page still shows, so that the box
// showing it is not taken for the page's. An emptied box (to type another
// number) says nothing.
void SayNoSuchNumber(TForm1& form, const ui::TComboBox& box, const std::string& what, const std::string& owner,
                     int count, int shown)
{
    if (!StorylineEditor.HasStoryline() || box.Text().empty()) return;
    form.RefuseAction("There is no " + what + " " + QuotedValue(box.Text()) + ": " + owner + " has " +
                      rtl::IntToStr(count) + " " + what + (count == 1 ? "" : "s") + ", and " + what + " " +
                      rtl::IntToStr(shown) + " is shown.");
}

// A selector left holding a number of nothing shows the number of what the page shows again.
void ShowShownNumber(ui::TComboBox& box, int shown)
{
    const std::string text = shown > 0 ? rtl::IntToStr(shown) : std::string();
    if (StorylineEditor.HasStoryline() && box.Text() != text) box.SetText(text);
}

// A conditions panel covers its table while its box is ticked; the covered
// table is hidden too, so that it takes neither the focus nor keys.
void ShowConditionsPanel(ui::TPanel& panel, grid::TExtStringGrid& table, bool covers)
{
    if (covers) panel.BringToFront();
    else panel.SendToBack();
    table.SetVisible(!covers);
}

}  // namespace

void TForm1::RegisterStorylineHandlers()
{
    // Closing the window would drop unsaved edits of the storyline as well.
    OnCloseQuery = [this](rtl::TObject*, bool& canClose) { canClose = StorylineMayBeDropped(*this); };
    Bind("NewSLButClick", &TForm1::NewSLButClick);
    Bind("OpenSLButClick", &TForm1::OpenSLButClick);
    Bind("SaveSLButClick", &TForm1::SaveSLButClick);
    Bind("ExportSLButClick", &TForm1::ExportSLButClick);
    Bind("AddPerButClick", &TForm1::AddPerButClick);
    Bind("DelPerButClick", &TForm1::DelPerButClick);
    Bind("AddDomButClick", &TForm1::AddDomButClick);
    Bind("DelDomButClick", &TForm1::DelDomButClick);
    Bind("mowcondCBClick", &TForm1::mowcondCBClick);
    Bind("irrcondCBClick", &TForm1::irrcondCBClick);
    Bind("dnrCBChange", &TForm1::dnrCBChange);
    Bind("pnrCBChange", &TForm1::pnrCBChange);
    Bind("tsbEditChange", &TForm1::tsbEditChange);
    Bind("tseEditChange", &TForm1::tseEditChange);
    Bind("luCBChange", &TForm1::luCBChange);
    // The climate projection box and the output variables field store nothing:
    // they are bound to no rule, so that choosing a projection cannot replace a
    // cell list typed by hand.
    Bind("cIDsCBChange", &TForm1::cIDsCBChange);
    Bind("cIDmemoChange", &TForm1::cIDmemoChange);
    Bind("slnEditChange", &TForm1::slnEditChange);
    BindEvent<ui::TSetEditEvent>("plantingTBSetEditText", &TForm1::plantingTBSetEditText);
    BindEvent<ui::TSetEditEvent>("harvestTBSetEditText", &TForm1::harvestTBSetEditText);
    BindEvent<ui::TSetEditEvent>("fertilizationTBSetEditText", &TForm1::fertilizationTBSetEditText);
    BindEvent<ui::TSetEditEvent>("irrigationTBSetEditText", &TForm1::irrigationTBSetEditText);
    BindEvent<ui::TSetEditEvent>("cultivationTBSetEditText", &TForm1::cultivationTBSetEditText);
    BindEvent<ui::TSetEditEvent>("grazingTBSetEditText", &TForm1::grazingTBSetEditText);
    BindEvent<ui::TSetEditEvent>("mowingTBSetEditText", &TForm1::mowingTBSetEditText);
    BindEvent<ui::TSetEditEvent>("thinningTBSetEditText", &TForm1::thinningTBSetEditText);
}

// --- Buttons ---------------------------------------------------------------------

void TForm1::NewSLButClick(rtl::TObject*)
{
    if (!StorylineMayBeDropped(*this)) return;
    NewStoryline(StorylineEditor);
    cIDsCB->SetItemIndex(0);
    ShowStoryline(*this);
    // The page's fields store their values back as they are shown: what
    // stands now is the new storyline, unchanged.
    StorylineEditor.MarkUnmodified();
    EndActionWith("new storyline \"" + ShownValue(StorylineEditor.CurrentStoryline.name) + "\"");
}

void TForm1::OpenSLButClick(rtl::TObject*)
{
    if (!StorylineMayBeDropped(*this)) return;
    // A bad file raises its error before anything changes: the storyline and
    // the page stay as they were.
    std::string cutValues, encodingNote;
    if (!OD->Execute() || !OpenStoryline(StorylineEditor, OD->FileName(), cutValues, encodingNote)) return;
    ShowStoryline(*this);
    StorylineEditor.MarkUnmodified();
    // A value longer than the page holds is read cut: the line says which, so
    // that a save does not shorten it unseen; and it says when the file might
    // be another editor's UTF-8 read in the code page.
    // It names the events the model does not carry out as meant, as Save does.
    const std::string notes = StorylineNotes();
    EndActionWith(ActionPathText(OD->FileName(), rtl::GetCurrentDir()) + " opened" +
                  (cutValues.empty() ? "" : " - read cut: " + cutValues) +
                  (encodingNote.empty() ? "" : " - " + encodingNote) + (notes.empty() ? "" : " - " + notes));
}

void TForm1::SaveSLButClick(rtl::TObject*)
{
    // Before New or Open the save says that nothing was written, rather than
    // leaving an earlier action's line standing over what the page shows.
    if (!StorylineEditor.HasStoryline()) {
        ShowStorylineMessage(TStorylineMessage{std::string("Nothing was saved") + NoStorylineYet});
        return;
    }
    const TStorylineMessage message = SaveShownStoryline(*this);
    ShowStorylineMessage(message);
    // A saved storyline may hold events the model never carries out, and
    // periods that overlap or leave gaps: the line names them after the file,
    // as Export names them after an expansion.
    if (!message.Empty()) return;
    const std::string note = StorylineNotes();
    if (!note.empty()) EndActionWith(note);
}

void TForm1::ExportSLButClick(rtl::TObject*)
{
    const TExpansionResult result = ExpandStoryline(StorylineEditor, ReadExpansionInput(*this));
    const TStorylineMessage message = ExpansionMessage(result);
    if (!result.Expanded()) {
        ShowStorylineMessage(message);
        return;
    }
    // The tables show the events the expansion made, so that what the page
    // shows is what Save writes, and a row typed next goes where it is seen.
    FillTables(*this);
    // An expansion not in full is no refusal: the panel says what each table
    // holds now and what was left out, and the line says which tables.
    if (!message.Empty()) ShowMessagePanel(message.Text, message.ShowConfirm, message.ShowCancel);
    std::string shortfall = ExpansionShortfall(result);
    const std::string periods = PeriodLayoutNote(StorylineEditor.CurrentStoryline);
    if (!periods.empty()) shortfall += (shortfall.empty() ? "" : "; ") + periods;
    EndActionWith("period " + rtl::IntToStr(result.Period) + " of domain " + rtl::IntToStr(result.Domain) +
                  " expanded to " + rtl::IntToStr(result.EndYear) + (shortfall.empty() ? "" : " - " + shortfall));
}

void TForm1::AddPerButClick(rtl::TObject*)
{
    if (!StorylineEditor.HasStoryline()) {
        ShowStorylineMessage(TStorylineMessage{std::string("No period was added") + NoStorylineYet});
        return;
    }
    if (!AddPeriod(StorylineEditor)) {
        ShowStorylineMessage(TStorylineMessage{"No period was added: domain " +
                                               rtl::IntToStr(StorylineEditor.CurrentDomainIndex) + " has " +
                                               rtl::IntToStr(MaxPeriods) + " periods, as many as a domain holds."});
        return;
    }
    pnrCB->Items().Add(rtl::IntToStr(StorylineEditor.StorylinePeriodCount));
    pnrCB->SetText(rtl::IntToStr(StorylineEditor.CurrentPeriodIndex));
    ShowPeriod(*this);
    EndActionWith("period " + rtl::IntToStr(StorylineEditor.CurrentPeriodIndex) + " of domain " +
                  rtl::IntToStr(StorylineEditor.CurrentDomainIndex) + " added");
}

// Delete Period takes back the current domain's last period (one Add Period
// too many), after asking: "No", the default, keeps it.
void TForm1::DelPerButClick(rtl::TObject*)
{
    if (!StorylineEditor.HasStoryline()) {
        ShowStorylineMessage(TStorylineMessage{std::string("No period was deleted") + NoStorylineYet});
        return;
    }
    const std::string domain = rtl::IntToStr(StorylineEditor.CurrentDomainIndex);
    const int last = StorylineEditor.StorylinePeriodCount;
    if (last <= 1) {
        ShowStorylineMessage(
            TStorylineMessage{"No period was deleted: domain " + domain + " has one period, which it keeps."});
        return;
    }
    const Tdomain& d = StorylineEditor.CurrentDomain();
    const auto p = static_cast<std::size_t>(last);
    const std::string period = "period " + rtl::IntToStr(last) + " of domain " + domain;
    if (ui::MessageDlg("Delete " + period + " (" + rtl::IntToStr(d.periodstart[p]) + "-" +
                           rtl::IntToStr(d.periodend[p]) + ", " + ShownValue(d.landuse[p]) + ") and its events?",
                       ui::mtConfirmation, ui::mbYesNo, 0, ui::mbNo) != ui::mrYes) {
        RefuseAction("No period was deleted: " + period + " was kept.");
        return;
    }
    DeleteLastPeriod(StorylineEditor);
    ShowDomain(*this);
    EndActionWith(period + " deleted");
}

// The page offers no way to add or remove a domain: the buttons say so
// instead of doing nothing.
void TForm1::AddDomButClick(rtl::TObject*) { ShowStorylineMessage(TStorylineMessage{NoDomainsChanged}); }

void TForm1::DelDomButClick(rtl::TObject*) { ShowStorylineMessage(TStorylineMessage{NoDomainsChanged}); }

void TForm1::mowcondCBClick(rtl::TObject*)
{
    ShowConditionsPanel(*MowCond_Panel, *mowingTB, mowcondCB->Checked());
    EndActionWith(mowcondCB->Checked() ? "mowing conditions shown" : "Mowing table shown");
}

void TForm1::irrcondCBClick(rtl::TObject*)
{
    ShowConditionsPanel(*irrcond_panel, *irrigationTB, irrcondCB->Checked());
    EndActionWith(irrcondCB->Checked() ? "irrigation conditions shown" : "Irrigation table shown");
}

// --- Fields and selectors ------------------------------------------------------------

void TForm1::dnrCBChange(rtl::TObject*)
{
    // The page shows the chosen domain, so that the tables show the events the
    // edits go to. A number outside the domains is ignored, and the status line
    // says which domain the page still shows.
    if (SelectDomain(StorylineEditor, TypedNumber(*dnrCB))) ShowDomain(*this);
    else
        SayNoSuchNumber(*this, *dnrCB, "domain", "the storyline", StorylineEditor.CurrentStoryline.nrofdomains,
                        StorylineEditor.CurrentDomainIndex);
}

void TForm1::pnrCBChange(rtl::TObject*)
{
    // A number outside the domain's periods is ignored, as a domain's is.
    if (SelectPeriod(StorylineEditor, TypedNumber(*pnrCB))) ShowPeriod(*this);
    else
        SayNoSuchNumber(*this, *pnrCB, "period", "domain " + rtl::IntToStr(StorylineEditor.CurrentDomainIndex),
                        StorylineEditor.StorylinePeriodCount, StorylineEditor.CurrentPeriodIndex);
}

void TForm1::dnrCBExit(rtl::TObject*) { ShowShownNumber(*dnrCB, StorylineEditor.CurrentDomainIndex); }

void TForm1::pnrCBExit(rtl::TObject*) { ShowShownNumber(*pnrCB, StorylineEditor.CurrentPeriodIndex); }

void TForm1::tsbEditChange(rtl::TObject*) { StoreYearField(*tsbEdit, SetPeriodStart); }

void TForm1::tseEditChange(rtl::TObject*)
{
    StoreYearField(*tseEdit, SetPeriodEnd);
    if (StorylineEditor.HasStoryline()) ttseEdit->SetText(rtl::IntToStr(StorylineEditor.CurrentStoryline.endyear));
}

void TForm1::luCBChange(rtl::TObject*)
{
    ShowLandUsePanel(*this, luCB->Text());
    SetLandUse(StorylineEditor, luCB->Text());
}

void TForm1::cIDsCBChange(rtl::TObject*) { cIDmemo->SetText(SelectCellIDs(cIDsCB->ItemIndex(), cIDsCB->Text())); }

void TForm1::cIDmemoChange(rtl::TObject*)
{
    SetCellIDs(StorylineEditor, cIDmemo->Text());
    if (StorylineEditor.HasStoryline()) ShowCellSelectorItem(*cIDsCB, StorylineEditor.CurrentDomain().cellIDs);
}

void TForm1::slnEditChange(rtl::TObject*) { SetStorylineName(StorylineEditor, slnEdit->Text()); }

// --- The eight tables: an edited cell goes at once into the current period ------------

void TForm1::plantingTBSetEditText(rtl::TObject*, int ACol, int ARow, const std::string& Value)
{
    StoreTableEdit(StorylineEditor, ekPlanting, ACol, ARow, Value);
}

void TForm1::harvestTBSetEditText(rtl::TObject*, int ACol, int ARow, const std::string& Value)
{
    StoreTableEdit(StorylineEditor, ekHarvest, ACol, ARow, Value);
}

void TForm1::fertilizationTBSetEditText(rtl::TObject*, int ACol, int ARow, const std::string& Value)
{
    StoreTableEdit(StorylineEditor, ekFertilization, ACol, ARow, Value);
}

void TForm1::irrigationTBSetEditText(rtl::TObject*, int ACol, int ARow, const std::string& Value)
{
    StoreTableEdit(StorylineEditor, ekIrrigation, ACol, ARow, Value);
}

void TForm1::cultivationTBSetEditText(rtl::TObject*, int ACol, int ARow, const std::string& Value)
{
    StoreTableEdit(StorylineEditor, ekCultivation, ACol, ARow, Value);
}

void TForm1::grazingTBSetEditText(rtl::TObject*, int ACol, int ARow, const std::string& Value)
{
    StoreTableEdit(StorylineEditor, ekGrazing, ACol, ARow, Value);
}

void TForm1::mowingTBSetEditText(rtl::TObject*, int ACol, int ARow, const std::string& Value)
{
    StoreTableEdit(StorylineEditor, ekMowing, ACol, ARow, Value);
}

void TForm1::thinningTBSetEditText(rtl::TObject*, int ACol, int ARow, const std::string& Value)
{
    StoreTableEdit(StorylineEditor, ekThinning, ACol, ARow, Value);
}

}  // namespace app
