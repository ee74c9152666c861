// The workbook stream of an .xls file, read from its compound document through libgsf.
#include "platform/office/XlsContainer.h"

#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-stdio.h>
#include <gsf/gsf-input.h>

#include <memory>

#include "platform/office/DocumentLibraries.h"
#include "platform/office/OfficeErrors.h"
#include "platform/rtl/Paths.h"

namespace office {

namespace {

// Opens an .xls file as a compound document through libgsf and returns the bytes of its workbook
// stream. TUnref and the two unique_ptr aliases release each GObject with g_object_unref when it
// leaves scope, so the file, container and stream are freed on every throw. ReadXlsWorkbookStream
// looks for "Workbook", then "Book", with ChildNamed. It checks the stream's size before reading
// it in one call. TakeMessage turns a GError into text and frees it.
struct TUnref {
    void operator()(void* object) const { g_object_unref(object); }
};
using TInput = std::unique_ptr<GsfInput, TUnref>;
using TInfile = std::unique_ptr<GsfInfile, TUnref>;

// The library's message, freed.
std::string TakeMessage(GError* error)
{
    // A null error or message gives "unknown error", so a failed call always yields a message to
    // raise.
    std::string text = error && error->message ? error->message : "unknown error";
    if (error) g_error_free(error);
    return text;
}

// The child stream of that name, its case ignored as the format's readers do.
TInput ChildNamed(GsfInfile* root, const char* name)
{
    const int count = DOCUMENT_LIBRARY(gsf_infile_num_children)(root);
    for (int i = 0; i < count; ++i) {
        const char* childName = DOCUMENT_LIBRARY(gsf_infile_name_by_index)(root, i);
        if (childName && g_ascii_strcasecmp(childName, name) == 0)
            return TInput(DOCUMENT_LIBRARY(gsf_infile_child_by_index)(root, i));
    }
    return nullptr;
}

}  // namespace

std::string ReadXlsWorkbookStream(const std::string& fileName)
{
    GError* error = nullptr;
    TInput file(DOCUMENT_LIBRARY(gsf_input_stdio_new)(rtl::MapPath(fileName).c_str(), &error));
    if (!file) throw EOfficeFileError("Cannot open " + rtl::DisplayPath(fileName) + ": " + TakeMessage(error));
    const gsf_off_t fileSize = DOCUMENT_LIBRARY(gsf_input_size)(file.get());
    TInfile container(DOCUMENT_LIBRARY(gsf_infile_msole_new)(file.get(), &error));
    if (!container) {
        // Only frees the error: the library's message gives way to the fixed "no compound
        // document" text.
        TakeMessage(error);
        throw EOfficeFileError("Incorrect Excel file " + rtl::DisplayPath(fileName) +
                               ": not a workbook (no compound document)");
    }
    TInput stream = ChildNamed(container.get(), "Workbook");
    // "Book" is tried only when no "Workbook" stream exists, so a file holding both reads as the
    // later format.
    if (!stream) stream = ChildNamed(container.get(), "Book");
    if (!stream)
        throw EOfficeFileError("Incorrect Excel file " + rtl::DisplayPath(fileName) +
                               ": not a workbook (no workbook stream)");
    const gsf_off_t size = DOCUMENT_LIBRARY(gsf_input_size)(stream.get());
    // Checked before the string is allocated. A stream claiming 5 MB in a 1 MB file throws here
    // and takes no memory.
    if (size < 0 || size > fileSize || static_cast<std::uint64_t>(size) > MaxXlsStreamBytes)
        throw EOfficeFileError("Incorrect Excel file " + rtl::DisplayPath(fileName) + ": its workbook stream claims " +
                               std::to_string(size) + " bytes in a file of " + std::to_string(fileSize));
    std::string bytes(static_cast<std::size_t>(size), '\0');
    // A size of 0 skips the read and returns an empty string. A read that fails throws.
    if (size > 0 && !DOCUMENT_LIBRARY(gsf_input_read)(stream.get(), static_cast<std::size_t>(size),
                                                      reinterpret_cast<guint8*>(bytes.data())))
        throw EOfficeFileError("Incorrect Excel file " + rtl::DisplayPath(fileName) +
                               ": its workbook stream is cut short");
    return bytes;
}

}  // namespace office
