// Number-format sections: splitting a format at ";", section conditions, and which section shows a value.
#include "grid/core/esgxlsfmtImpl.h"

#include <algorithm>

namespace grid::xlsfmt {
namespace {

enum class TCompare { LessEq, NotEqual, Less, Equal, GreaterEq, Greater };

// Operators of a condition, longest first so that "<=" is not read as "<".
struct TConditionOperator {
    std::string_view Text;
    TCompare Compare;
};
constexpr TConditionOperator kOperators[] = {
    {"<=", TCompare::LessEq}, {"<>", TCompare::NotEqual},  {"<", TCompare::Less},
    {"=", TCompare::Equal},   {">=", TCompare::GreaterEq}, {">", TCompare::Greater},
};

bool Holds(TCompare compare, double x, double n)
{
    switch (compare) {
    case TCompare::LessEq: return x <= n;
    case TCompare::NotEqual: return x != n;
    case TCompare::Less: return x < n;
    case TCompare::Equal: return x == n;
    case TCompare::GreaterEq: return x >= n;
    case TCompare::Greater: return x > n;
    }
    return false;
}

// Reads a condition such as ">=100" (the text between "[" and "]") for `x`.
// Answers false when the text is no condition.
bool ReadCondition(std::string_view text, double x, TResultCondition& condition)
{
    // Only the first operator that starts the text is tried: "<5" matches neither "<=" nor "<>"
    // and is read by "<". If what follows the operator is no number, the text is no condition at
    // all.
    for (const TConditionOperator& op : kOperators) {
        if (text.substr(0, op.Text.size()) != op.Text) continue;
        double n = 0;
        if (!ParseFloatNeutral(std::string(text.substr(op.Text.size())), n)) return false;
        const bool holds = Holds(op.Compare, x, n);
        // SupressNeg drops the minus sign of values this condition picks, as with "[<0]" or
        // "[=-1]". SupressNegComp does the same for values that fail it and fall to the next
        // section, as "[>=0]" sends only negatives on.
        bool supressNeg = false;
        bool supressNegComp = false;
        switch (op.Compare) {
        case TCompare::LessEq:
        case TCompare::Less:
            supressNeg = n <= 0;
            supressNegComp = true;
            break;
        case TCompare::NotEqual: supressNegComp = true; break;
        case TCompare::Equal: supressNeg = true; break;
        case TCompare::GreaterEq:
        case TCompare::Greater: supressNegComp = n <= 0; break;
        }
        condition = BuildResultCondition(supressNeg, supressNegComp, !holds, true);
        return true;
    }
    return false;
}

}  // namespace

TXlsSections SplitXlsSections(std::string_view format, double x)
{
    TXlsSections result;
    std::size_t start = 0;
    bool quoted = false;
    std::size_t i = 0;
    const std::size_t n = format.size();
    while (i < n) {
        const char c = format[i];
        if (quoted) {
            if (c == '"') quoted = false;
            ++i;
        } else if (c == '"') {
            quoted = true;
            ++i;
        } else if (c == '\\') {
            i += 2;
        } else if (c == '[') {
            const std::size_t close = format.find(']', i + 1);
            const std::size_t end = close == std::string_view::npos ? n : close;
            // The remaining text must hold at least "[", one character and "]". Bracket texts
            // without an operator, such as a colour, leave the section without a condition.
            if (n - i > 2) {
                TResultCondition condition;
                // The condition belongs to the section being read, the one Count indexes.
                if (ReadCondition(format.substr(i + 1, end - i - 1), x, condition))
                    result.Conditions[static_cast<std::size_t>(result.Count)] = condition;
            }
            // Without a closing "]", the rest of the format counts as the bracket.
            i = end == n ? n : end + 1;
        } else if (c == ';') {
            result.Text[static_cast<std::size_t>(result.Count)] = format.substr(start, i - start);
            ++result.Count;
            start = i + 1;
            ++i;
            // The fourth section ends the format; what follows its ";" is ignored.
            if (result.Count == 4) return result;
        } else {
            ++i;
        }
    }
    // The text after the last ";" is a section even when empty, so "0;" gives two sections, the
    // second empty.
    result.Text[static_cast<std::size_t>(result.Count)] = format.substr(std::min(start, n));
    ++result.Count;
    return result;
}

int ChooseXlsSection(const TXlsSections& sections, double x, bool& suppressNeg)
{
    const TResultConditionArray& c = sections.Conditions;
    const int count = sections.Count;
    int chosen = -1;
    suppressNeg = false;
    // The earliest section whose condition x meets wins at once.
    for (int k = 0; k < count; ++k) {
        const TResultCondition& cond = c[static_cast<std::size_t>(k)];
        if (cond.Assigned && !cond.Complement) {
            chosen = k;
            suppressNeg = cond.SupressNeg;
            break;
        }
    }
    if (chosen < 0) {
        // Without such a section, the sign decides. With "0;(0)", x=-3 goes to section 1 and x=0
        // to section 0. With "0;(0);-", x=0 goes to section 2, or to section 3 when section 2 has
        // a condition.
        if (c[0].Assigned || (x <= 0 && count > 1 && (x != 0 || count > 2))) {
            if (!c[1].Assigned && (x < 0 || count <= 2)) {
                chosen = 1;
                // With two sections and a first condition, section 1 holds the values failing it,
                // so its SupressNegComp applies: "[>=0]0;0" shows -5 as 5. With no first
                // condition, section 1 only gets negatives and drops the sign.
                suppressNeg = count == 2 && c[0].Assigned ? c[0].SupressNegComp : true;
            } else {
                chosen = c[2].Assigned ? 3 : 2;
            }
        } else {
            chosen = 0;
        }
    }
    // A chosen section beyond those written gives -1, as section 3 does in a three-section format.
    return chosen < count ? chosen : -1;
}

}  // namespace grid::xlsfmt
