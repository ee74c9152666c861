// The texts the status line shows when an action of the main window ends: what it wrote where, or that it failed.
#include "app/shell/ActionStatus.h"

#include <cstddef>
#include <string_view>

namespace app {

namespace {

constexpr std::string_view Complete = "COMPLETE";

// The path as the user finds it from the folder the program runs in.
std::string Shown(const std::string& path, const std::string& currentDir)
{
    std::string base = currentDir;
    if (!base.empty() && base.back() != '/') base += '/';
    if (path == base) return "./";
    if (!base.empty() && path.size() > base.size() && path.compare(0, base.size(), base) == 0)
        return path.substr(base.size());
    return path;
}

// The folder of a path with its closing "/" ("" for a bare name).
std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The longest folder that both folders (each ending in "/") start with.
std::string CommonFolder(const std::string& a, const std::string& b)
{
    std::size_t end = 0;
    for (std::size_t i = 0; i < a.size() && i < b.size() && a[i] == b[i]; ++i) {
        if (a[i] == '/') end = i + 1;
    }
    return a.substr(0, end);
}

std::string WhatWasWritten(const std::vector<std::string>& files, const std::string& currentDir)
{
    if (files.empty()) return "no file written";
    if (files.size() == 1) return Shown(files.front(), currentDir);
    std::string folder = FolderOf(files.front());
    for (const std::string& file : files) folder = CommonFolder(folder, FolderOf(file));
    return std::to_string(files.size()) + " files in " + (folder.empty() ? std::string("./") : Shown(folder, currentDir));
}

// What the action's own "COMPLETE ..." text adds after the word ("COMPLETE -
// 2 rows cut" adds " - 2 rows cut"); "" for a text that is not one.
std::string Remark(const std::string& lastStatus)
{
    if (lastStatus.compare(0, Complete.size(), Complete) != 0 || lastStatus.size() == Complete.size()) return {};
    const char next = lastStatus[Complete.size()];
    return next == ' ' || next == ';' || next == ',' || next == ':' ? lastStatus.substr(Complete.size()) : std::string();
}

}  // namespace

std::string ActionEndText(const std::string& lastStatus, const std::vector<std::string>& files,
                          const std::string& currentDir)
{
    return std::string(Complete) + ": " + WhatWasWritten(files, currentDir) + Remark(lastStatus);
}

std::string ActionFailureText(const std::string& message)
{
    return "FAILED: " + message.substr(0, message.find('\n'));
}

}  // namespace app
