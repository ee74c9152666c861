// The document libraries opened when first needed: each name is found in the library that exports it, and a name none
// exports is refused naming it.
#include <gtest/gtest.h>

#include <libxml/encoding.h>
#include <zip.h>

#include <string>

#include "platform/office/DocumentLibraries.h"
#include "platform/office/OfficeErrors.h"

namespace {

TEST(OfficeDocumentLibraries, EachNameIsTakenFromTheLibraryThatExportsIt)
{
    // libzip's own version, and libxml2's verdict on a UTF-16 mark: both called through the opened libraries.
    const std::string zipVersion = DOCUMENT_LIBRARY(zip_libzip_version)();
    EXPECT_EQ(zipVersion, LIBZIP_VERSION);
    const unsigned char mark[] = {0xFF, 0xFE, '<', 0};
    EXPECT_EQ(DOCUMENT_LIBRARY(xmlDetectCharEncoding)(mark, 4), XML_CHAR_ENCODING_UTF16LE);
    // libxml2's free function is a variable it exports, read where the library keeps it.
    EXPECT_NE(*DOCUMENT_LIBRARY(xmlFree), nullptr);
}

TEST(OfficeDocumentLibraries, ANameNoLibraryExportsIsRefusedNamingIt)
{
    for (const char* name : {"zip_no_such_function", "gsf_no_such_function", "xmlNoSuchFunction"}) {
        SCOPED_TRACE(name);
        try {
            office::DocumentLibrarySymbol(name);
            ADD_FAILURE() << "no error";
        } catch (const office::EOfficeFileError& e) {
            EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << e.what();
        }
    }
}

}  // namespace
