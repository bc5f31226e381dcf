#pragma once

#include <vector>

#include "core/assets.h"

namespace assets {

// Every picture of the sequences, films, mice and door.
void AddSequenceEntries(std::vector<Entry>& out);

}  // namespace assets
