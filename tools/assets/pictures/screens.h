// The full-screen pictures: title and menus, instructions, advertisements, key scene.
#pragma once

#include "core/render.h"

namespace assets {

// Where the menus put their items (screen rows of the text tops).
inline constexpr int kMenuTop = 168;  // the settings picture is shown from this row

Drawing TitleMenu();       // pocz.pcx: title and the four main items in 255..252
Drawing SettingsMenu();    // pocz1.pcx: 640x312, the four settings items in 255..252
Drawing Instructions();    // ins.pcx
Drawing OpeningAdvert();   // reklama1.pcx
Drawing ClosingAdvert();   // reklama.pcx
Drawing FarewellAdvert();  // reklama2.pcx
Drawing KeyFound();        // kuczy.pcx

}  // namespace assets
