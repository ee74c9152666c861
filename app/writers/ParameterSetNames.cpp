// Reads the names of the hydraulic and chemical soil parameter sets from "SOImaker_data.csv".
#include "app/writers/ParameterSetNames.h"

#include "app/shared/InputEncoding.h"
#include "app/shared/InputLines.h"
#include "platform/rtl/Paths.h"
#include "platform/rtl/TextFile.h"
#include "platform/rtl/Utf8.h"

namespace app {

const char* const SoiMakerDataFileName = "SOImaker_data.csv";

namespace {

constexpr long long NameStart = 6;  // character after the five-character prefix
constexpr long long NameMaxLength = 100;

}  // namespace

std::string ParameterSetNameOfLine(std::string_view line)
{
    // A spreadsheet pads a marker line with the separators of the columns
    // beside it ("HYDR_grid;;;;"): the name is the marker's own field.
    const std::string name = rtl::Utf8Copy(line, NameStart, NameMaxLength);
    return name.substr(0, name.find(';'));
}

bool ReadParameterSetNames(const std::string& fileName, TParameterSetNames& names)
{
    if (!rtl::FileExists(fileName)) return false;
    TParameterSetNames read;
    rtl::TTextFile file(fileName);
    file.Reset();
    file.SetMaxLineLength(MaxInputLineBytes);
    // A spreadsheet saves the file (it pads the marker lines), perhaps as UTF-8.
    TTableTextDecoder decoder(fileName);
    long long lineNumber = 0;
    std::string line;
    while (file.ReadLn(line)) {
        decoder.Decode(line, ++lineNumber);
        if (line.find("HYDR_") != std::string::npos) read.Hydraulic.push_back(ParameterSetNameOfLine(line));
        if (line.find("CHEM_") != std::string::npos) read.Chemical.push_back(ParameterSetNameOfLine(line));
    }
    file.Close();
    names = std::move(read);
    return true;
}

}  // namespace app
