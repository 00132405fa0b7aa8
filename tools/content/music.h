// Music: ABC tune -> MIDI (abc2midi) -> WAV (fluidsynth) -> one seamless loop -> Ogg Vorbis.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "content/files.h"

namespace content {

struct MidiLength {
  std::int64_t end_tick = 0;   // the latest End-of-Track
  std::int64_t loop_tick = 0;  // end_tick floored to a beat of the time signature in force there
  double loop_seconds = 0;     // loop_tick through the tempo map
};

// Throws ContentError naming `file` for a file that is not a standard MIDI file with metrical time.
MidiLength midi_length(std::string_view midi, const fs::path& file);

struct WavInfo {
  int rate = 0, channels = 0, bits = 0;
  std::int64_t frames = 0;
};
// `head` is the start of the file (its chunks up to "data"), `file_size` its full size in bytes.
WavInfo wav_info(std::string_view head, std::uintmax_t file_size, const fs::path& file);

struct MusicSettings {
  fs::path soundfont;  // General MIDI .sf2
  int rate = 44100;    // Hz
};

// Renders `abc` (the bytes of `file`) to `out_ogg`, using `scratch` for the steps between.
// The loop is exactly the tune's length; the reverb ringing past the end is mixed onto the
// start, where it would sound when the loop wraps around.
void render_music(std::string_view abc, const fs::path& file, const MusicSettings& settings, const fs::path& scratch,
                  const fs::path& out_ogg);

// The abc2midi output lines that report errors, or empty when there are none. (abc2midi exits
// with 0 even when it skipped parts of a tune.)
std::string abc2midi_errors(const std::string& output);

constexpr const char* kDefaultSoundfont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

}  // namespace content
