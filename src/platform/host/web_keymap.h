// The browser's key codes (KeyboardEvent.code: "KeyA", "ArrowRight", "Enter") as the
// keys a PC BIOS queues, from the one table of the PC keyboard (pc_keys.h).
#pragma once

#include <optional>
#include <string_view>

#include "platform/host/pc_keys.h"

namespace host {

// shifted: Shift for the character (for letters already turned round by Caps Lock).
// nullopt for a key the PC keyboard has not (or a modifier, which queues nothing).
std::optional<KeyCode> PcKeyFromDomCode(std::string_view code, bool shifted);

}  // namespace host
