// The validator: does a set of files keep to what the game expects of each file?
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/assets.h"

namespace assets {

// Problems of one file's bytes against its manifest entry, one line each.
std::vector<std::string> CheckFile(const Entry& entry, const std::vector<uint8_t>& bytes);

// Problems of a data directory (the folder that holds dane/) against the manifest, and
// against the rules over several files (each run when all its files are there; a
// missing file is a problem of its entry).
std::vector<std::string> CheckDirectory(const std::string& dir, const std::vector<Entry>& manifest,
                                        const std::vector<SetRule>& rules = {});

}  // namespace assets
