// Pop-ups that services open from templates made by later folders: each template's root carries
// a component implementing one of these.
#pragma once

#include "engine/core/math.h"
#include "services/records/memery_records.h"

#include <string>

namespace game {

/// The scene-name banner of "prefabs/senceNameTip".
class ISenceNameTip {
 public:
  virtual ~ISenceNameTip() = default;
  virtual void ShowSenceName(eng::Vec3 startPos, const std::string& words, eng::Color color, int fontSize,
                             float showTime) = 0;
};

/// The side-mission tip shown when a side mission is accepted or completed.
class ISysMissionTip {
 public:
  virtual ~ISysMissionTip() = default;
  virtual void Init(const SysMission& mission) = 0;
};

}  // namespace game
