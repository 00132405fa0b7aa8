// The channel bridge's calls.
#include "services/mavik_obj.h"

#include "engine/core/log.h"

namespace game {
namespace {
// Passed on as plain text; the bridge takes only strings.
constexpr const char* kCurrentActivity = "currentActivity";
}  // namespace

void LoggingChannelBridge::CallStatic(const std::string& method, const std::string& argument) {
  eng::log::Info("{}.{}({}): no publishing channel on this machine", MavikObj::kBridgeClass, method, argument);
}

// A bridge is in place from construction, so the calls below need no null test.
MavikObj::MavikObj() : bridge_(std::make_unique<LoggingChannelBridge>()) {}

void MavikObj::Describe(eng::Type<MavikObj>& type) {
  type.Base<GamePause>().Action("setDups", &MavikObj::setDups).Action("showInterAd", &MavikObj::showInterAd);
}

// Sent to whichever bridge is set at that moment; one put in later by SetBridge does not get this
// call.
void MavikObj::OnStart() { bridge_->CallStatic("initGm", kCurrentActivity); }

// The level travels as decimal text, 12 as "12".
void MavikObj::setDups(int level) { bridge_->CallStatic("setDups", std::to_string(level)); }

void MavikObj::showInterAd(const std::string& interId) { bridge_->CallStatic("showInterAd", interId); }

void MavikObj::showVideoAd(const std::string&) {}

}  // namespace game
