// The values a storyline file can hold: the cell list, years, names and event fields, checked before a save.
#include "app/storyline/StorylineFileRules.h"

#include "app/shared/CodePageLetters.h"
#include "app/shared/GlobalTables.h"
#include "app/storyline/StorylineTables.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/NumberText.h"
#include "platform/rtl/StrUtils.h"
#include "platform/rtl/Utf8.h"

#include <algorithm>
#include <functional>

namespace app {

namespace {

// What Open reads of the name and of a land use (characters).
constexpr std::size_t NameChars = 100;
constexpr std::size_t LandUseChars = 20;
constexpr std::size_t YearDigits = 4;

using TPlace = std::function<std::string()>;

[[noreturn]] void Refuse(const std::string& what) { throw rtl::Exception("The storyline is not saved: " + what); }

// A text of any value must survive the code page, and no value may hold a
// line end or a NUL byte: the first would end its line in the file, the
// second makes the file unreadable.
void CheckAnyText(std::string_view text, const TPlace& place)
{
    if (FirstCharOutsideCodePage(text)) Refuse(CodePageFault(text, place(), "the storyline file"));
    if (text.find_first_of("\r\n") != std::string_view::npos)
        Refuse(place() + " holds a line break, which would end its line in the storyline file");
    if (text.find('\0') != std::string_view::npos) Refuse(place() + " holds a NUL character");
}

void CheckLength(std::string_view text, std::size_t most, const TPlace& place)
{
    const std::size_t chars = rtl::Utf8Length(text);
    if (chars > most)
        Refuse(place() + " is " + std::to_string(chars) + " characters long; the storyline file keeps " +
               std::to_string(most));
}

// Event fields are joined by ";" on their line and Open drops the blanks that
// begin a field.
void CheckEventField(std::string_view text, const TPlace& place)
{
    CheckAnyText(text, place);
    if (text.find(';') != std::string_view::npos) Refuse(place() + " holds ';', the storyline file's field separator");
    if (!text.empty() && text.front() == ' ') Refuse(place() + " begins with a blank, which Open of the file drops");
}

// A year is read back from four character positions.
void CheckYear(int year, const TPlace& place)
{
    if (rtl::IntToStr(year).size() != YearDigits)
        Refuse(place() + " is " + rtl::IntToStr(year) + ", not a year of four digits");
}

bool IsBlank(std::string_view text) { return text.find_first_not_of(" \t") == std::string_view::npos; }

// A row without its date (grazing: both dates) is not written: when it holds
// anything, saving would lose it without a word.
void CheckUndatedRow(const Tdomain& domain, TEventKind kind, int period, int slot, int d)
{
    for (int f = 0; f < EventFieldCount(kind); ++f) {
        if (IsBlank(EventText(domain, kind, period, f, slot))) continue;
        const std::string dates = kind == ekGrazing ? "both its dates" : "a date";
        Refuse("row " + std::to_string(slot) + " of the " + rtl::Trim(EventTable(kind).Title) + " table (" +
               PeriodPlace(period, d) + ") holds values but not " + dates +
               " of ten characters (yyyy-mm-dd), and the storyline file keeps only dated rows; type the date or "
               "empty the row");
    }
}

void CheckEvents(const Tdomain& domain, TEventKind kind, int period, int d)
{
    for (int slot = 1; slot <= EventSlotCount(kind); ++slot) {
        if (!IsEventPresent(domain, kind, period, slot)) {
            CheckUndatedRow(domain, kind, period, slot, d);
            continue;
        }
        for (int f = 0; f < EventFieldCount(kind); ++f)
            CheckEventField(EventText(domain, kind, period, f, slot),
                            [&] { return EventFieldPlace(kind, f, slot, period, d); });
    }
}

void CheckPeriod(const Tdomain& domain, int period, int d)
{
    const auto p = static_cast<std::size_t>(period);
    const std::string where = PeriodPlace(period, d);
    CheckYear(domain.periodstart[p], [&] { return "the start year of " + where; });
    CheckYear(domain.periodend[p], [&] { return "the end year of " + where; });
    const TPlace landUse = [&] { return "the land use of " + where; };
    CheckAnyText(domain.landuse[p], landUse);
    CheckLength(domain.landuse[p], LandUseChars, landUse);
    for (TEventKind kind : AllEventKinds) CheckEvents(domain, kind, period, d);
}

void CheckDomain(const Tdomain& domain, int d)
{
    const TPlace cells = [&] { return "the cell list of domain " + std::to_string(d); };
    CheckAnyText(domain.cellIDs, cells);
    const std::string fault = CellListFault(domain.cellIDs);
    if (!fault.empty()) Refuse(cells() + ": " + fault);
    for (int k = 1; k <= domain.nrofperiods && k <= MaxPeriods; ++k) CheckPeriod(domain, k, d);
}

}  // namespace

std::string CellListFault(std::string_view cellIDs)
{
    int entries = 0;
    std::size_t start = 0;
    while (start < cellIDs.size()) {
        const std::size_t end = std::min(cellIDs.find(';', start), cellIDs.size());
        const std::string entry = rtl::Trim(cellIDs.substr(start, end - start));
        start = end + 1;
        if (entry.empty()) continue;
        if (++entries > CellCount10km)
            return "the cell list holds more than the " + std::to_string(CellCount10km) + " cells of the grid";
        if (rtl::AnsiSameText(entry, "ALL")) continue;
        int id = 0;
        if (!rtl::TryStrToInt(entry, id) || id < 1 || id > CellCount10km)
            return "the cell id " + QuotedValue(entry) + " is outside 1 to " + std::to_string(CellCount10km);
    }
    return {};
}

std::string PeriodPlace(int period, int domain)
{
    return "period " + std::to_string(period) + " of domain " + std::to_string(domain);
}

std::string EventFieldPlace(TEventKind kind, int field, int slot, int period, int domain)
{
    const TEventTable& table = EventTable(kind);
    return "\"" + std::string(table.Columns[static_cast<std::size_t>(field)].Meaning) + "\" (" +
           rtl::Trim(table.Title) + " row " + std::to_string(slot) + ", " + PeriodPlace(period, domain) + ")";
}

void CheckStorylineValues(const Tstoryline& storyline)
{
    const TPlace name = [] { return std::string("the name"); };
    CheckAnyText(storyline.name, name);
    CheckLength(storyline.name, NameChars, name);
    for (int d = 1; d <= storyline.nrofdomains; ++d) CheckDomain(storyline.domains.at(static_cast<std::size_t>(d)), d);
    CheckYear(storyline.startyear, [] { return std::string("the total start year"); });
    CheckYear(storyline.endyear, [] { return std::string("the total end year"); });
}

}  // namespace app
