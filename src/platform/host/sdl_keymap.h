// Maps the real keyboard (SDL scancodes and the Shift state) to PC scan codes and
// ASCII as a US keyboard with its BIOS would give them.
#pragma once

#include <SDL.h>

#include <optional>

#include "platform/host/pc_keys.h"

namespace host {

std::optional<KeyCode> PcKeyFromSdl(SDL_Scancode code, bool shift);

}  // namespace host
