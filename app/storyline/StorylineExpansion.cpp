// "Export Storyline to CSV": the year list of each table's cycle and its events written into the period's slots.
#include "app/storyline/StorylineExpansion.h"

#include "app/storyline/StorylineFileRules.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/NumberText.h"
#include "platform/rtl/Utf8.h"
#include "app/shared/MessageQuoting.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace app {

namespace {

constexpr std::array<const char*, EventKindCount> KindNames{"Planting",    "Harvest", "Fertilization", "Irrigation",
                                                            "Cultivation", "Grazing", "Mowing",        "Thinning"};

// A planting after June belongs to the autumn sowing of the next season.
constexpr int LastSpringMonth = 6;

// How the status line names the events the model never carries out.
constexpr const char* LeapDayEvents = "events on February 29, which the model never carries out";
constexpr const char* ReversedGrazings = "grazings ending before they start";
constexpr const char* UnorderedEvents = "events out of date order, after which the model skips the rest of their table";
constexpr const char* DateAloneEvents = "events holding a date and nothing else";

constexpr const char* OutsideSpanMessage = "Period time span is outside the total time span!";
constexpr const char* NoStorylineMessage =
    "There is no storyline to expand: New Storyline begins one (with empty tables) and Open Storyline opens one.";

struct TTemplateRow {
    int Row;  // row number in the table
    const std::vector<std::string>* Cells;
    std::int64_t Year;
};

std::int64_t DatePart(TEventKind kind, int row, const std::string& date, long long pos, long long length)
{
    const std::string text = rtl::Utf8Copy(date, pos, length);
    int value = 0;
    if (!rtl::TryStrToInt(text, value))
        throw rtl::EConvertError(std::string(KindNames[static_cast<std::size_t>(kind)]) + " row " +
                                 std::to_string(row) + ": " + QuotedValue(text) + " is not a valid integer value");
    return value;
}

// True for a date "yyyy-mm-dd" that the calendar has: 2001-02-30 and
// 2001-13-01 have the form but are no day.
bool IsCalendarDate(const std::string& date)
{
    if (date.size() != static_cast<std::size_t>(EventDateLength) || date[4] != '-' || date[7] != '-') return false;
    for (std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (date[i] < '0' || date[i] > '9') return false;
    rtl::TDateTime day = 0;
    return rtl::TryEncodeDate(std::stoi(date.substr(0, 4)), std::stoi(date.substr(5, 2)), std::stoi(date.substr(8, 2)),
                              day);
}

// The date columns of a kind's table: grazing has a start and an end date.
int DateColumnCount(TEventKind kind) { return kind == ekGrazing ? 2 : 1; }

// A template date is repeated into other years: one that is no day of the
// calendar would be written into every year of the period, where the model
// carries out no event on it, nor any later event of its kind.
void CheckTemplateDates(TEventKind kind, int row, const std::vector<std::string>& cells)
{
    for (int c = 0; c < DateColumnCount(kind) && static_cast<std::size_t>(c) < cells.size(); ++c) {
        const std::string& date = cells[static_cast<std::size_t>(c)];
        if (!IsCalendarDate(date))
            throw rtl::EConvertError(std::string(KindNames[static_cast<std::size_t>(kind)]) + " row " +
                                     std::to_string(row) + ": " + QuotedValue(date) +
                                     " is not a date of the calendar (yyyy-mm-dd)");
    }
}

// The template: the rows with a date, in order. Rows after an empty row are
// taken where they stand in the cycle rather than leaving an empty row in it.
std::vector<TTemplateRow> TemplateRows(TEventKind kind, const TEventTableTexts& table)
{
    std::vector<TTemplateRow> rows;
    for (std::size_t r = 0; r < table.Rows.size() && r < static_cast<std::size_t>(EventSlotCount(kind)); ++r) {
        const auto& cells = table.Rows[r];
        if (cells.empty() || cells[0].empty()) continue;
        const int row = static_cast<int>(r) + 1;
        const std::int64_t year = DatePart(kind, row, cells[0], 1, 4);
        CheckTemplateDates(kind, row, cells);
        rows.push_back({row, &cells, year});
    }
    return rows;
}

// The year of the first event of the second cycle.
std::int64_t NextCycleYear(TEventKind kind, const std::vector<TTemplateRow>& rows)
{
    const TTemplateRow& first = rows.front();
    const TTemplateRow& last = rows.back();
    if (kind != ekPlanting) return last.Year + 1;
    const bool lastInAutumn = DatePart(kind, last.Row, (*last.Cells)[0], 6, 2) > LastSpringMonth;
    const bool firstInAutumn = DatePart(kind, first.Row, (*first.Cells)[0], 6, 2) > LastSpringMonth;
    if (lastInAutumn) return last.Year + (firstInAutumn ? 1 : 2);
    return last.Year + (firstInAutumn ? 0 : 1);
}

// The years of the events: the template's, then the cycle repeated while the
// year does not pass the end. At most `limit` + 1 years are made: one more
// than fit tells that the events do not all fit.
std::vector<std::int64_t> EventYears(TEventKind kind, const std::vector<TTemplateRow>& rows, std::int64_t next,
                                     std::int64_t endYear, std::size_t limit)
{
    const std::size_t n = rows.size();
    std::vector<std::int64_t> years;
    for (const TTemplateRow& row : rows) years.push_back(row.Year);
    // Gaps between consecutive events of one cycle: gaps[0] leads from the
    // first row to the second, gaps[n - 1] from the last row to the next cycle.
    std::vector<std::int64_t> gaps;
    for (std::size_t i = 1; i < n; ++i) gaps.push_back(years[i] - years[i - 1]);
    gaps.push_back(next - years[n - 1]);

    std::int64_t year = next;
    for (std::size_t i = 0; year <= endYear && years.size() <= limit; ++i) {
        years.push_back(year);
        // Harvests repeat one year apart whatever the gaps of the template.
        year += kind == ekHarvest ? 1 : gaps[i % n];
    }
    return years;
}

// The date moved into another year; February 29 falls on February 28 in a
// common year, the last day of that February.
std::string WithYear(std::int64_t year, const std::string& date)
{
    const std::string monthDay = rtl::Utf8Copy(date, 5, 6);
    const bool leap = year > 0 && year <= 9999 && rtl::IsLeapYear(static_cast<int>(year));
    return rtl::IntToStr(static_cast<long long>(year)) + (monthDay == "-02-29" && !leap ? "-02-28" : monthDay);
}

// A repeated grazing ends as many years later as it starts, so that it keeps
// its length instead of ending before it starts; an end date without a
// readable year is copied as it stands.
std::string ShiftedEndDate(const std::string& endDate, std::int64_t shift)
{
    int year = 0;
    if (!rtl::TryStrToInt(rtl::Utf8Copy(endDate, 1, 4), year)) return endDate;
    return WithYear(year + shift, endDate);
}

// The model's calendar has no February 29: it carries out no event on that
// day, nor any later event of its kind.
bool IsLeapDay(const std::string& date)
{
    return date.size() == static_cast<std::size_t>(EventDateLength) && date.compare(4, 6, "-02-29") == 0;
}

// Dates "yyyy-mm-dd" compare as their texts do.
bool EndsBeforeItStarts(const std::string& start, const std::string& end)
{
    return start.size() == static_cast<std::size_t>(EventDateLength) &&
           end.size() == static_cast<std::size_t>(EventDateLength) && end < start;
}

// The model carries out no event of a kind after one dated before the event it
// follows: Export and the notes of Save and Open compare each event with the one
// before it.
bool IsOutOfOrderAfter(const std::string& previous, const std::string& date)
{
    return !previous.empty() && date < previous;
}

// An event holding its date (grazing: both dates) and no other value.
template <typename Field>
bool HoldsDateAlone(TEventKind kind, const Field& field)
{
    for (int f = DateColumnCount(kind); f < EventFieldCount(kind); ++f)
        if (!field(f).empty()) return false;
    return true;
}

std::vector<std::string> EventOf(TEventKind kind, const TTemplateRow& row, std::int64_t year)
{
    std::vector<std::string> event = *row.Cells;
    event.resize(static_cast<std::size_t>(EventFieldCount(kind)));
    event[0] = WithYear(year, event[0]);
    if (kind == ekGrazing) event[1] = ShiftedEndDate(event[1], year - row.Year);
    return event;
}

std::string Joined(const std::string& a, const std::string& b) { return a.empty() ? b : a + "\n" + b; }

std::string KindName(TEventKind kind) { return KindNames[static_cast<std::size_t>(kind)]; }

std::string EventsText(int count) { return std::to_string(count) + (count == 1 ? " event" : " events"); }

// One table's line of the report: how many events it got, from which date to
// which, and the first event left out; or that it was not expanded.
std::string TableReport(TEventKind kind, const TTableExpansion& e)
{
    const std::string name = KindName(kind);
    if (e.Outcome == TTableExpansion::eoNoAdvance)
        return name + " dates do not advance the year: the table was not expanded!";
    const std::size_t count = e.Events.size();
    std::string line = name + ": " + std::to_string(count) + (count == 1 ? " event" : " events");
    if (count > 0) line += ", " + e.Events.front()[0] + (count == 1 ? std::string() : " to " + e.Events.back()[0]);
    if (e.Truncated)
        line += ", as many as a period holds; the events from " + e.FirstDroppedDate + " on were not written!";
    if (e.PastEnd > 0)
        line += "; " + EventsText(e.PastEnd) + " after the period's end " + (e.PastEnd == 1 ? "was" : "were") +
                " left out!";
    if (e.BeforeStart > 0)
        line +=
            "; " + EventsText(e.BeforeStart) + (e.BeforeStart == 1 ? " lies" : " lie") + " before the period's start!";
    if (e.OutOfOrder)
        line += "; the dates are out of order, and the model skips the events after the first one out "
                "of order!";
    if (e.LeapDays > 0)
        line += "; " + EventsText(e.LeapDays) +
                " on February 29, a day the model's calendar lacks: it carries out neither " +
                (e.LeapDays == 1 ? "it" : "them") + " nor any later event of the table!";
    if (e.EndsBeforeStart > 0)
        line += "; " + EventsText(e.EndsBeforeStart) +
                (e.EndsBeforeStart == 1 ? " ends before it starts!" : " end before they start!");
    if (e.DateAlone > 0)
        line += "; " + EventsText(e.DateAlone) + (e.DateAlone == 1 ? " holds" : " hold") + " a date and nothing else!";
    return line;
}

// The names of the tables with the outcome, in table order: "Planting, Harvest".
std::string TableNames(const TExpansionResult& result, bool (*has)(const TTableExpansion&))
{
    std::string names;
    for (TEventKind kind : AllEventKinds)
        if (has(result.Tables[static_cast<std::size_t>(kind)])) names += (names.empty() ? "" : ", ") + KindName(kind);
    return names;
}

bool IsCut(const TTableExpansion& e) { return e.Truncated; }
bool IsNotAdvancing(const TTableExpansion& e) { return e.Outcome == TTableExpansion::eoNoAdvance; }
bool HasEventsPastEnd(const TTableExpansion& e) { return e.PastEnd > 0; }
bool HasEventsBeforeStart(const TTableExpansion& e) { return e.BeforeStart > 0; }
bool IsOutOfOrder(const TTableExpansion& e) { return e.OutOfOrder; }
bool HasLeapDays(const TTableExpansion& e) { return e.LeapDays > 0; }
bool HasEventsEndingBeforeStart(const TTableExpansion& e) { return e.EndsBeforeStart > 0; }
bool HasDateAloneEvents(const TTableExpansion& e) { return e.DateAlone > 0; }

// The tables with events past the end, each with how many: "Fertilization 5, Irrigation 2".
std::string PastEndCounts(const TExpansionResult& result, int& total)
{
    std::string names;
    total = 0;
    for (TEventKind kind : AllEventKinds) {
        const int count = result.Tables[static_cast<std::size_t>(kind)].PastEnd;
        if (count == 0) continue;
        total += count;
        names += (names.empty() ? "" : ", ") + KindName(kind) + " " + std::to_string(count);
    }
    return names;
}

void WriteEvents(Tdomain& domain, TEventKind kind, int period, const TTableExpansion& e)
{
    const int fields = EventFieldCount(kind);
    for (int slot = 1; slot <= EventSlotCount(kind); ++slot) {
        const auto q = static_cast<std::size_t>(slot - 1);
        for (int f = 0; f < fields; ++f) {
            // Slots after the expanded events are emptied, so that events of an
            // earlier, longer expansion do not stay behind beyond the period.
            EventText(domain, kind, period, f, slot) =
                q < e.Events.size() ? e.Events[q][static_cast<std::size_t>(f)] : std::string();
        }
    }
}

}  // namespace

TTableExpansion ExpandEventTable(TEventKind kind, const TEventTableTexts& table, int endYear)
{
    TTableExpansion result;
    const std::vector<TTemplateRow> rows = TemplateRows(kind, table);
    if (rows.empty()) return result;

    const std::int64_t next = NextCycleYear(kind, rows);
    // A cycle that ends where it began (or earlier) never reaches the end year.
    if (kind != ekHarvest && next <= rows.front().Year) {
        result.Outcome = TTableExpansion::eoNoAdvance;
        return result;
    }

    const auto slots = static_cast<std::size_t>(EventSlotCount(kind));
    const std::vector<std::int64_t> years = EventYears(kind, rows, next, endYear, slots);
    result.Outcome = TTableExpansion::eoExpanded;
    for (std::size_t q = 0; q < years.size(); ++q) {
        const TTemplateRow& row = rows[q % rows.size()];
        // Only template rows can lie past the end (the repetitions stop
        // there): those of an earlier expansion to a later end year would be
        // saved into a period that has ended.
        if (years[q] > endYear) {
            ++result.PastEnd;
            continue;
        }
        if (result.Events.size() == slots) {
            result.Truncated = true;
            result.FirstDroppedDate = WithYear(years[q], (*row.Cells)[0]);
            break;
        }
        result.Events.push_back(EventOf(kind, row, years[q]));
        const std::size_t count = result.Events.size();
        if (count > 1 && IsOutOfOrderAfter(result.Events[count - 2][0], result.Events[count - 1][0]))
            result.OutOfOrder = true;
        const std::vector<std::string>& event = result.Events.back();
        if (HoldsDateAlone(kind, [&](int f) -> const std::string& { return event[static_cast<std::size_t>(f)]; }))
            ++result.DateAlone;
        const bool grazing = kind == ekGrazing;
        if (IsLeapDay(event[0]) || (grazing && IsLeapDay(event[1]))) ++result.LeapDays;
        if (grazing && EndsBeforeItStarts(event[0], event[1])) ++result.EndsBeforeStart;
    }
    return result;
}

namespace {

// A year field that holds no whole number is named with a cut of its text, not
// the whole of a long text.
int YearOfField(const std::string& text, const char* field)
{
    int year = 0;
    if (!rtl::TryStrToInt(text, year))
        throw rtl::EConvertError(std::string("The ") + field + " field holds " + QuotedValue(text) +
                                 ", which is not a year");
    return year;
}

// Events dated before the period's start year: a template typed for another period.
int EventsBefore(const TTableExpansion& e, int startYear)
{
    int count = 0;
    for (const std::vector<std::string>& event : e.Events) {
        int year = 0;
        if (rtl::TryStrToInt(event[0].substr(0, 4), year) && year < startYear) ++count;
    }
    return count;
}

TExpansionResult Refused(const char* why)
{
    TExpansionResult result;
    result.Refusal = why;
    return result;
}

}  // namespace

bool TExpansionResult::InFull() const
{
    if (!Expanded()) return false;
    for (const TTableExpansion& e : Tables)
        if (IsCut(e) || IsNotAdvancing(e) || HasEventsPastEnd(e) || HasEventsBeforeStart(e) || IsOutOfOrder(e) ||
            HasLeapDays(e) || HasEventsEndingBeforeStart(e) || HasDateAloneEvents(e))
            return false;
    return true;
}

TExpansionResult ExpandStoryline(TStorylineEditor& editor, const TExpansionInput& input)
{
    if (!editor.HasStoryline()) return Refused(NoStorylineMessage);
    const int periodStart = YearOfField(input.PeriodStart, "period start year");
    const int totalStart = YearOfField(input.TotalStart, "total start year");
    if (periodStart < totalStart) return Refused(OutsideSpanMessage);
    const int periodEnd = YearOfField(input.PeriodEnd, "period end year");
    const int totalEnd = YearOfField(input.TotalEnd, "total end year");
    if (periodEnd > totalEnd) return Refused(OutsideSpanMessage);

    TExpansionResult result;
    for (TEventKind kind : AllEventKinds) {
        TTableExpansion& e = result.Tables[static_cast<std::size_t>(kind)];
        e = ExpandEventTable(kind, input.Tables[static_cast<std::size_t>(kind)], periodEnd);
        e.BeforeStart = EventsBefore(e, periodStart);
    }

    Tdomain& domain = editor.CurrentDomain();
    const int period = editor.CurrentPeriodIndex;
    domain.periodstart[static_cast<std::size_t>(period)] = periodStart;
    domain.periodend[static_cast<std::size_t>(period)] = periodEnd;
    domain.landuse[static_cast<std::size_t>(period)] = input.LandUse;
    for (TEventKind kind : AllEventKinds) {
        const TTableExpansion& e = result.Tables[static_cast<std::size_t>(kind)];
        if (e.Outcome == TTableExpansion::eoExpanded) WriteEvents(domain, kind, period, e);
    }
    result.Domain = editor.CurrentDomainIndex;
    result.Period = period;
    result.StartYear = periodStart;
    result.EndYear = periodEnd;
    return result;
}

TStorylineMessage ExpansionMessage(const TExpansionResult& result)
{
    if (!result.Expanded()) return TStorylineMessage{result.Refusal};
    if (result.InFull()) return {};
    std::string text = "Period " + std::to_string(result.Period) + " of domain " + std::to_string(result.Domain) +
                       " was expanded to " + std::to_string(result.EndYear) + ", but not in full:";
    for (TEventKind kind : AllEventKinds) {
        const TTableExpansion& e = result.Tables[static_cast<std::size_t>(kind)];
        if (e.Outcome != TTableExpansion::eoNoTemplate) text = Joined(text, TableReport(kind, e));
    }
    return TStorylineMessage{text};
}

std::string ExpansionShortfall(const TExpansionResult& result)
{
    std::string text;
    const std::string cut = TableNames(result, IsCut);
    if (!cut.empty()) text = "events left out: " + cut;
    const auto add = [&text](const std::string& part) { text += (text.empty() ? "" : "; ") + part; };
    const std::string notExpanded = TableNames(result, IsNotAdvancing);
    if (!notExpanded.empty()) add("not expanded: " + notExpanded);
    int pastEnd = 0;
    const std::string pastEndCounts = PastEndCounts(result, pastEnd);
    if (pastEnd > 0)
        add(EventsText(pastEnd) + " after " + std::to_string(result.EndYear) + " left out: " + pastEndCounts);
    const std::string early = TableNames(result, HasEventsBeforeStart);
    if (!early.empty()) add("events before " + std::to_string(result.StartYear) + ": " + early);
    const std::string unordered = TableNames(result, IsOutOfOrder);
    if (!unordered.empty()) add("events out of date order: " + unordered);
    const std::string leapDays = TableNames(result, HasLeapDays);
    if (!leapDays.empty()) add(std::string(LeapDayEvents) + ": " + leapDays);
    const int reversed = result.Tables[ekGrazing].EndsBeforeStart;
    if (reversed > 0) add(std::string(ReversedGrazings) + ": " + std::to_string(reversed));
    const std::string dateAlone = TableNames(result, HasDateAloneEvents);
    if (!dateAlone.empty()) add(std::string(DateAloneEvents) + ": " + dateAlone);
    return text;
}

namespace {

// The saved events of one outcome: how many, and the first one's date and place.
struct TUncarriedEvents {
    int Count = 0;
    std::string First;
    void Add(const std::string& event)
    {
        if (Count++ == 0) First = event;
    }
    void AppendTo(std::string& note, const char* what) const
    {
        if (Count == 0) return;
        note += (note.empty() ? "" : "; ") + std::string(what) + ": " + std::to_string(Count) + ", the first " + First;
    }
};

// The year of an event's date, or nothing for a date without one.
bool EventYear(const std::string& date, int& year) { return rtl::TryStrToInt(date.substr(0, 4), year); }

}  // namespace

std::string UncarriedEventsNote(const Tstoryline& storyline)
{
    TUncarriedEvents leapDays, reversed, unordered, early, late, dateAlone;
    for (int d = 1; d <= storyline.nrofdomains; ++d) {
        const Tdomain& domain = storyline.domains.at(static_cast<std::size_t>(d));
        for (int p = 1; p <= domain.nrofperiods && p <= MaxPeriods; ++p) {
            const int startYear = domain.periodstart[static_cast<std::size_t>(p)];
            const int endYear = domain.periodend[static_cast<std::size_t>(p)];
            for (TEventKind kind : AllEventKinds) {
                const bool grazing = kind == ekGrazing;
                std::string previous;  // the date of the event before, in slot order
                for (int slot = 1; slot <= EventSlotCount(kind); ++slot) {
                    if (!IsEventPresent(domain, kind, p, slot)) continue;
                    const std::string& start = EventText(domain, kind, p, 0, slot);
                    const std::string& end = grazing ? EventText(domain, kind, p, 1, slot) : start;
                    const auto event = [&](const std::string& dates) {
                        return KindName(kind) + " " + dates + " (row " + std::to_string(slot) + ", " +
                               PeriodPlace(p, d) + ")";
                    };
                    if (IsLeapDay(start) || IsLeapDay(end))
                        leapDays.Add(event(QuotedValue(IsLeapDay(start) ? start : end)));
                    if (grazing && EndsBeforeItStarts(start, end))
                        reversed.Add(event(QuotedValue(start) + " to " + QuotedValue(end)));
                    if (IsOutOfOrderAfter(previous, start)) unordered.Add(event(QuotedValue(start)));
                    previous = start;
                    int year = 0;
                    if (EventYear(start, year) && year < startYear) early.Add(event(QuotedValue(start)));
                    if (EventYear(start, year) && year > endYear) late.Add(event(QuotedValue(start)));
                    if (HoldsDateAlone(
                            kind, [&](int f) -> const std::string& { return EventText(domain, kind, p, f, slot); }))
                        dateAlone.Add(event(QuotedValue(start)));
                }
            }
        }
    }
    std::string note;
    leapDays.AppendTo(note, LeapDayEvents);
    reversed.AppendTo(note, ReversedGrazings);
    unordered.AppendTo(note, UnorderedEvents);
    early.AppendTo(note, "events before their period's start");
    late.AppendTo(note, "events after their period's end, which the model never carries out");
    dateAlone.AppendTo(note, DateAloneEvents);
    return note;
}

std::string PeriodLayoutNote(const Tstoryline& storyline)
{
    int overlaps = 0, gaps = 0;
    std::string firstOverlap, firstGap;
    for (int d = 1; d <= storyline.nrofdomains; ++d) {
        const Tdomain& domain = storyline.domains.at(static_cast<std::size_t>(d));
        const int periods = std::min(domain.nrofperiods, MaxPeriods);
        const auto span = [&](int k) {
            const auto p = static_cast<std::size_t>(k);
            return "period " + std::to_string(k) + " (" + rtl::IntToStr(domain.periodstart[p]) + "-" +
                   rtl::IntToStr(domain.periodend[p]) + ")";
        };
        for (int a = 1; a <= periods; ++a)
            for (int b = a + 1; b <= periods; ++b) {
                const auto pa = static_cast<std::size_t>(a), pb = static_cast<std::size_t>(b);
                if (domain.periodstart[pa] > domain.periodend[pb] || domain.periodstart[pb] > domain.periodend[pa])
                    continue;
                if (overlaps++ == 0) firstOverlap = span(a) + " and " + span(b) + " of domain " + std::to_string(d);
            }
        // The years of the total time span that no period of the domain covers,
        // as runs: the periods' spans in order of their starts, swept once.
        std::vector<std::pair<long long, long long>> spans;
        for (int k = 1; k <= periods; ++k) {
            const auto p = static_cast<std::size_t>(k);
            if (domain.periodstart[p] <= domain.periodend[p])
                spans.emplace_back(domain.periodstart[p], domain.periodend[p]);
        }
        std::sort(spans.begin(), spans.end());
        long long next = storyline.startyear;  // the first year not covered yet
        const auto gap = [&](long long from, long long to) {
            if (from > to || gaps++ > 0) return;
            firstGap = std::to_string(from) + (to > from ? "-" + std::to_string(to) : std::string()) + " of domain " +
                       std::to_string(d);
        };
        for (const auto& [start, end] : spans) {
            if (next > storyline.endyear) break;
            gap(next, std::min<long long>(start - 1, storyline.endyear));
            next = std::max(next, end + 1);
        }
        gap(next, storyline.endyear);
    }
    std::string note;
    if (overlaps > 0)
        note = "periods that overlap: " + std::to_string(overlaps) + (overlaps == 1 ? " pair" : " pairs") +
               ", the first " + firstOverlap;
    if (gaps > 0)
        note += (note.empty() ? "" : "; ") + std::string("years in no period: ") + std::to_string(gaps) +
                (gaps == 1 ? " run" : " runs") + ", the first " + firstGap;
    return note;
}

}  // namespace app
