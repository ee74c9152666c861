// Tab-separated text of cells: lines and quoted fields read in one pass, and a cell quoted for it.
#include "grid/data/ExtGridTabText.h"

namespace grid {

namespace {

bool IsLineEnd(char ch) { return ch == '\r' || ch == '\n'; }

// The position after the line end at `pos` (CR LF is one line end).
std::size_t SkipLineEnd(std::string_view text, std::size_t pos)
{
    return text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n' ? pos + 2 : pos + 1;
}

void AppendCellChar(std::string& field, char ch)
{
    if (ch == '\x0B') field += "\r\n";
    else field.push_back(ch);
}

// Reads an unquoted field from `pos` up to a TAB or a line end.
std::size_t ReadPlainField(std::string_view text, std::size_t pos, std::string& field)
{
    while (pos < text.size() && text[pos] != '\t' && !IsLineEnd(text[pos])) AppendCellChar(field, text[pos++]);
    return pos;
}

// Reads a quoted field whose mark stands at `pos`; false when the mark never closes.
bool ReadQuotedField(std::string_view text, std::size_t& pos, std::string& field)
{
    std::size_t i = pos + 1;
    for (;;) {
        if (i >= text.size()) return false;
        const char ch = text[i];
        if (ch == '"') {
            if (i + 1 < text.size() && text[i + 1] == '"') {
                field.push_back('"');
                i += 2;
                continue;
            }
            ++i;
            break;
        }
        if (IsLineEnd(ch)) {
            field += "\r\n";
            i = SkipLineEnd(text, i);
            continue;
        }
        AppendCellChar(field, ch);
        ++i;
    }
    pos = ReadPlainField(text, i, field);
    return true;
}

// Reads the field at `pos`, quoted or not; the position after it.
std::size_t ReadField(std::string_view text, std::size_t pos, std::string& field)
{
    if (pos < text.size() && text[pos] == '"') {
        std::size_t end = pos;
        if (ReadQuotedField(text, end, field)) return end;
        field.clear();
    }
    return ReadPlainField(text, pos, field);
}

}  // namespace

std::string FirstTabField(std::string_view text, bool* only)
{
    std::string field;
    const std::size_t end = ReadField(text, 0, field);
    if (only != nullptr) *only = end >= text.size() || (IsLineEnd(text[end]) && SkipLineEnd(text, end) >= text.size());
    return field;
}

std::vector<TTabTextLine> ParseTabText(std::string_view text, std::size_t keep)
{
    std::vector<TTabTextLine> lines;
    std::size_t pos = 0;
    // A search for a closing mark that fails runs to the end of the text, but only once: every
    // mark after it then stands in a doubled pair, so a later field's mark closes within its
    // own run of marks. The reading stays linear.
    for (;;) {
        TTabTextLine line;
        line.Blank = pos >= text.size() || IsLineEnd(text[pos]);
        for (;;) {
            std::string field;
            pos = ReadField(text, pos, field);
            if (++line.Count <= keep) line.Fields.push_back(std::move(field));
            if (pos < text.size() && text[pos] == '\t') {
                ++pos;
                continue;
            }
            break;
        }
        lines.push_back(std::move(line));
        if (pos >= text.size()) return lines;
        pos = SkipLineEnd(text, pos);
    }
}

std::string QuoteTabField(std::string_view text)
{
    const bool quoted = text.find_first_of("\t\r\n") != std::string_view::npos || (!text.empty() && text[0] == '"');
    if (!quoted) return std::string(text);
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if (ch == '"') {
            out += "\"\"";
        } else if (ch == '\r') {
            out.push_back('\n');
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            out.push_back(ch);
        }
    }
    out.push_back('"');
    return out;
}

}  // namespace grid
