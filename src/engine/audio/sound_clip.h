// Sound clips by name, from the resource folder "_sound" ("AnNiuYinXiao" is "_sound/AnNiuYinXiao.ogg"
// or ".wav", any letter case), with their length read from the file itself so that a source can
// report playing by time whether or not a sound device exists.
#pragma once

#include "engine/core/resources.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace eng {

struct SoundClip {
  std::string name;
  std::filesystem::path file;
  double length = 0;  ///< Seconds.
};

inline constexpr const char* kSoundFolder = "_sound";

/// The clip called `name` (a leading "_sound/" is allowed), or null when there is none. Parsed
/// once per file; silent: callers decide whether a missing clip is an error.
std::shared_ptr<const SoundClip> FindSoundClip(std::string_view name);

/// Seconds of sound in a WAV or Ogg Vorbis file; 0 when it cannot be read.
double MeasureSoundLength(const std::filesystem::path& file);

struct SoundTag {
  static constexpr const char* kKind = "sound";
};
/// A field naming a sound clip; content loading checks that it exists.
using SoundPath = AssetPath<SoundTag>;

/// Registers the resource kind "sound" so that content loading checks sound fields.
void RegisterAudioResources();

}  // namespace eng
