// The main window's creation, activation, message panel and map button.
#include "app/shell/Unit1.h"

#include <algorithm>
#include <exception>
#include <initializer_list>

#include "app/shared/Unit2.h"
#include "app/shell/ActionStatus.h"
#include "app/shell/FormControls.h"
#include "app/shell/FormDescriptions.h"
#include "app/shell/OutputListColumns.h"
#include "app/shell/PageHeights.h"
#include "app/shell/StartupData.h"
#include "app/shell/Unit3.h"
#include "app/storyline/StorylineModel.h"
#include "platform/gfx/Canvas.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/Paths.h"
#include "platform/ui/CheckLst.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/FormTreeCodec.h"
#include "platform/ui/StdCtrls.h"

namespace app {

TForm1* Form1 = nullptr;

namespace {

// Replaces the items of a list or box by `items`.
void SetItems(rtl::TStrings& target, const std::vector<std::string>& items)
{
    target.BeginUpdate();
    target.Clear();
    for (const std::string& item : items) target.Add(item);
    target.EndUpdate();
}

// A box that holds items shows its first one; an empty box shows empty text.
void ShowFirstItem(ui::TComboBox& box) { box.SetText(box.Items().Count() > 0 ? box.Items()[0] : std::string()); }

}  // namespace

TForm1::TForm1(rtl::TComponent* AOwner) : ui::TForm(AOwner) { RegisterHandlers(); }

TForm1::~TForm1()
{
    if (Form1 == this) Form1 = nullptr;
}

void TForm1::AfterConstruction()
{
    ui::ReadComponentResTree(
        ui::DecodeFormTree(FormTreeBytes(embedded::Unit1FormTree, embedded::Unit1FormTreeSize), "Unit1.dfm"),
        "Unit1.dfm", this);
    FindControls();
    MSGpanel1->OnKeyDown = [this](rtl::TObject*, ui::WORD& key, ui::TShiftState shift) {
        MessagePanelKeyDown(key, shift);
    };
    Form1 = this;
    DoCreate();
}

void TForm1::RegisterHandlers()
{
    RegisterShellHandlers();
    RegisterIniPageHandlers();
    RegisterSoilHandlers();
    RegisterWriterVariantHandlers();
    RegisterCropModelHandlers();
    RegisterStorylineHandlers();
    RegisterSoilToolHandlers();
    RegisterGridKeyToolHandlers();
    RegisterWeatherToolHandlers();
    RegisterAnnualToolHandlers();
}

void TForm1::RegisterShellHandlers()
{
    Bind("FormCreate", &TForm1::FormCreate);
    Bind("FormActivate", &TForm1::FormActivate);
    Bind("Button30Click", &TForm1::Button30Click);
    Bind("Image31Click", &TForm1::Image31Click);
}

namespace {

// One control of the main window: its name in the form description and the
// field that holds it. Each entry binds through FindFormControl with the
// field's own type, so that a control of another class is reported.
struct TControlField {
    const char* Name;
    void (*Find)(TForm1& form, const TFormControlIndex& index, const char* name);
};

template <auto Field>
void FindField(TForm1& form, const TFormControlIndex& index, const char* name)
{
    FindFormControl(index, form.*Field, name);
}

template <auto Field>
constexpr TControlField ControlField(const char* name)
{
    return TControlField{name, &FindField<Field>};
}

}  // namespace

void TForm1::FindControls()
{
#define F(name) ControlField<&TForm1::name>(#name)
    static constexpr TControlField Fields[] = {
        F(PageControl1), F(TabSheet1),    F(TabSheet2),     F(TabSheet3),    F(TabSheet4),   F(TabSheet5),
        F(TabSheet6),    F(TabSheet7),    F(TabSheet8),     F(TabSheet9),    F(TabSheet10),  F(Label2),
        F(SB),           F(MSGpanel1),    F(MSGpLabel),     F(Image47),      F(Image31),     F(Image30),
        F(OD),           F(Button30),     F(Button31),      F(Button5),      F(Button1),     F(Button2),
        F(Button3),      F(Button4),      F(Edit4),         F(Edit5),        F(Edit6),       F(Edit7),
        F(CB),           F(CB2),          F(RB1),           F(RB2),          F(cbtrans),     F(Edit28),
        F(Edit29),       F(Edit32),       F(Edit35),        F(Edit30),       F(Edit31),      F(Edit33),
        F(SC),           F(dol),          F(aol),           F(cb4),          F(cb5),         F(cb6),
        F(projCB),       F(DCB),          F(CB3),           F(CheckBox6),    F(CheckBox7),   F(CheckBox3),
        F(CheckBox4),    F(CheckBox5),    F(CheckBox8),     F(CheckBox9),    F(CheckBox10),  F(CheckBox11),
        F(Button41),     F(Button89),     F(Button90),      F(Button91),     F(Button92),    F(Edit36),
        F(pCB),          F(cCB),          F(cpscb),         F(Button36),     F(Button27),    F(Button29),
        F(Button53),     F(Button54),     F(Button51),      F(Button52),     F(Button62),    F(Button63),
        F(Edit27),       F(Edit24),       F(Edit25),        F(Edit26),       F(Button70),    F(Button58),
        F(CheckBox1),    F(CheckBox2),    F(rb111),         F(rb112),        F(Button11),    F(Button12),
        F(Button13),     F(Button14),     F(Button10),      F(Button15),     F(Button18),    F(Button9),
        F(Button16),     F(Button21),     F(Button19),      F(Button20),     F(Button22),    F(Button24),
        F(Button23),     F(Button25),     F(Button26),      F(Button7),      F(Button57),    F(Button56),
        F(Button37),     F(Button28),     F(Edit2),         F(Edit3),        F(Button78),    F(Button47),
        F(Button75),     F(Button76),     F(USDA),          F(Button66),     F(Button67),    F(Button68),
        F(Button65),     F(Button79),     F(Button61),      F(Button80),     F(Button88),    F(Button38),
        F(Button69),     F(Button84),     F(Button72),      F(Button77),     F(Button83),    F(Button81),
        F(Button64),     F(Button87),     F(Button34),      F(Button55),     F(Button32),    F(Button33),
        F(Button60),     F(Button59),     F(Radiation),     F(Button35),     F(Button40),    F(Button86),
        F(Edit8),        F(Edit9),        F(Edit10),        F(Edit11),       F(Edit12),      F(Edit13),
        F(Edit14),       F(Edit15),       F(Edit16),        F(Button43),     F(Button73),    F(Button74),
        F(Button82),     F(Button85),     F(Button48),      F(Button39),     F(Button44),    F(Button42),
        F(Button45),     F(Button46),     F(Button49),      F(Button50),     F(Button71),    F(Edit34),
        F(RadioButton1), F(RadioButton2), F(Button94),      F(Button95),     F(Button96),    F(Button97),
        F(Button93),     F(Button6),      F(Button8),       F(Edit1),        F(Edit37),      F(Edit38),
        F(Edit39),       F(NewSLBut),     F(OpenSLBut),     F(SaveSLBut),    F(ExportSLBut), F(slnEdit),
        F(ttsbEdit),     F(ttseEdit),     F(AddDomBut),     F(DelDomBut),    F(dnrCB),       F(cIDsCB),
        F(cIDmemo),      F(AddPerBut),    F(DelPerBut),     F(pnrCB),        F(tsbEdit),     F(tseEdit),
        F(luCB),         F(cpCB),         F(ovEdit),        F(crop_panel),   F(grass_panel), F(forest_panel),
        F(mowcondCB),    F(irrcondCB),    F(MowCond_Panel), F(irrcond_panel)};
#undef F
    const TFormControlIndex index(*this);
    for (const TControlField& field : Fields) field.Find(*this, index, field.Name);
    FindStorylineGrids();
}

void TForm1::FormCreate(rtl::TObject*)
{
    // Every file is looked up in the current directory (the loaders name them relative to it).
    DecimalSeparatorAtStart = rtl::RecordLocaleDecimalSeparator();
    FollowPageBottoms(*this);

    // The fixed tables are filled before the optional files are read, so that an
    // unreadable file cannot leave them empty. What was read before an error is still
    // shown, then the error goes on to the error box.
    TStartupData data;
    std::exception_ptr failure;
    try {
        LoadStartupData(data);
    } catch (...) {
        failure = std::current_exception();
    }
    SetItems(dol->Items(), data.OutputLists.Daily);
    SetItems(aol->Items(), data.OutputLists.Annual);
    ShowOutputListInColumns(*dol);
    ShowOutputListInColumns(*aol);
    if (data.ParameterSetsRead) {
        SetItems(pCB->Items(), data.ParameterSets.Hydraulic);
        SetItems(cCB->Items(), data.ParameterSets.Chemical);
    }
    ShowFirstItem(*pCB);
    ShowFirstItem(*cCB);
    StorylineEditor.StorylineDomainCount = 0;
    StorylineEditor.CurrentDomainIndex = 0;
    StorylineEditor.StorylinePeriodCount = 0;
    StorylineEditor.CurrentPeriodIndex = 0;
    if (failure) std::rethrow_exception(failure);
}

void TForm1::FormActivate(rtl::TObject*)
{
    OD->SetInitialDir(rtl::GetCurrentDir() + "\\input\\storyline");
    dol->CheckAll(true);
    aol->CheckAll(true);
    SetStorylineGridHeaders();
}

void TForm1::Button30Click(rtl::TObject*)
{
    if (Form3 != nullptr) Form3->Show();
}

void TForm1::Image31Click(rtl::TObject*)
{
    MSGpanel1->SetVisible(false);
    // The refusal the panel showed has been read: the status line no longer holds
    // it up as the page's state. A line an action wrote since stays.
    if (SB->Panels().Count() > 0 && SB->Panels()[0].Text() == ActionFailureText(MSGpLabel->Caption()))
        ShowStatusNow("");
    ui::TWinControl* before = FFocusBeforeMessage;
    FFocusBeforeMessage = nullptr;
    if (before != nullptr && before->CanFocus()) before->SetFocus();
}

namespace {

// The message label's height as the form lays it out: a shorter text keeps it.
constexpr int MessageLabelLeastHeight = 70;

int WrappedTextHeight(const ui::TLabel& label, const std::string& text)
{
    gfx::TCanvas measure;
    measure.Font().Assign(&label.Font());
    rtl::TRect r = rtl::Rect(0, 0, label.Width(), 0);
    measure.DrawText(text, r, gfx::DT_WORDBREAK | gfx::DT_EXPANDTABS | gfx::DT_CALCRECT);
    return r.Height();
}

// The panel grows downwards with its label, so that a text of more lines than the
// label's four (an expansion's report of each table) shows whole, as far as the window
// reaches; the pictures stay below the text. A shorter text gives the panel its size
// of the form back.
void FitMessagePanel(ui::TPanel& panel, ui::TLabel& label, const std::string& text,
                     std::initializer_list<ui::TControl*> below)
{
    const int room = label.Height() + (panel.Parent()->ClientHeight() - panel.Top() - panel.Height());
    const int height = std::max(MessageLabelLeastHeight, std::min(room, WrappedTextHeight(label, text)));
    const int grow = height - label.Height();
    if (grow == 0) return;
    label.SetHeight(height);
    panel.SetHeight(panel.Height() + grow);
    for (ui::TControl* control : below) control->SetTop(control->Top() + grow);
}

}  // namespace

// The panel takes the focus while it shows, as a message box does, so that Enter and
// Escape reach it wherever the focus was; closing it gives the focus back.
void TForm1::ShowMessagePanel(const std::string& text, bool showConfirm, bool showCancel)
{
    Image31->SetVisible(showConfirm);
    Image30->SetVisible(showCancel);
    FitMessagePanel(*MSGpanel1, *MSGpLabel, text, {Image31, Image30});
    MSGpLabel->SetCaption(text);
    MSGpanel1->SetVisible(true);
    MSGpanel1->BringToFront();
    ui::TWinControl* focus = ui::FocusedControl();
    if (focus != nullptr && !MSGpanel1->ContainsControl(focus)) FFocusBeforeMessage = focus;
    if (MSGpanel1->CanFocus()) MSGpanel1->SetFocus();
}

// Enter answers the confirm picture. Escape closes the panel when the confirm picture is
// its only button; the cancel picture has no action of its own to answer.
void TForm1::MessagePanelKeyDown(ui::WORD& key, ui::TShiftState shift)
{
    if ((shift & (ui::ssAlt | ui::ssCtrl)) != 0 || !Image31->Visible()) return;
    const bool closes = key == ui::VK_RETURN || (key == ui::VK_ESCAPE && !Image30->Visible());
    if (!closes) return;
    key = 0;
    Image31Click(Image31);
}

void ShowMessagePanel(const std::string& text, bool showConfirm, bool showCancel)
{
    if (Form1 != nullptr) Form1->ShowMessagePanel(text, showConfirm, showCancel);
}

}  // namespace app
