// Opens libzip, libxml2 and libgsf when a document first needs them, not when the program starts.
#pragma once

namespace office {

// The exported function or variable `name` of the document libraries: "zip_..." of libzip,
// "gsf_..." of libgsf, any other of libxml2. Each library is opened at the first look-up of
// one of its names: loading the three and what they load (ICU, libcrypto, the C++ runtime)
// costs a start more than a batch of small files takes, and most runs read no document.
// A library or a name the system lacks raises EOfficeFileError naming it.
void* DocumentLibrarySymbol(const char* name);

template <typename TAddress>
TAddress DocumentLibraryAddress(const char* name)
{
    return reinterpret_cast<TAddress>(DocumentLibrarySymbol(name));
}

}  // namespace office

// The function (or variable) `name` of the document libraries, declared by their headers,
// looked up once per place that names it: `DOCUMENT_LIBRARY(xmlFreeDoc)(doc)`.
#define DOCUMENT_LIBRARY(name)                                                                                         \
    ([]() {                                                                                                            \
        static const auto address = ::office::DocumentLibraryAddress<decltype(&::name)>(#name);                        \
        return address;                                                                                                \
    }())
