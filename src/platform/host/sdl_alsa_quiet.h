// alsa-lib prints its own errors on stderr ("ALSA lib pcm.c:...: Unknown PCM
// default", eight lines where there is no sound card) when SDL tries it for a sound
// device. Our one line says what the player needs to know.
#pragma once

namespace host {

// Gives the ALSA library SDL uses (libasound.so.2, loaded already or loaded now so
// that SDL finds it loaded) an error handler that prints nothing. Without the
// library it does nothing.
void SilenceAlsaErrors();

}  // namespace host
