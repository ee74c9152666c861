// The storyline file: reading a whole file into a new storyline and "Open Storyline".
#include "app/storyline/StorylineFile.h"

#include "app/shared/GlobalTables.h"
#include "app/shared/MessageQuoting.h"
#include "app/shared/Unit2.h"
#include "app/storyline/StorylineFileRules.h"
#include "app/storyline/StorylineLines.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/NumberText.h"
#include "platform/rtl/Paths.h"
#include "platform/rtl/RegularFile.h"
#include "platform/rtl/StrUtils.h"
#include "platform/rtl/Utf8.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

namespace app {

namespace {

// Character positions (1-based) and lengths of the values; the labels before
// them are not compared.
constexpr long long NamePos = 12, NameLength = 100;
constexpr long long StartYearPos = 12, EndYearPos = 17, YearLength = 4;
constexpr long long CountPos = 16, CountLength = 6;
constexpr long long CellIDsPos = 18;
constexpr long long PeriodStartPos = 15, PeriodEndPos = 20;
constexpr long long LandUsePos = 25, LandUseLength = 20;
constexpr long long EventsPos = 16;
constexpr long long ToLineEnd = std::numeric_limits<int>::max();

// More domains than 10 km cells cannot each name a cell; a larger count is a
// damaged file, refused before memory is taken for it.
constexpr int MaxDomains = CellCount10km;

class TStorylineReader {
public:
    explicit TStorylineReader(const std::string& fileName)
        : FFileName(fileName), FLines(fileName, StorylineMaxLineBytes)
    {
    }
    TStorylineReader(std::string bytes, const std::string& sourceName)
        : FFileName(sourceName), FLines(std::move(bytes), sourceName, StorylineMaxLineBytes)
    {
    }

    Tstoryline Read()
    {
        Tstoryline s;
        std::string line = NextLine();
        s.name = rtl::Utf8Copy(line, NamePos, NameLength);
        if (IsCut(line, NamePos, NameLength))
            FCuts.push_back("the name to its first " + std::to_string(NameLength) + " characters (the file's has " +
                            std::to_string(rtl::Utf8Length(line) - (NamePos - 1)) + ")");
        line = NextLine();
        s.startyear = Integer(line, StartYearPos, YearLength);
        s.endyear = Integer(line, EndYearPos, YearLength);
        line = NextLine();
        s.nrofdomains = Count(line, 0, MaxDomains, "number of domains");
        // Domains are added as they are read, so a count larger than the file
        // ends in an error at the first missing line, not in a huge array.
        s.domains.resize(1);
        for (FDomain = 1; FDomain <= s.nrofdomains; ++FDomain) ReadDomain(s.domains.emplace_back());
        return s;
    }

    // Said of a file read in the code page that is UTF-8 text throughout, with
    // characters of several bytes: the user checks its letters beyond ASCII.
    std::string EncodingNote() const
    {
        if (!FLines.ReadInCodePageThoughUtf8()) return {};
        return "read in the code page (Windows-1250), though the file is also UTF-8 text: if another editor saved it "
               "as UTF-8, its letters beyond ASCII show as other letters";
    }

    // What the reader cut to the length the editor holds ("the name to its
    // first 100 characters (the file's has 130)"), joined; empty when nothing was cut.
    std::string CutValues() const
    {
        std::string text;
        for (const std::string& cut : FCuts) text += (text.empty() ? "" : "; ") + cut;
        if (FLandUsesCut > 1)
            text += " (and " + std::to_string(FLandUsesCut - 1) + " more land use" + (FLandUsesCut > 2 ? "s" : "") +
                    " cut so)";
        return text;
    }

private:
    // A value that runs on past its length on its line (the name and the land
    // use stand last on theirs).
    static bool IsCut(const std::string& line, long long pos, long long length)
    {
        return static_cast<long long>(rtl::Utf8Length(line)) > pos - 1 + length;
    }

    // The first land use cut is named; the others are counted.
    void NoteLandUseCut(const std::string& line)
    {
        if (FLandUsesCut++ > 0) return;
        FCuts.push_back("the land use of period " + std::to_string(FPeriod) + " of domain " + std::to_string(FDomain) +
                        " to its first " + std::to_string(LandUseLength) + " characters (the file's has " +
                        std::to_string(rtl::Utf8Length(line) - (LandUsePos - 1)) + ")");
    }

    // The file as messages name it: between quotes, its hidden characters as their code.
    std::string QuotedFileName() const { return "\"" + ShownText(rtl::DisplayPath(FFileName)) + "\""; }

    // A storyline file ends with the line end of its last event line. A file
    // that ends before a line the storyline needs, or inside such a line, was
    // cut: what is missing would be saved away unseen, so it is refused.
    std::string NextLine()
    {
        std::string line;
        bool ended = false;
        if (!FLines.Next(line, ended)) FailEnded(false);
        ++FLineNumber;
        if (!ended) FailEnded(true);
        return line;
    }

    [[noreturn]] void FailEnded(bool insideLine) const
    {
        const int last = FLines.LineCount();
        if (last == 0) throw rtl::EConvertError(QuotedFileName() + ": the file is empty, not a storyline");
        const std::string where =
            FDomain == 0   ? "in the storyline's header"
            : FPeriod == 0 ? "in domain " + std::to_string(FDomain)
                           : "in period " + std::to_string(FPeriod) + " of domain " + std::to_string(FDomain);
        throw rtl::EConvertError(QuotedFileName() + ": the file ends at line " + std::to_string(last) + ", " + where +
                                 (insideLine ? ", inside that line (it has no line end)" : ""));
    }

    [[noreturn]] void Fail(const std::string& what) const
    {
        throw rtl::EConvertError(QuotedFileName() + ", line " + std::to_string(FLineNumber) + ": " + what);
    }

    int Integer(const std::string& line, long long pos, long long length) const
    {
        const std::string text = rtl::Utf8Copy(line, pos, length);
        int value = 0;
        if (!rtl::TryStrToInt(text, value)) Fail(QuotedValue(text) + " is not a valid integer value");
        return value;
    }

    int Count(const std::string& line, int low, int high, const char* what) const
    {
        const int value = Integer(line, CountPos, CountLength);
        if (value < low || value > high)
            Fail(std::string("the ") + what + " " + std::to_string(value) + " is outside " + std::to_string(low) +
                 " to " + std::to_string(high));
        return value;
    }

    void ReadDomain(Tdomain& domain)
    {
        FPeriod = 0;
        domain.cellIDs = rtl::Utf8Copy(NextLine(), CellIDsPos, ToLineEnd);
        CheckCellIDs(domain.cellIDs);
        domain.nrofperiods = Count(NextLine(), 1, MaxPeriods, "number of periods");
        for (FPeriod = 1; FPeriod <= domain.nrofperiods; ++FPeriod) {
            const auto p = static_cast<std::size_t>(FPeriod);
            const std::string line = NextLine();
            domain.periodstart[p] = Integer(line, PeriodStartPos, YearLength);
            domain.periodend[p] = Integer(line, PeriodEndPos, YearLength);
            domain.landuse[p] = rtl::Utf8Copy(line, LandUsePos, LandUseLength);
            if (IsCut(line, LandUsePos, LandUseLength)) NoteLandUseCut(line);
            for (TEventKind kind : AllEventKinds) ReadEvents(domain, kind, FPeriod);
        }
    }

    // A domain names at most the cells the model grid has, each by an id of the grid (or
    // "ALL"): a longer list is no storyline of this grid and is refused before it takes
    // memory in the editor and the page.
    void CheckCellIDs(std::string_view cellIDs) const
    {
        const std::string fault = CellListFault(cellIDs);
        if (!fault.empty()) Fail(fault);
    }

    // The events of one line fill the slots in order, F fields per event.
    // The whole line is read: an event line is never cut, so a long line does
    // not lose the end of its last event. The writer writes whole events whose
    // dates have ten characters; a line of another shape was damaged or cut
    // by hand, and its events would be lost or shifted by a save.
    void ReadEvents(Tdomain& domain, TEventKind kind, int period)
    {
        const std::string text = rtl::Utf8Copy(NextLine(), EventsPos, ToLineEnd);
        const int fieldCount = EventFieldCount(kind);
        const int slotCount = EventSlotCount(kind);
        const bool none = rtl::Trim(text).empty();
        const auto found = none ? 0 : std::count(text.begin(), text.end(), ';') + 1;
        // Fields beyond the slots would be dropped unseen; such a line was not
        // written by a storyline of this shape (or a field held a ";").
        if (found > static_cast<long long>(fieldCount) * slotCount)
            Fail(std::to_string(found) + " fields are more than the " + std::to_string(slotCount) + " events of " +
                 std::to_string(fieldCount) + " fields a period holds");
        SplitFields(text, ';');
        // Found is at most 100 fields here (checked above).
        const int fields = static_cast<int>(found);
        for (int first = 1; first <= fields; first += fieldCount)
            for (int f = 0; f < DateFieldCount(kind) && first + f <= fields; ++f) CheckDate(SharedFields[first + f]);
        if (found % fieldCount != 0)
            Fail(std::to_string(found) + " fields are no whole number of events of " + std::to_string(fieldCount) +
                 " fields");
        for (int slot = 1; slot <= slotCount; ++slot)
            for (int f = 0; f < fieldCount; ++f)
                EventText(domain, kind, period, f, slot) = SharedFields[(slot - 1) * fieldCount + f + 1];
    }

    void CheckDate(const std::string& date) const
    {
        if (rtl::Utf8Length(date) != static_cast<std::size_t>(EventDateLength))
            Fail(QuotedValue(date) + " is not an event date (yyyy-mm-dd)");
    }

    static int DateFieldCount(TEventKind kind) { return kind == ekGrazing ? 2 : 1; }

    std::string FFileName;
    TStorylineLines FLines;
    int FLineNumber = 0;
    int FDomain = 0;  // the domain and period being read, for the message of a cut file
    int FPeriod = 0;
    std::vector<std::string> FCuts;
    int FLandUsesCut = 0;
};

}  // namespace

Tstoryline ReadStorylineFile(const std::string& fileName) { return TStorylineReader(fileName).Read(); }

Tstoryline ReadStorylineFile(const std::string& fileName, std::string& cutValues)
{
    std::string encodingNote;
    return ReadStorylineFile(fileName, cutValues, encodingNote);
}

Tstoryline ReadStorylineFile(const std::string& fileName, std::string& cutValues, std::string& encodingNote)
{
    TStorylineReader reader(fileName);
    Tstoryline storyline = reader.Read();
    cutValues = reader.CutValues();
    encodingNote = reader.EncodingNote();
    return storyline;
}

Tstoryline ReadStorylineBytes(std::string bytes, const std::string& sourceName)
{
    return TStorylineReader(std::move(bytes), sourceName).Read();
}

bool OpenStoryline(TStorylineEditor& editor, const std::string& fileName)
{
    std::string cutValues;
    return OpenStoryline(editor, fileName, cutValues);
}

bool OpenStoryline(TStorylineEditor& editor, const std::string& fileName, std::string& cutValues)
{
    std::string encodingNote;
    return OpenStoryline(editor, fileName, cutValues, encodingNote);
}

bool OpenStoryline(TStorylineEditor& editor, const std::string& fileName, std::string& cutValues,
                   std::string& encodingNote)
{
    cutValues.clear();
    encodingNote.clear();
    // Nothing at the path: nothing changes. A folder or a pipe chosen is reported.
    if (!rtl::AnythingAtPath(fileName)) return false;
    // The file is read whole into a new storyline; the current one is replaced
    // only when the file was read without error.
    Tstoryline opened = ReadStorylineFile(fileName, cutValues, encodingNote);
    editor.CurrentStoryline = std::move(opened);
    const Tstoryline& s = editor.CurrentStoryline;
    editor.StorylineDomainCount = s.nrofdomains;
    // A file without domains leaves nothing to edit: the indexes stay 0, as
    // before the first storyline, instead of pointing at a missing domain.
    const bool hasDomain = s.nrofdomains > 0;
    editor.CurrentDomainIndex = hasDomain ? 1 : 0;
    editor.StorylinePeriodCount = hasDomain ? s.domains[1].nrofperiods : 0;
    editor.CurrentPeriodIndex = hasDomain ? 1 : 0;
    editor.StorylineFile = rtl::MapPath(fileName);
    editor.MarkUnmodified();
    return true;
}

}  // namespace app
