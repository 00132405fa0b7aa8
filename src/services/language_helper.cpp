// Resource names in the configured language.
#include "services/language_helper.h"

#include "services/config_manager.h"

#include <utility>

namespace game {

// Only the upper-case code counts here, unlike every other language test of the game.
constexpr std::string_view kChineseCode = "CN";

void LanguageHelper::Describe(eng::Type<LanguageHelper>& type) { type.Base<GamePause>(); }

bool LanguageHelper::Chinese() { return ConfigManager::Instance()->gameSetting().DefaultLanguage == kChineseCode; }

std::string LanguageHelper::TranslateResourceName(const std::string& name) const {
  static const std::pair<std::string_view, std::string_view> kNames[] = {
      {"wood", "木头"}, {"rock", "石头"}, {"gold", "金子"}, {"diamond", "钻石"}};
  if (!Chinese()) return name;
  for (auto& [en, cn] : kNames)
    if (name == en) return std::string(cn);
  return name;
}

std::string LanguageHelper::GetLanguageString(const std::string&) const {
  return Chinese() ? "[幸存者]:您的资源不够，无法交换" : "[Survivor]:You do not have enough resource to exchange";
}

}  // namespace game
