// The program's icon: the baker's head and a roll, drawn in the game palette, as PNG
// files for the window and the desktop (hicolor theme sizes).
#pragma once

#include <string>
#include <vector>

#include "core/assets.h"

namespace assets {

// The square sizes of the desktop icons, in pixels.
inline constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// The icon at `size` x `size` pixels in palette colours; kTransparent outside it.
Image DrawIcon(int size);

// Writes DIR/hicolor/NxN/apps/piekarnia.png for every size of kIconSizes, each pixel
// opaque in its palette colour or fully transparent. Returns false and says why in
// *error when a file cannot be written.
bool WriteIcons(const std::string& dir, std::string* error);

}  // namespace assets
