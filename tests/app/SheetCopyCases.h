// What a spreadsheet puts on the clipboard, and what each clipboard sheet tool gives back for it: the cases of the sheet tools' end-to-end tests, through the driver and through a real X clipboard.
#pragma once

#include <string>
#include <vector>

namespace sheetcopies {

struct TSheetCase {
    const char* Button;
    std::string Copied;    // the clipboard's text as a spreadsheet puts it there
    std::string Expected;  // the clipboard's text after the tool, line ends as LF
};

// LF line ends, a cell holding a line break or a quotation mark quoted (its inner marks
// doubled), and the rows padded with TABs to the widest row; "Button96" runs with 2 keys.
inline std::vector<TSheetCase> SpreadsheetCopies()
{
    const std::string emptyKeys = R"(, "TYPE": "", "VARIABLE": "", "TIMESTEP": "", "FUNCTION": "", )"
                                  R"("PLOT TYPE": "", "CONV FACTOR": "", "TAG": "")";
    return {
        {"Button95",
         "v1\t\"two\nlines\"\tfrom\tto\t\n"
         "v2\t\"say \"\"hi\"\"\"\t\t\t\n",
         "[\n"
         R"(    {"VARCODE": "v1", "LABEL NAME": "two\u000d\u000alines", "FROM": "from", "TO": "to")" +
             emptyKeys +
             "},\n"
             R"(    {"VARCODE": "v2", "LABEL NAME": "say \"hi\"", "FROM": "", "TO": "")" +
             emptyKeys + "}\n]\n"},
        {"Button96",
         "k1\t\"say \"\"hi\"\"\"\tw\tx\ty\tz\t\t\n"
         "k2\t\"two\nlines\"\t1\t2\t3\t4\t5\t6\n",
         "k1\tsay \"hi\"\t1\tw\nk1\tsay \"hi\"\t2\tx\nk1\tsay \"hi\"\t3\ty\nk1\tsay \"hi\"\t4\tz\n"
         "k2\t\"two\nlines\"\t1\t1\nk2\t\"two\nlines\"\t2\t2\nk2\t\"two\nlines\"\t3\t3\n"
         "k2\t\"two\nlines\"\t4\t4\n"},
        {"Button49", "2016.10.5\n\"two\nlines\"\n\"say \"\"hi\"\"\"\n\"plain\"\n\"\"\"quoted\"\"\"\n",
         "2016.10.05\n\"two\nlines\"\nsay \"hi\"\nplain\n\"\"\"quoted\"\"\"\n"},
        {"Button2", "búza\t\"a\nb\"\t\t6\t\t\nbúza\t\t\t5\t\t\n", "120\t54\t30\n100\t45\t25\n"},
    };
}

}  // namespace sheetcopies
