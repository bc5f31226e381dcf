// The full-screen pictures: title and menus, instructions, advertisements, key scene.
#pragma once

#include "core/assets.h"

namespace assets {

// Where the menus put their items (screen rows of the text tops).
inline constexpr int kMenuTop = 168;  // the settings picture is shown from this row

Image TitleMenu();       // pocz.pcx: title and the four main items in 255..252
Image SettingsMenu();    // pocz1.pcx: 640x312, the four settings items in 255..252
Image Instructions();    // ins.pcx
Image OpeningAdvert();   // reklama1.pcx
Image ClosingAdvert();   // reklama.pcx
Image FarewellAdvert();  // reklama2.pcx
Image KeyFound();        // kuczy.pcx

}  // namespace assets
