// Opens libzip, libxml2 and libgsf when a document first needs them, not when the program starts.
#include "platform/office/DocumentLibraries.h"

#include <dlfcn.h>

#include <cstring>
#include <iterator>
#include <mutex>
#include <string>

#include "platform/office/OfficeErrors.h"

namespace office {

namespace {

// The sonames of the libraries the build found (TolvekSystemLibraries.cmake).
struct TDocumentLibrary {
    const char* Prefix;  // the names it exports begin so; "" for the rest
    const char* Soname;
};
constexpr TDocumentLibrary DocumentLibraries[] = {
    {"zip_", TOLVEK_LIBZIP_SONAME},
    {"gsf_", TOLVEK_LIBGSF_SONAME},
    {"", TOLVEK_LIBXML2_SONAME},
};

const TDocumentLibrary& LibraryExporting(const char* name)
{
    for (const TDocumentLibrary& library : DocumentLibraries)
        if (std::strncmp(name, library.Prefix, std::strlen(library.Prefix)) == 0) return library;
    return DocumentLibraries[std::size(DocumentLibraries) - 1];
}

// The library's handle, opened at the first call; a library that cannot be opened is tried
// again at the next, so the error names it each time.
void* OpenedLibrary(const TDocumentLibrary& library)
{
    static std::mutex mutex;
    static void* handles[std::size(DocumentLibraries)] = {};
    const std::size_t index = static_cast<std::size_t>(&library - DocumentLibraries);
    std::lock_guard<std::mutex> lock(mutex);
    if (handles[index] == nullptr) handles[index] = ::dlopen(library.Soname, RTLD_NOW | RTLD_LOCAL);
    if (handles[index] == nullptr) {
        const char* reason = ::dlerror();
        throw EOfficeFileError("The document library " + std::string(library.Soname) + " cannot be loaded" +
                               (reason ? ": " + std::string(reason) : std::string()));
    }
    return handles[index];
}

}  // namespace

void* DocumentLibrarySymbol(const char* name)
{
    const TDocumentLibrary& library = LibraryExporting(name);
    void* address = ::dlsym(OpenedLibrary(library), name);
    if (address == nullptr)
        throw EOfficeFileError("The document library " + std::string(library.Soname) + " has no " + name);
    return address;
}

}  // namespace office
