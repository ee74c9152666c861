// Drags between the program and other programs on the desktop: another program's drag told to the program's drop targets, and the program's drags carried on over other programs.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/DragDrop.h"

namespace ui {

class TWinControl;

// A drag that another program runs over the program's windows, told step by step by the
// window backend. `data` offers what the other program carries; `offered` the effects it
// allows. Over: the pointer is at the window point (x, y) of `top`; the registered target
// under it hears enter (when it is another than before) or over, a target left behind
// hears leave; the effect the target would take (none where no target takes the drag).
DWORD ExternalDragOver(TWinControl* top, int x, int y, std::shared_ptr<IDataObject> data, DWORD offered);
// The drag left the program's windows or was given up.
void ExternalDragLeave();
// The drag ended over the target of the last Over: it takes the drop; the effect it
// answered, none where nothing was taken (the target's error is shown in the application's
// error box).
DWORD ExternalDrop();

// An enumerator of the formats given, each as an HGLOBAL block of content.
std::shared_ptr<IEnumFORMATETC> MakeFormatEnum(std::vector<unsigned> formats);

// Where a drag the program runs (DoDragDrop) goes on once the pointer is over none of its
// windows: the desktop offers the dragged text to the other program there. Over gives the
// effects of `allowed` that program would take (none where nothing takes it); Leave tells it
// the drag went elsewhere or was given up; Drop ends the drag there and gives the effect the
// other program answered (none where it took nothing).
class TOutsideDrag {
public:
    virtual ~TOutsideDrag() = default;
    virtual DWORD Over(const std::string& text, int x, int y, DWORD allowed) = 0;
    virtual void Leave() = 0;
    virtual DWORD Drop() = 0;
};
// The window backend that carries drags outside sets itself here (nullptr: none does).
void SetOutsideDrag(TOutsideDrag* outside);

}  // namespace ui
