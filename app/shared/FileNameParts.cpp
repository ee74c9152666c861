// The one rule for a name that becomes a file name in a folder.
#include "app/shared/FileNameParts.h"

#include <array>
#include <cctype>

namespace app {

namespace {

bool IsControl(unsigned char byte) { return byte < 0x20 || byte == 0x7F; }

// The C1 controls U+0080..U+009F, as UTF-8 (C2 80..C2 9F).
bool HasC1Control(std::string_view name)
{
    for (std::size_t i = 0; i + 1 < name.size(); ++i)
        if (static_cast<unsigned char>(name[i]) == 0xC2 && static_cast<unsigned char>(name[i + 1]) >= 0x80 &&
            static_cast<unsigned char>(name[i + 1]) <= 0x9F)
            return true;
    return false;
}

bool SameLetters(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

// CON, PRN, AUX, NUL, COM1-9 and LPT1-9 name devices on the models' machines,
// with or without an extension and blanks before it.
bool IsDeviceName(std::string_view name)
{
    std::string_view stem = name.substr(0, name.find('.'));
    while (!stem.empty() && stem.back() == ' ') stem.remove_suffix(1);
    for (std::string_view device : std::array<std::string_view, 4>{"CON", "PRN", "AUX", "NUL"})
        if (SameLetters(stem, device)) return true;
    if (stem.size() != 4 || stem[3] < '1' || stem[3] > '9') return false;
    return SameLetters(stem.substr(0, 3), "COM") || SameLetters(stem.substr(0, 3), "LPT");
}

}  // namespace

const char* FileNamePartFault(std::string_view name)
{
    if (name.empty()) return "is empty";
    for (char ch : name)
        if (IsControl(static_cast<unsigned char>(ch))) return "holds a control character";
    if (HasC1Control(name)) return "holds a control character";
    if (name.find_first_of("/\\") != std::string_view::npos || name.find("..") != std::string_view::npos)
        return "would leave its folder (\"/\", \"\\\" or \"..\")";
    if (name.find_first_of(":*?\"<>|") != std::string_view::npos)
        return "holds a character no file name may hold (: * ? \" < > |)";
    if (name.front() == ' ' || name.back() == ' ') return "begins or ends with a blank";
    if (name.back() == '.') return "ends with a dot";
    if (IsDeviceName(name)) return "is a device name (CON, PRN, AUX, NUL, COM1-COM9, LPT1-LPT9), not a file name";
    return nullptr;
}

}  // namespace app
