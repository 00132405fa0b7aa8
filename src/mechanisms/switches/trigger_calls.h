// An area that tells the scene something when a body of one tag first comes in: the desert
// chase's way out, where the dog come ahead of everyone starts its own ending.
#pragma once

#include "engine/core/call.h"
#include "engine/core/component.h"

#include <string>
#include <vector>

namespace game {

class TriggerCalls final : public eng::Component {
 public:
  static void Describe(eng::Type<TriggerCalls>& type);

  std::string tag;               ///< The one tag that counts, exactly as written.
  std::vector<eng::Call> calls;  ///< Made in order, once per scene load.
  bool fired() const { return fired_; }

 protected:
  void OnTriggerEnter(eng::Collider& other) override;

 private:
  bool fired_ = false;
};

}  // namespace game
