// A host that cannot start or go on (no display, a file it cannot write): one line
// naming what, the operation and the reason. It ends the program with status 1,
// as any fatal error does.
#pragma once

#include <stdexcept>
#include <string>

namespace host {

class HostError : public std::runtime_error {
 public:
  HostError(const std::string& what, const std::string& operation, const std::string& reason)
      : std::runtime_error(what + ": " + operation + ": " + reason) {}
  explicit HostError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace host
