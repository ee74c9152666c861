// A python script that writes a minimal xlsx of one sheet "Data" with python's zipfile, for the
// tests that need workbooks no library would write (hostile or foreign ones).
#pragma once

#include <string>

namespace xlsxtest {

// The sheet's rows (`sheetData`) and the parts added to the workbook (`extraParts`, a
// dictionary) are python expressions of their bytes; every part is deflated.
inline std::string OneSheetWorkbookScript(const std::string& file, const std::string& sheetData,
                                          const std::string& extraParts = "{}")
{
    return "import zipfile\n"
           "ns = 'http://schemas.openxmlformats.org/spreadsheetml/2006/main'\n"
           "rel = 'http://schemas.openxmlformats.org/officeDocument/2006/relationships'\n"
           "parts = {\n"
           " 'xl/workbook.xml': '<workbook xmlns=\"%s\" xmlns:r=\"%s\"><sheets><sheet name=\"Data\" sheetId=\"1\" "
           "r:id=\"rId1\"/></sheets></workbook>' % (ns, rel),\n"
           " 'xl/_rels/workbook.xml.rels': '<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/"
           "relationships\"><Relationship Id=\"rId1\" Type=\"%s/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
           "</Relationships>' % rel,\n"
           " 'xl/worksheets/sheet1.xml': ('<worksheet xmlns=\"%s\"><sheetData>' % ns) + " +
           sheetData + " + '</sheetData></worksheet>',\n}\nparts.update(" + extraParts + ")\nwith zipfile.ZipFile(r'" +
           file +
           "', 'w', zipfile.ZIP_DEFLATED) as z:\n"
           "    for name, data in parts.items():\n"
           "        z.writestr(name, data)\n";
}

}  // namespace xlsxtest
