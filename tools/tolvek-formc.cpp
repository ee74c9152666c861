// tolvek-formc: parses a form description at build time and writes it as a C++ source the program loads without parsing.
//
//   tolvek-formc INPUT.dfm OUTPUT.cpp SYMBOL HEADER
//
// OUTPUT defines app::embedded::SYMBOL (the parsed tree in the binary form of
// platform/ui/FormTreeCodec.h) and SYMBOLSize, as HEADER declares them. A description
// that does not parse fails the build with the reader's message (file and line).
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "platform/ui/FormParser.h"
#include "platform/ui/FormTreeCodec.h"

namespace {

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string Source(const std::string& bytes, const std::string& input, const std::string& symbol,
                   const std::string& header)
{
    std::ostringstream out;
    out << "// Generated from " << input << " at build time; edit that file, not this one.\n"
        << "#include \"" << header << "\"\n\nnamespace app::embedded {\n\n"
        << "const unsigned char " << symbol << "[] = {";
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i % 24 == 0) out << "\n";
        out << static_cast<unsigned>(static_cast<unsigned char>(bytes[i])) << ",";
    }
    out << "\n};\nconst std::size_t " << symbol << "Size = sizeof(" << symbol << ");\n\n"
        << "}  // namespace app::embedded\n";
    return out.str();
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: tolvek-formc INPUT.dfm OUTPUT.cpp SYMBOL HEADER\n");
        return 2;
    }
    const std::string input = argv[1];
    const std::string output = argv[2];
    try {
        // Named as the program names the description in its messages: the file name alone.
        const std::string name = std::filesystem::path(input).filename().string();
        const ui::TObjectNode tree = ui::ParseFormText(ReadFile(input), name);
        const std::string text = Source(ui::EncodeFormTree(tree), input, argv[3], argv[4]);
        const std::string temporary = output + ".tmp";
        {
            std::ofstream out(temporary, std::ios::binary);
            out << text;
            if (!out.flush()) throw std::runtime_error("cannot write " + temporary);
        }
        std::filesystem::rename(temporary, output);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tolvek-formc: %s\n", e.what());
        return 1;
    }
    return 0;
}
