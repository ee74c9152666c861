// The pages laid out to the window's height: their tall lists and tables end where the page ends.
#pragma once

namespace app {

class TForm1;

// Makes the output lists of the INI page and the tall storyline tables follow the bottom of
// their page: a window shorter than designed (a screen whose work area a panel shortens)
// shortens them and keeps their scroll bars and last rows on the page, and a taller one
// lengthens them again. Called once, at the designed size.
void FollowPageBottoms(TForm1& form);

}  // namespace app
