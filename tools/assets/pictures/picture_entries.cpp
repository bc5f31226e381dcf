#include "core/assets.h"

namespace assets {

void AddPictureEntries(std::vector<Entry>& /*out*/) {}

}  // namespace assets
