// Untrusted text (a script's word, a file's token, a path) made fit for a one-line
// message on a terminal and in the trace.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// The text with printable ASCII and valid UTF-8 (no control characters) kept and
// every other byte written as \xNN; after max_chars characters it is cut and "…"
// follows.
std::string Excerpt(std::string_view text, size_t max_chars = 40);
// The same in single quotes: 'Foo'.
std::string Quoted(std::string_view text, size_t max_chars = 40);

// The length of the valid UTF-8 sequence of a character of U+00A0 or above that
// starts at text[at] (2 to 4), or 0 when there is none (ASCII, a stray or
// overlong byte, a surrogate, a C1 control).
size_t Utf8SequenceAt(std::string_view text, size_t at);

}  // namespace platform
