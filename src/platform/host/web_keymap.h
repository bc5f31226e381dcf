// The browser's key codes (KeyboardEvent.code: "KeyA", "ArrowRight", "Enter") as the
// keys a PC BIOS queues: scan code set 1 and the character of a US keyboard.
#pragma once

#include <optional>
#include <string_view>

#include "platform/dos/keyboard.h"

namespace host {

// shifted: Shift for the character (for letters already turned round by Caps Lock).
// nullopt for a key the PC keyboard has not (or a modifier, which queues nothing).
std::optional<dos::KeyCode> PcKeyFromDomCode(std::string_view code, bool shifted);

}  // namespace host
