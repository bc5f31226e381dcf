// The hero's actions, the back room and the endings: blocks of the game step, each
// testing its own condition on the world state.
#pragma once

namespace game {
struct Game;

void EraseDanglerThread(Game& g);   // thread erase at the head of the step
void UpdateBackMouse(Game& g);      // back mouse, both-stunned count, key scene
void CheckDanglerFright(Game& g);   // the dangler reaches the hero
void UpdateFrontMouse(Game& g);     // front mouse clock and pictures
void PulseEmptyBasket(Game& g);     // colour 255 pulses while no roll is left
void RunStartleScene(Game& g);      // HeroAction 1
void FlyRoll(Game& g);              // the roll in the air
void UpdateCakeThrow(Game& g);      // landed-cake redraw, ignored action, flight, throw
void RunStoreroomDoor(Game& g);     // StoreroomKey 2: the door opens, the game ends
void SweepBroom(Game& g);           // a sweep with the broom
void CheckFlightTimeout(Game& g);   // HeroAction 10 back to 0
void ThrowRoll(Game& g);            // the action with empty hands
void UpdateCakeCarrying(Game& g);   // CakeState 1 and 10
void UpdateDangler(Game& g);        // the dangler on its thread
void UpdateCheese(Game& g);         // the mice's cheese, room 1 only
// After both cheese hits: the final film, then the closing sequence.
[[noreturn]] void RunFinalFilm(Game& g);

}  // namespace game
