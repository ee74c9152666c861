// Silences libxml2's printing of parse errors in a fuzz target: the readers report errors themselves.
#pragma once

#include <libxml/xmlerror.h>

namespace fuzz {

inline void IgnoreXmlError(void*, const char*, ...) {}

inline void QuietXmlErrors()
{
    xmlSetGenericErrorFunc(nullptr, IgnoreXmlError);
    xmlSetStructuredErrorFunc(nullptr, nullptr);
}

}  // namespace fuzz
