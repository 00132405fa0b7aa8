// A trigger child of the hero that knows its controller; its contacts do nothing yet.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace game {

class PlayerController;

class Rador final : public eng::Component {
 public:
  static void Describe(eng::Type<Rador>&) {}

  PlayerController* controller() const { return container.get(); }

 protected:
  void OnStart() override;
  void OnTriggerEnter(eng::Collider&) override {}
  void OnTriggerExit(eng::Collider&) override {}

 private:
  eng::Ref<PlayerController> container;
};

}  // namespace game
