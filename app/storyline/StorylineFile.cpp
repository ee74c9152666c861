// The storyline file: the coverage check, the line layout and "Save Storyline".
#include "app/storyline/StorylineFile.h"

#include "app/shared/FileNameParts.h"
#include "app/storyline/StorylineTables.h"
#include "app/writers/ModelFileLayout.h"
#include "platform/rtl/CodePage.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/NumberText.h"
#include "platform/rtl/Paths.h"
#include "platform/rtl/StrUtils.h"
#include "platform/rtl/Utf8.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <functional>
#include <optional>
#include <string_view>

namespace app {

namespace {

// Each label is 15 characters, so the events start at character 16.
constexpr std::array<const char*, EventKindCount> EventLineLabels{
    "PLANTING:      ", "HARVEST:       ", "FERTILIZATION: ", "IRRIGATION:    ",
    "CULTIVATION:   ", "GRAZING:       ", "MOWING:        ", "THINNING:      "};

TStorylineMessage Fault(const char* text)
{
    return TStorylineMessage{text, true, false};
}

TStorylineMessage CheckDomainCoverage(const Tstoryline& storyline, const Tdomain& domain)
{
    // The check compares the domain's outer years with the total span only;
    // the periods in between are the user's to arrange (stored storylines
    // with uneven periods must stay savable).
    if (domain.nrofperiods < 1 || domain.nrofperiods > MaxPeriods) return Fault(CoverageGapMessage);
    if (domain.periodstart[1] != storyline.startyear) return Fault(CoverageGapMessage);
    if (domain.periodend[static_cast<std::size_t>(domain.nrofperiods)] != storyline.endyear)
        return Fault(CoverageGapMessage);
    return {};
}

std::string TwoDigits(int k)
{
    return (k >= 0 && k < 10 ? "0" : "") + rtl::IntToStr(k);
}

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
        throw rtl::Exception("'" + name + "' cannot be the name of a storyline file: it " + fault);
}

// The first character of `text` that the file's code page lacks (it would be
// written as "?"), or nothing.
std::optional<char32_t> FirstCharOutsideCodePage(std::string_view text)
{
    std::size_t pos = 0;
    while (pos < text.size()) {
        const char32_t ch = rtl::Utf8NextChar(text, pos);
        if (rtl::UnicodeToWin1250(ch) < 0) return ch;
    }
    return std::nullopt;
}

void CheckCodePage(std::string_view text, const std::function<std::string()>& field)
{
    const std::optional<char32_t> ch = FirstCharOutsideCodePage(text);
    if (!ch) return;
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(*ch));
    throw rtl::Exception("The storyline is not saved: " + field() + " holds '" + rtl::Utf8EncodeChar(*ch) + "' (" +
                         code + "), which the storyline file's code page (Windows-1250) cannot hold");
}

// Every text the file will hold must survive the code page: a character it
// lacks would be saved as "?" and the value lost without a word.
void CheckTextsFitCodePage(const Tstoryline& storyline)
{
    CheckCodePage(storyline.name, [] { return std::string("the name"); });
    for (int d = 1; d <= storyline.nrofdomains; ++d) {
        const Tdomain& domain = storyline.domains.at(static_cast<std::size_t>(d));
        const std::string inDomain = " of domain " + std::to_string(d);
        CheckCodePage(domain.cellIDs, [&] { return "the cell list" + inDomain; });
        for (int k = 1; k <= domain.nrofperiods && k <= MaxPeriods; ++k) {
            const std::string inPeriod = "period " + std::to_string(k) + inDomain;
            CheckCodePage(domain.landuse[static_cast<std::size_t>(k)], [&] { return "the land use of " + inPeriod; });
            for (TEventKind kind : AllEventKinds) {
                const TEventTable& table = EventTable(kind);
                for (int slot = 1; slot <= EventSlotCount(kind); ++slot) {
                    if (!IsEventPresent(domain, kind, k, slot)) continue;
                    for (int f = 0; f < EventFieldCount(kind); ++f)
                        CheckCodePage(EventText(domain, kind, k, f, slot), [&] {
                            return "\"" + std::string(table.Columns[static_cast<std::size_t>(f)].Meaning) + "\" (" +
                                   rtl::Trim(table.Title) + " row " + std::to_string(slot) + ", " + inPeriod + ")";
                        });
                }
            }
        }
    }
}

}  // namespace

TStorylineMessage CheckCoverage(const Tstoryline& storyline)
{
    for (int d = 1; d <= storyline.nrofdomains; ++d) {
        TStorylineMessage message = CheckDomainCoverage(storyline, storyline.domains.at(static_cast<std::size_t>(d)));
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

TStorylineMessage SaveStoryline(TStorylineEditor& editor)
{
    // Before the first New or Open there is nothing to save: the empty record
    // would give a file that cannot be opened again.
    if (!editor.HasStoryline()) return {};
    const Tstoryline& storyline = editor.CurrentStoryline;
    TStorylineMessage message = CheckCoverage(storyline);
    if (!message.Empty()) return message;
    CheckFileNamePart(storyline.name);
    CheckTextsFitCodePage(storyline);
    const std::string folder = StorylineFolder();
    // A missing folder is made; when it cannot be, the reason it failed is
    // reported naming the folder (writing the file would only say it is not
    // there).
    if (!rtl::ForceDirectories(folder)) {
        const int reason = errno;
        rtl::RaiseInOutError("create the folder", folder, reason);
    }
    WriteStorylineFile(storyline, StorylineFileName(storyline.name));
    editor.MarkUnmodified();
    return {};
}

}  // namespace app
