// Parser of form descriptions: a tokenizer and a recursive-descent reader of objects and values.
#include "platform/ui/FormParser.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Utf8.h"
#include "platform/rtl/HiddenCharacters.h"

namespace ui {

TPropValue TPropValue::MakeInt(long long v)
{
    // Each factory sets the kind and only the field for it; the other fields keep their defaults.
    TPropValue r;
    r.Kind = TValueKind::Integer;
    r.Int = v;
    return r;
}

TPropValue TPropValue::MakeFloat(double v)
{
    TPropValue r;
    r.Kind = TValueKind::Float;
    r.Float = v;
    return r;
}

TPropValue TPropValue::MakeString(std::string v)
{
    TPropValue r;
    r.Kind = TValueKind::String;
    r.Str = std::move(v);
    return r;
}

TPropValue TPropValue::MakeIdent(std::string v)
{
    TPropValue r;
    r.Kind = TValueKind::Ident;
    r.Str = std::move(v);
    return r;
}

namespace {

// Printable runs are quoted, a doubled quote stands for a quote, and each control character below
// 32 is written as #code outside the quotes. For a, tab, b, quote, c the result is 'a'#9'b''c'. An
// empty string gives ''.
std::string QuoteString(const std::string& s)
{
    std::string out;
    bool inQuote = false;
    size_t pos = 0;
    while (pos < s.size()) {
        char32_t ch = rtl::Utf8NextChar(s, pos);
        if (ch < 32) {
            if (inQuote) out += '\'';
            inQuote = false;
            out += '#' + std::to_string(static_cast<unsigned>(ch));
            continue;
        }
        if (!inQuote) out += '\'';
        inQuote = true;
        if (ch == U'\'') {
            out += "''";
        } else {
            // Characters of 32 and above are written back as UTF-8.
            rtl::Utf8AppendChar(out, ch);
        }
    }
    if (inQuote) out += '\'';
    if (out.empty()) out = "''";
    return out;
}

}  // namespace

std::string TPropValue::ToText() const
{
    switch (Kind) {
    case TValueKind::Integer: return std::to_string(Int);
    case TValueKind::Float: {
        char buf[64];
        // Fifteen significant digits; ".0" is added when the text has no point, no exponent and no
        // n (as in nan or inf), so 3 is written as 3.0 and reads back as a float.
        std::snprintf(buf, sizeof buf, "%.15g", Float);
        std::string t = buf;
        if (t.find_first_of(".eEn") == std::string::npos) t += ".0";
        return t;
    }
    case TValueKind::String: return QuoteString(Str);
    case TValueKind::Ident: return Str;
    case TValueKind::Set: {
        std::string t = "[";
        // Set members are joined with ", " inside brackets, as [a, b].
        for (size_t i = 0; i < Set.size(); ++i) t += (i ? ", " : "") + Set[i];
        return t + "]";
    }
    case TValueKind::List: {
        std::string t = "(";
        // Each list value is preceded by a space, so a list of 1 and 2 is written as ( 1 2).
        for (const TPropValue& v : List) t += " " + v.ToText();
        return t + ")";
    }
    case TValueKind::Collection: {
        std::string t = "<";
        for (const TCollectionItem& item : Items) {
            t += " item";
            for (const TPropItem& p : item.Props) t += " " + p.Name + " = " + p.Value.ToText();
            t += " end";
        }
        return t + ">";
    }
    case TValueKind::Binary: {
        static const char* hex = "0123456789ABCDEF";
        std::string t = "{";
        // Each byte becomes two upper-case hex digits, high nibble first: the bytes 1 and 255 are
        // written as {01FF}.
        for (unsigned char c : Str) {
            t += hex[c >> 4];
            t += hex[c & 15];
        }
        return t + "}";
    }
    }
    // Reached only by a kind that none of the cases above names.
    return {};
}

namespace {

// Objects, lists and collections nest at most this deep. Real descriptions
// nest a few levels; a deeper file is refused with an error rather than
// overflowing the stack of the reader and of the builder that follows it.
constexpr int MaxNesting = 256;
// Binary data of one property is at most this many bytes (pictures and
// glyphs are far smaller).
constexpr std::size_t MaxBinaryBytes = 64u << 20;

// The parser reads through the caller's text by position, counts lines at each newline for
// messages, and counts nesting depth; every error is thrown as EReadError.
class TParser {
public:
    TParser(const std::string& text, const std::string& fileName) : FText(text), FFile(fileName) {}

    // An object is a keyword, then "Name: Class" or just "Class", an optional [index], then
    // properties and child objects up to end. "object Form1: TForm1" gives name Form1 and class
    // TForm1, while "object TForm1" gives only the class.
    TObjectNode ParseObject()
    {
        SkipBlanks();
        int line = FLine;
        const TNestingGuard nested(*this, line);
        std::string keyword = ReadIdent();
        TObjectNode node;
        node.Line = line;
        if (Same(keyword, "object")) {
            node.Kind = TObjectKind::Object;
        } else if (Same(keyword, "inherited")) {
            node.Kind = TObjectKind::Inherited;
        } else if (Same(keyword, "inline")) {
            node.Kind = TObjectKind::Inline;
        } else {
            Fail(line, "'object', 'inherited' or 'inline' expected but " + rtl::QuotedValue(keyword) + " found");
        }
        std::string first = ReadIdent();
        SkipBlanks();
        if (Peek() == ':') {
            ++FPos;
            node.Name = first;
            node.ClassName = ReadIdent();
        } else {
            node.ClassName = first;
        }
        SkipBlanks();
        if (Peek() == '[') {
            ++FPos;
            node.Index = static_cast<int>(ReadNumber().Int);
            Expect(']');
        }
        for (;;) {
            SkipBlanks();
            if (AtEnd()) Fail(FLine, "'end' expected but end of file found");
            // The word is read once to look ahead; a word that starts a child object is rewound,
            // position and line, so the nested call reads its keyword again.
            size_t save = FPos;
            int saveLine = FLine;
            std::string word = ReadIdent();
            if (Same(word, "end")) break;
            if (Same(word, "object") || Same(word, "inherited") || Same(word, "inline")) {
                FPos = save;
                FLine = saveLine;
                node.Children.push_back(ParseObject());
                continue;
            }
            TPropItem item;
            item.Name = word;
            item.Line = saveLine;
            Expect('=');
            item.Value = ParseValue();
            node.Props.push_back(std::move(item));
        }
        return node;
    }

    // The first character chooses the kind of value: quote or # for a string, sign, $ or digit for
    // a number, and [, (, <, { for a set, list, collection or binary data; a letter or underscore
    // gives an identifier.
    TPropValue ParseValue()
    {
        SkipBlanks();
        int line = FLine;
        const TNestingGuard nested(*this, line);
        TPropValue v;
        char c = Peek();
        if (c == '\'' || c == '#') {
            v = TPropValue::MakeString(ReadStringExpr());
        } else if (c == '-' || c == '+' || c == '$' || std::isdigit(static_cast<unsigned char>(c))) {
            v = ReadNumber();
        } else if (c == '[') {
            ++FPos;
            v.Kind = TValueKind::Set;
            SkipBlanks();
            // An empty set [] is allowed; otherwise members are identifiers separated by commas.
            if (Peek() != ']') {
                for (;;) {
                    v.Set.push_back(ReadIdent());
                    SkipBlanks();
                    if (Peek() == ',') {
                        ++FPos;
                        continue;
                    }
                    break;
                }
            }
            Expect(']');
        } else if (c == '(') {
            ++FPos;
            v.Kind = TValueKind::List;
            for (;;) {
                SkipBlanks();
                if (Peek() == ')') break;
                if (AtEnd()) Fail(FLine, "')' expected but end of file found");
                v.List.push_back(ParseValue());
            }
            // Steps over the closing parenthesis found by the loop.
            ++FPos;
        } else if (c == '<') {
            ++FPos;
            v.Kind = TValueKind::Collection;
            for (;;) {
                SkipBlanks();
                if (Peek() == '>') break;
                TCollectionItem item;
                item.Line = FLine;
                std::string word = ReadIdent();
                if (!Same(word, "item")) Fail(item.Line, "'item' expected but " + rtl::QuotedValue(word) + " found");
                SkipBlanks();
                // An item's [index] is read and checked as a number, but it is not kept.
                if (Peek() == '[') {
                    ++FPos;
                    ReadNumber();
                    Expect(']');
                }
                for (;;) {
                    SkipBlanks();
                    int propLine = FLine;
                    std::string name = ReadIdent();
                    if (Same(name, "end")) break;
                    Expect('=');
                    item.Props.push_back({name, ParseValue(), propLine});
                }
                v.Items.push_back(std::move(item));
            }
            // Steps over the closing angle bracket; a file that ends inside a collection fails in
            // ReadIdent.
            ++FPos;
        } else if (c == '{') {
            ++FPos;
            v.Kind = TValueKind::Binary;
            // Blanks and newlines may come between the hex digits, even within one byte.
            int high = -1;  // the first digit of a byte, while its second is awaited
            for (;;) {
                if (AtEnd()) Fail(line, "'}' expected but end of file found");
                char d = FText[FPos++];
                if (d == '}') break;
                if (d == '\n') ++FLine;
                if (std::isspace(static_cast<unsigned char>(d))) continue;
                if (!std::isxdigit(static_cast<unsigned char>(d)))
                    Fail(FLine, std::string("Invalid binary value '") + d + "'");
                if (high < 0) {
                    high = HexDigit(d);
                    continue;
                }
                // The length is checked before a byte is added, so at most MaxBinaryBytes bytes
                // are read; this error and an odd count of digits name the line where the value
                // starts.
                if (v.Str.size() == MaxBinaryBytes)
                    Fail(line, "Binary value longer than " + std::to_string(MaxBinaryBytes) + " bytes");
                v.Str += static_cast<char>(high * 16 + HexDigit(d));
                high = -1;
            }
            if (high >= 0) Fail(line, "Invalid binary value: odd number of hex digits");
        } else if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
            v = TPropValue::MakeIdent(ReadIdent());
        } else {
            Fail(line, AtEnd() ? "Property value expected but end of file found"
                               : std::string("Invalid property value starting with '") + c + "'");
        }
        // The line recorded is where the value starts, not where it ends.
        v.Line = line;
        return v;
    }

    void ExpectEnd()
    {
        // Only blanks and // comments may follow the value.
        SkipBlanks();
        if (!AtEnd()) Fail(FLine, "Unexpected text after the end of the value");
    }

private:
    // Counts one level of nesting for as long as it lives.
    class TNestingGuard {
    public:
        // Every ParseObject and ParseValue call holds one guard, so objects and values count alike
        // towards the depth; leaving the call, by return or by an error thrown out of it, gives
        // the level back.
        TNestingGuard(TParser& parser, int line) : FParser(parser)
        {
            if (++FParser.FDepth > MaxNesting)
                FParser.Fail(line, "Objects and values nested more than " + std::to_string(MaxNesting) + " deep");
        }
        ~TNestingGuard() { --FParser.FDepth; }
        TNestingGuard(const TNestingGuard&) = delete;
        TNestingGuard& operator=(const TNestingGuard&) = delete;

    private:
        TParser& FParser;
    };

    // Callers check with isdigit or isxdigit first, so c is always a hex digit here.
    static int HexDigit(char c)
    {
        if (c >= '0' && c <= '9') return c - '0';
        return std::tolower(static_cast<unsigned char>(c)) - 'a' + 10;
    }

    // The value of a run of digits in `base` (10 or 16); a value above `limit`
    // is an error naming the number, never a wrapped or clamped value.
    unsigned long long DigitsValue(size_t start, size_t end, unsigned base, unsigned long long limit,
                                   const std::string& shown) const
    {
        unsigned long long value = 0;
        for (size_t i = start; i < end; ++i) {
            const unsigned digit = static_cast<unsigned>(HexDigit(FText[i]));
            // Checking before the multiply keeps the value from ever passing the limit: with the
            // 64-bit signed maximum as limit and 922337203685477580 read so far, a last digit 7
            // passes, since (limit - 7) / 10 is 922337203685477580, but 8 fails, since (limit - 8)
            // / 10 is 922337203685477579.
            if (value > (limit - digit) / base) Fail(FLine, "Number " + shown + " is out of range");
            value = value * base + digit;
        }
        return value;
    }

    bool AtEnd() const { return FPos >= FText.size(); }
    char Peek() const { return AtEnd() ? '\0' : FText[FPos]; }

    // Only a is lowered, so b must be a lower-case literal; keywords match in any case.
    static bool Same(const std::string& a, const char* b)
    {
        size_t n = std::char_traits<char>::length(b);
        if (a.size() != n) return false;
        for (size_t i = 0; i < n; ++i) {
            if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) return false;
        }
        return true;
    }

    [[noreturn]] void Fail(int line, const std::string& message) const
    {
        // Messages read as file(line): message.
        throw rtl::EReadError(FFile + "(" + std::to_string(line) + "): " + message);
    }

    void SkipBlanks()
    {
        while (!AtEnd()) {
            char c = FText[FPos];
            // A newline counts a line; a // comment is skipped up to its newline, which the next
            // pass counts.
            if (c == '\n') {
                ++FLine;
                ++FPos;
            } else if (std::isspace(static_cast<unsigned char>(c))) {
                ++FPos;
            } else if (c == '/' && FPos + 1 < FText.size() && FText[FPos + 1] == '/') {
                while (!AtEnd() && FText[FPos] != '\n') ++FPos;
            } else {
                break;
            }
        }
    }

    void Expect(char c)
    {
        SkipBlanks();
        if (Peek() != c) {
            Fail(FLine, std::string("'") + c + "' expected but " +
                            (AtEnd() ? std::string("end of file") : rtl::QuotedValue(std::string(1, Peek()))) +
                            " found");
        }
        ++FPos;
    }

    // An identifier, possibly qualified with dots (Font.Name, Form2.Button1).
    std::string ReadIdent()
    {
        SkipBlanks();
        size_t start = FPos;
        while (!AtEnd()) {
            char c = FText[FPos];
            // A dot may join parts but cannot come first.
            if (std::isalnum(static_cast<unsigned char>(c)) || c == '_' || (c == '.' && FPos > start)) {
                ++FPos;
            } else {
                break;
            }
        }
        if (FPos == start) {
            Fail(FLine, AtEnd()
                            ? std::string("Identifier expected but end of file found")
                            : "Identifier expected but " + rtl::QuotedValue(std::string(1, FText[FPos])) + " found");
        }
        unsigned char first = static_cast<unsigned char>(FText[start]);
        // A run starting with a digit, such as 1abc, is refused with the whole run quoted.
        if (!std::isalpha(first) && first != '_')
            Fail(FLine, "Identifier expected but " + rtl::QuotedValue(FText.substr(start, FPos - start)) + " found");
        return FText.substr(start, FPos - start);
    }

    TPropValue ReadNumber()
    {
        SkipBlanks();
        size_t start = FPos;
        bool negative = false;
        // A sign may come before a $ as well as before decimal digits.
        if (Peek() == '-' || Peek() == '+') {
            negative = Peek() == '-';
            ++FPos;
        }
        if (Peek() == '$') {
            ++FPos;
            size_t hexStart = FPos;
            while (!AtEnd() && std::isxdigit(static_cast<unsigned char>(FText[FPos]))) ++FPos;
            const std::string shown = FText.substr(start, FPos - start);
            // A $ with no hex digits after it is not a number.
            if (FPos == hexStart) Fail(FLine, "Invalid number " + rtl::QuotedValue(shown));
            // Up to 16 hex digits: the 64 bits of the value, taken as signed.
            const unsigned long long bits = DigitsValue(hexStart, FPos, 16, ~0ULL, shown);
            long long v = static_cast<long long>(bits);
            // Hex literals of 32 bits are stored as signed 32-bit values (colours like $FF000000 become negative).
            if (FPos - hexStart <= 8) v = static_cast<std::int32_t>(static_cast<std::uint32_t>(bits));
            // Negating the least 64-bit value cannot be done, so -$8000000000000000 is refused.
            if (negative && v == std::numeric_limits<long long>::min())
                Fail(FLine, "Number " + shown + " is out of range");
            return TPropValue::MakeInt(negative ? -v : v);
        }
        bool isFloat = false;
        while (!AtEnd()) {
            char c = FText[FPos];
            if (std::isdigit(static_cast<unsigned char>(c))) {
                ++FPos;
            } else if (c == '.' || c == 'e' || c == 'E') {
                isFloat = true;
                ++FPos;
                // A sign is taken only right after e or E.
                if ((c == 'e' || c == 'E') && (Peek() == '-' || Peek() == '+')) ++FPos;
            } else {
                break;
            }
        }
        std::string text = FText.substr(start, FPos - start);
        // A lone sign with no digits is refused.
        if (text.empty() || text == "-" || text == "+") Fail(FLine, "Invalid number " + rtl::QuotedValue(text));
        // A currency or single-precision suffix (c, s, d) may follow a float.
        if (!AtEnd() && (Peek() == 'c' || Peek() == 's' || Peek() == 'd')) {
            // The suffix is stepped over but is not part of the text given to strtod, so 12c reads
            // as the float 12.
            isFloat = true;
            ++FPos;
        }
        char* end = nullptr;
        if (isFloat) {
            double d = std::strtod(text.c_str(), &end);
            // All the text must be a number, so 1.2.3 and 1e are refused.
            if (end == nullptr || *end != '\0') Fail(FLine, "Invalid number " + rtl::QuotedValue(text));
            return TPropValue::MakeFloat(d);
        }
        // The digits after an optional sign; a value outside 64 bits is an
        // error rather than the clamped value strtoll would give.
        const size_t digits = start + (text[0] == '-' || text[0] == '+' ? 1 : 0);
        // A negative number may reach one more than the largest positive, so -9223372036854775808
        // fits; the unsigned subtraction then gives its two's-complement value.
        const unsigned long long limit =
            static_cast<unsigned long long>(std::numeric_limits<long long>::max()) + (negative ? 1 : 0);
        const unsigned long long magnitude = DigitsValue(digits, FPos, 10, limit, text);
        const long long v = negative ? static_cast<long long>(0ULL - magnitude) : static_cast<long long>(magnitude);
        return TPropValue::MakeInt(v);
    }

    // 'abc'#13#10'def' + 'ghi' …, with '' for a quote inside a quoted part.
    std::string ReadStringExpr()
    {
        std::string out;
        for (;;) {
            ReadStringPieces(out);
            // When no '+' follows, the look ahead is undone, position and line, so the value ends
            // just after its last piece.
            size_t save = FPos;
            int saveLine = FLine;
            SkipBlanks();
            if (Peek() == '+') {
                ++FPos;
                SkipBlanks();
                // A '+' must be followed by another string piece.
                if (Peek() == '\'' || Peek() == '#') continue;
                Fail(FLine, "String expected after '+'");
            }
            FPos = save;
            FLine = saveLine;
            return out;
        }
    }

    // Pieces written next to each other join without a '+', as 'a'#13#10'b'; at least one piece is
    // required.
    void ReadStringPieces(std::string& out)
    {
        bool any = false;
        for (;;) {
            char c = Peek();
            if (c == '\'') {
                any = true;
                ++FPos;
                for (;;) {
                    // A quoted piece cannot run past the end of its line.
                    if (AtEnd() || FText[FPos] == '\n') Fail(FLine, "Unterminated string");
                    char d = FText[FPos++];
                    if (d == '\'') {
                        if (Peek() == '\'') {
                            out += '\'';
                            ++FPos;
                            continue;
                        }
                        break;
                    }
                    // Bytes inside quotes are copied as they are, with no decoding.
                    out += d;
                }
            } else if (c == '#') {
                any = true;
                ++FPos;
                size_t start = FPos;
                unsigned long code = 0;
                if (Peek() == '$') {
                    ++FPos;
                    start = FPos;
                    while (!AtEnd() && std::isxdigit(static_cast<unsigned char>(FText[FPos]))) ++FPos;
                    if (FPos == start) Fail(FLine, "Invalid character code");
                    code = CharacterCode(start, 16);
                } else {
                    while (!AtEnd() && std::isdigit(static_cast<unsigned char>(FText[FPos]))) ++FPos;
                    if (FPos == start) Fail(FLine, "Invalid character code");
                    code = CharacterCode(start, 10);
                }
                // A character code is added as the UTF-8 form of that code point.
                rtl::Utf8AppendChar(out, static_cast<char32_t>(code));
            } else {
                break;
            }
        }
        if (!any) Fail(FLine, "String expected");
    }

    // The code of #nnn or #$hhh (digits from `start` to the position); a
    // code beyond Unicode, however many digits it has, is an error.
    unsigned long CharacterCode(size_t start, unsigned base) const
    {
        const std::string shown = "#" + std::string(base == 16 ? "$" : "") + FText.substr(start, FPos - start);
        unsigned long long code = 0;
        // The check after each digit stops long runs early, before they could overflow: #1114111
        // is the last accepted code, #1114112 fails, and leading zeros do no harm.
        for (size_t i = start; i < FPos; ++i) {
            code = code * base + static_cast<unsigned>(HexDigit(FText[i]));
            if (code > 0x10FFFF) Fail(FLine, "Invalid character code " + shown);
        }
        return static_cast<unsigned long>(code);
    }

    // Only a reference is held, so the caller's text must outlive the parser.
    const std::string& FText;
    std::string FFile;
    size_t FPos = 0;
    int FLine = 1;
    int FDepth = 0;
};

}  // namespace

TObjectNode ParseFormText(const std::string& text, const std::string& fileName)
{
    TParser parser(text, fileName);
    // A description is exactly one root object, with only blanks and comments after it.
    TObjectNode root = parser.ParseObject();
    parser.ExpectEnd();
    return root;
}

TPropValue ParsePropertyValueText(const std::string& text, const std::string& where)
{
    // One value on its own; `where` stands in for a file name in error messages.
    TParser parser(text, where);
    TPropValue v = parser.ParseValue();
    parser.ExpectEnd();
    return v;
}

}  // namespace ui
