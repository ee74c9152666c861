// String grid combo item list: the items of the one combo editor every combo cell shares.
#include "grid/core/ExtGrid.h"
#include "grid/editing/GridCombo.h"
#include "platform/rtl/StringList.h"

namespace grid {

void TExtGridEditing::ClearComboString() { EditCombo()->Items().Clear(); }

void TExtGridEditing::AddComboString(const std::string& S) { EditCombo()->Items().Add(S); }

void TExtGridEditing::AddComboStringObject(const std::string& S, rtl::TObject* AObject)
{
    EditCombo()->Items().AddObject(S, AObject);
}

bool TExtGridEditing::RemoveComboString(const std::string& S)
{
    rtl::TStrings& items = EditCombo()->Items();
    const int i = items.IndexOf(S);
    if (i < 0) return false;
    items.Delete(i);
    return true;
}

int TExtGridEditing::GetComboCount() { return EditCombo()->Items().Count(); }

// OnGetEditorProp may fill the list for the cell first.
int TExtGridEditing::GetComboIndex(int ACol, int ARow)
{
    TExtStringGrid& g = Grid();
    g.GetEditorProp(ACol, ARow, nullptr);
    return EditCombo()->Items().IndexOf(g.GetCellEx(ACol, ARow));
}

// An index outside the list raises the list's index error.
void TExtGridEditing::SetComboIndex(int ACol, int ARow, int Value)
{
    TExtStringGrid& g = Grid();
    g.GetEditorProp(ACol, ARow, nullptr);
    g.SetCellEx(ACol, ARow, EditCombo()->Items().Get(Value));
}

}  // namespace grid
