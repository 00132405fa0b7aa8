// An animation clip: keyed values on the parts of a rig (child transforms, pictures, colours,
// colliders and objects on and off, UI values) and events that call actions by name at set times.
// Clips key child paths by name, so every object with the same child names can play one; each file
// is parsed once and shared.
#pragma once

#include "engine/core/resources.h"
#include "engine/core/value.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class Interpolation { Step, Linear, Smooth };

/// What a curve drives, before it is bound to a particular object.
enum class CurveTarget {
  Position,  ///< Local position; channels x, y, z.
  Rotation,  ///< Local rotation in degrees.
  Scale,     ///< Local scale; channels x, y, z.
  Active,    ///< The object on or off.
  Enabled,   ///< A component on or off (`component` names it).
  Field,     ///< A described field of a component (`component`, `field`).
};

struct ClipKey {
  static constexpr int kMaxChannels = 4;
  float time = 0;  ///< Seconds from the clip's start.
  std::array<float, kMaxChannels> values{};
  bool numeric = false;  ///< All values parsed as numbers (true/false count as 1/0).
  Value raw;             ///< The value as written, for discrete fields (pictures, texts).
};

struct ClipCurve {
  std::string path;       ///< Child path from the animated object; empty for the object itself.
  std::string property;   ///< As written, for messages.
  CurveTarget target = CurveTarget::Position;
  std::string component;  ///< Described type name, for Enabled and Field.
  std::string field;
  int firstChannel = 0;   ///< First channel keyed (x = 0, y = 1, ... or r, g, b, a).
  int channels = 1;       ///< How many channels each key gives.
  bool channelNamed = false;  ///< The property named one channel ("position.x").
  Interpolation interpolation = Interpolation::Linear;
  std::vector<ClipKey> keys;  ///< Sorted by time.
  SourceMark mark;

  /// The value of channel `channel` (0-based within this curve) at `time` seconds.
  float Sample(float time, int channel) const;
  /// Index of the last key at or before `time` (0 when before the first).
  size_t KeyAt(float time) const;
};

struct ClipEvent {
  float time = 0;  ///< Seconds from the clip's start; the clip's length is allowed.
  std::string action;
  Value arg;       ///< Null for none; read by the action's own argument kind.
  SourceMark mark;
};

struct AnimationClip {
  std::string name;  ///< Resource path, or the file name for clips parsed from text.
  float length = 0;  ///< Seconds.
  bool loop = false;
  std::vector<ClipCurve> curves;
  std::vector<ClipEvent> events;  ///< Sorted by time, then as written.
  SourceMark mark;
};

/// Reads a clip document. Throws LoadError with file and line on anything malformed.
std::shared_ptr<const AnimationClip> ParseClip(const Value& doc, std::string name);

/// The clip at resource path `path` ("animations/hero/attack" finds
/// "animations/hero/attack.clip.yaml"), parsed once per process until its file changes.
/// Throws LoadError when it is missing or malformed.
std::shared_ptr<const AnimationClip> LoadClip(std::string_view path);

struct ClipTag {
  static constexpr const char* kKind = "clip";
};
/// A field naming a clip; content loading checks that it exists.
using ClipPath = AssetPath<ClipTag>;

inline constexpr const char* kClipExtension = ".clip.yaml";
inline constexpr const char* kControllerExtension = ".controller.yaml";

/// Registers the resource kinds "clip" and "controller" so that content loading checks them.
void RegisterAnimationResources();

}  // namespace eng
