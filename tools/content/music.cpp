// Music.
#include "content/music.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>

#include "content/error.h"
#include "content/process.h"

namespace content {

namespace {

// Turns one ABC tune into a looping Ogg file by running abc2midi, fluidsynth, sox and oggenc in
// turn over files in a scratch folder. The MIDI file is parsed here to learn the loop's length in
// seconds, which render_music converts to a count of samples. The WAV header then tells whether
// the synthesised sound runs past that count and leaves a tail to mix back in. Reader is the
// cursor under the MIDI parse.
struct Reader {
  std::string_view data;
  std::size_t pos = 0;
  const fs::path& file;

  [[noreturn]] void fail(const std::string& what) const { throw error_in(file, "not a usable MIDI file: " + what); }
  void need(std::size_t n) const {
    if (pos + n > data.size()) fail("it ends early");
  }
  // Big-endian, as MIDI stores its numbers: the bytes 01 E0 give 480.
  std::uint32_t be(std::size_t n) {
    need(n);
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < n; ++i) v = (v << 8) | static_cast<std::uint8_t>(data[pos++]);
    return v;
  }
  // Seven bits per byte, with the high bit set on all but the last: 81 48 gives (1 << 7) | 0x48 =
  // 200. Four bytes keep the value below 2^28, so it cannot overflow.
  std::uint32_t vlq() {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) {
      need(1);
      const auto b = static_cast<std::uint8_t>(data[pos++]);
      v = (v << 7) | (b & 0x7f);
      if (!(b & 0x80)) return v;
    }
    fail("a variable-length number is too long");
  }
};

// The first bytes of a file: a rendered tune can be tens of MB, its WAV header is tiny.
std::string read_head(const fs::path& file, std::size_t bytes) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw error_in(file, "cannot open");
  std::string head(bytes, '\0');
  in.read(head.data(), static_cast<std::streamsize>(bytes));
  // A file shorter than the request is cut to what was read; otherwise the zero filling would pass
  // for content.
  head.resize(static_cast<std::size_t>(in.gcount()));
  return head;
}

}  // namespace

// Walks the tracks, collecting tempo and time-signature changes by absolute tick, then floors the
// end to a beat and adds up the time to that point. Notes themselves are skipped; only their delta
// times matter.
MidiLength midi_length(std::string_view midi, const fs::path& file) {
  Reader r{midi, 0, file};
  if (midi.substr(0, 4) != "MThd") r.fail("no MThd header");
  r.pos = 4;
  const std::uint32_t header_len = r.be(4);
  if (header_len < 6) r.fail("short header");
  r.be(2);  // format: 0 and 1 both put every track on one time line
  const std::uint32_t tracks = r.be(2);
  const std::uint32_t division = r.be(2);
  if (division & 0x8000) r.fail("SMPTE time is not supported");
  if (division == 0) r.fail("zero ticks per quarter note");
  // A header may declare more than the six bytes read above, so the first track is found from the
  // declared length.
  r.pos = 8 + header_len;

  // Filled from all tracks and sorted by tick, so the loops below can stop at the first entry past
  // their limit. Of two changes at one tick, the one parsed last stays.
  std::map<std::int64_t, std::uint32_t> tempo;                 // tick -> µs per quarter note
  std::map<std::int64_t, std::pair<int, int>> time_signature;  // tick -> (numerator, denominator power)
  std::int64_t end_tick = 0;
  for (std::uint32_t t = 0; t < tracks; ++t) {
    r.need(8);
    const bool is_track = midi.substr(r.pos, 4) == "MTrk";
    r.pos += 4;
    const std::uint32_t len = r.be(4);
    const std::size_t end = r.pos + len;
    if (end > midi.size()) r.fail("a track runs past the end");
    if (!is_track) {
      r.pos = end;
      continue;
    }
    std::int64_t tick = 0;
    std::uint8_t status = 0;
    while (r.pos < end) {
      tick += r.vlq();
      r.need(1);
      auto b = static_cast<std::uint8_t>(midi[r.pos]);
      if (b == 0xff) {
        r.pos++;
        const auto type = static_cast<std::uint8_t>(r.be(1));
        const std::uint32_t n = r.vlq();
        r.need(n);
        if (type == 0x51 && n == 3) {
          tempo[tick] = static_cast<std::uint32_t>(r.be(3));
        } else if (type == 0x58 && n >= 2) {
          const auto num = static_cast<int>(r.be(1));
          const auto den = static_cast<int>(r.be(1));
          time_signature[tick] = {num, den};
          r.pos += n - 2;
        } else {
          r.pos += n;
        }
        // End of Track: its own delta is already in tick, so a rest after the last note counts
        // towards the length.
        if (type == 0x2f) break;
      } else if (b == 0xf0 || b == 0xf7) {
        r.pos++;
        const std::uint32_t n = r.vlq();
        r.need(n);
        r.pos += n;
      } else {
        // Running status: an event may leave out its status byte and reuse the last one. The byte
        // at pos is then data and is not consumed here, as it counts among the n below.
        if (b & 0x80) {
          status = b;
          r.pos++;
        } else if (!status) {
          r.fail("data byte without a status");
        }
        const int hi = status & 0xf0;
        // Program change and channel pressure carry one data byte, the other channel messages two.
        // A wrong count would make the next delta time start in the wrong place.
        const std::size_t n = (hi == 0xc0 || hi == 0xd0) ? 1 : 2;
        r.need(n);
        r.pos += n;
      }
    }
    end_tick = std::max(end_tick, tick);
    r.pos = end;
  }
  if (end_tick <= 0) throw error_in(file, "the tune has no length (no notes?)");

  MidiLength out;
  out.end_tick = end_tick;
  // abc2midi ends every track a few ticks after the last beat; the loop ends on that beat.
  std::int64_t origin = 0;
  // 4/4 applies until a signature says otherwise; the denominator is stored as a power of two, so
  // 2 means quarters.
  int den_power = 2;
  for (const auto& [at, sig] : time_signature) {
    if (at > end_tick) break;
    origin = at;
    den_power = sig.second;
  }
  // At 480 ticks per quarter, power 2 gives 1920 >> 2 = 480 and power 3 (eighths) gives 240. The
  // minimum of 1 prevents a division by zero in the next step.
  const std::int64_t beat = std::max<std::int64_t>(1, (static_cast<std::int64_t>(division) * 4) >> den_power);
  // Beats count from the last signature change, not from tick 0: origin 960, end 2885 and beat 480
  // give 960 + 4 * 480 = 2880.
  out.loop_tick = origin + (end_tick - origin) / beat * beat;
  if (out.loop_tick <= 0) throw error_in(file, "the tune is shorter than one beat");

  double seconds = 0;
  std::int64_t at = 0;
  std::uint32_t us_per_quarter = 500000;  // MIDI's default, 120 beats per minute
  for (const auto& [change, value] : tempo) {
    if (change >= out.loop_tick) break;
    // Ticks over division are quarter notes: 960 ticks at 480 per quarter and 500000 µs each last
    // 1 s.
    seconds += static_cast<double>(change - at) * us_per_quarter / 1e6 / division;
    at = change;
    us_per_quarter = value;
  }
  seconds += static_cast<double>(out.loop_tick - at) * us_per_quarter / 1e6 / division;
  out.loop_seconds = seconds;
  return out;
}

// Walks the chunks in order and returns at "data", so "fmt " has to come first to supply the block
// size. The data length is bounded by file_size, because `wav` may hold just the start of the
// file.
WavInfo wav_info(std::string_view wav, std::uintmax_t file_size, const fs::path& file) {
  auto u32 = [&](std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<std::uint8_t>(wav[at + static_cast<std::size_t>(i)]);
    return v;
  };
  auto u16 = [&](std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<std::uint8_t>(wav[at]) |
                                      (static_cast<std::uint8_t>(wav[at + 1]) << 8));
  };
  if (wav.size() < 12 || wav.substr(0, 4) != "RIFF" || wav.substr(8, 4) != "WAVE")
    throw error_in(file, "not a WAV file");
  WavInfo info;
  std::size_t pos = 12;
  int block = 0;
  while (pos + 8 <= wav.size()) {
    const std::string_view id = wav.substr(pos, 4);
    const std::uint32_t size = u32(pos + 4);
    const std::size_t body = pos + 8;
    if (id == "fmt " && size >= 16 && body + 16 <= wav.size()) {
      info.channels = static_cast<int>(u16(body + 2));
      info.rate = static_cast<int>(u32(body + 4));
      block = static_cast<int>(u16(body + 12));
      info.bits = static_cast<int>(u16(body + 14));
    } else if (id == "data") {
      if (block <= 0) throw error_in(file, "WAV data before its format");
      // A streaming writer may leave the size unset; what is there is what counts.
      const std::uintmax_t available = file_size > body ? file_size - body : 0;
      const std::uintmax_t bytes = std::min<std::uintmax_t>(size, available);
      // A block is one sample for every channel: 16-bit stereo has 4 bytes, so 176400 bytes are
      // 44100 frames.
      info.frames = static_cast<std::int64_t>(bytes / static_cast<std::uintmax_t>(block));
      return info;
    }
    // Chunks are padded to an even length that their size field leaves out: a 5-byte body takes up
    // 6.
    pos = body + size + (size & 1);
  }
  throw error_in(file, "WAV file without data");
}

std::string abc2midi_errors(const std::string& output) {
  std::istringstream in(output);
  std::string errors;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("Error", 0) == 0) errors += (errors.empty() ? "" : "; ") + line;
  }
  return errors;
}

// Each step reads what an earlier one left in scratch, so the order is fixed. The names there are
// fixed as well, so renders running at the same time need separate scratch folders.
void render_music(std::string_view abc, const fs::path& file, const MusicSettings& settings, const fs::path& scratch,
                  const fs::path& out_ogg) {
  // One tune per file: the file name is the clip name, and a loop is one tune.
  int tunes = 0;
  {
    std::istringstream in{std::string(abc)};
    for (std::string line; std::getline(in, line);)
      if (line.rfind("X:", 0) == 0) ++tunes;
  }
  if (tunes != 1) throw error_in(file, "must hold exactly one tune (one X: line), not " + std::to_string(tunes));
  if (!fs::is_regular_file(settings.soundfont)) {
    throw error_in(settings.soundfont, "soundfont not found (package timgm6mb-soundfont)");
  }

  // The exact bytes that were hashed are rendered, even if the file changes meanwhile.
  const fs::path tune = scratch / "tune.abc";
  const fs::path mid = scratch / "tune.mid";
  const fs::path full = scratch / "full.wav";
  const fs::path tail = scratch / "tail.wav";
  const fs::path loop = scratch / "loop.wav";
  write_file_atomic(tune, abc);

  const std::string what = file.string();
  const ProcessResult abc2midi = run_checked({"abc2midi", tune.string(), "-o", mid.string()}, what);
  if (const std::string errors = abc2midi_errors(abc2midi.output); !errors.empty()) {
    throw error_in(file, "abc2midi: " + errors);
  }
  if (!fs::is_regular_file(mid)) throw error_in(file, "abc2midi wrote no MIDI file: " + abc2midi.output);
  const MidiLength length = midi_length(read_file(mid), file);
  // Adding 0.5 before the cast rounds to the nearest sample: 2.00001 s at 44100 Hz is 88200.44 and
  // gives 88200.
  const std::int64_t frames = static_cast<std::int64_t>(length.loop_seconds * settings.rate + 0.5);
  const std::string loop_len = std::to_string(frames) + "s";  // sox: a count of samples

  run_checked({"fluidsynth", "-n", "-i", "-q", "-F", full.string(), "-r", std::to_string(settings.rate), "-T", "wav",
               settings.soundfont.string(), mid.string()},
              what);
  const WavInfo rendered = wav_info(read_head(full, 4096), fs::file_size(full), full);

  if (rendered.frames > frames) {
    // With a loop of 88200 frames and 100000 rendered, tail.wav gets the last 11800. -R makes
    // sox's dither repeatable, which the identical output bytes depend on.
    run_checked({"sox", "-R", full.string(), tail.string(), "trim", loop_len}, what);
    // The explicit -v 1 keeps sox from lowering each input as it does by default when mixing. The
    // trim comes before norm, so the peak is measured on the loop alone.
    run_checked({"sox", "-R", "-m", "-v", "1", full.string(), "-v", "1", tail.string(), "-b", "16", loop.string(),
                 "trim", "0", loop_len, "norm", "-1"},
                what);
  } else {
    // Nothing rings past the end here. Padding by a whole loop length gives enough samples however
    // short the render is, and the trim then cuts to the exact count.
    run_checked({"sox", "-R", full.string(), "-b", "16", loop.string(), "pad", "0", loop_len, "trim", "0", loop_len,
                 "norm", "-1"},
                what);
  }
  // --serial: a fixed stream number, so the same tune gives the same bytes.
  run_checked({"oggenc", "-Q", "-q", "5", "--serial", "1", "-o", out_ogg.string(), loop.string()}, what);
}

}  // namespace content
