// The small objects: the roll, the cheese, and the cake's flying and splat pictures.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/assets.h"

namespace assets::sprites {

Image RollIcon();
Image Cheese();

struct CakePicture {
  std::string name;
  std::string what;
  std::function<Image()> draw;
};
// "dane/tort.obr" and "dane/tort1.obr" ... "dane/tort7.obr".
std::vector<CakePicture> CakePictures();

}  // namespace assets::sprites
