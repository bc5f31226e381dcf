#include "platform/host/pointer_hold.h"

namespace host {

void PointerHold::Wanted(bool wanted) {
  if (wanted && !wanted_) let_go_ = false;  // a new game scene takes the pointer
  wanted_ = wanted;
}

void PointerHold::Focus(bool focused) {
  if (!focused && focused_) let_go_ = true;  // back in the window only with a click
  focused_ = focused;
}

bool PointerHold::Click() {
  if (!mouse_ || !wanted_ || !focused_ || !let_go_) return false;
  let_go_ = false;
  return true;
}

}  // namespace host
