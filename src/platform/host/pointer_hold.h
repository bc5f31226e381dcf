// When the window holds the pointer (SDL's relative mode, the pointer hidden and
// kept inside): only while the game tracks the mouse (its stick in the game scene),
// the window has the focus and the player has not let it go. Menus and films leave
// the pointer free; losing the focus or the release key lets it go until a click in
// the window takes it again; the start of the game scene takes it by itself.
#pragma once

namespace host {

class PointerHold {
 public:
  // mouse false (--no-mouse): the pointer is never held.
  explicit PointerHold(bool mouse) : mouse_(mouse) {}

  void Wanted(bool wanted);
  void Focus(bool focused);
  // The player's release key.
  void Release() { let_go_ = true; }
  // A click in the window: true when it takes the pointer (the click is the
  // window's then, not the game's).
  bool Click();

  bool held() const { return mouse_ && wanted_ && focused_ && !let_go_; }

 private:
  bool mouse_;
  bool wanted_ = false;
  bool focused_ = false;
  bool let_go_ = false;
};

}  // namespace host
