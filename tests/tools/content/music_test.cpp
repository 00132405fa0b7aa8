// Tune length from MIDI (what makes the loop exact) and the WAV header reader.
#include "content/music.h"

#include <gtest/gtest.h>

#include <cmath>

#include "content/error.h"

namespace content {
namespace {

// Builds a one-track standard MIDI file, 480 ticks per quarter note.
class MidiWriter {
 public:
  // Tempo is stored as three bytes of microseconds per quarter note, high byte first: 500000 is 07
  // A1 20, or 120 beats a minute.
  MidiWriter& tempo(std::uint32_t at, std::uint32_t us_per_quarter) {
    return meta(at, 0x51,
                {static_cast<char>(us_per_quarter >> 16), static_cast<char>(us_per_quarter >> 8),
                 static_cast<char>(us_per_quarter)});
  }
  // The denominator is given as a power of two, so 6/8 is (6, 3) and 2/2 is (2, 1).
  MidiWriter& time_signature(std::uint32_t at, int num, int den_power) {
    return meta(at, 0x58, {static_cast<char>(num), static_cast<char>(den_power), 24, 8});
  }
  MidiWriter& note(std::uint32_t on, std::uint32_t off, int key = 60) {
    event(on, {'\x90', static_cast<char>(key), 100});
    return event(off, {'\x80', static_cast<char>(key), 0});
  }
  // Takes absolute ticks and writes the whole file. The end-of-track event is added last and the
  // sort is stable, so it stays behind a note that ends on the same tick, as in note(0,
  // 960).finish(960). It adds to events_, so call it once per writer.
  std::string finish(std::uint32_t end_of_track) {
    meta(end_of_track, 0x2f, {});
    std::string track;
    std::uint32_t now = 0;
    std::stable_sort(events_.begin(), events_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [at, bytes] : events_) {
      // MIDI stores the distance from the previous event. Without the sort, at - now could wrap
      // below zero.
      track += vlq(at - now);
      track += bytes;
      now = at;
    }
    std::string file = "MThd";
    // A header of 6 bytes: format 0, one track, 480 ticks per quarter.
    file += be(6, 4) + be(0, 2) + be(1, 2) + be(480, 2);
    file += "MTrk" + be(static_cast<std::uint32_t>(track.size()), 4) + track;
    return file;
  }

 private:
  // A meta event is FF, the type, the length of the data and the data.
  MidiWriter& meta(std::uint32_t at, int type, std::string data) {
    std::string e = {'\xff', static_cast<char>(type)};
    e += vlq(static_cast<std::uint32_t>(data.size())) + data;
    return event(at, e);
  }
  MidiWriter& event(std::uint32_t at, std::string bytes) {
    events_.emplace_back(at, std::move(bytes));
    return *this;
  }
  // The lowest n bytes of v, high byte first, as MIDI wants its numbers.
  static std::string be(std::uint32_t v, int n) {
    std::string out;
    for (int i = n - 1; i >= 0; --i) out += static_cast<char>((v >> (8 * i)) & 0xff);
    return out;
  }
  // Seven bits a byte, high group first, with the top bit set on all but the last: 15360 = 120 ×
  // 128 becomes F8 00. Zero still gives one byte.
  static std::string vlq(std::uint32_t v) {
    std::string out(1, static_cast<char>(v & 0x7f));
    while (v >>= 7) out.insert(out.begin(), static_cast<char>(0x80 | (v & 0x7f)));
    return out;
  }
  std::vector<std::pair<std::uint32_t, std::string>> events_;
};

TEST(MidiLength, LoopEndsOnTheLastWholeBeatBeforeEndOfTrack) {
  // The loop ends on a whole beat at or before the end of the track. In 3/4, 11546 / 480 holds 24
  // beats, so tick 11520, and 24 × 0.6 s = 14.4 s. In 6/8 a beat is 240 ticks, so 2906 gives 12
  // beats and tick 2880. With the tempo change, 960 ticks take 1.0 s and the next 960 take 0.5 s.
  const struct {
    const char* name;
    std::string midi;
    std::int64_t loop_tick;
    double seconds;
  } cases[] = {
      // abc2midi's pattern: the track ends 26 ticks after the tune.
      {"4/4 at 120", MidiWriter().tempo(0, 500000).time_signature(0, 4, 2).note(1, 15360).finish(15386), 15360, 16.0},
      {"3/4 at 100, rests at the end",
       MidiWriter().tempo(0, 600000).time_signature(0, 3, 2).note(1, 10080).finish(11546), 11520, 14.4},
      {"6/8: the beat is an eighth", MidiWriter().time_signature(0, 6, 3).note(1, 2880).finish(2906), 2880, 3.0},
      {"tempo doubles halfway", MidiWriter().tempo(0, 500000).tempo(960, 250000).note(0, 1920).finish(1946), 1920, 1.5},
      {"no meta events: 4/4 at 120", MidiWriter().note(0, 960).finish(960), 960, 1.0},
      {"metre changes to 2/2",
       MidiWriter().time_signature(0, 4, 2).time_signature(1920, 2, 1).note(0, 3840).finish(3900), 3840, 4.0},
  };
  for (const auto& c : cases) {
    const MidiLength len = midi_length(c.midi, "tune.mid");
    EXPECT_EQ(len.loop_tick, c.loop_tick) << c.name;
    EXPECT_NEAR(len.loop_seconds, c.seconds, 1e-9) << c.name;
  }
}

TEST(MidiLength, RefusesFilesItCannotTime) {
  std::string smpte = MidiWriter().note(0, 960).finish(960);
  // Byte 12 follows the chunk name (4), its length (4), the format (2) and the track count (2).
  // Its top bit marks SMPTE time.
  smpte[12] = '\xe7';  // division: negative SMPTE format
  std::string truncated = MidiWriter().note(0, 960).finish(960);
  // The track's length field still counts the six bytes cut off here.
  truncated.resize(truncated.size() - 6);
  const struct {
    std::string midi;
    const char* expected;
  } cases[] = {
      {"RIFF....", "no MThd header"},
      {smpte, "SMPTE"},
      {truncated, "runs past the end"},
      {MidiWriter().finish(0), "no length"},
      {MidiWriter().time_signature(0, 4, 2).finish(400), "shorter than one beat"},
  };
  for (const auto& c : cases) {
    try {
      midi_length(c.midi, "content/_sound/music/x.abc");
      ADD_FAILURE() << "accepted; expected " << c.expected;
    } catch (const ContentError& e) {
      EXPECT_NE(std::string(e.what()).find("content/_sound/music/x.abc: "), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
    }
  }
}

TEST(WavInfo, ReadsFormatAndFrameCountFromTheHeader) {
  // Low byte first, as RIFF files store numbers, unlike the MIDI writer above.
  auto le = [](std::uint32_t v, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += static_cast<char>((v >> (8 * i)) & 0xff);
    return out;
  };
  // PCM, two channels at 44100 Hz and 16 bits, so a frame takes 4 bytes.
  const std::string fmt =
      "fmt " + le(16, 4) + le(1, 2) + le(2, 2) + le(44100, 4) + le(44100 * 4, 4) + le(4, 2) + le(16, 2);
  const std::string list = "LIST" + le(4, 4) + "INFO";  // a chunk to skip
  const std::string head = "RIFF" + le(0, 4) + "WAVE" + fmt + list + "data" + le(4000, 4);
  // The header comes without its samples; the file's size is passed separately. 4000 bytes of data
  // at 4 a frame make 1000 frames.
  const WavInfo info = wav_info(head, head.size() + 4000, "a.wav");
  EXPECT_EQ(info.rate, 44100);
  EXPECT_EQ(info.channels, 2);
  EXPECT_EQ(info.bits, 16);
  EXPECT_EQ(info.frames, 1000);
  // A size field left at 0xffffffff by a streaming writer: the file's length decides.
  const std::string streamed = "RIFF" + le(0, 4) + "WAVE" + fmt + "data" + le(0xffffffff, 4);
  // 400 bytes follow the header, so 100 frames.
  EXPECT_EQ(wav_info(streamed, streamed.size() + 400, "b.wav").frames, 100);
  // The length is given because the literal holds zero bytes; without it the view would end after
  // RIFF.
  EXPECT_THROW(wav_info(std::string_view("RIFF\0\0\0\0AVI ", 12), 12, "c.wav"), ContentError);
}

TEST(Abc2midiOutput, OnlyErrorLinesCount) {
  const std::string output =
      "4.84 January 20 2023 abc2midi\n"
      "Warning in line-char 5-19 : Ignoring reserved character h\n"
      "Error in line-char 5-13 : Chord already finished\n"
      "writing MIDI file tune.mid\n"
      "Error in line-char 5-20 : Unrecognized character: @\n";
  // The errors are joined on one line with "; ", and the warning is left out although it names a
  // position too.
  EXPECT_EQ(abc2midi_errors(output),
            "Error in line-char 5-13 : Chord already finished; Error in line-char 5-20 : Unrecognized character: @");
  EXPECT_EQ(abc2midi_errors("writing MIDI file tune.mid\nWarning in line-char 2-1 : Bar 0 has 5/2\n"), "");
}

}  // namespace
}  // namespace content
