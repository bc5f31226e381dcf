// Game controllers (SDL's GameController, plugged in and out while the game runs) as
// the PC keys they stand for: the d-pad and the left stick are the arrows, A is
// Enter, B and X are Space, Start is Esc. A direction held on a pad is an arrow key
// held down, so the dos keyboard's typematic repeat walks the baker on as it does for
// a key.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <vector>

#include "platform/host/input_source.h"

namespace host {

class SdlGamepads {
 public:
  // The stick's direction is taken beyond half its travel and let go below 0.35 of
  // it, so that a stick resting near the edge of the dead zone does not chatter.
  static constexpr int kPressAxis = 16384;
  static constexpr int kReleaseAxis = 11469;

  // open: starts SDL's game controller subsystem (its device events then tell of
  // every pad plugged in, those already there included). Without it (tests) the
  // translation works on whatever controller events it is given.
  //
  // SDL reads the pads only in Update, not on its own: with a pad open, SDL 2.26's
  // SDL_WaitEventTimeout would otherwise wake every millisecond to read it (4 % of a
  // core while the game idles, against 0.2 %).
  explicit SdlGamepads(bool open);
  ~SdlGamepads();
  SdlGamepads(const SdlGamepads&) = delete;
  SdlGamepads& operator=(const SdlGamepads&) = delete;

  // Handles a controller event, appending the key events it makes: opens a pad
  // plugged in, lets go of the keys of one pulled out. False for other events.
  bool Handle(const SDL_Event& event, std::vector<InputEvent>& out);
  // Reads the pads and notices pads plugged in or out; their events then come with
  // SDL's other events. Called before each round of SDL_PollEvent.
  void Update();
  // Lets go of every key the pads hold (the window lost the focus: the pads' events
  // stop until it comes back).
  void ReleaseAll(std::vector<InputEvent>& out);

 private:
  enum Key { kUp, kDown, kLeft, kRight, kEnter, kSpace, kEsc, kKeyCount };
  static constexpr int kStick = 31;  // the bit of the left stick among the buttons'
  struct Pad {
    SDL_GameController* controller = nullptr;  // null for a pad only seen in events
    uint32_t held[kKeyCount] = {};             // the buttons (and stick) holding each key
    int stick_x = 0, stick_y = 0;
    int stick_key = -1;  // the direction the stick holds, or -1
  };

  void Added(int device_index);
  void Removed(SDL_JoystickID id, std::vector<InputEvent>& out);
  void Button(Pad& pad, int button, bool down, std::vector<InputEvent>& out);
  void Stick(Pad& pad, std::vector<InputEvent>& out);
  void Hold(Pad& pad, int key, int source, bool down, std::vector<InputEvent>& out);

  bool open_;
  std::map<SDL_JoystickID, Pad> pads_;
  int holders_[kKeyCount] = {};  // how many pads hold each key
};

}  // namespace host
