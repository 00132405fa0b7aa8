// Reading animator controllers.
#include "engine/animation/controller.h"

#include "engine/core/yaml.h"
#include "engine/core/file_cache.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace eng {
namespace {

// The view returned points into the caller's text, so that text must outlive it. The cast to
// unsigned char is needed because isspace is undefined for negative char values, which UTF-8 bytes
// can give.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

// Makes a misspelt key an error at its place in the file; without this a wrong "exittime" would
// simply be ignored and the transition would lose its exit time. It stops at the first unknown
// key.
void CheckKeys(const Value& map, std::initializer_list<std::string_view> known) {
  for (auto& [k, v] : map.Entries())
    if (std::find(known.begin(), known.end(), k) == known.end()) throw LoadError(v.mark(), "unknown key '" + k + "'");
}

ParameterType ReadType(const Value& v) {
  const std::string& s = v.AsString();
  if (s == "bool") return ParameterType::Bool;
  if (s == "int") return ParameterType::Int;
  if (s == "float") return ParameterType::Float;
  if (s == "trigger") return ParameterType::Trigger;
  throw LoadError(v.mark(), "unknown parameter type '" + s + "' (bool, int, float or trigger)");
}

/// "is_move", "!is_move", "hp == 3", "hp != 3", "hp > 3", "hp < 3", "is_move == false".
TransitionCondition ReadCondition(const Value& v, const AnimatorController& c) {
  const std::string text = v.AsString();
  std::string_view s = Trim(text);
  TransitionCondition cond;
  // Stores the index in cond as a side effect and returns the type, which decides what forms are
  // allowed. The name is trimmed here, so "hp == 3" may pass "hp " with its space.
  auto parameter = [&](std::string_view name) {
    cond.parameter = c.FindParameter(Trim(name));
    if (cond.parameter < 0) throw LoadError(v.mark(), "unknown parameter '" + std::string(Trim(name)) + "'");
    return c.parameters[cond.parameter].type;
  };
  static constexpr std::pair<std::string_view, ConditionOp> kOps[] = {
      {"==", ConditionOp::Equals}, {"!=", ConditionOp::NotEquals}, {">", ConditionOp::Greater}, {"<", ConditionOp::Less}};
  // The first token found in this order splits the text. "hp >= 3" splits at ">" and leaves "= 3"
  // as the operand, which is then refused as not being a number.
  for (auto& [token, op] : kOps) {
    const size_t at = s.find(token);
    if (at == std::string_view::npos) continue;
    const ParameterType type = parameter(s.substr(0, at));
    const std::string operand(Trim(s.substr(at + token.size())));
    cond.op = op;
    if (type == ParameterType::Bool || type == ParameterType::Trigger) {
      if (op != ConditionOp::Equals && op != ConditionOp::NotEquals)
        throw LoadError(v.mark(), "a bool is compared with == or != only");
      if (operand != "true" && operand != "false") throw LoadError(v.mark(), "a bool is compared with true or false");
      // Folds the four spellings into two operators: "is_move != false" gives false == false, so
      // IsTrue; "is_move == false" gives false == true, so IsFalse. cond.value plays no part for
      // bools.
      const bool wantTrue = (operand == "true") == (op == ConditionOp::Equals);
      cond.op = wantTrue ? ConditionOp::IsTrue : ConditionOp::IsFalse;
      return cond;
    }
    try {
      size_t used = 0;
      cond.value = std::stof(operand, &used);
      // stof stops quietly at the first character it cannot use: "3x" yields 3 with used = 1 of 2.
      // Throwing here sends that to the same error as an empty or out-of-range operand.
      if (used != operand.size()) throw std::invalid_argument(operand);
    } catch (const std::exception&) {
      throw LoadError(v.mark(), "expected a number after '" + std::string(token) + "', found '" + operand + "'");
    }
    return cond;
  }
  const bool negated = !s.empty() && s.front() == '!';
  const ParameterType type = parameter(negated ? s.substr(1) : s);
  if (type != ParameterType::Bool && type != ParameterType::Trigger)
    throw LoadError(v.mark(), "a number parameter needs a comparison (==, !=, >, <)");
  if (negated && type == ParameterType::Trigger) throw LoadError(v.mark(), "a trigger cannot be negated");
  cond.op = negated ? ConditionOp::IsFalse : ConditionOp::IsTrue;
  return cond;
}

// Every state name used by the default or a transition comes through here. The throw matters
// because FindState's -1 equals kAnyState: an unknown `from` let through would turn into an
// any-state transition.
int StateNamed(const AnimatorController& c, const Value& v) {
  const int i = c.FindState(v.AsString());
  if (i < 0) throw LoadError(v.mark(), "unknown state '" + v.AsString() + "'");
  return i;
}

constexpr std::string_view kAny = "any";
}  // namespace

// Exact, case-sensitive match; the first one wins, and -1 means none. The index stays good only
// while the order of `states` is unchanged.
int AnimatorController::FindState(std::string_view state) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == state) return static_cast<int>(i);
  return -1;
}

int AnimatorController::FindParameter(std::string_view parameter) const {
  for (size_t i = 0; i < parameters.size(); ++i)
    if (parameters[i].name == parameter) return static_cast<int>(i);
  return -1;
}

// Parameters and states are read before the default and the transitions because those turn names
// into indices as they go. Any problem throws, so a half-read controller is never returned.
std::shared_ptr<const AnimatorController> ParseController(const Value& doc, std::string name) {
  if (!doc.IsMap()) throw LoadError(doc.mark(), "a controller is a map (parameters, states, default, transitions)");
  CheckKeys(doc, {"parameters", "states", "default", "transitions"});
  auto c = std::make_shared<AnimatorController>();
  c->name = std::move(name);

  if (const Value* params = doc.Find("parameters"); params && !params->IsNull()) {
    if (!params->IsMap()) throw LoadError(params->mark(), "parameters are a map of name: type");
    for (auto& [pname, pv] : params->Entries()) {
      AnimatorParameter p;
      p.name = pname;
      if (pv.IsMap()) {
        CheckKeys(pv, {"type", "default"});
        const Value* type = pv.Find("type");
        if (!type) throw LoadError(pv.mark(), "parameter '" + pname + "' needs a type");
        p.type = ReadType(*type);
        // Bools and triggers are stored as 1 or 0 in the same float that holds numbers. Without a
        // default, as in the short "name: type" form, the value stays 0.
        if (const Value* d = pv.Find("default")) {
          p.defaultValue = p.type == ParameterType::Bool || p.type == ParameterType::Trigger
                               ? (d->AsBool() ? 1.0f : 0.0f)
                               : static_cast<float>(d->AsNumber());
        }
      } else {
        p.type = ReadType(pv);
      }
      c->parameters.push_back(std::move(p));
    }
  }

  const Value* states = doc.Find("states");
  if (!states || !states->IsMap() || states->Entries().empty())
    throw LoadError(states ? states->mark() : doc.mark(), "a controller needs states (a map of name: {clip, speed})");
  for (auto& [sname, sv] : states->Entries()) {
    // A transition's `from` is compared with this word before state names are searched, so a state
    // called "any" could never be named as a source.
    if (sname == kAny) throw LoadError(sv.mark(), "'any' is reserved for any-state transitions");
    AnimatorState s;
    s.name = sname;
    s.mark = sv.mark();
    // Three forms are accepted: a bare clip path at speed 1, a map with optional clip and speed,
    // or null for a state with no clip.
    if (sv.IsScalar()) {
      s.clipPath = sv.AsString();
    } else if (sv.IsMap()) {
      CheckKeys(sv, {"clip", "speed"});
      if (const Value* clip = sv.Find("clip"); clip && !clip->IsNull()) s.clipPath = clip->AsString();
      if (const Value* speed = sv.Find("speed")) s.speed = static_cast<float>(speed->AsNumber());
    } else if (!sv.IsNull()) {
      throw LoadError(sv.mark(), "a state is a clip path or a map {clip, speed}");
    }
    if (!s.clipPath.empty()) {
      try {
        s.clip = LoadClip(s.clipPath);
      } catch (const LoadError& e) {
        // Reports the failure at the place in the controller that names the clip, with the clip's
        // own error inside the message. In the map form a non-empty clipPath can only have come
        // from the "clip" key, so Find cannot return null here.
        const Value& where = sv.IsMap() ? *sv.Find("clip") : sv;
        throw LoadError(where.mark(), std::string("state '") + sname + "': " + e.what());
      }
    }
    c->states.push_back(std::move(s));
  }

  // Left out, the default remains index 0, the first state in the order read.
  if (const Value* d = doc.Find("default")) c->defaultState = StateNamed(*c, *d);

  if (const Value* transitions = doc.Find("transitions"); transitions && !transitions->IsNull()) {
    if (!transitions->IsList()) throw LoadError(transitions->mark(), "transitions must be a list");
    // Kept apart while reading so that each group keeps its written order when they are joined
    // below.
    std::vector<AnimatorTransition> fromAny, fromStates;
    for (const Value& tv : transitions->Items()) {
      if (!tv.IsMap()) throw LoadError(tv.mark(), "a transition is a map (from, to, when, exitTime)");
      CheckKeys(tv, {"from", "to", "when", "exitTime", "toSelf"});
      AnimatorTransition t;
      t.mark = tv.mark();
      const Value* from = tv.Find("from");
      const Value* to = tv.Find("to");
      if (!from || !to) throw LoadError(tv.mark(), "a transition needs from and to");
      // "any" has a meaning only as a source. `to` always goes through StateNamed, where "any" is
      // an unknown state.
      t.from = from->AsString() == kAny ? AnimatorTransition::kAnyState : StateNamed(*c, *from);
      t.to = StateNamed(*c, *to);
      if (const Value* when = tv.Find("when"); when && !when->IsNull()) {
        if (when->IsScalar()) {
          t.conditions.push_back(ReadCondition(*when, *c));
        } else if (when->IsList()) {
          for (const Value& cv : when->Items()) t.conditions.push_back(ReadCondition(cv, *c));
        } else {
          throw LoadError(when->mark(), "when is one condition or a list of them");
        }
      }
      if (const Value* exit = tv.Find("exitTime"); exit && !exit->IsNull()) {
        t.exitTime = static_cast<float>(exit->AsNumber());
        if (*t.exitTime < 0) throw LoadError(exit->mark(), "an exit time is 0 or more");
      }
      if (const Value* self = tv.Find("toSelf")) t.toSelf = self->AsBool();
      // Tests whether an exit time is present, not its value, so "exitTime: 0" is enough by
      // itself. With neither, nothing would say when the transition is due.
      if (t.conditions.empty() && !t.exitTime)
        throw LoadError(tv.mark(), "a transition needs conditions, an exit time, or both");
      (t.from == AnimatorTransition::kAnyState ? fromAny : fromStates).push_back(std::move(t));
    }
    // Any-state transitions are looked at first, as their name promises.
    c->transitions = std::move(fromAny);
    // Written as S1, A1, S2, A2, with A leaving from any state, the list ends as A1, A2, S1, S2.
    for (auto& t : fromStates) c->transitions.push_back(std::move(t));
  }
  return c;
}

// The path as given, without the extension, becomes the controller's name. A missing file is
// reported without a line, since there is no document to point into.
std::shared_ptr<const AnimatorController> LoadController(std::string_view path) {
  auto file = Resources::Find(path, {kControllerExtension});
  if (!file)
    throw LoadError("unknown controller '" + std::string(path) + "' (no " + std::string(path) + kControllerExtension + ")");
  const std::string name(path);
  return CachedParse<AnimatorController>(*file,
                                               [&] { return ParseController(*LoadYamlFile(*file, file->generic_string()), name); });
}

}  // namespace eng
