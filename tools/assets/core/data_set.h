// Making the whole data set: every manifest entry's bytes, written under a directory.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/assets.h"

namespace assets {

// The bytes of every entry, in manifest order; entries are made on several threads.
std::vector<std::vector<uint8_t>> MakeAll(const std::vector<Entry>& manifest);

// Writes DIR/dane/... for every entry and DIR/dane.dan with the default settings when
// that file does not exist yet (the player's settings are never overwritten).
// Returns false and says why in *error when a file cannot be written.
bool WriteDataSet(const std::string& dir, const std::vector<Entry>& manifest, std::string* error);

// The default settings file: music on, volume 0, sound on, bar of six icons.
inline constexpr char kDefaultSettings[] = "0\r\n0\r\n0\r\n10\r\n";

}  // namespace assets
