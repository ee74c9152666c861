// One child of an XML document's root as the grid's import reads it: its elements, attributes and text runs, kept flat for reuse.
#include "grid/data/ExtGridXmlRecord.h"

#include <algorithm>

namespace grid {

namespace {

// Only space, tab, CR and LF count as blank, so a run holding any other byte is data and never
// layout.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

void TXmlRecord::Clear()
{
    FChars.clear();
    FNodes.clear();
    FAttributes.clear();
    FOpen.clear();
    FInText = false;
}

TXmlRecord::TSpan TXmlRecord::Append(std::string_view Text)
{
    // The span holds an offset, not a pointer, so it stays valid when later appends reallocate
    // FChars.
    const TSpan span{FChars.size(), Text.size()};
    FChars.append(Text);
    return span;
}

void TXmlRecord::OpenElement(std::string_view Prefix, std::string_view LocalName)
{
    FInText = false;
    TNode node;
    node.Name.Begin = FChars.size();
    if (!Prefix.empty()) {
        FChars.append(Prefix);
        FChars += ':';
    }
    FChars.append(LocalName);
    node.Name.Size = FChars.size() - node.Name.Begin;
    // Attributes arrive with the start tag, before any child opens, so this element's attributes
    // lie contiguously from here.
    node.FirstAttribute = FAttributes.size();
    FOpen.push_back(FNodes.size());
    FNodes.push_back(node);
}

void TXmlRecord::AddAttribute(std::string_view Name, std::string_view Value)
{
    const TSpan name = Append(Name);
    FAttributes.push_back({name, Append(Value)});
    ++FNodes[FOpen.back()].AttributeCount;
}

void TXmlRecord::AppendText(std::string_view Text)
{
    // The run's characters are the last in the buffer until a tag ends it.
    if (!FInText) {
        TNode run;
        run.IsText = true;
        run.Text.Begin = FChars.size();
        // A run has no subtree, so it ends at the node right after it.
        run.End = FNodes.size() + 1;
        FNodes.push_back(run);
        FInText = true;
    }
    // Growing the run in place works only because OpenElement and CloseElement clear FInText, so
    // nothing else is appended while a run is open.
    FChars.append(Text);
    FNodes.back().Text.Size += Text.size();
}

void TXmlRecord::CloseElement()
{
    FInText = false;
    const TNodeIndex element = FOpen.back();
    FOpen.pop_back();
    TNode& node = FNodes[element];
    // Every node pushed since this element opened belongs to its subtree.
    node.End = FNodes.size();
    bool hasElements = false;
    // Direct children are walked by hopping each child's End. For <a> <b/> </a> both blank runs
    // become layout and ChildCount is 1; for <a> x </a> the run stays, since no element sits
    // beside it.
    for (TNodeIndex child = element + 1; child < node.End; child = FNodes[child].End)
        hasElements = hasElements || !FNodes[child].IsText;
    for (TNodeIndex child = element + 1; child < node.End; child = FNodes[child].End) {
        TNode& c = FNodes[child];
        if (hasElements && c.IsText) {
            const std::string_view text = Chars(c.Text);
            c.Layout = std::all_of(text.begin(), text.end(), IsBlank);
        }
        if (!c.Layout) ++node.ChildCount;
    }
}

std::string_view TXmlRecord::AttributeName(TNodeIndex Node, std::size_t I) const
{
    return Chars(FAttributes[FNodes[Node].FirstAttribute + I].Name);
}

std::string_view TXmlRecord::AttributeValue(TNodeIndex Node, std::size_t I) const
{
    return Chars(FAttributes[FNodes[Node].FirstAttribute + I].Value);
}

void TXmlRecord::AppendTextOf(TNodeIndex Node, std::string& Out) const
{
    const TNode& node = FNodes[Node];
    if (node.IsText) {
        Out.append(Chars(node.Text));
        return;
    }
    ForEachChild(Node, [&](TNodeIndex child) { AppendTextOf(child, Out); });
}

}  // namespace grid
