// `piekarnia-assets --listen DIR`: every clip at each rate the game plays it (at the
// card's real rate), and each music pair joined as the game starts it, as 16-bit
// 44100 Hz WAVs in DIR, for any player. Returns the program's exit status.
#pragma once

#include <string>

namespace assets {

int ListenMain(const std::string& dir);

}  // namespace assets
