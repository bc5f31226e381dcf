// Telling the user about a fatal error beyond stderr.
#pragma once

#include <string_view>

namespace host {

class MessageBox {
 public:
  virtual ~MessageBox() = default;
  // A message box in the window; nothing headless.
  virtual void ShowFatal(std::string_view message) = 0;
};

}  // namespace host
