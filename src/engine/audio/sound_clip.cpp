// Finding sound clips and measuring them.
#include "engine/audio/sound_clip.h"

#include <SDL.h>

#include <array>
#include <cstring>
#include <fstream>
#include <map>
#include <mutex>
#include <vector>

namespace eng {
namespace {

// Returns fewer than `count` bytes when the file ends early, so callers must check the size. A
// short read leaves the stream in a failed state in which seekg would do nothing, hence the
// clear().
std::vector<unsigned char> ReadBytes(std::ifstream& in, std::streamoff from, size_t count) {
  std::vector<unsigned char> bytes(count);
  in.clear();
  in.seekg(from);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(count));
  bytes.resize(static_cast<size_t>(std::max<std::streamsize>(in.gcount(), 0)));
  return bytes;
}

// Starts at the highest byte and shifts down to the lowest: 44 AC 00 00 gives 0xAC44, which is
// 44100. The caller guarantees that `bytes` bytes, at most 8, can be read at `p`.
uint64_t LittleEndian(const unsigned char* p, int bytes) {
  uint64_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
  return v;
}

/// An Ogg Vorbis file's length: the last page's granule position (samples) over the sample rate
/// of the identification header.
double OggLength(const std::filesystem::path& file) {
  constexpr size_t kHeadBytes = 4096;
  constexpr size_t kTailBytes = 65536;  // Ogg pages are at most 65 307 bytes
  constexpr size_t kGranuleOffset = 6;
  constexpr size_t kPageHeaderBytes = 27;
  constexpr std::string_view kVorbisId = "\x01vorbis";
  constexpr size_t kRateOffset = 7 + 4 + 1;  // after the packet id, the version and the channel count
  std::ifstream in(file, std::ios::binary);
  if (!in) return 0;
  const auto head = ReadBytes(in, 0, kHeadBytes);
  const auto at = std::search(head.begin(), head.end(), kVorbisId.begin(), kVorbisId.end());
  // The rate takes 4 bytes at offset 12 from the match, so at least 16 bytes must follow it.
  if (at == head.end() || static_cast<size_t>(head.end() - at) < kRateOffset + 4) return 0;
  const uint64_t rate = LittleEndian(&*at + kRateOffset, 4);
  if (rate == 0) return 0;
  in.clear();
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  // The window is larger than the largest page, so the start of a final page lies inside it. A
  // file of 100000 bytes is read from 34464, one shorter than the window from 0.
  const std::streamoff from = std::max<std::streamoff>(0, size - static_cast<std::streamoff>(kTailBytes));
  const auto tail = ReadBytes(in, from, static_cast<size_t>(size - from));
  // Walks backwards so that the first hit is the last page. A tail of 100 bytes tests 73 first,
  // the last place where a 27-byte header still fits; a tail under 27 bytes skips the loop and
  // gives 0.
  for (size_t i = tail.size() >= kPageHeaderBytes ? tail.size() - kPageHeaderBytes + 1 : 0; i-- > 0;) {
    if (std::memcmp(&tail[i], "OggS", 4) != 0) continue;
    const uint64_t granule = LittleEndian(&tail[i + kGranuleOffset], 8);
    if (granule == ~uint64_t{0}) continue;  // a page on which no packet ends
    // Granule 132300 at 44100 Hz is 3 seconds.
    return static_cast<double>(granule) / static_cast<double>(rate);
  }
  return 0;
}

double WavLength(const std::filesystem::path& file) {
  SDL_AudioSpec format;
  Uint8* buffer = nullptr;
  Uint32 bytes = 0;
  if (!SDL_LoadWAV(file.string().c_str(), &format, &buffer, &bytes)) return 0;
  // The samples are not needed, just their byte count and format, so the buffer is given back at
  // once.
  SDL_FreeWAV(buffer);
  // A frame is one sample for each channel: 16-bit stereo makes 4 bytes, so 705600 bytes at 44100
  // Hz last 4 seconds.
  const double frameBytes = static_cast<double>(SDL_AUDIO_BITSIZE(format.format) / 8 * format.channels);
  if (frameBytes <= 0 || format.freq <= 0) return 0;
  return bytes / frameBytes / format.freq;
}

// Compares in lower case but cuts from the name as written: "_Sound/Click" gives "Click". This
// relies on kSoundFolder being lower case.
std::string WithoutFolder(std::string_view name) {
  std::string n(name);
  const std::string prefix = std::string(kSoundFolder) + "/";
  if (ToLower(n).rfind(prefix, 0) == 0) n.erase(0, prefix.size());
  return n;
}
}  // namespace

double MeasureSoundLength(const std::filesystem::path& file) {
  const std::string ext = ToLower(file.extension().string());
  if (ext == ".ogg") return OggLength(file);
  if (ext == ".wav") return WavLength(file);
  return 0;
}

std::shared_ptr<const SoundClip> FindSoundClip(std::string_view name) {
  const std::string clipName = WithoutFolder(name);
  if (clipName.empty()) return nullptr;
  auto file = Resources::Find(std::string(kSoundFolder) + "/" + clipName, {".ogg", ".wav"});
  if (!file) {
    // Clips in sub-folders of "_sound" are found by their file name too.
    for (const char* ext : {".ogg", ".wav"})
      if (auto found = Resources::FindByStem(kSoundFolder, clipName, ext); !found.empty()) {
        // The stem search may give several matches; the first is taken, and .ogg is tried before
        // .wav.
        file = Resources::Find(found.front() + ext);
        break;
      }
  }
  if (!file) return nullptr;

  struct Entry {
    std::filesystem::file_time_type stamp;
    std::shared_ptr<const SoundClip> clip;
  };
  // One cache serves all callers in the process, keyed by file path. Clips are shared, so one in
  // use outlives its replacement in the cache.
  static std::mutex mutex;
  static std::map<std::string, Entry> cache;
  std::error_code ec;
  // The error_code form does not throw; when the time can't be read it yields a fixed minimum
  // value, which still compares equal on the next call.
  const auto stamp = std::filesystem::last_write_time(*file, ec);
  std::lock_guard lock(mutex);
  auto& entry = cache[file->string()];
  // A null clip means the entry was just created by the lookup above. A changed write time
  // measures the file again, so an edited sound gets its new length. Measuring under the lock
  // keeps two threads from doing the same file twice.
  if (!entry.clip || entry.stamp != stamp) {
    auto clip = std::make_shared<SoundClip>();
    // The spelling of the request that caused the measuring stays: if "click" and "Click" lead to
    // the same path, both get the name asked for first.
    clip->name = clipName;
    clip->file = *file;
    clip->length = MeasureSoundLength(*file);
    entry = {stamp, std::move(clip)};
  }
  return entry.clip;
}

void RegisterAudioResources() {
  Resources::RegisterKind(SoundTag::kKind, [](const std::string& name) { return FindSoundClip(name) != nullptr; });
}

}  // namespace eng
