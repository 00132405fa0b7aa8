// Pictures the mission book names from its tables: a name may not leave its folder, and an image
// without a picture is switched off rather than drawn as a white box.
#pragma once

#include "engine/render/picture.h"
#include "engine/ui/image.h"

#include <string_view>

namespace game {

/// A table's picture name that would reach outside its folder.
inline bool LeavesFolder(std::string_view name) {
  return name.find("..") != std::string_view::npos || name.find('/') != std::string_view::npos ||
         name.find('\\') != std::string_view::npos || name.find(':') != std::string_view::npos;
}

inline void ShowPicture(eng::ui::Image& image, const eng::PicturePath& picture) {
  if (picture.empty())
    image.SetPicture(nullptr);
  else
    image.sprite = picture;
  image.SetEnabled(!picture.empty());
}

}  // namespace game
