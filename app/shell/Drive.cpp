// The headless driver: its command line, the start of the workbench without a display, and the run of the steps.
#include "app/shell/Drive.h"

#include <charconv>
#include <deque>
#include <exception>
#include <memory>
#include <ostream>

#include "app/shared/Unit2.h"
#include "app/shell/DriveExit.h"
#include "app/shell/DriveSteps.h"
#include "app/shell/Program.h"
#include "app/shell/Unit1.h"
#include "app/shell/Unit3.h"
#include "grid/core/ExtGrid.h"
#include "grid/core/GridOptionsRecords.h"
#include "platform/backend/HeadlessBackend.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/Paths.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "platform/rtl/HiddenCharacters.h"

namespace app {

const char* const DriveUsage = "usage: tolvek-drive [--dir DIR] [--decimal-separator C] STEP...\n"
                               "steps:\n"
                               "  set CONTROL.PROPERTY=VALUE\n"
                               "  check CONTROL INDEX true|false\n"
                               "  click CONTROL\n"
                               "  get CONTROL.PROPERTY\n"
                               "  choose CONTROL INDEX\n"
                               "  dialog FILE\n"
                               "  cancel-dialog\n"
                               "  answer BUTTON\n"
                               "  type CONTROL TEXT\n"
                               "  key CONTROL KEY\n"
                               "  activate FORM\n"
                               "  save-picture CONTROL FILE\n"
                               "  clipboard-put FILE\n"
                               "  clipboard-get\n"
                               "A control of another window is named through it: Form3.Edit2.\n";

namespace {

// The headless backend that also reports every error box as it is shown.
class TDriveBackend : public ui::THeadlessBackend {
public:
    // Nobody looks at the drive's windows: they are painted only when their pixels are read.
    explicit TDriveBackend(std::ostream& err) : FErr(err) { SetPaintOnDemand(true); }
    void ShowErrorBox(const std::string& title, const std::string& text) override
    {
        ui::THeadlessBackend::ShowErrorBox(title, text);
        FErr << "errorbox: " << text << std::endl;
    }

private:
    std::ostream& FErr;
};

// "Edit28.Text" → control "Edit28", property "Text". "Form3.Edit2.Text" gives
// control "Form3", property "Edit2.Text", which the run resolves to the
// control Edit2 of the window Form3 (the windows exist only then).
void SplitControlPath(const std::string& path, TDriveStep& step)
{
    auto dot = path.find('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == path.size())
        throw rtl::Exception("Expected CONTROL.PROPERTY, got " + rtl::QuotedValue(path));
    step.Control = path.substr(0, dot);
    step.Property = path.substr(dot + 1);
}

const std::string& NextArgument(const std::vector<std::string>& args, std::size_t& i, const std::string& what)
{
    if (i + 1 >= args.size()) throw rtl::Exception(args[i] + " needs " + what);
    return args[++i];
}

TDriveStep ParseStep(const std::vector<std::string>& args, std::size_t& i)
{
    TDriveStep step;
    const std::string& verb = args[i];
    if (verb == "set") {
        step.Kind = TDriveStep::skSet;
        const std::string& assignment = NextArgument(args, i, "CONTROL.PROPERTY=VALUE");
        auto eq = assignment.find('=');
        if (eq == std::string::npos)
            throw rtl::Exception("Expected CONTROL.PROPERTY=VALUE, got " + rtl::QuotedValue(assignment));
        SplitControlPath(assignment.substr(0, eq), step);
        step.Value = assignment.substr(eq + 1);
    } else if (verb == "get") {
        step.Kind = TDriveStep::skGet;
        SplitControlPath(NextArgument(args, i, "CONTROL.PROPERTY"), step);
    } else if (verb == "click") {
        step.Kind = TDriveStep::skClick;
        step.Control = NextArgument(args, i, "CONTROL");
    } else if (verb == "check") {
        step.Kind = TDriveStep::skCheck;
        step.Control = NextArgument(args, i, "CONTROL INDEX true|false");
        const std::string& index = NextArgument(args, i, "INDEX true|false");
        auto [end, ec] = std::from_chars(index.data(), index.data() + index.size(), step.Index);
        if (ec != std::errc() || end != index.data() + index.size() || step.Index < 0)
            throw rtl::Exception("check: " + rtl::QuotedValue(index) + " is not an item index");
        step.Value = NextArgument(args, i, "true|false");
        if (step.Value != "true" && step.Value != "false")
            throw rtl::Exception("check: expected true or false, got " + rtl::QuotedValue(step.Value));
    } else if (verb == "choose") {
        step.Kind = TDriveStep::skChoose;
        step.Control = NextArgument(args, i, "CONTROL INDEX");
        const std::string& index = NextArgument(args, i, "INDEX");
        auto [end, ec] = std::from_chars(index.data(), index.data() + index.size(), step.Index);
        if (ec != std::errc() || end != index.data() + index.size() || step.Index < 0)
            throw rtl::Exception("choose: " + rtl::QuotedValue(index) + " is not an item index");
    } else if (verb == "dialog") {
        step.Kind = TDriveStep::skDialog;
        step.Value = NextArgument(args, i, "FILE");
    } else if (verb == "cancel-dialog") {
        step.Kind = TDriveStep::skCancelDialog;
    } else if (verb == "answer") {
        step.Kind = TDriveStep::skAnswer;
        step.Value = NextArgument(args, i, "BUTTON");
    } else if (verb == "type") {
        step.Kind = TDriveStep::skType;
        step.Control = NextArgument(args, i, "CONTROL TEXT");
        step.Value = NextArgument(args, i, "TEXT");
    } else if (verb == "key") {
        step.Kind = TDriveStep::skKey;
        step.Control = NextArgument(args, i, "CONTROL KEY");
        step.Value = NextArgument(args, i, "KEY");
    } else if (verb == "activate") {
        step.Kind = TDriveStep::skActivate;
        step.Control = NextArgument(args, i, "FORM");
    } else if (verb == "save-picture") {
        step.Kind = TDriveStep::skSavePicture;
        step.Control = NextArgument(args, i, "CONTROL FILE");
        step.Value = NextArgument(args, i, "FILE");
    } else if (verb == "clipboard-put") {
        step.Kind = TDriveStep::skClipboardPut;
        step.Value = NextArgument(args, i, "FILE");
    } else if (verb == "clipboard-get") {
        step.Kind = TDriveStep::skClipboardGet;
    } else {
        throw rtl::Exception("Unknown step " + rtl::QuotedValue(verb));
    }
    return step;
}

// The answers of the dialog steps for the file dialogs that later steps open, in turn; an
// empty answer cancels. The answer steps give the buttons of the message boxes in turn.
struct TDialogAnswers {
    std::deque<std::optional<std::string>> Files;
    std::deque<std::string> Buttons;
};

// Answers every file dialog shown while it lives from the queue; a dialog without an
// answer is cancelled, since no one could close it. Other dialog windows (message boxes)
// get their default button, as they do in a run without a display.
class TDialogAnswerScope {
public:
    TDialogAnswerScope(TDialogAnswers& answers, std::ostream& err)
    {
        ui::SetDialogShownHook([&answers, &err](ui::TCustomForm& dialog) {
            if (!DriveIsFileDialog(dialog)) {
                std::optional<std::string> button;
                if (!answers.Buttons.empty()) {
                    button = answers.Buttons.front();
                    answers.Buttons.pop_front();
                }
                DriveAnswerOtherDialog(dialog, button);
                return;
            }
            std::optional<std::string> answer;
            if (answers.Files.empty()) {
                err << "dialog: no answer given; cancelled" << std::endl;
            } else {
                answer = answers.Files.front();
                answers.Files.pop_front();
            }
            if (!DriveAnswerFileDialog(dialog, answer) && answer)
                err << "dialog: " << *answer << " was not taken; cancelled" << std::endl;
        });
    }
    ~TDialogAnswerScope() { ui::SetDialogShownHook(nullptr); }
    TDialogAnswerScope(const TDialogAnswerScope&) = delete;
    TDialogAnswerScope& operator=(const TDialogAnswerScope&) = delete;
};

void RunStep(const TDriveStep& step, rtl::TComponent* form, std::ostream& out, TDialogAnswers& answers)
{
    if (step.Kind == TDriveStep::skDialog || step.Kind == TDriveStep::skCancelDialog) {
        answers.Files.push_back(step.Kind == TDriveStep::skDialog ? std::optional<std::string>(step.Value)
                                                                  : std::nullopt);
        return;
    }
    if (step.Kind == TDriveStep::skAnswer) {
        answers.Buttons.push_back(step.Value);
        return;
    }
    if (step.Kind == TDriveStep::skClipboardPut) {
        DriveClipboardPut(step.Value);
        return;
    }
    if (step.Kind == TDriveStep::skClipboardGet) {
        out << DriveClipboardGet();
        return;
    }
    rtl::TComponent* component = DriveFindComponent(form, step.Control);
    std::string property = step.Property;
    if (component != form && dynamic_cast<ui::TCustomForm*>(component) != nullptr) {
        // "Form3.Edit2.Text": the control Edit2 of the window Form3.
        const auto dot = property.find('.');
        if (dot != std::string::npos) {
            if (rtl::TComponent* control = component->FindComponent(property.substr(0, dot))) {
                component = control;
                property.erase(0, dot + 1);
            }
        }
    }
    switch (step.Kind) {
    case TDriveStep::skSet: DriveSetProperty(component, property, step.Value); break;
    case TDriveStep::skGet: out << DriveGetProperty(component, property) << std::endl; break;
    case TDriveStep::skCheck: DriveCheckItem(component, step.Index, step.Value == "true"); break;
    case TDriveStep::skClick: DriveClick(component); break;
    case TDriveStep::skChoose: DriveChooseItem(component, step.Index); break;
    case TDriveStep::skType: DriveType(component, step.Value); break;
    case TDriveStep::skKey: DriveKey(component, step.Value); break;
    case TDriveStep::skActivate: DriveActivate(component); break;
    case TDriveStep::skSavePicture: DriveSavePicture(component, step.Value); break;
    case TDriveStep::skDialog:
    case TDriveStep::skCancelDialog:
    case TDriveStep::skAnswer:
    case TDriveStep::skClipboardPut:
    case TDriveStep::skClipboardGet: break;
    }
}

// The locale's separator as the drive asks for it: in the program's format settings and
// in the copy the number parsers use.
void UseDecimalSeparator(char separator)
{
    rtl::FormatSettings.DecimalSeparator = separator;
    if (rtl::FormatSettings.ThousandSeparator == separator)
        rtl::FormatSettings.ThousandSeparator = separator == ',' ? '.' : ',';
    DecimalSeparatorAtStart = separator;
}

}  // namespace

TDriveOptions ParseDriveArguments(const std::vector<std::string>& args)
{
    TDriveOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--dir") {
            options.Dir = NextArgument(args, i, "a folder");
        } else if (args[i] == "--decimal-separator") {
            const std::string& c = NextArgument(args, i, "one character");
            if (c.size() != 1)
                throw rtl::Exception("--decimal-separator needs one character, got " + rtl::QuotedValue(c));
            options.DecimalSeparator = c[0];
        } else {
            options.Steps.push_back(ParseStep(args, i));
        }
    }
    return options;
}

namespace {

// A grid set to keep its column widths writes them when it is freed: a run whose windows hold
// one must be torn down, or the widths would be lost.
bool WritesWhenFreed(const rtl::TComponent* owner)
{
    if (owner == nullptr) return false;
    for (int i = 0; i < owner->ComponentCount(); ++i) {
        rtl::TComponent* c = owner->Components(i);
        if (auto* g = dynamic_cast<grid::TExtStringGrid*>(c); g != nullptr && g->ColumnSize().Save()) return true;
        if (WritesWhenFreed(c)) return true;
    }
    return false;
}

}  // namespace

int RunDrive(const TDriveOptions& options, std::ostream& out, std::ostream& err)
{
    if (!options.Dir.empty() && !rtl::SetCurrentDir(options.Dir)) {
        err << "error: cannot change to the folder " << options.Dir << std::endl;
        return 1;
    }
    ui::TApplication application;
    // With its backend set, the application needs no Initialize (which would pick the real
    // window backend): the drive then links no window system at all.
    application.SetBackend(std::make_unique<TDriveBackend>(err));
    TWorkbenchForms forms;
    try {
        forms = CreateWorkbenchForms(application);
    } catch (const std::exception& e) {
        err << "error: " << e.what() << std::endl;
        return 1;
    }
    // The locale is the only thing the start reads from the system; the drive names it.
    if (options.DecimalSeparator) UseDecimalSeparator(*options.DecimalSeparator);
    forms.MainForm->Show();
    application.ProcessMessages();
    if (application.ActiveForm() != forms.MainForm) application.ActivateForm(forms.MainForm);
    application.ProcessMessages();
    TDialogAnswers answers;
    TDialogAnswerScope answering(answers, err);
    int status = 0;
    for (const TDriveStep& step : options.Steps) {
        try {
            RunStep(step, forms.MainForm, out, answers);
            application.ProcessMessages();
        } catch (const std::exception& e) {
            err << "error: " << e.what() << std::endl;
            status = 1;
            break;
        }
    }
    if (options.EndProcess && !WritesWhenFreed(forms.MainForm) && !WritesWhenFreed(forms.MapForm))
        ExitWithoutTeardown(status, out, err);
    return status;
}

int DriveMain(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, bool endProcess)
{
    TDriveOptions options;
    try {
        options = ParseDriveArguments(args);
    } catch (const std::exception& e) {
        err << "error: " << e.what() << "\n" << DriveUsage;
        return 2;
    }
    options.EndProcess = endProcess;
    return RunDrive(options, out, err);
}

}  // namespace app
