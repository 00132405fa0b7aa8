// Choosing a picture by the configured default language.
#include "services/lang_sprite.h"

#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "services/config_manager.h"

namespace game {

// Sets a sprite's picture once, at start, from the configured default language. The renderer is
// found at creation; without it, or without a config manager, nothing changes.
void Lang_Sprite::Describe(eng::Type<Lang_Sprite>& type) {
  type.Field("Chinese", &Lang_Sprite::Chinese).Field("English", &Lang_Sprite::English);
}

void Lang_Sprite::OnCreate() { currentSprite_ = gameObject().GetComponent<eng::SpriteRenderer>(); }

void Lang_Sprite::OnStart() {
  if (!currentSprite_) return;
  ConfigManager* config = ConfigManager::Instance();
  if (!config) return;
  // Lower-cased, so "EN" picks the English picture; a code matching neither keeps the scene's own.
  const std::string language = eng::ToLower(config->gameSetting().DefaultLanguage);
  if (language == kEnglish)
    currentSprite_->SetPicture(English.path);
  else if (language == kChinese)
    currentSprite_->SetPicture(Chinese.path);
}

}  // namespace game
