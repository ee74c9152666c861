// A modal box's real window tied to the window it was opened over.
#pragma once

struct SDL_Window;

namespace ui {

// Makes `box` (not yet shown) transient for `owner` and marks it modal, as the desktop's
// own boxes are: a window manager then keeps the box above its owner, and a click on the
// owner brings the box to the front instead of hiding it behind the owner.
void MakeModalFor(SDL_Window* box, SDL_Window* owner);

}  // namespace ui
