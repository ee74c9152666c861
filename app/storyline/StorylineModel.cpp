// The storyline in memory: generic access to event slots and the page's rules that change the storyline.
#include "app/storyline/StorylineModel.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Utf8.h"

#include <algorithm>
#include <string>

namespace app {

TStorylineEditor StorylineEditor;

namespace {

// Each record's fields in record order, as member pointers, so that a table
// column or a file field can name a field by its number.
template <class Record, int SlotCount, std::size_t FieldCount>
using TFieldList = std::array<TSlotTexts<SlotCount> Record::*, FieldCount>;

constexpr TFieldList<Tplanting, CropEventSlots, 4> PlantingFields{&Tplanting::date, &Tplanting::crop,
                                                                  &Tplanting::cultivar, &Tplanting::density};
constexpr TFieldList<Tharvest, CropEventSlots, 3> HarvestFields{&Tharvest::date, &Tharvest::cutptot, &Tharvest::taken};
constexpr TFieldList<Tfertilization, EventSlots, 4> FertilizationFields{
    &Tfertilization::date, &Tfertilization::ftype, &Tfertilization::amount, &Tfertilization::depth};
constexpr TFieldList<Tirrigation, EventSlots, 2> IrrigationFields{&Tirrigation::date, &Tirrigation::amount};
constexpr TFieldList<Tcultivation, EventSlots, 3> CultivationFields{&Tcultivation::date, &Tcultivation::ctype,
                                                                    &Tcultivation::depth};
constexpr TFieldList<Tgrazing, EventSlots, 4> GrazingFields{&Tgrazing::datesta, &Tgrazing::dateend, &Tgrazing::gtype,
                                                            &Tgrazing::density};
constexpr TFieldList<Tmowing, EventSlots, 3> MowingFields{&Tmowing::date, &Tmowing::afterlai, &Tmowing::taken};
constexpr TFieldList<Tthinning, EventSlots, 5> ThinningFields{&Tthinning::date, &Tthinning::ratew, &Tthinning::ratenw,
                                                              &Tthinning::takenw, &Tthinning::takennw};

struct TKindShape {
    int SlotCount;
    int FieldCount;
};
constexpr std::array<TKindShape, EventKindCount> KindShapes{{
    {CropEventSlots, 4},
    {CropEventSlots, 3},
    {EventSlots, 4},
    {EventSlots, 2},
    {EventSlots, 3},
    {EventSlots, 4},
    {EventSlots, 3},
    {EventSlots, 5},
}};

void CheckKind(TEventKind kind)
{
    if (kind < 0 || kind >= EventKindCount)
        throw rtl::ERangeError("Event kind " + std::to_string(static_cast<int>(kind)) + " does not exist");
}

void CheckEventIndexes(TEventKind kind, int period, int field, int slot)
{
    CheckKind(kind);
    const TKindShape shape = KindShapes[static_cast<std::size_t>(kind)];
    if (period < 1 || period > MaxPeriods)
        throw rtl::ERangeError("Period " + std::to_string(period) + " is outside 1 to 10");
    if (field < 0 || field >= shape.FieldCount)
        throw rtl::ERangeError("Event field " + std::to_string(field) + " is outside 0 to " +
                               std::to_string(shape.FieldCount - 1));
    if (slot < 1 || slot > shape.SlotCount)
        throw rtl::ERangeError("Event slot " + std::to_string(slot) + " is outside 1 to " +
                               std::to_string(shape.SlotCount));
}

template <class Record, class Texts, std::size_t FieldCount>
std::string& Pick(Record& record, const std::array<Texts Record::*, FieldCount>& fields, int field, int slot)
{
    return (record.*fields[static_cast<std::size_t>(field)])[static_cast<std::size_t>(slot)];
}

template <class Record, class Texts, std::size_t FieldCount>
void EmptyRecord(Record& record, const std::array<Texts Record::*, FieldCount>& fields)
{
    for (auto member : fields)
        for (std::string& text : record.*member) text.clear();
}

bool HasDateLength(const std::string& date)
{
    return rtl::Utf8Length(date) == static_cast<std::size_t>(EventDateLength);
}

}  // namespace

int EventSlotCount(TEventKind kind)
{
    CheckKind(kind);
    return KindShapes[static_cast<std::size_t>(kind)].SlotCount;
}

int EventFieldCount(TEventKind kind)
{
    CheckKind(kind);
    return KindShapes[static_cast<std::size_t>(kind)].FieldCount;
}

std::string& EventText(Tdomain& domain, TEventKind kind, int period, int field, int slot)
{
    CheckEventIndexes(kind, period, field, slot);
    const auto p = static_cast<std::size_t>(period);
    switch (kind) {
    case ekPlanting: return Pick(domain.planting[p], PlantingFields, field, slot);
    case ekHarvest: return Pick(domain.harvest[p], HarvestFields, field, slot);
    case ekFertilization: return Pick(domain.fertilization[p], FertilizationFields, field, slot);
    case ekIrrigation: return Pick(domain.irrigation[p], IrrigationFields, field, slot);
    case ekCultivation: return Pick(domain.cultivation[p], CultivationFields, field, slot);
    case ekGrazing: return Pick(domain.grazing[p], GrazingFields, field, slot);
    case ekMowing: return Pick(domain.mowing[p], MowingFields, field, slot);
    case ekThinning: break;
    }
    return Pick(domain.thinning[p], ThinningFields, field, slot);
}

const std::string& EventText(const Tdomain& domain, TEventKind kind, int period, int field, int slot)
{
    return EventText(const_cast<Tdomain&>(domain), kind, period, field, slot);
}

bool IsEventPresent(const Tdomain& domain, TEventKind kind, int period, int slot)
{
    if (!HasDateLength(EventText(domain, kind, period, 0, slot))) return false;
    // A grazing event has a start and an end date; both must be complete.
    return kind != ekGrazing || HasDateLength(EventText(domain, kind, period, 1, slot));
}

void EmptyPeriod(Tdomain& domain, int period)
{
    if (period < 1 || period > MaxPeriods)
        throw rtl::ERangeError("Period " + std::to_string(period) + " is outside 1 to 10");
    const auto p = static_cast<std::size_t>(period);
    EmptyRecord(domain.planting[p], PlantingFields);
    EmptyRecord(domain.harvest[p], HarvestFields);
    EmptyRecord(domain.fertilization[p], FertilizationFields);
    EmptyRecord(domain.irrigation[p], IrrigationFields);
    EmptyRecord(domain.cultivation[p], CultivationFields);
    EmptyRecord(domain.grazing[p], GrazingFields);
    EmptyRecord(domain.mowing[p], MowingFields);
    EmptyRecord(domain.thinning[p], ThinningFields);
}

// --- Editor state ---------------------------------------------------------------

bool TStorylineEditor::HasStoryline() const
{
    return CurrentDomainIndex > 0 && CurrentPeriodIndex > 0 &&
           static_cast<std::size_t>(CurrentDomainIndex) < CurrentStoryline.domains.size();
}

// Compared whole rather than flagged by each rule: an edit undone by hand asks
// nothing, and no rule that changes the storyline can forget to say so.
bool TStorylineEditor::IsModified() const { return HasStoryline() && !(CurrentStoryline == SavedStoryline); }

void TStorylineEditor::MarkUnmodified() { SavedStoryline = CurrentStoryline; }

Tdomain& TStorylineEditor::CurrentDomain()
{
    return CurrentStoryline.domains.at(static_cast<std::size_t>(CurrentDomainIndex));
}

const Tdomain& TStorylineEditor::CurrentDomain() const
{
    return CurrentStoryline.domains.at(static_cast<std::size_t>(CurrentDomainIndex));
}

namespace {

constexpr int NewStartYear = 2001;
constexpr int NewEndYear = 2100;
constexpr const char* NewLandUse = "cropland";
constexpr const char* NewName = "storyline";
constexpr const char* NewCellIDs = "ALL";

}  // namespace

void NewStoryline(TStorylineEditor& editor)
{
    Tstoryline& s = editor.CurrentStoryline;
    // The new storyline starts from a fresh domain: events and periods of an
    // earlier storyline never reappear in it.
    s.domains.clear();
    s.domains.resize(2);
    s.nrofdomains = 1;
    s.startyear = NewStartYear;
    s.endyear = NewEndYear;
    s.name = NewName;

    Tdomain& d = s.domains[1];
    d.cellIDs = NewCellIDs;
    d.nrofperiods = 1;
    d.periodstart[1] = NewStartYear;
    d.periodend[1] = NewEndYear;
    d.landuse[1] = NewLandUse;

    editor.StorylineDomainCount = 1;
    editor.CurrentDomainIndex = 1;
    editor.StorylinePeriodCount = 1;
    editor.CurrentPeriodIndex = 1;
    editor.StorylineFile.clear();
    editor.MarkUnmodified();
}

bool AddPeriod(TStorylineEditor& editor)
{
    if (!editor.HasStoryline() || editor.StorylinePeriodCount >= MaxPeriods) return false;
    Tdomain& d = editor.CurrentDomain();
    const int period = editor.StorylinePeriodCount + 1;
    // A new period starts empty, whatever an earlier storyline left in its slots.
    EmptyPeriod(d, period);
    d.periodstart[static_cast<std::size_t>(period)] = editor.CurrentStoryline.startyear;
    d.periodend[static_cast<std::size_t>(period)] = editor.CurrentStoryline.endyear;
    d.landuse[static_cast<std::size_t>(period)] = NewLandUse;
    d.nrofperiods = period;
    editor.StorylinePeriodCount = period;
    editor.CurrentPeriodIndex = period;
    return true;
}

bool DeleteLastPeriod(TStorylineEditor& editor)
{
    if (!editor.HasStoryline() || editor.StorylinePeriodCount <= 1) return false;
    Tdomain& d = editor.CurrentDomain();
    const int period = editor.StorylinePeriodCount;
    // Its slots are emptied as Add Period empties them: a storyline compares
    // equal to its saved form again once the added period is taken back.
    EmptyPeriod(d, period);
    const auto p = static_cast<std::size_t>(period);
    d.periodstart[p] = 0;
    d.periodend[p] = 0;
    d.landuse[p].clear();
    d.nrofperiods = period - 1;
    editor.StorylinePeriodCount = period - 1;
    if (editor.CurrentPeriodIndex > period - 1) editor.CurrentPeriodIndex = period - 1;
    return true;
}

bool SelectDomain(TStorylineEditor& editor, int domain)
{
    if (!editor.HasStoryline() || domain < 1 || domain > editor.CurrentStoryline.nrofdomains) return false;
    editor.CurrentDomainIndex = domain;
    // The period count follows the domain, so that Add Period and the period
    // selector work on this domain's periods and not on another's.
    const int periods = editor.CurrentDomain().nrofperiods;
    editor.StorylinePeriodCount = periods;
    if (editor.CurrentPeriodIndex > periods) editor.CurrentPeriodIndex = periods;
    return true;
}

bool SelectPeriod(TStorylineEditor& editor, int period)
{
    if (!editor.HasStoryline() || period < 1 || period > editor.StorylinePeriodCount) return false;
    editor.CurrentPeriodIndex = period;
    return true;
}

void SetPeriodStart(TStorylineEditor& editor, int year)
{
    if (!editor.HasStoryline()) return;
    editor.CurrentDomain().periodstart[static_cast<std::size_t>(editor.CurrentPeriodIndex)] = year;
}

void SetPeriodEnd(TStorylineEditor& editor, int year)
{
    if (!editor.HasStoryline()) return;
    Tdomain& d = editor.CurrentDomain();
    d.periodend[static_cast<std::size_t>(editor.CurrentPeriodIndex)] = year;
    editor.CurrentStoryline.endyear = d.periodend[static_cast<std::size_t>(editor.StorylinePeriodCount)];
}

void SetLandUse(TStorylineEditor& editor, std::string_view landUse)
{
    if (!editor.HasStoryline()) return;
    editor.CurrentDomain().landuse[static_cast<std::size_t>(editor.CurrentPeriodIndex)] = landUse;
}

namespace {

bool IsBlankLine(std::string_view line) { return line.find_first_not_of(" \t") == std::string_view::npos; }

// Ends a cell list with ";" and one blank, so that the next line's first cell
// follows as a cell of its own.
void EndWithSeparator(std::string& cells)
{
    while (!cells.empty() && (cells.back() == ' ' || cells.back() == '\t')) cells.pop_back();
    if (!cells.empty() && cells.back() != ';') cells += ';';
    cells += ' ';
}

}  // namespace

// The cells of every line are kept: a list typed on two lines ("101; 102;" Enter
// "103;") is one list of three cells, not the first line alone. A single line is
// kept as typed, blanks and all, so that a list saves to the bytes it was read from.
void SetCellIDs(TStorylineEditor& editor, std::string_view cellIDsText)
{
    if (!editor.HasStoryline()) return;
    std::string& cells = editor.CurrentDomain().cellIDs;
    if (cellIDsText.find_first_of("\r\n") == std::string_view::npos) {
        cells = cellIDsText;
        return;
    }
    cells.clear();
    std::size_t start = 0;
    while (start <= cellIDsText.size()) {
        const std::size_t end = std::min(cellIDsText.find_first_of("\r\n", start), cellIDsText.size());
        const std::string_view line = cellIDsText.substr(start, end - start);
        start = end + 1;
        if (IsBlankLine(line)) continue;
        if (!cells.empty()) EndWithSeparator(cells);
        cells += line;
    }
}

void SetStorylineName(TStorylineEditor& editor, std::string_view name) { editor.CurrentStoryline.name = name; }

}  // namespace app
