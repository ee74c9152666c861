// The message a grid sends itself before its rows, columns or cells change under an open editor.
#include "grid/core/GridCellsChanging.h"

#include "platform/ui/Controls.h"
#include "platform/ui/RegisteredMessages.h"

namespace grid {

const ui::UINT& GridCellsChangingMessage()
{
    static const ui::UINT id = ui::RegisterWindowMessage("GridCellsChanging");
    return id;
}

void AnnounceCellsChanging(ui::TControl& Grid, TCellsChange What) { Grid.Perform(GridCellsChangingMessage(), What, 0); }

}  // namespace grid
