// The picture sequences: one function per sequence draws frame k of it, each in its
// own file.
#pragma once

#include "core/render.h"

namespace assets {

// Oven work with empty hands, frames 0-7; `blocked`: the passage block is on screen.
Image OvenFrame(int k, bool blocked);
// Oven work with the broom, frames 1-8.
Image BroomOvenFrame(int k);
// First customer's story (320x200): film1, film4 full screen; film2, film3 at (150,0).
Drawing VisitFilm(int k);
// Overrun ending (320x200): film10 full screen, film5-9 at (183,126), film11-22 at (147,58).
Drawing OverrunFilm(int k);
// End titles (320x200) at (30,70): KONIEC (k 0), KONIEC1-5, KONIEC45 (k 45).
Drawing EndTitle(int k);
// Key close-up (320x200) at (120,50), frames 3-16.
Drawing KeyCloseUp(int k);
// Final film (320x200): film25 full screen, film23-24 at (121,42), film31-40 at (107,39).
Drawing FinaleFilm(int k);
// The back mouse at (104,189): 0 in its hole, 1-9 coming out, 10 stunned.
Image BackMouse(int k);
// The front mouse at (244,350): 0 in its hole, 1-5 coming out, 6 stunned.
Image FrontMouse(int k);
// The storeroom door at (184,97) opening, frames 0-2.
Image DoorFrame(int k);

}  // namespace assets
