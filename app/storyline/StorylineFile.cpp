// The storyline file: the coverage check, the line layout and "Save Storyline".
#include "app/storyline/StorylineFile.h"

#include "app/shared/FileNameParts.h"
#include "app/shared/MessageQuoting.h"
#include "app/storyline/StorylineFilePlaces.h"
#include "app/storyline/StorylineFileRules.h"
#include "app/storyline/StorylineLines.h"
#include "app/writers/ModelFileLayout.h"
#include "platform/rtl/CodePage.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/NumberText.h"
#include "platform/rtl/Paths.h"
#include "platform/rtl/Utf8.h"

#include <array>
#include <cerrno>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace app {

namespace {

// Each label is 15 characters, so the events start at character 16.
constexpr std::array<const char*, EventKindCount> EventLineLabels{
    "PLANTING:      ", "HARVEST:       ", "FERTILIZATION: ", "IRRIGATION:    ",
    "CULTIVATION:   ", "GRAZING:       ", "MOWING:        ", "THINNING:      "};

TStorylineMessage Fault(std::string text) { return TStorylineMessage{std::move(text), true, false}; }

// The coverage message names the years the domain's periods run over and the
// span they must cover, so that the user sees which year to change.
TStorylineMessage CoverageFault(int d, const std::string& covered, const Tstoryline& storyline)
{
    return Fault(std::string(CoverageGapMessage) + " The periods of domain " + std::to_string(d) + " " + covered +
                 "; they must cover the total time span " + rtl::IntToStr(storyline.startyear) + "-" +
                 rtl::IntToStr(storyline.endyear) + ".");
}

TStorylineMessage CheckDomainCoverage(const Tstoryline& storyline, const Tdomain& domain, int d)
{
    // The check compares the domain's outer years with the total span only;
    // the periods in between are the user's to arrange (stored storylines
    // with uneven periods must stay savable).
    if (domain.nrofperiods < 1 || domain.nrofperiods > MaxPeriods)
        return CoverageFault(d, "are " + std::to_string(domain.nrofperiods) + " periods, not 1 to 10", storyline);
    const int first = domain.periodstart[1];
    const int last = domain.periodend[static_cast<std::size_t>(domain.nrofperiods)];
    if (first != storyline.startyear || last != storyline.endyear)
        return CoverageFault(d, "cover " + rtl::IntToStr(first) + "-" + rtl::IntToStr(last), storyline);
    return {};
}

std::string TwoDigits(int k) { return (k >= 0 && k < 10 ? "0" : "") + rtl::IntToStr(k); }

std::string EventLine(const Tdomain& domain, TEventKind kind, int period)
{
    std::string line = EventLineLabels[static_cast<std::size_t>(kind)];
    const int fields = EventFieldCount(kind);
    bool first = true;
    for (int slot = 1; slot <= EventSlotCount(kind); ++slot) {
        if (!IsEventPresent(domain, kind, period, slot)) continue;
        if (!first) line += ';';
        first = false;
        for (int f = 0; f < fields; ++f) {
            if (f > 0) line += ';';
            line += EventText(domain, kind, period, f, slot);
        }
    }
    return line;
}

void LayOutDomain(const Tdomain& domain, TModelFileLayout& layout)
{
    layout.Verbatim("CELLS IN DOMAIN: " + domain.cellIDs);
    layout.Verbatim("NR OF PERIODS: " + rtl::IntToStr(domain.nrofperiods));
    for (int k = 1; k <= domain.nrofperiods && k <= MaxPeriods; ++k) {
        const auto p = static_cast<std::size_t>(k);
        layout.Verbatim("PERIOD NR " + TwoDigits(k) + ": " + rtl::IntToStr(domain.periodstart[p]) + "-" +
                        rtl::IntToStr(domain.periodend[p]) + " " + domain.landuse[p]);
        for (TEventKind kind : AllEventKinds) layout.Verbatim(EventLine(domain, kind, k));
    }
}

// The name becomes a file name in the storyline folder and stands on the
// file's first line: a name the file-name rule refuses would write elsewhere,
// fail, or give a file the models' machines cannot open, so it is refused
// before anything is written.
void CheckFileNamePart(const std::string& name)
{
    if (const char* fault = FileNamePartFault(name))
        throw rtl::Exception(QuotedValue(name) + " cannot be the name of a storyline file: it " + fault);
}

// What a message calls the bytes a save is about to write.
constexpr const char* BytesToBeSaved = "the storyline file to be saved";

[[noreturn]] void RefuseSave(const std::string& what) { throw rtl::Exception("The storyline is not saved: " + what); }

// Line `index` of the file would be read as `read`, not as `written`: the
// message names the first value of the line that Open would read otherwise.
[[noreturn]] void RefuseReadOtherwise(const Tstoryline& storyline, std::size_t index, std::string_view written,
                                      std::string_view read, const std::string& why)
{
    const std::vector<TStorylineFileValue> ours = StorylineFileLineValues(storyline, index, written);
    const std::vector<TStorylineFileValue> back = StorylineFileLineValues(storyline, index, read);
    for (std::size_t i = 0; i < ours.size() && i < back.size(); ++i)
        if (ours[i].Text != back[i].Text)
            RefuseSave("Open would read " + ours[i].Place + ", " + QuotedValue(ours[i].Text) + ", as " +
                       QuotedValue(back[i].Text) + why);
    RefuseSave("Open would read line " + std::to_string(index + 1) + " of the file, " + QuotedValue(written) + ", as " +
               QuotedValue(read) + why);
}

// Open refuses line `index`: the message names its longest value with Open's reason.
[[noreturn]] void RefuseLine(const Tstoryline& storyline, std::size_t index, std::string_view written,
                             const std::string& reason)
{
    const std::vector<TStorylineFileValue> values = StorylineFileLineValues(storyline, index, written);
    std::string holds;
    std::size_t longest = 0;
    for (const TStorylineFileValue& value : values)
        if (holds.empty() || value.Text.size() > longest) {
            holds = ", which holds " + value.Place + ", a value of " + std::to_string(rtl::Utf8Length(value.Text)) +
                    " characters";
            longest = value.Text.size();
        }
    RefuseSave("Open would refuse line " + std::to_string(index + 1) + " of the file" + holds + ": " + reason);
}

// The first letters of `text` whose code page bytes also spell the UTF-8 of a
// character the code page lacks ("Ă€" is C3 80, the UTF-8 of "À"), and that
// character; false when there are none.
bool FindUtf8OfALackedLetter(const std::string& text, std::string& letters, char32_t& lacked)
{
    const std::string bytes = rtl::Utf8ToWin1250(text);
    for (std::size_t pos = 0; pos < bytes.size(); ++pos) {
        const auto lead = static_cast<unsigned char>(bytes[pos]);
        const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        if (length == 1 || pos + length > bytes.size()) continue;
        const std::string_view sequence(bytes.data() + pos, length);
        if (!rtl::Utf8IsValid(sequence)) continue;
        std::size_t at = 0;
        const char32_t ch = rtl::Utf8NextChar(sequence, at);
        if (rtl::UnicodeToWin1250(ch) >= 0) continue;
        letters = rtl::Win1250ToUtf8(std::string(sequence));
        lacked = ch;
        return true;
    }
    return false;
}

// Open refuses line `index` as UTF-8 text holding a letter the code page lacks: the
// value whose letters, as the user typed them, spell that letter's UTF-8 in the
// file is named, rather than the line's longest value and a letter never typed.
void RefuseLettersReadAsUtf8(const Tstoryline& storyline, std::size_t index, std::string_view written)
{
    std::string letters;
    char32_t lacked = 0;
    for (const TStorylineFileValue& value : StorylineFileLineValues(storyline, index, written))
        if (FindUtf8OfALackedLetter(value.Text, letters, lacked))
            RefuseSave(value.Place + " holds " + QuotedValue(letters) + ", whose bytes in the file also spell " +
                       QuotedCharacter(lacked) +
                       " in UTF-8: Open would read the file as UTF-8 and refuse that letter, which the storyline "
                       "file's code page (Windows-1250) cannot hold");
}

// The bytes about to be written go through Open's own line reader: its
// encoding decision (code page letters side by side that also spell UTF-8
// text are read as UTF-8 where they decide it) and its bound on a line's
// length. Every line must come back as it was laid out.
void CheckLinesReadBack(const Tstoryline& storyline, const TModelFileLayout& layout, std::string bytes)
{
    TStorylineLines lines(std::move(bytes), BytesToBeSaved, StorylineMaxLineBytes);
    std::string line;
    bool ended = false;
    for (std::size_t i = 0; i < layout.LineCount(); ++i) {
        try {
            lines.Next(line, ended);
        } catch (const rtl::EConvertError& error) {
            RefuseLettersReadAsUtf8(storyline, i, layout.Line(i));
            RefuseLine(storyline, i, layout.Line(i), error.Message());
        } catch (const rtl::Exception& error) {
            RefuseLine(storyline, i, layout.Line(i), error.Message());
        }
        if (line == layout.Line(i)) continue;
        RefuseReadOtherwise(storyline, i, layout.Line(i), line,
                            lines.ReadsAsUtf8() ? ": in the file its code page letters also spell UTF-8 text, and Open "
                                                  "would read the file as UTF-8"
                                                : "");
    }
}

// The bytes about to be written must read back, through the reader Open uses,
// to a storyline that writes the same text again: what Open would refuse or
// read otherwise is refused before the earlier file is touched. The value
// checks name the common faults and the line check above the file's bytes;
// this catches any other.
void CheckReadsBack(const Tstoryline& storyline, const TModelFileLayout& layout)
{
    // The bytes TModelFileLayout::SaveToFile writes: the text in the code page.
    const std::string bytes = rtl::Utf8ToWin1250(layout.Text());
    CheckLinesReadBack(storyline, layout, bytes);
    Tstoryline back;
    try {
        back = ReadStorylineBytes(bytes, BytesToBeSaved);
    } catch (const rtl::Exception& error) {
        RefuseSave("Open would refuse it: " + error.Message());
    }
    TModelFileLayout again;
    LayOutStorylineFile(back, again);
    if (again.Text() == layout.Text()) return;
    std::size_t line = 0;
    while (line < layout.LineCount() && line < again.LineCount() && layout.Line(line) == again.Line(line)) ++line;
    const auto lineText = [](const TModelFileLayout& l, std::size_t i) {
        return i < l.LineCount() ? std::string(l.Line(i)) : std::string();
    };
    RefuseReadOtherwise(storyline, line, lineText(layout, line), lineText(again, line), "");
}

// The file a save would replace is the storyline's own when it is the file it
// was opened from or last saved to, under whatever path it was reached.
bool IsOwnFile(const TStorylineEditor& editor, const std::string& fileName)
{
    std::error_code error;
    return !editor.StorylineFile.empty() && std::filesystem::equivalent(editor.StorylineFile, fileName, error);
}

}  // namespace

TStorylineMessage CheckCoverage(const Tstoryline& storyline)
{
    for (int d = 1; d <= storyline.nrofdomains; ++d) {
        TStorylineMessage message =
            CheckDomainCoverage(storyline, storyline.domains.at(static_cast<std::size_t>(d)), d);
        if (!message.Empty()) return message;
    }
    return {};
}

void LayOutStorylineFile(const Tstoryline& storyline, TModelFileLayout& layout)
{
    layout.Verbatim("STORYLINE: " + storyline.name);
    layout.Verbatim("TIME SPAN: " + rtl::IntToStr(storyline.startyear) + "-" + rtl::IntToStr(storyline.endyear));
    layout.Verbatim("NR OF DOMAINS: " + rtl::IntToStr(storyline.nrofdomains));
    for (int d = 1; d <= storyline.nrofdomains; ++d)
        LayOutDomain(storyline.domains.at(static_cast<std::size_t>(d)), layout);
}

void WriteStorylineFile(const Tstoryline& storyline, const std::string& fileName)
{
    TModelFileLayout layout;
    LayOutStorylineFile(storyline, layout);
    layout.SaveToFile(fileName);
}

std::string StorylineFolder()
{
    return rtl::MapPath(rtl::IncludeTrailingPathDelimiter(rtl::GetCurrentDir()) + "input\\storyline\\");
}

std::string StorylineFileName(const std::string& name)
{
    return rtl::IncludeTrailingPathDelimiter(StorylineFolder()) + name + ".stl";
}

TStorylineMessage SaveStoryline(TStorylineEditor& editor, const TOverwriteQuestion& mayOverwrite)
{
    // Before the first New or Open there is nothing to save: the empty record
    // would give a file that cannot be opened again.
    if (!editor.HasStoryline()) return {};
    const Tstoryline& storyline = editor.CurrentStoryline;
    TStorylineMessage message = CheckCoverage(storyline);
    if (!message.Empty()) return message;
    CheckFileNamePart(storyline.name);
    CheckStorylineValues(storyline);
    TModelFileLayout layout;
    LayOutStorylineFile(storyline, layout);
    CheckReadsBack(storyline, layout);
    const std::string folder = StorylineFolder();
    // A missing folder is made; when it cannot be, the reason it failed is
    // reported naming the folder (writing the file would only say it is not
    // there).
    if (!rtl::ForceDirectories(folder)) {
        const int reason = errno;
        rtl::RaiseInOutError("create the folder", folder, reason);
    }
    // The name field decides the file: a file of that name that is not this
    // storyline's own holds another storyline, replaced only when the user says so.
    const std::string fileName = rtl::MapPath(StorylineFileName(storyline.name));
    if (mayOverwrite && rtl::FileExists(fileName) && !IsOwnFile(editor, fileName) && !mayOverwrite(fileName)) return {};
    layout.SaveToFile(fileName);
    editor.StorylineFile = fileName;
    editor.MarkUnmodified();
    return {};
}

}  // namespace app
