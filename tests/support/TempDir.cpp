// Temporary folders and whole-file helpers for the tests.
#include "tests/support/TempDir.h"

#include <atomic>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

namespace testsupport {

TempDir::TempDir()
{
    // The counter is shared by every TempDir in the process, and the pid keeps processes apart.
    static std::atomic<int> counter{0};
    auto base = std::filesystem::temp_directory_path();
    for (;;) {
        auto candidate = base / ("tolvek-test-" + std::to_string(::getpid()) + "-" +
                                 std::to_string(counter++));
        // create_directory returns false when the name already exists, so a leftover folder just
        // moves on to the next number. Other errors throw out of the constructor.
        if (std::filesystem::create_directory(candidate)) {
            FPath = candidate;
            return;
        }
    }
}

TempDir::~TempDir()
{
    // The error_code overload keeps the destructor from throwing when removal fails.
    std::error_code ignored;
    std::filesystem::remove_all(FPath, ignored);
}

CurrentDirScope::CurrentDirScope(const std::filesystem::path& dir)
    : FPrevious(std::filesystem::current_path())
{
    // FPrevious is taken before the change. If this call throws, the object is never built, so
    // nothing is restored.
    std::filesystem::current_path(dir);
}

CurrentDirScope::~CurrentDirScope()
{
    std::error_code ignored;
    std::filesystem::current_path(FPrevious, ignored);
}

std::string ReadFileBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void WriteFileBytes(const std::filesystem::path& path, const std::string& bytes)
{
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    // Checked after writing, so this catches a failed open as well as a failed write.
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

// Both folders come from macros the build defines.
std::filesystem::path TestDataDir() { return TOLVEK_TEST_DATA; }
std::filesystem::path BuildDir() { return TOLVEK_BUILD_DIR; }
std::filesystem::path DriveProgram() { return BuildDir() / "tolvek-drive"; }
std::filesystem::path WorkbenchProgram() { return BuildDir() / "tolvek"; }

}  // namespace testsupport
