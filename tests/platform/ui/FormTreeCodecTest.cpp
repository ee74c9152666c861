// The binary form of parsed form descriptions: every field survives the round trip, damaged bytes are refused.
#include <gtest/gtest.h>

#include <string>

#include "platform/rtl/Exceptions.h"
#include "platform/ui/FormParser.h"
#include "platform/ui/FormTreeCodec.h"

namespace {

using namespace ui;

// Every kind of object and value the text syntax has, with lines that differ.
const char* const EveryKind =
    "object Form1: TForm1\n"
    "  Caption = 'Árvíztűrő'#13#10'tükörfúrógép'\n"
    "  Color = $FF000000\n"
    "  Left = -12\n"
    "  Ratio = 1.5\n"
    "  Font.Style = [fsBold, fsItalic]\n"
    "  Anchors = []\n"
    "  Items.Strings = (\n"
    "    'a'\n"
    "    3)\n"
    "  Columns = <\n"
    "    item\n"
    "      Width = 40\n"
    "      Title = 'x'\n"
    "    end\n"
    "    item\n"
    "    end>\n"
    "  Data = {0A1BFF}\n"
    "  OnClick = Button1Click\n"
    "  object Panel1: TPanel\n"
    "    object Button1: TButton [2]\n"
    "    end\n"
    "  end\n"
    "  inherited Edit1: TEdit\n"
    "  end\n"
    "  inline Frame1: TFrame\n"
    "  end\n"
    "end\n";

TEST(FormTreeCodecTest, RoundTripKeepsEveryFieldOfEveryValueKind)
{
    // The tree is parsed once and compared three ways: re-encoding the decoded tree, each
    // property's name, line and text form, and a few decoded values checked by hand.
    const TObjectNode parsed = ParseFormText(EveryKind, "Every.dfm");
    const std::string bytes = EncodeFormTree(parsed);
    const TObjectNode decoded = DecodeFormTree(bytes, "Every.dfm");
    // The encoding writes every field, so equal bytes are equal trees.
    EXPECT_EQ(EncodeFormTree(decoded), bytes);

    ASSERT_EQ(decoded.Props.size(), parsed.Props.size());
    for (std::size_t i = 0; i < parsed.Props.size(); ++i) {
        EXPECT_EQ(decoded.Props[i].Name, parsed.Props[i].Name);
        EXPECT_EQ(decoded.Props[i].Line, parsed.Props[i].Line);
        // ToText compares a value of any kind in one call, and the streamed name says which
        // property differed.
        EXPECT_EQ(decoded.Props[i].Value.ToText(), parsed.Props[i].Value.ToText()) << parsed.Props[i].Name;
    }
    // Index 0 is Caption; the quoted parts and the #13#10 characters join into one string.
    EXPECT_EQ(decoded.Props[0].Value.Str, "Árvíztűrő\r\ntükörfúrógép");
    // Color = $FF000000 read as a signed 32-bit integer: 0xFF000000 minus 2^32 gives -16777216.
    EXPECT_EQ(decoded.Props[1].Value.Int, -16777216);
    EXPECT_EQ(decoded.Props[3].Value.Kind, TValueKind::Float);
    EXPECT_EQ(decoded.Props[3].Value.Float, 1.5);
    ASSERT_EQ(decoded.Props[7].Value.Items.size(), 2u);
    EXPECT_EQ(decoded.Props[7].Value.Items[0].Line, 12);
    EXPECT_EQ(decoded.Props[7].Value.Items[0].Props[1].Value.Str, "x");
    // Data's hex digits 0A 1B FF become three raw bytes, so the string is built with an explicit
    // length.
    EXPECT_EQ(decoded.Props[8].Value.Str, std::string("\x0A\x1B\xFF", 3));

    ASSERT_EQ(decoded.Children.size(), 3u);
    EXPECT_EQ(decoded.Children[0].Children[0].Name, "Button1");
    EXPECT_EQ(decoded.Children[0].Children[0].Index, 2);
    EXPECT_EQ(decoded.Children[0].Children[0].Line, 21);
    EXPECT_EQ(decoded.Children[1].Kind, TObjectKind::Inherited);
    EXPECT_EQ(decoded.Children[2].Kind, TObjectKind::Inline);
    EXPECT_EQ(decoded.Children[2].ClassName, "TFrame");
}

TEST(FormTreeCodecTest, DamagedBytesAreRefusedNamingTheFile)
{
    const std::string bytes = EncodeFormTree(ParseFormText(EveryKind, "Every.dfm"));
    // Cut short anywhere, one byte too many, or not a compiled tree at all.
    std::vector<std::string> damaged;
    // Every prefix, from the empty string up to one byte short, must be refused.
    for (std::size_t n = 0; n < bytes.size(); ++n) damaged.push_back(bytes.substr(0, n));
    damaged.push_back(bytes + '\0');
    damaged.push_back("object Form1: TForm1\nend\n");
    std::string badKind = bytes;
    badKind[4] = '\x7F';  // the root's object kind
    damaged.push_back(badKind);
    for (const std::string& d : damaged) {
        try {
            DecodeFormTree(d, "Every.dfm");
            // Reached only when the decoder returned normally. An exception of another type
            // escapes the try and fails the test.
            ADD_FAILURE() << "accepted " << d.size() << " bytes";
        } catch (const rtl::EReadError& e) {
            // The refusal must name the file passed to the decoder.
            EXPECT_NE(std::string(e.what()).find("Every.dfm"), std::string::npos) << e.what();
        }
    }
}

}  // namespace
