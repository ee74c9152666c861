// Which values of a storyline a line of its file holds: the header, a domain's lines, a period's line and its event lines.
#include "app/storyline/StorylineFilePlaces.h"

#include "app/storyline/StorylineFileRules.h"
#include "platform/rtl/Utf8.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace app {

namespace {

// Character positions (1-based) where the reader takes the values from.
constexpr long long NamePos = 12, SpanPos = 12, CountPos = 16, CellIDsPos = 18;
// The period line "PERIOD NR 01: 2001-2100 ARABLE" has its years from character 15 for nine
// characters, and its land use from character 25, after one space.
constexpr long long YearsPos = 15, YearsLength = 9, LandUsePos = 25, EventsPos = 16;
// A length past any line, so a copy takes the rest of the line.
constexpr long long ToLineEnd = std::numeric_limits<int>::max();
// The header, then a domain's cell and period-count lines, then a period's own line followed by
// one line for each event kind.
constexpr std::size_t HeaderLines = 3, DomainLines = 2, PeriodLines = 1 + EventKindCount;

std::string DomainPlace(int d) { return "domain " + std::to_string(d); }

// The line of a domain, period and event kind; Kind empty for the period's own line.
struct TLineOwner {
    int Domain = 0;
    int Period = 0;  // 0: one of the domain's own lines (Line 0 or 1)
    std::size_t Line = 0;
    std::optional<TEventKind> Kind;
};

std::optional<TLineOwner> OwnerOf(const Tstoryline& storyline, std::size_t index)
{
    std::size_t first = HeaderLines;
    for (int d = 1; d <= storyline.nrofdomains; ++d) {
        const int periods = std::min(storyline.domains.at(static_cast<std::size_t>(d)).nrofperiods, MaxPeriods);
        // The period count is capped at MaxPeriods and a negative count taken as none, as the
        // writer's loop bounds them, so later domains still line up.
        const std::size_t count = DomainLines + static_cast<std::size_t>(std::max(periods, 0)) * PeriodLines;
        if (index >= first + count) {
            first += count;
            continue;
        }
        const std::size_t at = index - first;
        if (at < DomainLines) return TLineOwner{d, 0, at, std::nullopt};
        const std::size_t inPeriods = at - DomainLines;
        TLineOwner owner{d, static_cast<int>(inPeriods / PeriodLines) + 1, inPeriods % PeriodLines, std::nullopt};
        if (owner.Line > 0) owner.Kind = AllEventKinds[owner.Line - 1];
        return owner;
    }
    return std::nullopt;
}

// Splits the text after the label at ';' into fields; each run of `fields` values is one event,
// named by the next present slot, since EventLine skips absent slots.
std::vector<TStorylineFileValue> EventValues(const Tdomain& domain, const TLineOwner& owner, std::string_view line)
{
    const TEventKind kind = *owner.Kind;
    const int fields = EventFieldCount(kind);
    std::vector<TStorylineFileValue> values;
    const std::string text = rtl::Utf8Copy(line, EventsPos, ToLineEnd);
    std::size_t start = 0;
    int slot = 0;
    // A trailing ';' yields a last, empty value; the loop ends once `start` passes the text's end.
    for (int i = 0; start <= text.size(); ++i) {
        const std::size_t end = std::min(text.find(';', start), text.size());
        // The events of the line are those of the present slots, in order.
        if (i % fields == 0) do
                ++slot;
            while (slot < EventSlotCount(kind) && !IsEventPresent(domain, kind, owner.Period, slot));
        values.push_back(
            {EventFieldPlace(kind, i % fields, slot, owner.Period, owner.Domain), text.substr(start, end - start)});
        start = end + 1;
    }
    return values;
}

}  // namespace

std::vector<TStorylineFileValue> StorylineFileLineValues(const Tstoryline& storyline, std::size_t index,
                                                         std::string_view line)
{
    const auto from = [&](long long pos) { return rtl::Utf8Copy(line, pos, ToLineEnd); };
    // The first three lines each hold one value, after a fixed label.
    if (index == 0) return {{"the name", from(NamePos)}};
    if (index == 1) return {{"the total time span", from(SpanPos)}};
    if (index == 2) return {{"the number of domains", from(CountPos)}};
    const std::optional<TLineOwner> owner = OwnerOf(storyline, index);
    if (!owner) return {};
    const std::string domain = DomainPlace(owner->Domain);
    if (owner->Period == 0 && owner->Line == 0) return {{"the cell list of " + domain, from(CellIDsPos)}};
    if (owner->Period == 0) return {{"the number of periods of " + domain, from(CountPos)}};
    const std::string period = PeriodPlace(owner->Period, owner->Domain);
    if (!owner->Kind)
        return {{"the years of " + period, rtl::Utf8Copy(line, YearsPos, YearsLength)},
                {"the land use of " + period, from(LandUsePos)}};
    // An event line without events gives no values, rather than one empty field.
    if (from(EventsPos).empty()) return {};
    return EventValues(storyline.domains.at(static_cast<std::size_t>(owner->Domain)), *owner, line);
}

}  // namespace app
