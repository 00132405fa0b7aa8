// Reading animation clips.
#include "engine/animation/clip.h"

#include "engine/core/yaml.h"
#include "engine/core/file_cache.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace eng {
namespace {

// ReadProperty and ReadKeys both apply this limit, so `position.w` (index 3) is refused, and so
// are four values on a plain `scale`.
constexpr int kTransformChannels = 3;  ///< x, y and z of a position or scale.
constexpr std::string_view kChannelNames[][ClipKey::kMaxChannels] = {{"x", "y", "z", "w"}, {"r", "g", "b", "a"}};

// Both spellings map to the same index, so `g` and `y` each give 1 on any property that takes a
// channel. Returns -1 for an unknown name; the caller applies the narrower limit of its own
// target.
int ChannelIndex(std::string_view name) {
  for (auto& set : kChannelNames)
    for (int i = 0; i < ClipKey::kMaxChannels; ++i)
      if (set[i] == name) return i;
  return -1;
}

// Always returns at least one part, so `parts[0]` may be read even for empty text, and
// neighbouring dots give an empty part. The parts are views into `s`, so that string must stay
// alive and unchanged while they are used.
std::vector<std::string_view> SplitDots(std::string_view s) {
  std::vector<std::string_view> parts;
  while (true) {
    const size_t dot = s.find('.');
    parts.push_back(s.substr(0, dot));
    if (dot == std::string_view::npos) break;
    s = s.substr(dot + 1);
  }
  return parts;
}

// Answers false instead of throwing when the value is not a number, because a key holding text is
// legal for a component field. `true` and `false` are tested first and become 1 and 0, which lets
// on/off curves go through the same numeric sampling.
bool ReadNumber(const Value& v, float& out) {
  if (!v.IsScalar()) return false;
  const std::string& s = v.AsString();
  if (s == "true") {
    out = 1;
    return true;
  }
  if (s == "false") {
    out = 0;
    return true;
  }
  try {
    out = static_cast<float>(v.AsNumber());
    return true;
  } catch (const LoadError&) {
    return false;
  }
}

// The first part picks the target and any other word is taken as a component name: `position.y`
// gives Position with firstChannel 1, `Foo.enabled` gives Enabled, and `Foo.bar.g` gives Field
// `bar` with firstChannel 1. Whether the component and field exist is only known once the clip is
// bound to an object.
void ReadProperty(ClipCurve& c, const Value& v) {
  c.property = v.AsString();
  const auto parts = SplitDots(c.property);
  // Handles an optional last part at index `at`. When it is absent, firstChannel stays 0 and the
  // number of values in the keys decides how many channels are driven.
  auto channel = [&](size_t at, int maxChannels) {
    if (parts.size() <= at) return;
    if (parts.size() > at + 1) throw LoadError(v.mark(), "property '" + c.property + "' has too many parts");
    const int i = ChannelIndex(parts[at]);
    if (i < 0 || i >= maxChannels)
      throw LoadError(v.mark(), "unknown channel '" + std::string(parts[at]) + "' in '" + c.property + "'");
    c.firstChannel = i;
    c.channelNamed = true;
  };
  const std::string_view head = parts[0];
  if (head == "position" || head == "scale") {
    c.target = head == "position" ? CurveTarget::Position : CurveTarget::Scale;
    channel(1, kTransformChannels);
  } else if (head == "rotation" || head == "active") {
    c.target = head == "rotation" ? CurveTarget::Rotation : CurveTarget::Active;
    if (parts.size() > 1) throw LoadError(v.mark(), "property '" + c.property + "' has no parts");
  } else {
    if (parts.size() < 2 || head.empty() || parts[1].empty())
      throw LoadError(v.mark(), "unknown property '" + c.property +
                                    "' (position, rotation, scale, active, Component.enabled or Component.field)");
    c.component = std::string(head);
    // Only the exact two-part form switches the component; with a third part, `enabled` is read as
    // an ordinary field name.
    if (parts[1] == "enabled" && parts.size() == 2) {
      c.target = CurveTarget::Enabled;
    } else {
      c.target = CurveTarget::Field;
      c.field = std::string(parts[1]);
      channel(2, ClipKey::kMaxChannels);
    }
  }
  // On/off targets hold their value between keys by default. ParseClip reads an explicit
  // `interpolation` after this call, so that one replaces the default.
  if (c.target == CurveTarget::Active || c.target == CurveTarget::Enabled) c.interpolation = Interpolation::Step;
}

// Fills the keys and derives `channels` from them. Sample and KeyAt rely on what is enforced here:
// at least one key, and times that never decrease. Equal times are accepted, which gives an
// instant jump.
void ReadKeys(ClipCurve& c, const Value& keys, float length) {
  if (!keys.IsList() || keys.size() == 0) throw LoadError(keys.mark(), "keys must be a list of [time, value]");
  int width = -1;
  for (const Value& k : keys.Items()) {
    if (!k.IsList() || k.size() != 2) throw LoadError(k.mark(), "a key is [time, value]");
    ClipKey key;
    key.time = static_cast<float>(k.Items()[0].AsNumber());
    if (key.time < 0 || key.time > length)
      throw LoadError(k.mark(), "key time " + k.Items()[0].AsString() + " is outside the clip (0 to its length)");
    if (!c.keys.empty() && key.time < c.keys.back().time) throw LoadError(k.mark(), "keys must be in time order");
    // The value is kept as written even when it parses as numbers, because a curve bound as
    // discrete loads its field from `raw`.
    key.raw = k.Items()[1];
    int n = 0;
    if (key.raw.IsList()) {
      // An empty list or one with more than four items is marked non-numeric rather than read,
      // which also keeps `values` from being overrun. Only a Field curve may keep such a key.
      key.numeric = key.raw.size() >= 1 && key.raw.size() <= ClipKey::kMaxChannels;
      for (const Value& item : key.raw.Items())
        if (key.numeric) key.numeric = ReadNumber(item, key.values[n++]);
    } else {
      key.numeric = ReadNumber(key.raw, key.values[0]);
      n = 1;
    }
    if (key.numeric) {
      // Non-numeric keys take no part in the width comparison. With `[1, 2]` first, a later `[3,
      // 4]` passes and a later `5` throws.
      if (width >= 0 && n != width) throw LoadError(k.mark(), "every key of a curve gives the same number of values");
      width = n;
    }
    c.keys.push_back(std::move(key));
  }
  // When no key is numeric, width is still -1, and the curve counts as one channel.
  c.channels = std::max(width, 1);
  if (c.target != CurveTarget::Field) {
    for (const ClipKey& k : c.keys)
      if (!k.numeric) throw LoadError(k.raw.mark(), "'" + c.property + "' needs numbers");
    const int most = c.target == CurveTarget::Position || c.target == CurveTarget::Scale ? kTransformChannels : 1;
    // A Field's channel count depends on its type, so that range is checked at binding instead.
    // Here `position` with four values fails as 0 + 4 > 3, and `rotation` with two fails as 0 + 2
    // > 1.
    if (c.firstChannel + c.channels > most) throw LoadError(keys.mark(), "too many values for '" + c.property + "'");
  }
  if (c.channelNamed && c.channels != 1) throw LoadError(keys.mark(), "'" + c.property + "' names one channel");
}

// Turns a misspelt key into an error at its place in the file; otherwise the Find calls would
// simply miss it and the default would apply in silence.
void KnownKeys(const Value& map, std::initializer_list<std::string_view> known) {
  for (auto& [k, v] : map.Entries())
    if (std::find(known.begin(), known.end(), k) == known.end()) throw LoadError(v.mark(), "unknown key '" + k + "'");
}

Interpolation ReadInterpolation(const Value& v) {
  const std::string& s = v.AsString();
  if (s == "step") return Interpolation::Step;
  if (s == "linear") return Interpolation::Linear;
  if (s == "smooth") return Interpolation::Smooth;
  throw LoadError(v.mark(), "unknown interpolation '" + s + "' (step, linear or smooth)");
}
}  // namespace

// Binary search, so the keys must be sorted. With keys at 0, 0.5, 0.5 and 1, time 0.5 gives index
// 2, the later of the two equal keys.
size_t ClipCurve::KeyAt(float time) const {
  // The last key whose time is not after `time`.
  auto it = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const ClipKey& k) { return t < k.time; });
  return it == keys.begin() ? 0 : static_cast<size_t>(it - keys.begin()) - 1;
}

// Holds the first value before the first key and the last value after the last one. Between keys
// (0 s, 0) and (1 s, 10), time 0.25 gives 2.5 when linear; smooth turns t into 0.0625 * 2.5 =
// 0.15625 and gives about 1.56. `channel` counts within the curve, so for `position.y` it is 0.
// The curve must have at least one key.
float ClipCurve::Sample(float time, int channel) const {
  const size_t i = KeyAt(time);
  const ClipKey& a = keys[i];
  if (interpolation == Interpolation::Step || i + 1 >= keys.size() || time <= a.time) return a.values[channel];
  const ClipKey& b = keys[i + 1];
  const float span = b.time - a.time;
  if (span <= 0) return b.values[channel];
  float t = std::clamp((time - a.time) / span, 0.0f, 1.0f);
  if (interpolation == Interpolation::Smooth) t = t * t * (3 - 2 * t);
  return a.values[channel] + (b.values[channel] - a.values[channel]) * t;
}

// Stops at the first problem by throwing, so a caller never receives a half-read clip. The length
// comes first because key and event times are checked against it.
std::shared_ptr<const AnimationClip> ParseClip(const Value& doc, std::string name) {
  if (!doc.IsMap()) throw LoadError(doc.mark(), "a clip is a map (length, loop, curves, events)");
  KnownKeys(doc, {"length", "loop", "curves", "events"});
  auto clip = std::make_shared<AnimationClip>();
  clip->name = std::move(name);
  clip->mark = doc.mark();
  const Value* length = doc.Find("length");
  if (!length) throw LoadError(doc.mark(), "a clip needs a length (seconds)");
  clip->length = static_cast<float>(length->AsNumber());
  // Written as a negated comparison so that NaN is refused along with zero and negatives. Looping
  // playback divides by the length.
  if (!(clip->length > 0)) throw LoadError(length->mark(), "a clip's length must be above 0 seconds");
  if (const Value* loop = doc.Find("loop")) clip->loop = loop->AsBool();

  if (const Value* curves = doc.Find("curves"); curves && !curves->IsNull()) {
    if (!curves->IsList()) throw LoadError(curves->mark(), "curves must be a list");
    for (const Value& cv : curves->Items()) {
      if (!cv.IsMap()) throw LoadError(cv.mark(), "a curve is a map (path, property, interpolation, keys)");
      KnownKeys(cv, {"path", "property", "interpolation", "keys"});
      ClipCurve c;
      c.mark = cv.mark();
      if (const Value* p = cv.Find("path"); p && !p->IsNull()) c.path = p->AsString();
      // A lone dot means the animated object itself, which binding recognises by an empty path.
      if (c.path == ".") c.path.clear();
      const Value* property = cv.Find("property");
      if (!property) throw LoadError(cv.mark(), "a curve needs a property");
      // The target must be known before the keys are read, since ReadKeys applies limits that
      // depend on it.
      ReadProperty(c, *property);
      if (const Value* interp = cv.Find("interpolation")) c.interpolation = ReadInterpolation(*interp);
      const Value* keys = cv.Find("keys");
      if (!keys) throw LoadError(cv.mark(), "a curve needs keys");
      ReadKeys(c, *keys, clip->length);
      clip->curves.push_back(std::move(c));
    }
  }

  if (const Value* events = doc.Find("events"); events && !events->IsNull()) {
    if (!events->IsList()) throw LoadError(events->mark(), "events must be a list");
    for (const Value& ev : events->Items()) {
      if (!ev.IsMap()) throw LoadError(ev.mark(), "an event is a map (time, call, arg)");
      KnownKeys(ev, {"time", "call", "arg"});
      ClipEvent e;
      e.mark = ev.mark();
      const Value* time = ev.Find("time");
      const Value* call = ev.Find("call");
      if (!time || !call) throw LoadError(ev.mark(), "an event needs a time and an action to call");
      e.time = static_cast<float>(time->AsNumber());
      if (e.time < 0 || e.time > clip->length)
        throw LoadError(time->mark(), "event time " + time->AsString() + " is outside the clip (0 to its length)");
      e.action = call->AsString();
      if (const Value* arg = ev.Find("arg")) {
        // Lists and maps are refused here, but whether the text suits the action is only checked
        // at binding, when the action is known. An explicit null counts as no argument.
        if (!arg->IsNull() && !arg->IsScalar()) throw LoadError(arg->mark(), "an event's argument is one number or text");
        e.arg = *arg;
      }
      clip->events.push_back(std::move(e));
    }
    // Events may be written in any order, unlike keys. The stable sort keeps events with equal
    // times in file order, which is also the order they are called in.
    std::stable_sort(clip->events.begin(), clip->events.end(),
                     [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
  }
  return clip;
}

std::shared_ptr<const AnimationClip> LoadClip(std::string_view path) {
  auto file = Resources::Find(path, {kClipExtension});
  if (!file) throw LoadError("unknown clip '" + std::string(path) + "' (no " + std::string(path) + kClipExtension + ")");
  const std::string name(path);
  // The parse is handed over as a callback, so a clip that is already cached need not be read
  // again.
  return CachedParse<AnimationClip>(*file, [&] { return ParseClip(*LoadYamlFile(*file, file->generic_string()), name); });
}

void RegisterAnimationResources() {
  // Checks only that a file exists under the same extension LoadClip uses. A malformed clip passes
  // here and throws when it is loaded.
  Resources::RegisterKind(ClipTag::kKind, [](const std::string& p) { return Resources::Find(p, {kClipExtension}).has_value(); });
  Resources::RegisterKind("controller",
                          [](const std::string& p) { return Resources::Find(p, {kControllerExtension}).has_value(); });
}

}  // namespace eng
