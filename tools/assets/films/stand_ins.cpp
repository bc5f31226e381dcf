// The 320x200 films and titles; stand-in cards with captions until they are drawn.
#include "films/sequences.h"

namespace assets {

Image KeyCloseUp(int k) { return FilmCard(200, 140, "Klucz (" + std::to_string(k) + ")"); }

Image FinaleFilm(int k) {
  if (k == 25) return FilmCard(320, 200, "Finał (25)");
  if (k <= 24) return FilmCard(199, 158, "Finał (" + std::to_string(k) + ")");
  return FilmCard(213, 161, "Finał (" + std::to_string(k) + ")");
}

}  // namespace assets
