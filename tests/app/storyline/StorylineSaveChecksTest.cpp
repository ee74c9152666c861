// Saving refuses a storyline the file would not give back as it stands, before the earlier file is touched; what it saves opens to the same storyline.
#include "app/storyline/StorylineFile.h"

#include "app/storyline/StorylineFileRules.h"
#include "app/storyline/StorylineLines.h"
#include "app/storyline/StorylineTables.h"
#include "platform/rtl/CodePage.h"
#include "platform/rtl/Utf8.h"
#include "platform/rtl/Exceptions.h"
#include "tests/support/BoundedChild.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace app;
using testsupport::CurrentDirScope;
using testsupport::ReadFileBytes;
using testsupport::TempDir;
using testsupport::WriteFileBytes;

void Type(TStorylineEditor& e, TEventKind kind, int row, const std::vector<std::string>& cells)
{
    for (std::size_t col = 0; col < cells.size(); ++col)
        ASSERT_TRUE(StoreTableEdit(e, kind, static_cast<int>(col), row, cells[col]));
}

// The storyline "edits" that every case starts from: one planting and a grazing.
void BuildGood(TStorylineEditor& e)
{
    NewStoryline(e);
    SetStorylineName(e, "edits");
    Type(e, ekPlanting, 1, {"2001-04-20", "maize", "early", "7"});
    Type(e, ekGrazing, 1, {"2031-05-01", "2031-09-30", "cattle", "1.5"});
}

struct TEditCase {
    const char* Name;
    std::function<void(TStorylineEditor&)> Edit;
    // The start of the refusal after "The storyline is not saved: ", or empty
    // when the storyline is saved and must open to the same storyline.
    std::string Refusal;
};

// One table of edits a user can make on the page: each is refused naming its
// place with the earlier file left byte for byte, or saved so that Open gives
// back the storyline the page holds.
TEST(StorylineSaveChecks, AValueTheFileCannotGiveBackIsRefusedNamingItsPlaceAndTheEarlierFileStays)
{
    const std::string longName(101, 'n');
    const TEditCase cases[] = {
        {"separator in a cultivar",
         [](auto& e) {
             Type(e, ekPlanting, 1, {"2001-04-20", "maize", "Sze;1", "7"});
         },
         "\"Planted Cultivar\" (Planting row 1, period 1 of domain 1) holds ';', the storyline file's field separator"},
        {"line break in a crop",
         [](auto& e) {
             Type(e, ekPlanting, 2, {"2001-10-05", "ma\r\nize", "", ""});
         },
         "\"Planted Crop\" (Planting row 2, period 1 of domain 1) holds a line break"},
        {"blank before a herd type",
         [](auto& e) {
             Type(e, ekGrazing, 1, {"2031-05-01", "2031-09-30", " sheep", "2"});
         },
         "\"Herd/Livestock Type\" (Grazing row 1, period 1 of domain 1) begins with a blank"},
        {"NUL in a thinning ratio",
         [](auto& e) {
             Type(e, ekThinning, 3, {"2001-04-20", std::string("5\0", 2)});
         },
         "\"CutOff/Total Woody Biomass Ratio (%)\" (Thinning row 3, period 1 of domain 1) holds a NUL character"},
        {"right-to-left override in the land use", [](auto& e) { SetLandUse(e, "crop\u202Eland"); },
         "the land use of period 1 of domain 1 holds U+202E, which the storyline file's code page (Windows-1250) "
         "cannot hold"},
        {"line break in the land use", [](auto& e) { SetLandUse(e, "crop\nland"); },
         "the land use of period 1 of domain 1 holds a line break"},
        {"land use longer than the file keeps", [](auto& e) { SetLandUse(e, "cropland with hedgerows"); },
         "the land use of period 1 of domain 1 is 23 characters long; the storyline file keeps 20"},
        {"name longer than the file keeps", [&](auto& e) { SetStorylineName(e, longName); },
         "the name is 101 characters long; the storyline file keeps 100"},
        {"end year before the start", [](auto& e) { SetPeriodEnd(e, 926); },
         "the end year of period 1 of domain 1 is 926, not a year of four digits"},
        {"end year of eight digits", [](auto& e) { SetPeriodEnd(e, 20031000); },
         "the end year of period 1 of domain 1 is 20031000, not a year of four digits"},
        {"start year of the second period",
         [](auto& e) {
             AddPeriod(e);
             SetPeriodStart(e, 20051);
         },
         "the start year of period 2 of domain 1 is 20051, not a year of four digits"},
        {"letter before ALL", [](auto& e) { SetCellIDs(e, "xALL"); },
         "the cell list of domain 1: the cell id 'xALL' is outside 1 to 1104"},
        {"crop typed before its date",
         [](auto& e) {
             Type(e, ekPlanting, 2, {"", "wheat"});
         },
         "row 2 of the Planting table (period 1 of domain 1) holds values but not a date of ten characters"},
        {"block pasted into one date cell", [](auto& e) { Type(e, ekHarvest, 1, {"2001-09-30\t55\t80"}); },
         "row 1 of the Harvest table (period 1 of domain 1) holds values but not a date of ten characters"},
        {"date cut short",
         [](auto& e) {
             Type(e, ekCultivation, 1, {"2001-11-1", "plough", "0.25"});
         },
         "row 1 of the Cultivation table (period 1 of domain 1) holds values"},
        {"grazing without its end date",
         [](auto& e) {
             AddPeriod(e);
             Type(e, ekGrazing, 4, {"2031-05-01", "", "sheep"});
         },
         "row 4 of the Grazing table (period 2 of domain 1) holds values but not both its dates of ten characters"},
        // What the file gives back unchanged is saved.
        {"separator in the land use", [](auto& e) { SetLandUse(e, "crop;land"); }, ""},
        {"separator in the name", [](auto& e) { SetStorylineName(e, "maize;wheat"); }, ""},
        {"wholly empty row before a dated one",
         [](auto& e) {
             Type(e, ekMowing, 3, {"2031-06-15", "1.2", "90"});
         },
         ""},
        {"row of blanks only",
         [](auto& e) {
             Type(e, ekIrrigation, 2, {"  ", " "});
         },
         ""},
        {"blank inside and after a value",
         [](auto& e) {
             Type(e, ekPlanting, 2, {"2001-10-05", "winter wheat ", "", ""});
         },
         ""},
    };
    for (const TEditCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TempDir dir;
        CurrentDirScope scope(dir.Path());
        TStorylineEditor e;
        BuildGood(e);
        ASSERT_TRUE(SaveStoryline(e).Empty());
        const std::string earlier = ReadFileBytes(StorylineFileName("edits"));
        c.Edit(e);
        if (!c.Refusal.empty()) {
            try {
                SaveStoryline(e);
                ADD_FAILURE() << "saved";
            } catch (const rtl::Exception& error) {
                EXPECT_EQ(error.Message().substr(0, 28 + c.Refusal.size()), "The storyline is not saved: " + c.Refusal);
            }
            EXPECT_EQ(ReadFileBytes(StorylineFileName("edits")), earlier);
            EXPECT_EQ(std::filesystem::directory_iterator(StorylineFolder())->path().filename(), "edits.stl");
            continue;
        }
        ASSERT_TRUE(SaveStoryline(e).Empty());
        const std::string file = StorylineFileName(e.CurrentStoryline.name);
        const std::string saved = ReadFileBytes(file);
        TStorylineEditor reopened;
        ASSERT_TRUE(OpenStoryline(reopened, file));
        const Tdomain& back = reopened.CurrentStoryline.domains[1];
        EXPECT_EQ(reopened.CurrentStoryline.name, e.CurrentStoryline.name);
        EXPECT_EQ(back.landuse, e.CurrentStoryline.domains[1].landuse);
        EXPECT_EQ(back.planting[1], e.CurrentStoryline.domains[1].planting[1]);
        EXPECT_EQ(back.grazing[1], e.CurrentStoryline.domains[1].grazing[1]);
        ASSERT_TRUE(SaveStoryline(reopened).Empty());
        EXPECT_EQ(ReadFileBytes(file), saved);
    }
}

// The storyline as the file holds it: the periods in use, and in each table the dated
// rows moved up in order (rows without a date are not written).
Tstoryline AsTheFileHoldsIt(const Tstoryline& s)
{
    Tstoryline c{s.name, s.startyear, s.endyear, s.nrofdomains, {}};
    c.domains.resize(static_cast<std::size_t>(s.nrofdomains) + 1);
    for (int d = 1; d <= s.nrofdomains; ++d) {
        const Tdomain& from = s.domains[static_cast<std::size_t>(d)];
        Tdomain& to = c.domains[static_cast<std::size_t>(d)];
        to.cellIDs = from.cellIDs;
        to.nrofperiods = from.nrofperiods;
        for (int k = 1; k <= from.nrofperiods; ++k) {
            const auto p = static_cast<std::size_t>(k);
            to.periodstart[p] = from.periodstart[p];
            to.periodend[p] = from.periodend[p];
            to.landuse[p] = from.landuse[p];
            for (TEventKind kind : AllEventKinds) {
                int row = 0;
                for (int slot = 1; slot <= EventSlotCount(kind); ++slot) {
                    if (!IsEventPresent(from, kind, k, slot)) continue;
                    ++row;
                    for (int f = 0; f < EventFieldCount(kind); ++f)
                        EventText(to, kind, k, f, row) = EventText(from, kind, k, f, slot);
                }
            }
        }
    }
    return c;
}

// Random edits of the page's fields and tables with values a user may type or paste:
// every save either refuses (the earlier file stays byte for byte) or writes a file
// that Open reads back as the storyline the page held and that saves to the same bytes.
TEST(StorylineSaveChecks, RandomEditsAreRefusedOrOpenAsTheStorylineThePageHeld)
{
    // Values a user types, and now and then one the file cannot give back as it stands
    // (or one it can that looks as if it could not).
    const std::vector<std::string> good{"", "maize", "Ködmön", "trail ", "2001-04-20", "2031-09-30", "7", "0.25"};
    const std::vector<std::string> tricky{"Sze;1", "ma\r\nize",          " lead",    "Bjørn",      "a;b",      "  ",
                                          "\t",    std::string(25, 'w'), "2001-4-2", " 2001-04-2", "2001;04;2"};
    const std::vector<std::string> dates{"2001-04-20", "2031-09-30"};
    const std::vector<std::string> trickyDates{"", "2001-4-2", " 2001-04-2", "2001;04;2", "2001-04-20\t7"};
    const std::vector<int> years{2100, 2050, 1999, 926, 20031000, 12345};
    const std::vector<std::string> cells{"ALL", "12; 13; ", " 7 ;1104", "all", "xALL", "1105; ", ""};
    std::mt19937 random(69);
    const auto pick = [&](const auto& pool) { return pool[random() % pool.size()]; };
    const auto spoiled = [&] { return random() % 8 == 0; };
    const auto text = [&] { return spoiled() ? pick(tricky) : pick(good); };
    const auto date = [&] { return spoiled() ? pick(trickyDates) : pick(dates); };
    TempDir dir;
    CurrentDirScope scope(dir.Path());
    const std::string earlier = "earlier file\r\n";
    int refused = 0, saved = 0;
    for (int run = 0; run < 200; ++run) {
        SCOPED_TRACE(run);
        TStorylineEditor e;
        NewStoryline(e);
        SetStorylineName(e, "random");
        for (int edit = 0; edit < 4; ++edit) {
            switch (random() % 8) {
            case 0: SetLandUse(e, text()); break;
            case 1: SetPeriodEnd(e, years[random() % (spoiled() ? years.size() : 3)]); break;
            case 2: SetCellIDs(e, cells[random() % (spoiled() ? cells.size() : 4)]); break;
            case 3: AddPeriod(e); break;
            default: {
                const TEventKind kind = AllEventKinds[random() % EventKindCount];
                const int slot = 1 + static_cast<int>(random() % static_cast<unsigned>(EventSlotCount(kind)));
                for (int f = 0; f < EventFieldCount(kind); ++f)
                    StoreTableEdit(e, kind, f, slot, f == 0 || (kind == ekGrazing && f == 1) ? date() : text());
            }
            }
        }
        WriteFileBytes(StorylineFileName("random"), earlier);
        try {
            if (!SaveStoryline(e).Empty()) throw rtl::Exception("coverage");
        } catch (const rtl::Exception&) {
            ++refused;
            EXPECT_EQ(ReadFileBytes(StorylineFileName("random")), earlier);
            continue;
        }
        ++saved;
        const std::string bytes = ReadFileBytes(StorylineFileName("random"));
        TStorylineEditor opened;
        ASSERT_TRUE(OpenStoryline(opened, StorylineFileName("random")));
        EXPECT_TRUE(opened.CurrentStoryline == AsTheFileHoldsIt(e.CurrentStoryline)) << bytes;
        ASSERT_TRUE(SaveStoryline(opened).Empty());
        EXPECT_EQ(ReadFileBytes(StorylineFileName("random")), bytes);
    }
    // Both outcomes are met, many times over.
    EXPECT_GT(refused, 40);
    EXPECT_GT(saved, 40);
}

// Every character of the code page beyond ASCII (the 123 it assigns), as UTF-8.
std::vector<std::string> CodePageCharacters()
{
    std::vector<std::string> chars;
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
        const char32_t ch = rtl::Win1250ToUnicode(static_cast<unsigned char>(byte));
        if (ch >= 0x80 && ch < 0xA0) continue;  // a byte the code page leaves unassigned
        chars.push_back(rtl::Utf8EncodeChar(ch));
    }
    return chars;
}

// A value field of the page: how a refusal names it, and how a value is typed into it.
struct TValueField {
    std::string Place;
    std::function<void(TStorylineEditor&, const std::string&)> Type;
};

bool IsDateField(TEventKind kind, int field) { return field == 0 || (kind == ekGrazing && field == 1); }

// A new storyline whose tables hold an event in row 2 (row 1 stays empty, so the file
// holds it as its first event).
TStorylineEditor NewWithEvents()
{
    TStorylineEditor e;
    NewStoryline(e);
    SetStorylineName(e, "letters");
    for (TEventKind kind : AllEventKinds)
        for (int f = 0; f < EventFieldCount(kind); ++f)
            StoreTableEdit(e, kind, f, 2, IsDateField(kind, f) ? "2001-04-20" : "x");
    return e;
}

// The name, the land use and every field of the eight tables (row 2); a date keeps its
// ten characters, the value standing at its end.
std::vector<TValueField> ValueFields()
{
    std::vector<TValueField> fields{
        {"the name", [](TStorylineEditor& e, const std::string& v) { SetStorylineName(e, "n" + v + "n"); }},
        {"the land use of period 1 of domain 1", [](TStorylineEditor& e, const std::string& v) { SetLandUse(e, v); }},
    };
    for (TEventKind kind : AllEventKinds)
        for (int field = 0; field < EventFieldCount(kind); ++field)
            fields.push_back(
                {EventFieldPlace(kind, field, 2, 1, 1), [kind, field](TStorylineEditor& e, const std::string& v) {
                     const std::string date = "2001-04-20";
                     StoreTableEdit(e, kind, field, 2,
                                    IsDateField(kind, field) ? date.substr(0, 10 - rtl::Utf8Length(v)) + v : v);
                 }});
    return fields;
}

// True when the code page bytes of `value` are also UTF-8 text of characters the code
// page holds ("Ă©" is C3 A9, the UTF-8 of "é"): in the file they cannot be told from
// another program's UTF-8.
bool ReadsAsUtf8Too(const std::string& value)
{
    const std::string bytes = rtl::Utf8ToWin1250(value);
    if (!rtl::Utf8IsValid(bytes)) return false;
    for (std::size_t pos = 0; pos < bytes.size();)
        if (rtl::UnicodeToWin1250(rtl::Utf8NextChar(bytes, pos)) < 0) return false;
    return true;
}

// True when the two code page bytes of the pair `value` are the UTF-8 of a Latin
// letter the code page lacks and read as a letter and a sign ("Ă¸" is C3 B8, the UTF-8
// of "ø"): Open takes such a line for another editor's UTF-8 and refuses the letter.
bool ReadsAsAnotherEditorsLetter(const std::string& value)
{
    const std::string bytes = rtl::Utf8ToWin1250(value);
    if (bytes.size() != 2 || !rtl::Utf8IsValid(bytes) || ReadsAsUtf8Too(value)) return false;
    std::size_t pos = 0;
    const char32_t letter = rtl::Utf8NextChar(bytes, pos);
    const char32_t second = rtl::Win1250ToUnicode(static_cast<unsigned char>(bytes[1]));
    const bool latinLetter = letter >= 0xC0 && letter <= 0x24F && letter != 0xD7 && letter != 0xF7;
    const bool secondIsLetter = second >= 0xC0 && second <= 0x17F;
    return latinLetter && !secondIsLetter;
}

// Saves `e` over an earlier file and opens it again: the storyline opens as the file
// holds it, or the save is refused beginning `refusal` and the earlier file stays.
void ExpectOpensAsSavedOrRefused(TStorylineEditor& e, const std::string& refusal, const std::string& value)
{
    const std::string file = StorylineFileName(e.CurrentStoryline.name);
    const std::string earlier = "earlier file\r\n";
    WriteFileBytes(file, earlier);
    std::string message;
    try {
        ASSERT_TRUE(SaveStoryline(e).Empty());
    } catch (const rtl::Exception& error) {
        message = error.Message();
    }
    if (!refusal.empty()) {
        EXPECT_EQ(message.substr(0, refusal.size()), refusal) << value;
        EXPECT_EQ(ReadFileBytes(file), earlier) << value;
        return;
    }
    ASSERT_EQ(message, "") << value;
    TStorylineEditor opened;
    ASSERT_TRUE(OpenStoryline(opened, file));
    EXPECT_TRUE(opened.CurrentStoryline == AsTheFileHoldsIt(e.CurrentStoryline)) << value;
    std::filesystem::remove(file);
}

// Every character of the code page, alone and in pairs, typed into the fields of the
// page, through Save and then Open: the storyline opens as it was saved, or, where its
// bytes also spell UTF-8 text of code page letters and so decide that the file is read
// as UTF-8, Save refuses naming the field and leaves the earlier file as it was; where
// they read as another editor's UTF-8 of a letter the code page lacks ("Ă¸" for "ø"),
// which Open refuses, Save refuses naming the field and the letters typed (it used to
// name the line's longest value, a date, and the letter Open would read).
// ("SZÉ–1", "KÓŁKO" or "PĂŞUNE" used to be saved and then refused by Open; "Ă©" opened
// as "é".) Each letter goes into every field of one storyline; every pair goes into a
// field of a storyline whose name ("Ő", no UTF-8 text) makes the file the code page's,
// twenty-nine pairs to a storyline. The pairs whose bytes are UTF-8 text, those of code
// page letters and every tenth of the others, also go alone into a storyline, where
// they decide how the file is read, the fields taken in turn.
TEST(StorylineSaveChecks, EveryCodePageLetterAloneAndInPairsInEachFieldOpensAsSavedOrIsRefusedNamingTheField)
{
    const std::vector<std::string> chars = CodePageCharacters();
    ASSERT_EQ(chars.size(), 123u);
    std::vector<std::string> pairs, deciding;
    for (const std::string& first : chars)
        for (const std::string& second : chars) {
            const std::string pair = first + second;
            pairs.push_back(pair);
            const bool utf8 = rtl::Utf8IsValid(rtl::Utf8ToWin1250(pair));
            if (ReadsAsUtf8Too(pair) || ReadsAsAnotherEditorsLetter(pair) || (utf8 && pairs.size() % 10 == 0))
                deciding.push_back(pair);
        }
    const std::vector<TValueField> fields = ValueFields();
    ASSERT_EQ(fields.size(), 30u);
    TempDir dir;
    CurrentDirScope scope(dir.Path());
    const TStorylineEditor withEvents = NewWithEvents();
    for (const std::string& letter : chars) {
        TStorylineEditor e = withEvents;
        for (const TValueField& field : fields) field.Type(e, letter);
        ExpectOpensAsSavedOrRefused(e, "", letter);
    }
    const std::size_t perStoryline = fields.size() - 1;
    for (std::size_t first = 0; first < pairs.size(); first += perStoryline) {
        TStorylineEditor e = withEvents;
        fields[0].Type(e, "Ő");
        for (std::size_t k = 0; k < perStoryline && first + k < pairs.size(); ++k)
            fields[k + 1].Type(e, pairs[first + k]);
        ExpectOpensAsSavedOrRefused(e, "", pairs[first]);
    }
    int refused = 0, refusedAsLacked = 0;
    for (std::size_t i = 0; i < deciding.size(); ++i) {
        const TValueField& field = fields[i % fields.size()];
        SCOPED_TRACE(field.Place);
        TStorylineEditor e = withEvents;
        field.Type(e, deciding[i]);
        const bool readsAsUtf8 = ReadsAsUtf8Too(deciding[i]);
        const bool lacked = ReadsAsAnotherEditorsLetter(deciding[i]);
        refused += readsAsUtf8 || lacked ? 1 : 0;
        refusedAsLacked += lacked ? 1 : 0;
        ExpectOpensAsSavedOrRefused(e,
                                    readsAsUtf8 ? "The storyline is not saved: Open would read " + field.Place + ", "
                                    : lacked    ? "The storyline is not saved: " + field.Place + " holds " +
                                                   QuotedValue(deciding[i]) + ", whose bytes in the file also spell "
                                             : "",
                                    deciding[i]);
    }
    EXPECT_GT(refused, 50);
    EXPECT_GT(refusedAsLacked, 20);
    EXPECT_GT(deciding.size() - static_cast<std::size_t>(refused), 100u);
}

// A value longer than Open reads on one line is refused by the save naming the field,
// where it used to be saved and then refused by Open; one line's worth of it is saved.
TEST(StorylineSaveChecks, AValueLongerThanOpenReadsOnALineIsRefusedNamingTheField)
{
    TempDir dir;
    CurrentDirScope scope(dir.Path());
    TStorylineEditor e;
    BuildGood(e);
    ASSERT_TRUE(SaveStoryline(e).Empty());
    const std::string earlier = ReadFileBytes(StorylineFileName("edits"));
    const std::string huge(1100000, 'w');
    Type(e, ekPlanting, 2, {"2001-10-05", "wheat", huge, "450"});
    try {
        SaveStoryline(e);
        ADD_FAILURE() << "saved";
    } catch (const rtl::Exception& error) {
        EXPECT_EQ(error.Message(), "The storyline is not saved: Open would refuse line 7 of the file, which holds "
                                   "\"Planted Cultivar\" (Planting row 2, period 1 of domain 1), a value of 1100000 "
                                   "characters: I/O error 27: \"the storyline file to be saved\", line 7 is longer "
                                   "than 1048576 bytes");
    }
    EXPECT_EQ(ReadFileBytes(StorylineFileName("edits")), earlier);

    Type(e, ekPlanting, 2, {"2001-10-05", "wheat", std::string(StorylineMaxLineBytes - 100, 'w'), "450"});
    ASSERT_TRUE(SaveStoryline(e).Empty());
    TStorylineEditor opened;
    ASSERT_TRUE(OpenStoryline(opened, StorylineFileName("edits")));
    EXPECT_TRUE(opened.CurrentStoryline == AsTheFileHoldsIt(e.CurrentStoryline));
}

// Saving checks every value and reads the whole text back before writing it, and Open
// decides the encoding line by line: both stay linear. 150 domains of ten periods with
// every slot filled (a file of some 5 MB) are saved, and opened again as another
// editor's UTF-8 without a mark, well within the bound.
TEST(StorylineSaveChecks, ALargeStorylineIsSavedAndOpenedAgainAsUtf8WithinATimeBound)
{
    TempDir dir;
    const auto outcome = testsupport::RunInChildWithin(30, [&] {
        CurrentDirScope scope(dir.Path());
        TStorylineEditor e;
        NewStoryline(e);
        SetStorylineName(e, "large");
        for (int k = 1; k <= MaxPeriods; ++k) {
            if (k > 1) AddPeriod(e);
            for (TEventKind kind : AllEventKinds)
                for (int slot = 1; slot <= EventSlotCount(kind); ++slot)
                    for (int f = 0; f < EventFieldCount(kind); ++f)
                        StoreTableEdit(e, kind, f, slot,
                                       f == 0 || (kind == ekGrazing && f == 1) ? "2001-04-20" : "Ködmön");
        }
        Tstoryline& s = e.CurrentStoryline;
        s.domains.resize(151, s.domains[1]);
        s.nrofdomains = 150;
        if (!SaveStoryline(e).Empty()) return std::string("coverage");
        const std::string saved = ReadFileBytes(StorylineFileName("large"));
        WriteFileBytes(dir.Path() / "utf8.stl", rtl::Win1250ToUtf8(saved));
        TStorylineEditor opened;
        OpenStoryline(opened, dir.File("utf8.stl"));
        return std::to_string(saved.size() >> 20) + " MB, " +
               (opened.CurrentStoryline == s ? "the same storyline" : "another storyline");
    });
    EXPECT_EQ(outcome.Signal, 0);
    EXPECT_FALSE(outcome.Raised);
    EXPECT_EQ(outcome.Message, "5 MB, the same storyline");
}

// The coverage message names the years the periods cover and the span they must cover.
TEST(StorylineSaveChecks, TheCoverageMessageNamesTheYearsOfThePeriodsAndOfTheSpan)
{
    TStorylineEditor e;
    NewStoryline(e);
    AddPeriod(e);
    SetPeriodEnd(e, 2090);
    e.CurrentStoryline.endyear = 2100;
    ASSERT_TRUE(SelectPeriod(e, 1));
    SetPeriodStart(e, 1991);
    const TStorylineMessage m = CheckCoverage(e.CurrentStoryline);
    EXPECT_EQ(m.Text, "Period time spans do not cover the total time span! The periods of domain 1 cover 1991-2090; "
                      "they must cover the total time span 2001-2100.");
}

}  // namespace
