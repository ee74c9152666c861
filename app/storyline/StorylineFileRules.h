// The values a storyline file can hold as they stand: what a save refuses because Open would refuse it or read it otherwise.
#pragma once

#include "app/shared/MessageQuoting.h"  // QuotedValue, with which the storyline's messages quote values
#include "app/storyline/StorylineModel.h"

#include <string>
#include <string_view>

namespace app {

// Why Open refuses a domain's cell list (each entry between ";" is "ALL" or a
// cell id from 1 to 1104, blanks around it allowed, at most 1104 entries), or
// an empty text when the list is good.
std::string CellListFault(std::string_view cellIDs);

// Where a value stands on the page, as the save's messages name it: "period 2
// of domain 1"; an event field as "\"Planted Cultivar\" (Planting row 3,
// period 2 of domain 1)" (`field` counted from 0, `slot` the table row).
std::string PeriodPlace(int period, int domain);
std::string EventFieldPlace(TEventKind kind, int field, int slot, int period, int domain);

// Every value of the storyline is checked against the file it is about to be
// written to: a character the file's code page lacks, a ";" in an event field
// (the file's field separator) or a line break in any value, a blank that
// begins an event field (Open drops it), a name or a land use longer than Open
// reads, a year that is not written with four digits, a cell list Open
// refuses, and a table row holding values without its date of ten characters
// (the file keeps only dated events) all raise rtl::Exception beginning "The
// storyline is not saved: " and naming the value, its table, row, period and
// domain. Periods beyond a domain's period count are not saved and not checked.
void CheckStorylineValues(const Tstoryline& storyline);

}  // namespace app
