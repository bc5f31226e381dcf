#include "films/scenes.h"

#include <functional>

namespace assets {

namespace {

using Op = Action::Op;
using Steps = std::vector<std::vector<Action>>;

Action Show(const std::string& name, int x, int y) {
  std::string path = "dane/";
  path += name;
  return {Op::Show, path, x, y};
}
Action Fill(int x, int y, int w, int h, uint8_t colour) {
  return {Op::Fill, "", x, y, w, h, colour};
}
Action Restore(int x, int y, int w, int h) { return {Op::Restore, "", x, y, w, h}; }
Action Clip(int x, int y, int w, int h) { return {Op::Clip, "", x, y, w, h}; }

// The hero at the left end of the oven's reach (HeroX -120, HeroY -120), facing up.
Action HeroAtTheOven(const std::string& file) {
  return {Op::Sprite, std::string("dane/").append(file), 280, 180};
}

// "stem" k ".pcx", built by appending (g++ 12 warns falsely on literal + string).
std::string Pcx(std::string stem, int k) {
  stem += std::to_string(k);
  stem += ".pcx";
  return stem;
}

// A frame-counter loop as the scenes run it: `act` gets the counter after it was raised
// and may move it; the scene ends when `done` says so after a step.
Steps Count(int start, const std::function<void(int& frame, std::vector<Action>& out)>& act,
            const std::function<bool(int frame)>& done) {
  Steps steps;
  int frame = start;
  while (true) {
    ++frame;
    std::vector<Action> out;
    act(frame, out);
    steps.push_back(std::move(out));
    if (done(frame) || steps.size() > 1000) break;
  }
  return steps;
}

// What every step of the bakery restores: the floor rectangles and the oven.
std::vector<Action> BakeryRedraw() {
  return {Restore(240, 230, 320, 229), Restore(240, 175, 56, 56), Restore(390, 175, 170, 56),
          Restore(295, 171, 96, 59)};
}

Scene OvenScene(bool blocked) {
  const std::string stem = blocked ? "NEWb" : "NEW";
  const int order[] = {1, 0, 2, 3, 4, 6, 5, 7, 5, 4, 3, 2, 0, 1};
  Scene scene{
      blocked ? "oven_blocked" : "oven",
      blocked ? "baking with empty hands, passage still blocked" : "baking with empty hands",
      Mode::M640x480,
      {Show("tlo.pcx", 0, 0)},
      4 * kTickSeconds,
      {},
      BakeryRedraw()};
  if (blocked) scene.setup.push_back(Show("blok.pcx", 214, 185));
  scene.actors = {HeroAtTheOven("kuchasz7.ani")};
  for (int k : order) {
    const int x = k <= 1 ? 243 : 242, y = k == 0 ? 151 : k == 1 ? 146 : 143;
    scene.steps.push_back({Show(Pcx(stem, k), x, y)});
  }
  scene.steps.push_back({Show("BULKI1.pcx", 402, 0)});  // the end: the basket is full
  return scene;
}

Scene BroomOvenScene() {
  Scene scene{"broom_oven",     "baking with the broom in hand, the first time of a game",
              Mode::M640x480,   {Show("tlo.pcx", 0, 0), Show("miotla.pcx", 176, 368)},
              4 * kTickSeconds, {},
              BakeryRedraw()};
  scene.actors = {HeroAtTheOven("kuchas18.ani")};
  int repeats = 0;
  scene.steps = Count(
      0,
      [&](int& frame, std::vector<Action>& out) {
        const int table[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 0, 0, 7, 4, 3, 2, 1};
        if (frame >= 1 && frame <= 15 && table[frame] > 0) {
          if ((frame == 5 || frame == 6) && repeats >= 5) return;
          out.push_back(Show(Pcx("d", table[frame]), 287, 171));
          if (frame == 6) {
            frame = 4;
            ++repeats;
          }
        }
        if (frame == 16) out.push_back(Show("BULKI1.pcx", 402, 0));
      },
      [](int frame) { return frame > 15; });
  return scene;
}

Scene VisitScene() {
  Scene scene{"visit", "the first customer's story", Mode::M320x200, {}, 2 * kTickSeconds, {}, {}};
  scene.steps = Count(
      0,
      [](int& frame, std::vector<Action>& out) {
        if (frame == 1) out.push_back(Show("film1.pcx", 0, 0));
        if (frame == 20) out.push_back(Show("film4.pcx", 0, 0));
        if (frame == 30) out.push_back(Show("film3.pcx", 150, 0));
        if (frame == 32) out.push_back(Show("film2.pcx", 150, 0));
      },
      [](int frame) { return frame > 40; });
  return scene;
}

// The end titles after the black fill: KONIEC / KONIEC1 eleven times, then the rest.
void EndTitles(int base, int& frame, int& repeats, std::vector<Action>& out) {
  const int f = frame - base;  // 1 KONIEC, 2 KONIEC1, 4.. the last five
  if (f == 0) out.push_back(Fill(0, 0, 320, 200, 0));
  if (f == 1) out.push_back(Show("KONIEC.pcx", 30, 70));
  if (f == 2) {
    out.push_back(Show("KONIEC1.pcx", 30, 70));
    frame = base;
    ++repeats;
  }
  const char* last[] = {"KONIEC2.pcx", "KONIEC3.pcx", "KONIEC4.pcx", "KONIEC45.pcx", "KONIEC5.pcx"};
  if (f >= 4 && f <= 8) out.push_back(Show(last[f - 4], 30, 70));
}

Scene OverrunScene() {
  Scene scene{"overrun",
              "the cockroaches take over the bakery; the end titles",
              Mode::M320x200,
              {},
              2 * kTickSeconds,
              {},
              {}};
  int repeats = 0;
  scene.steps = Count(
      -21,
      [&](int& frame, std::vector<Action>& out) {
        if (frame == -20) out.push_back(Show("film10.pcx", 0, 0));
        if (frame >= 20 && frame <= 24) out.push_back(Show(Pcx("film", 29 - frame), 183, 126));
        if (frame >= 30 && frame <= 41) out.push_back(Show(Pcx("film", frame - 19), 147, 58));
        if (frame >= 60 && frame <= 68) {
          EndTitles(60, frame, repeats, out);
          if (repeats > 10) {
            frame = 63;
            repeats = 0;
          }
        }
      },
      [](int frame) { return frame > 100; });
  return scene;
}

Scene KeyScene() {
  Scene scene{"key",
              "the storeroom key close-up",
              Mode::M320x200,
              {{Op::Text, "Masz klucz do magazynku.", 55, 150}},
              2 * kTickSeconds,
              {},
              {}};
  int repeats = 0;
  scene.steps = Count(
      0,
      [&](int& frame, std::vector<Action>& out) {
        out.push_back(Show(Pcx("klucz", frame + 2), 120, 50));
        if (frame == 14) {
          frame = 0;
          ++repeats;
        }
      },
      [&](int) { return repeats > 4; });
  return scene;
}

Scene FinaleScene() {
  Scene scene{
      "finale", "the cheese defeat; the end titles", Mode::M320x200, {}, 2 * kTickSeconds, {}, {}};
  int repeats = 0, loop_a = 0, loop_b = 0;
  scene.steps = Count(
      0,
      [&](int& frame, std::vector<Action>& out) {
        const auto film = [&](int k) { out.push_back(Show(Pcx("film", k), 107, 39)); };
        if (frame == 1) out.push_back(Show("film25.pcx", 0, 0));
        if (frame == 12) out.push_back(Show("film24.pcx", 121, 42));
        if (frame == 13) out.push_back(Show("film23.pcx", 121, 42));
        if (frame == 14 || frame == 16) film(31);
        if (frame == 15) film(32);
        if (frame == 17 && loop_a < 6) {
          film(33);
          frame = 13;
          ++loop_a;
        }
        if (frame >= 18 && frame <= 23) film(frame + 16);
        if (frame == 33) film(39);
        if (frame == 34 && loop_b < 12) {
          film(40);
          frame = 32;
          ++loop_b;
        }
        if (frame >= 40 && frame <= 48) EndTitles(40, frame, repeats, out);
        if (repeats > 10) {
          frame = 43;
          repeats = 0;
        }
      },
      [](int frame) { return frame > 100; });
  return scene;
}

// The back room's floor patch, restored by every step before the back mouse is drawn.
constexpr int kFloorX = 97, kFloorY = 180, kFloorW = 314, kFloorH = 168;

Scene BackMouseScene() {
  Scene scene{"back_mouse",
              "the back mouse comes out, goes back, then is stunned",
              Mode::M640x480,
              {Show("tlo1.pcx", 0, 0), Clip(0, 0, 640, 348)},
              2 * kTickSeconds,
              {},
              {Restore(kFloorX, kFloorY, kFloorW, kFloorH)}};
  const auto step = [&](const std::string& picture) {
    std::vector<Action> out{Restore(kFloorX, kFloorY, kFloorW, kFloorH)};
    if (!picture.empty()) out.push_back(Show(picture, 104, 189));
    scene.steps.push_back(out);
  };
  for (int k = 0; k < 4; ++k) step("");  // hidden
  for (int k = 1; k <= 9; ++k) step(Pcx("mych", k));
  step("");  // step 59 draws nothing
  for (int k = 6; k >= 1; --k) step(Pcx("mych", k));
  step("mych.pcx");
  for (int k = 1; k <= 5; ++k) step(Pcx("mych", k));
  for (int k = 0; k < 12; ++k) step("mych10.pcx");  // a cake hit it
  for (int k = 5; k >= 1; --k) step(Pcx("mych", k));
  step("mych.pcx");
  step("");
  return scene;
}

Scene FrontMouseScene() {
  Scene scene{"front_mouse",
              "the front mouse comes out, goes back, then is stunned",
              Mode::M640x480,
              {Show("tlo1.pcx", 0, 0)},
              2 * kTickSeconds,
              {},
              {}};
  const auto step = [&](const std::string& picture) {
    std::vector<Action> out;
    if (!picture.empty()) out.push_back(Show(picture, 244, 350));
    scene.steps.push_back(out);
  };
  for (int k = 0; k < 3; ++k) step("");
  for (int k = 1; k <= 5; ++k) step(Pcx("mycz", k));
  step("mycz5.pcx");
  for (int k = 0; k < 9; ++k) step("");  // out, throwing its cheese
  for (int k = 4; k >= 1; --k) step(Pcx("mycz", k));
  step("mycz.pcx");
  step("mycz.pcx");
  for (int k = 1; k <= 5; ++k) step(Pcx("mycz", k));
  for (int k = 0; k < 4; ++k) step("");
  for (int k = 0; k < 12; ++k) step("mycz6.pcx");  // a cake hit it
  for (int k = 4; k >= 1; --k) step(Pcx("mycz", k));
  step("mycz.pcx");
  step("mycz.pcx");
  return scene;
}

Scene DoorScene() {
  Scene scene{"door",
              "the storeroom door opens",
              Mode::M640x480,
              {Show("tlo1.pcx", 0, 0), Clip(0, 0, 640, 348)},
              2 * kTickSeconds,
              {},
              {}};
  for (int frame = 1; frame <= 30; ++frame) {
    std::vector<Action> out;
    if (frame == 2) out.push_back(Show("drzwi0.pcx", 184, 97));
    if (frame == 5) out.push_back(Show("drzwi1.pcx", 184, 97));
    if (frame == 7) out.push_back(Show("drzwi2.pcx", 184, 97));
    scene.steps.push_back(out);
  }
  return scene;
}

}  // namespace

std::vector<Scene> Scenes() {
  return {OvenScene(true), OvenScene(false), BroomOvenScene(),  VisitScene(), OverrunScene(),
          KeyScene(),      BackMouseScene(), FrontMouseScene(), DoorScene(),  FinaleScene()};
}

}  // namespace assets
