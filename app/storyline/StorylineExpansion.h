// "Export Storyline to CSV": repeating the management cycle of each table year by year to the period's end.
#pragma once

#include "app/storyline/StorylineMessage.h"
#include "app/storyline/StorylineModel.h"
#include "app/storyline/StorylineTables.h"

#include <array>
#include <string>
#include <vector>

namespace app {

// What the expansion reads from the page.
struct TExpansionInput {
    std::string PeriodStart;  // period start field
    std::string PeriodEnd;    // period end field
    std::string TotalStart;   // total time span start field
    std::string TotalEnd;     // total time span end field
    std::string LandUse;      // land-use selector
    // The eight tables as the page holds them, in AllEventKinds order.
    std::array<TEventTableTexts, EventKindCount> Tables;
};

// The expansion of one table.
struct TTableExpansion {
    enum TOutcome {
        eoNoTemplate,  // no row has a date: the slots stay as they are
        eoExpanded,    // Events hold the expanded events
        eoNoAdvance,   // the cycle does not advance the year: not expanded
    };
    TOutcome Outcome = eoNoTemplate;
    // One entry per event, in slot order, each with the table's column texts;
    // never more than the kind's slots.
    std::vector<std::vector<std::string>> Events;
    // The cycle yields more events than slots; the first event left out.
    bool Truncated = false;
    std::string FirstDroppedDate;
    // Template rows dated after the period's end year (a table that shows an
    // earlier, longer expansion): left out, and counted here.
    int PastEnd = 0;
    // Events dated before the period's start year (counted by ExpandStoryline),
    // and whether an event is dated before the one it follows: the model
    // carries out no event of a kind after one out of date order. Both are
    // written as they are, and reported.
    int BeforeStart = 0;
    bool OutOfOrder = false;
    // Events dated February 29, a day the model's calendar lacks: it carries
    // out neither them nor any later event of their kind. Grazings that end
    // before they start. Both are written as they are, and reported.
    int LeapDays = 0;
    int EndsBeforeStart = 0;
    // Events holding their date (grazing: both dates) and no other value:
    // written as they are, and reported.
    int DateAlone = 0;
};

// Expands one table up to the year `endYear`. The template is the rows whose
// date cell is not empty, in row order; template rows dated after `endYear`
// are left out (PastEnd). A repeated February 29 falls on February 28 in a
// common year. A template year or planting month that is not an integer, or a
// template date (grazing: either date) that is no day of the calendar in the
// form yyyy-mm-dd ("2001-02-30", "2001-13-01", "2001-4-20"), raises
// rtl::EConvertError naming the table, row and text.
TTableExpansion ExpandEventTable(TEventKind kind, const TEventTableTexts& table, int endYear);

// What an expansion of the current period did.
struct TExpansionResult {
    // Why nothing changed (no storyline, a period outside the total time
    // span); empty when the period was expanded.
    std::string Refusal;
    int Domain = 0;  // the domain and period expanded
    int Period = 0;
    int StartYear = 0;  // the period's years
    int EndYear = 0;
    // Each table's expansion, in AllEventKinds order.
    std::array<TTableExpansion, EventKindCount> Tables;

    bool Expanded() const { return Refusal.empty(); }
    // Expanded, and no table cut at its last slot, left as it was because its
    // cycle does not advance the year, left without template rows past the
    // end, or holding events before the start, out of date order, on
    // February 29 or (grazing) ending before they start.
    bool InFull() const;
};

// Expands every table into the current period's slots, after storing the
// period's years and land use. Without a storyline, or with a period outside
// the total time span, nothing changes and the result says why; year fields
// that are not integers raise rtl::EConvertError. Every table is expanded
// before any slot changes, so an error leaves the storyline as it was.
TExpansionResult ExpandStoryline(TStorylineEditor& editor, const TExpansionInput& input);

// The message panel's text after an expansion: the refusal; for an expansion
// not in full, what each table holds now and what was left out; empty for an
// expansion in full, which the tables show.
TStorylineMessage ExpansionMessage(const TExpansionResult& result);

// For the status line, the tables an expansion did not take in full: "events
// left out: Planting, Harvest; not expanded: Grazing; 5 events after 2005 left
// out: Fertilization 5; events before 2001: Irrigation; events out of date
// order: Mowing; events on February 29, which the model never carries out:
// Planting; grazings ending before they start: 2"; empty when in full.
std::string ExpansionShortfall(const TExpansionResult& result);

// For the status line after a save or an open, the saved events the model never
// carries out as meant, by the rules the expansion names them with: those on
// February 29, grazings that end before they start, events dated before the
// event they follow in their table (the model skips the rest of the table),
// events before their period's start or after its end, and events holding a
// date and nothing else; each kind counted with the first one's date and place
// ("events on February 29, which the model never carries out: 2, the first
// Planting '2008-02-29' (row 1, period 1 of domain 1)"); empty when there are
// none. Only the events the file keeps are looked at.
std::string UncarriedEventsNote(const Tstoryline& storyline);

// For the status line after a save, an open or an expansion: the periods of a
// domain that overlap, and the years of the total time span that no period of
// a domain covers, each counted with the first ("periods that overlap: 1 pair,
// the first period 1 (2001-2100) and period 2 (2001-2100) of domain 1; years in
// no period: 1 run, the first 2011-2020 of domain 1"); empty when the periods
// of every domain lie side by side over the span.
std::string PeriodLayoutNote(const Tstoryline& storyline);

}  // namespace app
