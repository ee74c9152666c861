// One child of an XML document's root as the grid's import reads it: its elements, attributes and text runs, kept flat for reuse.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace grid {

// A record of an XML document (one child of the document element) as a tree of nodes kept in
// document order in one list: each node's subtree follows it and ends where its End says.
// A node is an element (name, attributes, children) or a run of text: the characters, CDATA
// sections and entity references between two tags, joined (comments and processing
// instructions neither add a node nor split a run). A run that is only white space beside
// child elements is layout, not data, and is left out of the children. All texts live in one
// buffer, so that reading a million records reuses the same memory.
class TXmlRecord {
public:
    using TNodeIndex = std::size_t;

    // Starts an empty record.
    void Clear();
    // Opens an element inside the open one (or as the record itself); its name is
    // Prefix:LocalName, or LocalName without a prefix.
    void OpenElement(std::string_view Prefix, std::string_view LocalName);
    // Adds an attribute to the element opened last.
    void AddAttribute(std::string_view Name, std::string_view Value);
    // Appends characters to the text run in the open element, starting a run after a tag.
    void AppendText(std::string_view Text);
    // Closes the open element: its layout runs are left out and its children counted.
    void CloseElement();
    // True while an element of the record is open.
    bool HasOpenElement() const { return !FOpen.empty(); }

    // The record itself is node 0.
    static constexpr TNodeIndex Root = 0;
    bool IsText(TNodeIndex Node) const { return FNodes[Node].IsText; }
    std::string_view Name(TNodeIndex Node) const { return Chars(FNodes[Node].Name); }
    std::size_t AttributeCount(TNodeIndex Node) const { return FNodes[Node].AttributeCount; }
    std::string_view AttributeName(TNodeIndex Node, std::size_t I) const;
    std::string_view AttributeValue(TNodeIndex Node, std::size_t I) const;
    // Element children and text runs that are not layout.
    std::size_t ChildCount(TNodeIndex Node) const { return FNodes[Node].ChildCount; }
    // Calls Visit(child) for each child in order.
    template <class TVisit>
    void ForEachChild(TNodeIndex Node, TVisit&& Visit) const
    {
        for (TNodeIndex child = Node + 1; child < FNodes[Node].End; child = FNodes[child].End)
            if (!FNodes[child].Layout) Visit(child);
    }
    // Appends the text of the node to Out: a run's own, an element's that of its children.
    void AppendTextOf(TNodeIndex Node, std::string& Out) const;

private:
    // A piece of FChars.
    struct TSpan {
        std::size_t Begin = 0;
        std::size_t Size = 0;
    };
    struct TNode {
        bool IsText = false;
        bool Layout = false;
        TSpan Name;
        TSpan Text;
        std::size_t FirstAttribute = 0;
        std::size_t AttributeCount = 0;
        std::size_t ChildCount = 0;
        TNodeIndex End = 0;  // past the last node of the subtree; set when the element closes
    };
    struct TAttribute {
        TSpan Name;
        TSpan Value;
    };

    std::string_view Chars(TSpan Span) const { return std::string_view(FChars).substr(Span.Begin, Span.Size); }
    TSpan Append(std::string_view Text);

    std::string FChars;
    std::vector<TNode> FNodes;
    std::vector<TAttribute> FAttributes;
    std::vector<TNodeIndex> FOpen;  // the open elements, outermost first
    bool FInText = false;           // the last node is a run still being appended to
};

}  // namespace grid
