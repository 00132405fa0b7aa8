// The save base of everything that starts a new game, loads or stores the progress: each request
// goes to the save file and then calls the subclass's hook, inside the call, so the subclass
// goes on (changes scene, opens a panel) only once the data is in place. Also shows the
// scene-name banner.
#pragma once

#include "engine/core/math.h"
#include "services/game_pause.h"

namespace game {

class BaseNet : public GamePause {
 public:
  static constexpr const char* kSceneNameTip = "prefabs/senceNameTip";
  static constexpr int kSceneNameFontSize = 9;
  static constexpr float kSceneNameSeconds = 2;
  /// Seconds an online request may take, of game time and of real time both.
  static constexpr float kSendTimeOut = 15;

  static void Describe(eng::Type<BaseNet>& type);

  /// A new game: new save data written to the file, then LoadResetOverCall.
  void LoadResetMemeryData();
  /// The save file read, then LoadNetOverCall.
  void LoadMemeryData();
  /// The save data written, then UpdateMemeryDataOverCall.
  void UpdateMemeryData();
  /// The store after shopping; it also ends in UpdateMemeryDataOverCall.
  void UpdateBuyShopData();
  /// Shows the banner with the active scene's name from the scene table, in the player's
  /// language; nothing for a scene the table lacks or a language it has no name for.
  void ShowMapName(eng::Vec3 startPos);

  float startSendTime = 0;  ///< Game time the current request started, s.
  float sendTimeOut = kSendTimeOut;

 protected:
  virtual void LoadResetOverCall() {}
  virtual void LoadNetOverCall() {}
  virtual void UpdateMemeryDataOverCall() {}
  /// No request of the base calls it.
  virtual void UpdateBuyShopDataOverCall() {}

 private:
  /// Starts a request: records its time; online mode is noted, the file serves it.
  void BeginRequest(const char* what);
};

}  // namespace game
