// INI files: typed values, the in-memory INI file and the written-through INI file.
#include "platform/rtl/IniFiles.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <list>
#include <memory_resource>
#include <string_view>

#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/NumberText.h"
#include "platform/rtl/Paths.h"
#include "platform/rtl/RegularFile.h"
#include "platform/rtl/StrUtils.h"
#include "platform/rtl/StringList.h"
#include "platform/rtl/Streams.h"

namespace rtl {

// ===== TCustomIniFile

int TCustomIniFile::ReadInteger(const std::string& section, const std::string& ident, int defaultValue)
{
    const std::string text = ReadString(section, ident, "");
    int value;
    return TryStrToInt(text, value) ? value : defaultValue;
}

void TCustomIniFile::WriteInteger(const std::string& section, const std::string& ident, int value)
{
    WriteString(section, ident, IntToStr(value));
}

bool TCustomIniFile::ReadBool(const std::string& section, const std::string& ident, bool defaultValue)
{
    return ReadInteger(section, ident, defaultValue ? 1 : 0) != 0;
}

void TCustomIniFile::WriteBool(const std::string& section, const std::string& ident, bool value)
{
    WriteString(section, ident, value ? "1" : "0");
}

double TCustomIniFile::ReadFloat(const std::string& section, const std::string& ident, double defaultValue)
{
    const std::string text = ReadString(section, ident, "");
    double value;
    return !text.empty() && TryStrToFloat(text, value) ? value : defaultValue;
}

void TCustomIniFile::WriteFloat(const std::string& section, const std::string& ident, double value)
{
    WriteString(section, ident, FloatToStr(value));
}

double TCustomIniFile::ReadDate(const std::string& section, const std::string& ident, double defaultValue)
{
    const std::string text = ReadString(section, ident, "");
    TDateTime value;
    return !text.empty() && TryStrToDate(text, value) ? value : defaultValue;
}

void TCustomIniFile::WriteDate(const std::string& section, const std::string& ident, double value)
{
    WriteString(section, ident, DateToStr(value));
}

double TCustomIniFile::ReadDateTime(const std::string& section, const std::string& ident, double defaultValue)
{
    const std::string text = ReadString(section, ident, "");
    TDateTime value;
    return !text.empty() && TryStrToDateTime(text, value) ? value : defaultValue;
}

void TCustomIniFile::WriteDateTime(const std::string& section, const std::string& ident, double value)
{
    WriteString(section, ident, DateTimeToStr(value));
}

double TCustomIniFile::ReadTime(const std::string& section, const std::string& ident, double defaultValue)
{
    const std::string text = ReadString(section, ident, "");
    TDateTime value;
    return !text.empty() && TryStrToTime(text, value) ? value : defaultValue;
}

void TCustomIniFile::WriteTime(const std::string& section, const std::string& ident, double value)
{
    WriteString(section, ident, TimeToStr(value));
}

bool TCustomIniFile::SectionExists(const std::string& section)
{
    TStringList sections;
    ReadSections(sections);
    for (int i = 0; i < sections.Count(); ++i)
        if (AnsiSameText(sections[i], section))
            return true;
    return false;
}

bool TCustomIniFile::ValueExists(const std::string& section, const std::string& ident)
{
    TStringList keys;
    ReadSection(section, keys);
    for (int i = 0; i < keys.Count(); ++i)
        if (AnsiSameText(keys[i], ident))
            return true;
    return false;
}

// ===== TMemIniFile

namespace {

bool IsAscii(std::string_view s)
{
    unsigned char any = 0;
    for (char c : s)
        any |= static_cast<unsigned char>(c);
    return any < 0x80;
}

char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }

// The case rule of section and key names, AnsiSameText (equal after AnsiUpperCase), without
// its upper-case copies when both names are plain ASCII, as nearly every name is.
bool SameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    if (!IsAscii(a) || !IsAscii(b))
        return AnsiSameText(a, b);
    for (std::size_t i = 0; i < a.size(); ++i)
        if (AsciiUpper(a[i]) != AsciiUpper(b[i]))
            return false;
    return true;
}

// A hash of a name's AnsiUpperCase form: names SameName calls equal hash alike. A name of
// plain ASCII is folded byte by byte on the way; only other names are upper-cased first.
std::uint64_t FoldedHash(std::string_view name)
{
    std::uint64_t h = 14695981039346656037ull;
    for (char c : name)
        h = (h ^ static_cast<unsigned char>(AsciiUpper(c))) * 1099511628211ull;
    return h ^ (h >> 29);
}

std::uint64_t NameHash(std::string_view name)
{
    return IsAscii(name) ? FoldedHash(name) : FoldedHash(AnsiUpperCase(name));
}

// One line of a section: a key ("name=value", `isKey`) or a line kept as it
// was read (comment, line without "="). A key's trimmed name and value are
// parts of its line, which is trimmed itself: the value runs to its end.
struct TIniLine {
    std::string raw;
    std::uint32_t nameEnd = 0;
    std::uint32_t valueBegin = 0;
    bool isKey = false;

    std::string_view Name() const { return std::string_view(raw).substr(0, nameEnd); }
    std::string_view Value() const { return std::string_view(raw).substr(valueBegin); }

    void SetKey(std::string_view name, std::string_view value)
    {
        std::string line;
        line.reserve(name.size() + 1 + value.size());
        line.append(name).append(1, '=').append(value);
        raw = std::move(line);
        nameEnd = static_cast<std::uint32_t>(name.size());
        valueBegin = nameEnd + 1;
        isKey = true;
    }
};

struct TIniSection {
    std::string name;
    std::pmr::vector<TIniLine> lines;
    // Where the section is in the file's list of sections, to erase it from there.
    std::pmr::list<TIniSection>::iterator self;

    TIniLine* FindKey(std::string_view ident)
    {
        for (TIniLine& line : lines)
            if (line.isKey && SameName(line.Name(), ident))
                return &line;
        return nullptr;
    }
};

std::string_view TrimView(std::string_view s)
{
    std::size_t first = 0, last = s.size();
    while (first < last && static_cast<unsigned char>(s[first]) <= ' ')
        ++first;
    while (last > first && static_cast<unsigned char>(s[last - 1]) <= ' ')
        --last;
    return s.substr(first, last - first);
}

TIniLine ParseLine(std::string_view trimmed)
{
    TIniLine line;
    line.raw = trimmed;
    if (trimmed[0] == ';' || trimmed[0] == '#')
        return line;
    const std::size_t eq = trimmed.find('=');
    if (eq == std::string_view::npos || eq == 0)
        return line;
    const std::string_view value = TrimView(trimmed.substr(eq + 1));
    line.isKey = true;
    line.nameEnd = static_cast<std::uint32_t>(TrimView(trimmed.substr(0, eq)).size());
    line.valueBegin = static_cast<std::uint32_t>(trimmed.size() - value.size());
    return line;
}

// The sections by name: an open-addressing table of hashes and sections, probed in line,
// half empty at most. A look-up touches one slot or a few neighbours and the section's
// name, where a node-based map would chase a pointer per step through a million nodes.
class TSectionIndex {
public:
    TIniSection* Find(std::string_view name) const
    {
        if (FSlots.empty())
            return nullptr;
        const std::uint64_t hash = NameHash(name);
        for (std::size_t i = hash & Mask();; i = (i + 1) & Mask()) {
            const TSlot& slot = FSlots[i];
            if (slot.section == nullptr)
                return nullptr;
            if (slot.hash == hash && SameName(slot.section->name, name))
                return slot.section;
        }
    }

    // Adds a section whose name is not in the index yet.
    void Add(TIniSection& section)
    {
        if ((FCount + 1) * 2 > FSlots.size())
            Reserve(FCount + 1);
        Place(TSlot{NameHash(section.name), &section});
        ++FCount;
    }

    // Removes the section's entry; the slots after it in its run move up, so that every
    // entry stays reachable from its home slot without markers of removed ones.
    void Remove(const TIniSection& section)
    {
        const std::uint64_t hash = NameHash(section.name);
        std::size_t hole = hash & Mask();
        while (FSlots[hole].section != &section)
            hole = (hole + 1) & Mask();
        for (std::size_t next = (hole + 1) & Mask(); FSlots[next].section != nullptr; next = (next + 1) & Mask()) {
            const std::size_t home = FSlots[next].hash & Mask();
            const bool homeAfterHole = hole <= next ? hole < home && home <= next : hole < home || home <= next;
            if (homeAfterHole)
                continue;
            FSlots[hole] = FSlots[next];
            hole = next;
        }
        FSlots[hole] = TSlot{};
        --FCount;
    }

    // Room for `count` sections without growing.
    void Reserve(std::size_t count)
    {
        std::size_t size = 16;
        while (size < count * 2)
            size *= 2;
        if (size <= FSlots.size())
            return;
        std::vector<TSlot> old(size);
        old.swap(FSlots);
        for (const TSlot& slot : old)
            if (slot.section != nullptr)
                Place(slot);
    }

    void Clear()
    {
        FSlots.clear();
        FCount = 0;
    }

private:
    struct TSlot {
        std::uint64_t hash = 0;
        TIniSection* section = nullptr;
    };

    std::size_t Mask() const { return FSlots.size() - 1; }

    void Place(const TSlot& slot)
    {
        std::size_t i = slot.hash & Mask();
        while (FSlots[i].section != nullptr)
            i = (i + 1) & Mask();
        FSlots[i] = slot;
    }

    std::vector<TSlot> FSlots;
    std::size_t FCount = 0;
};

}  // namespace

// The sections in file order, and an index of them by name under the case rule of section
// names, so a look-up costs the same in a file of a million sections as in one of ten. A
// list keeps each section where it is while others are added or erased. Sections and their
// lines come from a pool that takes memory from the system in large blocks and reuses what
// erased ones give back: a file of a million sections would otherwise cost two million
// separate allocations.
struct TMemIniFile::TIniData {
    std::pmr::unsynchronized_pool_resource pool;
    std::vector<std::string> preamble;  // lines before the first section
    std::pmr::list<TIniSection> sections{&pool};
    TSectionIndex index;

    TIniSection* FindSection(std::string_view name) { return index.Find(name); }

    TIniSection& AddSection(std::string_view name)
    {
        if (TIniSection* found = FindSection(name))
            return *found;
        TIniSection& added = sections.emplace_back(TIniSection{std::string(name), std::pmr::vector<TIniLine>(&pool), {}});
        added.self = std::prev(sections.end());
        index.Add(added);
        return added;
    }

    bool EraseSection(std::string_view name)
    {
        TIniSection* found = FindSection(name);
        if (found == nullptr) return false;
        index.Remove(*found);
        sections.erase(found->self);
        return true;
    }

    void Clear()
    {
        index.Clear();
        preamble.clear();
        sections.clear();
    }

    // One line of the file; `current` is the section it belongs to (none before the first).
    void AddLine(std::string_view line, TIniSection*& current)
    {
        const std::string_view trimmed = TrimView(line);
        if (trimmed.empty())
            return;
        if (trimmed.front() == '[' && trimmed.back() == ']') {
            current = &AddSection(TrimView(trimmed.substr(1, trimmed.size() - 2)));
            return;
        }
        if (current == nullptr)
            preamble.emplace_back(trimmed);
        else
            current->lines.push_back(ParseLine(trimmed));
    }

    void Parse(const TStrings& strings)
    {
        Clear();
        index.Reserve(static_cast<std::size_t>(strings.Count()));
        TIniSection* current = nullptr;
        for (int i = 0; i < strings.Count(); ++i)
            AddLine(strings[i], current);
    }

    // The decoded text of a file, its lines ending at CR LF, LF or CR as a string list
    // splits them; read in place, without a list of the lines in between.
    void Parse(std::string_view text)
    {
        Clear();
        // A section takes a "[" at least: the index never grows while the file is read.
        index.Reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '[')));
        TIniSection* current = nullptr;
        std::size_t pos = 0;
        while (pos < text.size()) {
            const std::size_t end = std::min(text.find_first_of("\r\n", pos), text.size());
            AddLine(text.substr(pos, end - pos), current);
            pos = end;
            if (pos < text.size() && text[pos] == '\r')
                ++pos;
            if (pos < text.size() && text[pos] == '\n')
                ++pos;
        }
    }

    void Write(TStrings& strings) const
    {
        strings.BeginUpdate();
        strings.Clear();
        for (const std::string& line : preamble)
            strings.Add(line);
        if (!preamble.empty())
            strings.Add("");
        for (const TIniSection& s : sections) {
            strings.Add("[" + s.name + "]");
            for (const TIniLine& line : s.lines)
                strings.Add(line.raw);
            strings.Add("");
        }
        strings.EndUpdate();
    }
};

TMemIniFile::TMemIniFile(std::string fileName)
    : TCustomIniFile(std::move(fileName)), FData(std::make_unique<TIniData>())
{
    LoadValues();
}

TMemIniFile::~TMemIniFile() = default;

void TMemIniFile::LoadValues()
{
    std::string text;
    // A missing file is an empty one; a folder or a pipe in its place is an error.
    if (AnythingAtPath(FFileName)) {
        TFileStream file(FFileName, fmOpenRead | fmShareDenyWrite);
        CheckWholeFileSize(FFileName, file.Size());
        std::string bytes(static_cast<std::size_t>(file.Size()), '\0');
        if (!bytes.empty())
            file.ReadBuffer(bytes.data(), static_cast<long long>(bytes.size()));
        text = DecodeText(bytes, &FEncoding);
    }
    FData->Parse(std::string_view(text));
    FModified = false;
}

void TMemIniFile::SaveValues()
{
    TStringList lines;
    FData->Write(lines);
    lines.SaveToFile(FFileName, FEncoding);
    FModified = false;
}

std::string TMemIniFile::ReadString(const std::string& section, const std::string& ident,
                                    const std::string& defaultValue)
{
    TIniSection* s = FData->FindSection(section);
    const TIniLine* line = s != nullptr ? s->FindKey(ident) : nullptr;
    return line != nullptr ? std::string(line->Value()) : defaultValue;
}

void TMemIniFile::WriteString(const std::string& section, const std::string& ident, const std::string& value)
{
    TIniSection& s = FData->AddSection(section);
    TIniLine* line = s.FindKey(ident);
    if (line == nullptr) {
        line = &s.lines.emplace_back();
        line->SetKey(ident, "");
    }
    // A value is one line: each line break in it (CR LF, CR or LF) is written as a blank, so a
    // value can never end its line early and start a key or section of its own.
    std::string oneLine;
    oneLine.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        if (c == '\r' && i + 1 < value.size() && value[i + 1] == '\n') continue;
        oneLine += c == '\r' || c == '\n' ? ' ' : c;
    }
    const std::string name(line->Name());
    line->SetKey(name, Trim(oneLine));
    FModified = true;
}

void TMemIniFile::ReadSection(const std::string& section, TStrings& strings)
{
    strings.BeginUpdate();
    strings.Clear();
    if (TIniSection* s = FData->FindSection(section))
        for (const TIniLine& line : s->lines)
            if (line.isKey)
                strings.Add(std::string(line.Name()));
    strings.EndUpdate();
}

void TMemIniFile::ReadSections(TStrings& strings)
{
    strings.BeginUpdate();
    strings.Clear();
    for (const TIniSection& s : FData->sections)
        strings.Add(s.name);
    strings.EndUpdate();
}

void TMemIniFile::ReadSectionValues(const std::string& section, TStrings& strings)
{
    strings.BeginUpdate();
    strings.Clear();
    if (TIniSection* s = FData->FindSection(section))
        for (const TIniLine& line : s->lines)
            if (line.isKey)
                strings.Add(line.raw.substr(0, line.nameEnd) + "=" + std::string(line.Value()));
    strings.EndUpdate();
}

void TMemIniFile::EraseSection(const std::string& section)
{
    if (FData->EraseSection(section))
        FModified = true;
}

void TMemIniFile::DeleteKey(const std::string& section, const std::string& ident)
{
    TIniSection* s = FData->FindSection(section);
    if (s == nullptr)
        return;
    for (auto it = s->lines.begin(); it != s->lines.end(); ++it) {
        if (it->isKey && SameName(it->Name(), ident)) {
            s->lines.erase(it);
            FModified = true;
            return;
        }
    }
}

void TMemIniFile::UpdateFile() { SaveValues(); }

bool TMemIniFile::ValueExists(const std::string& section, const std::string& ident)
{
    TIniSection* s = FData->FindSection(section);
    return s != nullptr && s->FindKey(ident) != nullptr;
}

void TMemIniFile::Clear()
{
    FData->Clear();
    FModified = true;
}

bool TMemIniFile::SectionExists(const std::string& section) { return FData->FindSection(section) != nullptr; }

void TMemIniFile::GetStrings(TStrings& strings) { FData->Write(strings); }

void TMemIniFile::SetStrings(const TStrings& strings)
{
    FData->Parse(strings);
    FModified = true;
}

void TMemIniFile::Rename(const std::string& fileName, bool reload)
{
    FFileName = fileName;
    if (reload)
        LoadValues();
}

// ===== TIniFile

TIniFile::TIniFile(std::string fileName) : TMemIniFile(std::move(fileName)) { Stamp(); }

void TIniFile::Stamp()
{
    struct stat st;
    if (::stat(MapPath(FFileName).c_str(), &st) != 0) {
        FStampSize = FStampTime = -1;
        return;
    }
    FStampSize = st.st_size;
    FStampTime = static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
}

void TIniFile::Refresh()
{
    const long long size = FStampSize, time = FStampTime;
    Stamp();
    if (size != FStampSize || time != FStampTime)
        LoadValues();
}

namespace {

// Runs a change and writes the file; a failing write becomes EIniFileException.
template <typename Change>
void WriteThrough(const std::string& fileName, Change change)
{
    try {
        change();
    } catch (const EStreamError&) {
        throw EIniFileException("Unable to write to " + DisplayPath(fileName));
    } catch (const EInOutError& e) {
        // A full disk or a size limit: the old file is kept; say why.
        throw EIniFileException("Unable to write to \"" + DisplayPath(fileName) + "\": " + std::strerror(e.ErrorCode));
    }
}

}  // namespace

std::string TIniFile::ReadString(const std::string& section, const std::string& ident,
                                 const std::string& defaultValue)
{
    Refresh();
    return TMemIniFile::ReadString(section, ident, defaultValue);
}

void TIniFile::WriteString(const std::string& section, const std::string& ident, const std::string& value)
{
    Refresh();
    TMemIniFile::WriteString(section, ident, value);
    WriteThrough(FFileName, [this] { SaveValues(); });
    Stamp();
}

void TIniFile::ReadSection(const std::string& section, TStrings& strings)
{
    Refresh();
    TMemIniFile::ReadSection(section, strings);
}

void TIniFile::ReadSections(TStrings& strings)
{
    Refresh();
    TMemIniFile::ReadSections(strings);
}

void TIniFile::ReadSectionValues(const std::string& section, TStrings& strings)
{
    Refresh();
    TMemIniFile::ReadSectionValues(section, strings);
}

void TIniFile::EraseSection(const std::string& section)
{
    Refresh();
    TMemIniFile::EraseSection(section);
    if (FModified) {
        WriteThrough(FFileName, [this] { SaveValues(); });
        Stamp();
    }
}

void TIniFile::DeleteKey(const std::string& section, const std::string& ident)
{
    Refresh();
    TMemIniFile::DeleteKey(section, ident);
    if (FModified) {
        WriteThrough(FFileName, [this] { SaveValues(); });
        Stamp();
    }
}

bool TIniFile::SectionExists(const std::string& section)
{
    Refresh();
    return TMemIniFile::SectionExists(section);
}

bool TIniFile::ValueExists(const std::string& section, const std::string& ident)
{
    Refresh();
    return TMemIniFile::ValueExists(section, ident);
}

}  // namespace rtl
