// A picture of a scene drawn in two languages (a title, a sign), chosen once from the game's
// configured default language, not from the player's choice.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/picture.h"
#include "engine/render/sprite_renderer.h"

namespace game {

class Lang_Sprite final : public eng::Component {
 public:
  static constexpr const char* kEnglish = "en";
  static constexpr const char* kChinese = "cn";

  static void Describe(eng::Type<Lang_Sprite>& type);

  eng::PicturePath Chinese;
  eng::PicturePath English;

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  eng::Ref<eng::SpriteRenderer> currentSprite_;
};

}  // namespace game
