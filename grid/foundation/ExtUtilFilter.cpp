// Filter conditions of grid columns: left-to-right evaluation of terms and groups, comparisons and wildcard matching.
#include "grid/foundation/ExtUtilFilter.h"

#include "grid/foundation/ExtUtilDates.h"
#include "grid/foundation/ExtUtilNumbers.h"
#include "grid/foundation/ExtUtilUnicode.h"
#include "platform/rtl/StrUtils.h"
#include "platform/rtl/Utf8.h"

#include <array>
#include <charconv>
#include <optional>
#include <vector>

namespace grid {

namespace {

using U32View = std::u32string_view;
constexpr std::size_t npos = std::u32string_view::npos;
// Comparison operands and texts compare on at most this many characters.
constexpr std::size_t MaxOperandLength = 255;

U32View UpToNul(U32View s)
{
    const std::size_t nul = s.find(U'\0');
    return nul == npos ? s : s.substr(0, nul);
}

// Index of the first `ch` reached after an even number of double quotes.
std::size_t FindUnquoted(U32View s, char32_t ch)
{
    bool inQuotes = false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == ch && !inQuotes) return i;
        if (s[i] == U'"') inQuotes = !inQuotes;
    }
    return npos;
}

// Reads a comparison operand from index i: up to the end, an unquoted "&" or "|", or a
// blank (an unquoted one, or any blank when `anyBlankEnds`). A double quote at its start
// is skipped and one as its last character dropped.
std::u32string ReadOperand(U32View p, std::size_t i, bool anyBlankEnds)
{
    const std::size_t start = i;
    bool inQuotes = false;
    for (; i < p.size(); ++i) {
        const char32_t c = p[i];
        if (c == U'"') {
            inQuotes = !inQuotes;
            continue;
        }
        if (!inQuotes && (c == U'&' || c == U'|')) break;
        if (c == U' ' && (!inQuotes || anyBlankEnds)) break;
    }
    U32View operand = p.substr(start, i - start);
    if (!operand.empty() && operand.front() == U'"') operand.remove_prefix(1);
    if (!operand.empty() && operand.back() == U'"') operand.remove_suffix(1);
    if (operand.size() > MaxOperandLength) operand = operand.substr(0, MaxOperandLength);
    return std::u32string(operand);
}

// A number of the locale: its thousand separators dropped and its decimal separator read
// as "."; then the platform's floating-point text rules: optional blanks, sign, digits
// with one "." and an exponent, optional blanks.
bool TryLocaleNumber(U32View text, double& value)
{
    const char32_t decimal = LocaleDecimalSeparator();
    const char32_t thousand = LocaleThousandSeparator();
    char ascii[MaxOperandLength + 2];
    std::size_t n = 0;
    for (char32_t c : text) {
        if (c == decimal) c = U'.';
        else if (c == thousand) continue;
        if (c >= 0x80 || n > MaxOperandLength) return false;
        ascii[n++] = static_cast<char>(c);
    }
    std::size_t b = 0, e = n;
    while (b < e && ascii[b] == ' ') ++b;
    while (e > b && ascii[e - 1] == ' ') --e;
    if (b == e) return false;
    bool negative = false;
    if (ascii[b] == '+' || ascii[b] == '-') {
        negative = ascii[b] == '-';
        ++b;
    }
    if (b == e || !((ascii[b] >= '0' && ascii[b] <= '9') || ascii[b] == '.')) return false;
    const auto [end, ec] = std::from_chars(ascii + b, ascii + e, value);
    if (ec != std::errc() || end != ascii + e) return false;
    if (negative) value = -value;
    return true;
}

// A date (and time) of the locale; only texts holding the date separator can be one.
bool TryLocaleDate(U32View text, TDateTime& value)
{
    if (text.find(LocaleDateSeparator()) == npos) return false;
    return ParseLocaleDate(rtl::Utf8Encode(text), value);
}

int Sign(double d) { return d < 0 ? -1 : (d > 0 ? 1 : 0); }

// A comparison operand with what it reads as: a date of the locale, else a number of the
// locale, else a text. Read once, however many cell texts it is compared with.
struct TOperand {
    explicit TOperand(std::u32string AText) : Text(std::move(AText))
    {
        // A date of the locale never counts as a number.
        IsDate = TryLocaleDate(Text, Date);
        IsNumber = !IsDate && TryLocaleNumber(Text, Number);
    }
    std::u32string Text;
    bool IsDate = false;
    bool IsNumber = false;
    TDateTime Date = 0;
    double Number = 0;
};

// Compares the cell text with an operand: as numbers when both are numbers, else as
// dates when both are dates of the locale, else as texts in code-unit order.
int CompareWithOperand(U32View value, const TOperand& operand)
{
    TDateTime valueDate = 0;
    const bool valueIsDate = TryLocaleDate(value, valueDate);
    double valueNumber = 0;
    const bool valueIsNumber = !valueIsDate && TryLocaleNumber(value, valueNumber);
    if (valueIsNumber && operand.IsNumber) return Sign(valueNumber - operand.Number);
    if (valueIsDate && operand.IsDate) return Sign(valueDate - operand.Date);
    const U32View a = value.substr(0, MaxOperandLength);
    const U32View b = U32View(operand.Text).substr(0, MaxOperandLength);
    const int c = a.compare(b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// True when the pattern part (without "!", ">" or "<") matches some tail of the text, as
// if it began with "*". Quotes as in the full matcher: a double quote opens a quote and is
// dropped unless one was just opened, in which case it is a literal quote; "*" and "?" stay
// wildcards inside quotes. Greedy matching that backs up to the last "*": linear for the
// usual patterns, where trying every tail in turn would multiply the work with each "*".
bool MatchesSomeTail(U32View p, U32View t)
{
    std::size_t pi = 0, ti = 0;
    std::size_t starPi = 0, starTi = 0;  // the implied leading "*"
    bool inQuote = false;
    while (ti < t.size()) {
        if (pi < p.size()) {
            const char32_t c = p[pi];
            if (c == U'"' && !inQuote) {
                inQuote = true;
                ++pi;
                continue;
            }
            if (c == U'*') {
                while (pi < p.size() && p[pi] == U'*') ++pi;
                inQuote = false;
                starPi = pi;
                starTi = ti;
                continue;
            }
            if (c == U'?' || c == t[ti]) {
                inQuote = c == U'"';
                ++pi;
                ++ti;
                continue;
            }
        }
        // Mismatch: the last "*" takes one more character.
        pi = starPi;
        inQuote = false;
        ti = ++starTi;
    }
    while (pi < p.size()) {
        if (p[pi] == U'*') {
            inQuote = false;
        } else if (p[pi] == U'"' && !inQuote) {
            inQuote = true;
        } else {
            break;
        }
        ++pi;
    }
    return pi == p.size();
}

bool MatchPatternU32(U32View pattern, U32View text);

// The pattern rest after a "*" against the tails of the text, longest first. A rest
// without "!", ">" or "<" is plain wildcards and is matched in one pass.
bool MatchRestAgainstTails(U32View rest, U32View tail)
{
    if (rest.find_first_of(U"!<>") == npos) return MatchesSomeTail(rest, tail);
    for (std::size_t k = tail.size() + 1; k-- > 0;)
        if (MatchPatternU32(rest, tail.substr(tail.size() - k))) return true;
    return false;
}

bool WildcardMatch(U32View p, U32View t)
{
    bool match = true, negate = false, inQuote = false;
    std::size_t e = 0, g = 0;
    const bool quoteFirst = !p.empty() && p[0] == U'"';
    while (match && !(e == p.size() && g == t.size())) {
        const bool patternLeft = e < p.size();
        const char32_t c = patternLeft ? p[e] : 0;
        if (patternLeft && c == U'!' && !quoteFirst) {
            negate = true;
            ++e;
            inQuote = false;
        } else if (patternLeft && c == U'"' && !inQuote) {
            ++e;
            inQuote = true;
        } else if (patternLeft && c == U'*') {
            inQuote = false;
            while (e < p.size() && p[e] == U'*') ++e;
            if (MatchRestAgainstTails(p.substr(e), t.substr(g))) {
                e = p.size();
                g = t.size();
            } else {
                match = false;
            }
        } else if (patternLeft && c == U'?') {
            if (g < t.size()) {
                ++e;
                ++g;
            } else {
                match = false;
            }
            inQuote = false;
        } else {
            // An ordinary character (a quote right after an opening quote included) or the
            // end of the pattern while text remains.
            if (patternLeft && g < t.size() && c == t[g]) {
                ++e;
                ++g;
            } else {
                match = false;
            }
            if (c != U'"') inQuote = false;
        }
    }
    return match != negate;
}

// What a pattern (cut at its NUL) asks for, read once: the ">" and "<" comparisons with
// their operands, the "!", "^" and "&" that decide how they combine, and the shape of a
// pattern of plain characters and stars, which matches without the wildcard walk. The
// pattern's characters stay with the caller, who passes them to Matches.
class TPattern {
public:
    explicit TPattern(U32View pattern);
    bool Matches(U32View pattern, U32View text) const;
    // The characters a text must begin with when the pattern is plain characters followed
    // by stars; nothing for any other pattern.
    std::optional<U32View> PlainPrefix(U32View pattern) const;

private:
    struct TComparison {
        bool OrEqual;
        TOperand Operand;
    };
    // Plain characters (no "!", quote, "?", ">" or "<") with stars at most at the ends.
    enum class TShape { Wildcards, Equal, Prefix, Suffix, Contains };
    static std::optional<TComparison> ReadComparison(U32View p, std::size_t at, bool anyBlankEnds);
    void ReadShape(U32View p);
    bool MatchesShape(U32View p, U32View t) const;

    std::optional<TComparison> FGreater;
    std::optional<TComparison> FLess;
    bool FHasGt = false;
    bool FHasLt = false;
    bool FCaret = false;
    bool FAmp = false;
    TShape FShape = TShape::Wildcards;
    // The plain characters of a shaped pattern: from FLiteralAt, FLiteralLength long.
    std::size_t FLiteralAt = 0;
    std::size_t FLiteralLength = 0;
};

TPattern::TPattern(U32View pattern)
{
    const U32View p = UpToNul(pattern);
    // First unquoted positions of the characters the stages look for, in one walk.
    std::size_t gtAt = npos, ltAt = npos, bangAt = npos, caretAt = npos, ampAt = npos;
    bool inQuotes = false;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const char32_t c = p[i];
        if (c == U'"') {
            inQuotes = !inQuotes;
        } else if (!inQuotes) {
            std::size_t* slot = c == U'>'   ? &gtAt
                                : c == U'<' ? &ltAt
                                : c == U'!' ? &bangAt
                                : c == U'^' ? &caretAt
                                : c == U'&' ? &ampAt
                                            : nullptr;
            if (slot != nullptr && *slot == npos) *slot = i;
        }
    }
    if (gtAt != npos) FGreater = ReadComparison(p, gtAt + 1, false);
    if (ltAt != npos) FLess = ReadComparison(p, ltAt + 1, true);
    FHasGt = gtAt != npos || bangAt != npos;
    FHasLt = ltAt != npos || bangAt != npos;
    FCaret = caretAt != npos;
    FAmp = ampAt != npos;
    ReadShape(p);
}

std::optional<TPattern::TComparison> TPattern::ReadComparison(U32View p, std::size_t at, bool anyBlankEnds)
{
    std::size_t i = at;
    const bool orEqual = i < p.size() && p[i] == U'=';
    if (orEqual) ++i;
    while (i < p.size() && p[i] == U' ') ++i;
    return TComparison{orEqual, TOperand(ReadOperand(p, i, anyBlankEnds))};
}

void TPattern::ReadShape(U32View p)
{
    if (p.find_first_of(U"!\"?<>") != npos) return;
    std::size_t first = 0;
    while (first < p.size() && p[first] == U'*') ++first;
    std::size_t last = p.size();
    while (last > first && p[last - 1] == U'*') --last;
    if (p.substr(first, last - first).find(U'*') != npos) return;
    const bool leading = first > 0;
    const bool trailing = last < p.size();
    FLiteralAt = first;
    FLiteralLength = last - first;
    // A pattern of stars only leaves an empty literal, which every text contains.
    FShape = leading && (trailing || FLiteralLength == 0) ? TShape::Contains
             : leading                                    ? TShape::Suffix
             : trailing                                   ? TShape::Prefix
                                                          : TShape::Equal;
}

bool TPattern::MatchesShape(U32View p, U32View t) const
{
    const U32View literal = p.substr(FLiteralAt, FLiteralLength);
    switch (FShape) {
    case TShape::Equal: return t == literal;
    case TShape::Prefix: return t.substr(0, literal.size()) == literal;
    case TShape::Suffix: return t.size() >= literal.size() && t.substr(t.size() - literal.size()) == literal;
    case TShape::Contains: return t.find(literal) != npos;
    case TShape::Wildcards: break;
    }
    return WildcardMatch(p, t);
}

bool TPattern::Matches(U32View pattern, U32View text) const
{
    const U32View p = UpToNul(pattern);
    const U32View t = UpToNul(text);
    bool gt = true, lt = true;
    if (FGreater) {
        const int cmp = CompareWithOperand(t, FGreater->Operand);
        gt = FGreater->OrEqual ? cmp >= 0 : cmp > 0;
    }
    if (FLess) {
        const int cmp = CompareWithOperand(t, FLess->Operand);
        lt = FLess->OrEqual ? cmp <= 0 : cmp < 0;
    }
    if (FCaret && (FHasGt || FHasLt)) return gt || lt;
    if (FAmp && FHasGt && FHasLt) return gt && lt;
    if (FGreater && gt) return true;
    if (FLess && lt) return true;
    return MatchesShape(p, t);
}

std::optional<U32View> TPattern::PlainPrefix(U32View pattern) const
{
    if (FShape != TShape::Prefix) return std::nullopt;
    return UpToNul(pattern).substr(FLiteralAt, FLiteralLength);
}

bool MatchPatternU32(U32View pattern, U32View text) { return TPattern(pattern).Matches(pattern, text); }

void Combine(bool& acc, char prev, bool r)
{
    switch (prev) {
    case 0: acc = r; break;
    case '&': acc = acc && r; break;
    case ';':
    case '^':
    case '|': acc = acc || r; break;
    default:  // "(": the empty term after a group is dropped
        break;
    }
}

// True when combining with `prev` cannot change `acc`, so the term need not be matched.
bool CombineIsSettled(bool acc, char prev)
{
    if (prev == '(') return true;
    if (prev == '&') return !acc;
    if (prev == ';' || prev == '^' || prev == '|') return acc;
    return false;
}

// Byte index of the first of the operator characters "(", ";", "^", "&", "|" outside
// double quotes (all ASCII, so a byte walk over UTF-8 is exact); npos when none.
std::size_t FindOperatorByte(std::string_view text)
{
    bool inQuotes = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (!inQuotes && (c == '(' || c == ';' || c == '^' || c == '&' || c == '|')) return i;
        if (c == '"') inQuotes = !inQuotes;
    }
    return std::string_view::npos;
}

// Byte index of the ")" closing the "(" at the start; npos when it is not closed.
std::size_t FindClosingParenthesisByte(std::string_view text)
{
    int opened = 0, closed = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '(') ++opened;
        if (text[i] == ')' && ++closed == opened) return i;
    }
    return std::string_view::npos;
}

// The code point of a cell text or term at byte i (i moves past it), upper-cased when asked.
char32_t NextMatchChar(std::string_view text, std::size_t& i, bool upper)
{
    const auto b = static_cast<unsigned char>(text[i]);
    char32_t c;
    if (b < 0x80) {
        c = b;
        ++i;
    } else {
        c = rtl::Utf8NextChar(text, i);
    }
    return upper ? UpperChar(c) : c;
}

// Code points of a cell text or term, upper-cased unless the match is case-sensitive.
// Short texts stay in a buffer on the stack.
class TMatchText {
public:
    TMatchText(std::string_view text, bool upper)
    {
        if (text.size() > FSmall.size()) FLarge.reserve(text.size());
        std::size_t i = 0;
        while (i < text.size()) Push(NextMatchChar(text, i, upper));
    }
    U32View View() const { return FSize <= FSmall.size() ? U32View(FSmall.data(), FSize) : U32View(FLarge); }

private:
    void Push(char32_t c)
    {
        if (FSize < FSmall.size()) {
            FSmall[FSize++] = c;
            return;
        }
        if (FSize == FSmall.size()) FLarge.assign(FSmall.begin(), FSmall.end());
        FLarge.push_back(c);
        ++FSize;
    }
    std::array<char32_t, 64> FSmall;
    std::u32string FLarge;
    std::size_t FSize = 0;
};

// Blanks and control characters trimmed at both ends, as the platform's Trim does.
std::string_view TrimView(std::string_view s)
{
    while (!s.empty() && static_cast<unsigned char>(s.front()) <= ' ') s.remove_prefix(1);
    while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ') s.remove_suffix(1);
    return s;
}

// The terms and operators of a condition: trimmed, blanks outside quotes dropped (into
// buffer, which the answer may point into) and a leading "=" taken off.
std::string_view ConditionBody(std::string_view condition, std::string& buffer)
{
    std::string_view c = TrimView(condition);
    if (c.find(' ') != std::string_view::npos) {
        buffer = RemoveUnquotedBlanks(c);
        c = buffer;
    }
    if (!c.empty() && c[0] == '=') c.remove_prefix(1);
    return c;
}

bool MatchTerm(std::string_view term, U32View value, bool caseSensitive)
{
    if (term == "\"\"") return value.empty();
    return MatchPatternU32(TMatchText(term, !caseSensitive).View(), value);
}

// The condition against a cell text already decoded (and upper-cased unless the match is
// case-sensitive), so that a condition of many terms decodes the text once.
bool EvaluateCondition(std::string_view condition, U32View value, bool caseSensitive)
{
    std::string withoutBlanks;
    std::string_view c = ConditionBody(condition, withoutBlanks);

    bool acc = true;
    char prev = 0;
    std::size_t opAt;
    while ((opAt = FindOperatorByte(c)) != std::string_view::npos) {
        const char op = c[opAt];
        const bool settled = CombineIsSettled(acc, prev);
        bool r = false;
        if (c[0] == '(') {
            const std::size_t close = FindClosingParenthesisByte(c);
            if (close == std::string_view::npos) {
                // A group without its ")" takes the rest of the condition, so the
                // evaluation always ends.
                if (!settled) r = EvaluateCondition(c.substr(1), value, caseSensitive);
                c = {};
            } else {
                if (!settled) r = EvaluateCondition(c.substr(1, close - 1), value, caseSensitive);
                c.remove_prefix(close + 1);
            }
        } else {
            if (!settled) r = MatchTerm(c.substr(0, opAt), value, caseSensitive);
            c.remove_prefix(opAt + 1);
        }
        if (!settled) Combine(acc, prev, r);
        prev = op;
    }
    if (CombineIsSettled(acc, prev)) return acc;
    Combine(acc, prev, MatchTerm(c, value, caseSensitive));
    return acc;
}

// A term read once: its pattern's characters (upper-cased unless the match is
// case-sensitive) and what the pattern asks for.
struct TTerm {
    TTerm(std::string_view term, bool caseSensitive)
        : EmptyOnly(term == "\"\""), Text(TMatchText(term, !caseSensitive).View()), Pattern(Text)
    {
    }
    bool Matches(U32View value) const { return EmptyOnly ? value.empty() : Pattern.Matches(Text, value); }
    bool EmptyOnly;
    std::u32string Text;
    TPattern Pattern;
};

// Whether the text, decoded and folded as the matcher reads it, begins with the prefix
// (which holds no NUL); only as many characters as the prefix has are read.
bool BeginsWithFolded(std::string_view text, U32View prefix, bool upper)
{
    std::size_t i = 0;
    for (const char32_t wanted : prefix)
        if (i >= text.size() || NextMatchChar(text, i, upper) != wanted) return false;
    return true;
}

}  // namespace

// The operands of a condition in order, each with the operator before it: a term, or a
// group in parentheses read as a condition of its own. They are read as EvaluateCondition
// walks the condition; an operand after a group (a "(" before it) never counts and is left out.
struct TFilterCondition::TChain {
    struct TStep {
        char Before;
        std::optional<TTerm> Term;
        std::unique_ptr<TChain> Group;
    };
    static std::unique_ptr<TChain> Read(std::string_view condition, bool caseSensitive);
    void Add(char before, std::string_view term, bool caseSensitive);
    void Add(char before, std::unique_ptr<TChain> group);
    // The operands combined strictly from left to right, as EvaluateCondition combines them.
    bool Matches(U32View value) const;
    std::vector<TStep> Steps;
    // Set when the condition is one term of plain characters followed by stars: the
    // characters a text must begin with.
    std::optional<std::u32string> Prefix;
};

std::unique_ptr<TFilterCondition::TChain> TFilterCondition::TChain::Read(std::string_view condition, bool caseSensitive)
{
    auto chain = std::make_unique<TChain>();
    std::string withoutBlanks;
    std::string_view c = ConditionBody(condition, withoutBlanks);
    char prev = 0;
    std::size_t opAt;
    while ((opAt = FindOperatorByte(c)) != std::string_view::npos) {
        const char op = c[opAt];
        if (c[0] == '(') {
            const std::size_t close = FindClosingParenthesisByte(c);
            if (close == std::string_view::npos) {
                // A group without its ")" takes the rest of the condition.
                chain->Add(prev, Read(c.substr(1), caseSensitive));
                c = {};
            } else {
                chain->Add(prev, Read(c.substr(1, close - 1), caseSensitive));
                c.remove_prefix(close + 1);
            }
        } else {
            chain->Add(prev, c.substr(0, opAt), caseSensitive);
            c.remove_prefix(opAt + 1);
        }
        prev = op;
    }
    chain->Add(prev, c, caseSensitive);
    if (chain->Steps.size() == 1 && chain->Steps[0].Term && !chain->Steps[0].Term->EmptyOnly) {
        const TTerm& term = *chain->Steps[0].Term;
        if (const auto prefix = term.Pattern.PlainPrefix(term.Text)) chain->Prefix = std::u32string(*prefix);
    }
    return chain;
}

void TFilterCondition::TChain::Add(char before, std::string_view term, bool caseSensitive)
{
    if (before == '(') return;
    Steps.push_back(TStep{before, TTerm(term, caseSensitive), nullptr});
}

void TFilterCondition::TChain::Add(char before, std::unique_ptr<TChain> group)
{
    if (before == '(') return;
    Steps.push_back(TStep{before, std::nullopt, std::move(group)});
}

bool TFilterCondition::TChain::Matches(U32View value) const
{
    bool acc = true;
    for (const TStep& step : Steps) {
        if (CombineIsSettled(acc, step.Before)) continue;
        Combine(acc, step.Before, step.Term ? step.Term->Matches(value) : step.Group->Matches(value));
    }
    return acc;
}

TFilterCondition::TFilterCondition(std::string_view condition, bool caseSensitive)
    : FChain(TChain::Read(condition, caseSensitive)), FCaseSensitive(caseSensitive)
{
    if (!FChain->Prefix) return;
    std::string ascii;
    for (const char32_t c : *FChain->Prefix) {
        if (c >= 0x80) return;
        ascii.push_back(static_cast<char>(c));
    }
    FAsciiPrefix = std::move(ascii);
}

TFilterCondition::TFilterCondition(TFilterCondition&&) noexcept = default;
TFilterCondition& TFilterCondition::operator=(TFilterCondition&&) noexcept = default;
TFilterCondition::~TFilterCondition() = default;

bool TFilterCondition::Matches(std::string_view value) const
{
    if (FAsciiPrefix) {
        // A text of fewer bytes has fewer characters; a byte of a longer character is left
        // to the full comparison, which folds it as it folds any other.
        const std::string& prefix = *FAsciiPrefix;
        if (value.size() < prefix.size()) return false;
        for (std::size_t i = 0; i < prefix.size(); ++i) {
            const auto b = static_cast<unsigned char>(value[i]);
            if (b >= 0x80) return BeginsWithFolded(value, *FChain->Prefix, !FCaseSensitive);
            const char c = static_cast<char>(!FCaseSensitive && b >= 'a' && b <= 'z' ? b - 32 : b);
            if (c != prefix[i]) return false;
        }
        return true;
    }
    if (FChain->Prefix) return BeginsWithFolded(value, *FChain->Prefix, !FCaseSensitive);
    return FChain->Matches(TMatchText(value, !FCaseSensitive).View());
}

bool EvaluateFilterCondition(std::string_view condition, std::string_view value, bool caseSensitive)
{
    return EvaluateCondition(condition, TMatchText(value, !caseSensitive).View(), caseSensitive);
}

bool MatchFilterTerm(std::string_view term, std::string_view value, bool caseSensitive)
{
    return MatchTerm(term, TMatchText(value, !caseSensitive).View(), caseSensitive);
}

bool MatchPattern(std::string_view pattern, std::string_view text)
{
    return MatchPatternU32(rtl::Utf8Decode(pattern), rtl::Utf8Decode(text));
}

std::string RemoveUnquotedBlanks(std::string_view text)
{
    if (text.find(' ') == std::string_view::npos) return std::string(text);
    std::string out;
    out.reserve(text.size());
    bool inQuotes = false;
    for (char c : text) {
        if (c == '"') inQuotes = !inQuotes;
        if (c == ' ' && !inQuotes) continue;
        out.push_back(c);
    }
    return out;
}

int FindClosingParenthesis(std::string_view text)
{
    int opened = 0, closed = 0, pos = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) ++pos;
        if (text[i] == '(') ++opened;
        if (text[i] == ')' && ++closed == opened) return pos;
    }
    return 0;
}

char32_t FindUnquotedOperator(std::u32string_view charSet, std::string_view text, int& pos)
{
    bool inQuotes = false;
    int charPos = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const char32_t c = rtl::Utf8NextChar(text, i);
        ++charPos;
        if (!inQuotes && charSet.find(c) != npos) {
            pos = charPos;
            return c;
        }
        if (c == U'"') inQuotes = !inQuotes;
    }
    pos = -1;
    return 0;
}

std::string NumberTextToInvariant(std::string_view text)
{
    const char32_t decimal = LocaleDecimalSeparator();
    const char32_t thousand = LocaleThousandSeparator();
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const char32_t c = rtl::Utf8NextChar(text, i);
        if (c == U'\0') break;
        if (c == decimal) out.push_back('.');
        else if (c != thousand) rtl::Utf8AppendChar(out, c);
    }
    return out;
}

int FindUnquotedChar(std::string_view text, char32_t ch)
{
    const std::size_t at = FindUnquoted(UpToNul(rtl::Utf8Decode(text)), ch);
    return at == npos ? 0 : static_cast<int>(at) + 1;
}

}  // namespace grid
