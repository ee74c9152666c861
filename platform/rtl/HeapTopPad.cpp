// The allocator's top pad as the process's environment set it.
#include "platform/rtl/HeapTopPad.h"

#include <cstdlib>
#include <limits>
#include <optional>
#include <string_view>

namespace rtl {

namespace {

constexpr std::size_t LibraryTopPad = 128 * 1024;

int DigitValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 99;
}

// The leading number of text in the C library's reading of a tunable; a value past the
// largest size stays at the largest.
std::size_t LeadingNumber(std::string_view text)
{
    unsigned base = 10;
    if (text.size() > 1 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    } else if (!text.empty() && text[0] == '0') {
        base = 8;
    }
    constexpr std::size_t largest = std::numeric_limits<std::size_t>::max();
    std::size_t value = 0;
    for (char c : text) {
        const auto digit = static_cast<unsigned>(DigitValue(c));
        if (digit >= base) break;
        value = value > (largest - digit) / base ? largest : value * base + digit;
    }
    return value;
}

// The value of the last "glibc.malloc.top_pad=" entry of the colon-separated tunables.
std::optional<std::string_view> TopPadTunable(std::string_view tunables)
{
    constexpr std::string_view name = "glibc.malloc.top_pad=";
    std::optional<std::string_view> found;
    while (!tunables.empty()) {
        const std::size_t end = tunables.find(':');
        const std::string_view entry = tunables.substr(0, end);
        if (entry.substr(0, name.size()) == name) found = entry.substr(name.size());
        if (end == std::string_view::npos) break;
        tunables.remove_prefix(end + 1);
    }
    return found;
}

}  // namespace

std::size_t TopPadOfEnvironment(const char* glibcTunables, const char* mallocTopPad)
{
    if (glibcTunables != nullptr)
        if (const auto value = TopPadTunable(glibcTunables)) return LeadingNumber(*value);
    if (mallocTopPad != nullptr) return LeadingNumber(mallocTopPad);
    return LibraryTopPad;
}

std::size_t TopPadInForce()
{
    return TopPadOfEnvironment(std::getenv("GLIBC_TUNABLES"), std::getenv("MALLOC_TOP_PAD_"));
}

}  // namespace rtl
