// Writing and reading the binary form of a parsed form description.
#include "platform/ui/FormTreeCodec.h"

#include <cstdint>
#include <cstring>

#include "platform/rtl/Exceptions.h"

namespace ui {

namespace {

// Marks the bytes as a tree of this layout; a changed layout takes a new mark.
constexpr std::string_view Magic = "TFT1";
// As deep as the text reader lets a description nest.
constexpr int MaxNesting = 256;

// Appends each field to Bytes in the exact order TReader reads them back; integers take a variable
// number of bytes, and strings and sequences are prefixed by their count.
class TWriter {
public:
    std::string Bytes;

    void Unsigned(std::uint64_t v)
    {
        // Seven bits per byte, lowest first, with the high bit set on every byte but the last.
        // Example: 300 (0x12C) becomes 0xAC 0x02.
        while (v >= 0x80) {
            Bytes += static_cast<char>((v & 0x7F) | 0x80);
            v >>= 7;
        }
        Bytes += static_cast<char>(v);
    }
    // Zig-zag: small negative numbers stay short.
    void Signed(long long v)
    {
        const auto u = static_cast<std::uint64_t>(v);
        // Example: 0, -1, 1, -2 become 0, 1, 2, 3; xor with all ones flips the shifted bits of a
        // negative number.
        Unsigned((u << 1) ^ (v < 0 ? ~std::uint64_t{0} : 0));
    }
    void Text(const std::string& s)
    {
        Unsigned(s.size());
        Bytes += s;
    }
    void Double(double d)
    {
        // The double is stored as its sizeof(double) in-memory bytes.
        char raw[sizeof d];
        std::memcpy(raw, &d, sizeof d);
        Bytes.append(raw, sizeof raw);
    }

    void Props(const std::vector<TPropItem>& props)
    {
        Unsigned(props.size());
        for (const TPropItem& p : props) {
            Text(p.Name);
            Signed(p.Line);
            Value(p.Value);
        }
    }

    void Value(const TPropValue& v)
    {
        // Kind and line come before the payload, whose layout depends on the kind.
        Unsigned(static_cast<unsigned>(v.Kind));
        Signed(v.Line);
        switch (v.Kind) {
        case TValueKind::Integer: Signed(v.Int); break;
        case TValueKind::Float: Double(v.Float); break;
        case TValueKind::String:
        case TValueKind::Ident:
        case TValueKind::Binary: Text(v.Str); break;
        case TValueKind::Set:
            Unsigned(v.Set.size());
            for (const std::string& s : v.Set) Text(s);
            break;
        case TValueKind::List:
            Unsigned(v.List.size());
            for (const TPropValue& item : v.List) Value(item);
            break;
        case TValueKind::Collection:
            Unsigned(v.Items.size());
            // Each collection item is its line followed by its properties.
            for (const TCollectionItem& item : v.Items) {
                Signed(item.Line);
                Props(item.Props);
            }
            break;
        }
    }

    void Node(const TObjectNode& node)
    {
        // Node layout: kind, name, class name, index, line, properties, child count, then each
        // child in full.
        Unsigned(static_cast<unsigned>(node.Kind));
        Text(node.Name);
        Text(node.ClassName);
        Signed(node.Index);
        Signed(node.Line);
        Props(node.Props);
        Unsigned(node.Children.size());
        for (const TObjectNode& child : node.Children) Node(child);
    }
};

// Reads a view of the bytes with one moving position; each read checks the bytes left and calls
// Fail, which throws, on anything out of range.
class TReader {
public:
    TReader(std::string_view data, const std::string& fileName) : FData(data), FFile(fileName) {}

    TObjectNode Root()
    {
        // Bytes without the mark, including ones shorter than it, are rejected before any field is
        // read.
        if (FData.substr(0, Magic.size()) != Magic) Fail();
        FPos = Magic.size();
        TObjectNode root;
        Node(root, 0);
        // Bytes left over after the root node count as damage too.
        if (FPos != FData.size()) Fail();
        return root;
    }

private:
    [[noreturn]] void Fail() const { throw rtl::EReadError(FFile + ": the compiled form description is damaged"); }

    std::uint64_t Unsigned()
    {
        std::uint64_t v = 0;
        // At most ten bytes are read, enough for 64 bits; a tenth byte that still has its high bit
        // set fails.
        for (int shift = 0; shift < 64; shift += 7) {
            if (FPos >= FData.size()) Fail();
            const auto byte = static_cast<unsigned char>(FData[FPos++]);
            v |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
            if ((byte & 0x80) == 0) return v;
        }
        Fail();
    }
    long long Signed()
    {
        const std::uint64_t u = Unsigned();
        // Undoes the zig-zag: ~(u & 1) + 1 is all ones for odd u and zero for even. Example: 3
        // gives 1 xor all ones, which is -2.
        return static_cast<long long>((u >> 1) ^ (~(u & 1) + 1));
    }
    int SmallSigned()
    {
        const long long v = Signed();
        // Lines and indexes must fit an int; a wider value means damaged bytes.
        if (v < INT32_MIN || v > INT32_MAX) Fail();
        return static_cast<int>(v);
    }
    // A count of items that each take at least one byte: never more than the bytes left.
    std::size_t Count()
    {
        const std::uint64_t n = Unsigned();
        // Checked before any resize, so a damaged count cannot make a vector hold more items than
        // the remaining bytes could describe.
        if (n > FData.size() - FPos) Fail();
        return static_cast<std::size_t>(n);
    }
    std::string Text()
    {
        const std::size_t n = Count();
        // Count has already ensured that n bytes remain.
        std::string s(FData.substr(FPos, n));
        FPos += n;
        return s;
    }
    double Double()
    {
        double d = 0;
        if (FData.size() - FPos < sizeof d) Fail();
        std::memcpy(&d, FData.data() + FPos, sizeof d);
        FPos += sizeof d;
        return d;
    }

    void Props(std::vector<TPropItem>& props, int depth)
    {
        props.resize(Count());
        for (TPropItem& p : props) {
            p.Name = Text();
            p.Line = SmallSigned();
            // Values count one level below their owner for the nesting limit.
            Value(p.Value, depth + 1);
        }
    }

    void Value(TPropValue& v, int depth)
    {
        // Depth bounds the recursion through lists, collections and nodes, so damaged bytes cannot
        // nest without limit.
        if (depth > MaxNesting) Fail();
        const std::uint64_t kind = Unsigned();
        // Kinds above Binary's value are rejected, so the switch sees only kinds the writer can
        // produce.
        if (kind > static_cast<unsigned>(TValueKind::Binary)) Fail();
        v.Kind = static_cast<TValueKind>(kind);
        v.Line = SmallSigned();
        switch (v.Kind) {
        case TValueKind::Integer: v.Int = Signed(); break;
        case TValueKind::Float: v.Float = Double(); break;
        case TValueKind::String:
        case TValueKind::Ident:
        case TValueKind::Binary: v.Str = Text(); break;
        case TValueKind::Set:
            v.Set.resize(Count());
            for (std::string& s : v.Set) s = Text();
            break;
        case TValueKind::List:
            v.List.resize(Count());
            for (TPropValue& item : v.List) Value(item, depth + 1);
            break;
        case TValueKind::Collection:
            v.Items.resize(Count());
            for (TCollectionItem& item : v.Items) {
                item.Line = SmallSigned();
                Props(item.Props, depth + 1);
            }
            break;
        }
    }

    void Node(TObjectNode& node, int depth)
    {
        if (depth > MaxNesting) Fail();
        const std::uint64_t kind = Unsigned();
        // Kinds above Inline's value are rejected.
        if (kind > static_cast<unsigned>(TObjectKind::Inline)) Fail();
        node.Kind = static_cast<TObjectKind>(kind);
        node.Name = Text();
        node.ClassName = Text();
        node.Index = SmallSigned();
        node.Line = SmallSigned();
        // Properties get the node's depth; Props adds one for their values.
        Props(node.Props, depth);
        node.Children.resize(Count());
        for (TObjectNode& child : node.Children) Node(child, depth + 1);
    }

    std::string_view FData;
    // Held by reference, so the file name must outlive the reader, as it does within
    // DecodeFormTree's single expression.
    const std::string& FFile;
    std::size_t FPos = 0;
};

}  // namespace

std::string EncodeFormTree(const TObjectNode& root)
{
    TWriter writer;
    // The bytes start with the mark that Root checks.
    writer.Bytes = Magic;
    writer.Node(root);
    return writer.Bytes;
}

TObjectNode DecodeFormTree(std::string_view data, const std::string& fileName)
{
    return TReader(data, fileName).Root();
}

}  // namespace ui
