/*
 * Compiles the short YAML form of clips and animators into the engine's data. In a clip, a key
 * that is not reserved is the address of a track; CompileClipExcept compiles the tracks first,
 * then the length that they imply, then the events, which may refer to that length.
 * AnimatorCompiler gathers the state names before it compiles a state, so that transitions can
 * point forwards. AnimationHost checks paths, fields and values against the layout and the schema.
 */
#include "content/tool/layout/animation_compiler.h"

#include <charconv>
#include <regex>

#include "engine/format/strings.h"

namespace tunora::content {
namespace {

// A misspelt reserved key is taken for a track: "lenght" has no component or field, so
// ParseAddress refuses it.
const std::set<std::string_view> CLIP_KEYS{"length", "loop", "events"};
const std::set<std::string_view> STATE_KEYS{"clip", "next", "when", "behaviours"};
const std::set<std::string_view> TRANSFORM_FIELDS{"at",    "size",  "anchor_min", "anchor_max",
                                                  "pivot", "scale", "rotation",   "tilt"};
// Serves both as the time of an event and as a condition of a transition.
constexpr std::string_view END = "end";
constexpr std::string_view ANY_STATE = "any";

/// "Panel/Icon/rest" gives "Panel/Icon" and "rest".
std::pair<std::string, std::string> SplitPath(const std::string& text) {
  const size_t slash = text.rfind('/');
  // An empty path stands for the node that the clip itself belongs to.
  if (slash == std::string::npos) return {"", text};
  return {text.substr(0, slash), text.substr(slash + 1)};
}

float ParseTime(const Value::Member& member) {
  // from_chars leaves the number alone when it reads nothing or the number is too large, so the -1
  // makes an empty key and "1e99" fail below. The finite check turns away "inf" and "nan".
  float time = -1;
  const char* end = member.key.data() + member.key.size();
  if (std::from_chars(member.key.data(), end, time).ptr != end || !std::isfinite(time) || time < 0) {
    member.value.Fail(fmt::format("\"{}\" is not a time in seconds", member.key));
  }
  return time;
}

int ParseAxis(const std::string& letter, const Value& where) {
  // The remainder folds colours onto vectors: "g" is at 5 and gives 1, the same as "y". The length
  // is checked as well, because find would also accept "xy" or an empty text.
  const size_t index = std::string_view("xyzwrgba").find(letter);
  if (letter.size() != 1 || index == std::string_view::npos) where.Fail(fmt::format("\"{}\" is not an axis", letter));
  return static_cast<int>(index % 4);
}

TrackAddress ParseAddress(const Value::Member& member) {
  const auto [path, property] = SplitPath(member.key);
  // The node's own on/off state belongs to no component; an empty component marks such a track
  // from here on.
  if (property == "active") return {.path = path};

  // "Panel/Icon/at.y" splits into "at" and "y", becomes Transform, at, y, and ends as axis 1 of
  // Transform.at on Panel/Icon.
  std::vector<std::string> names = Split(property, '.');
  if (TRANSFORM_FIELDS.contains(names.front())) names.insert(names.begin(), "Transform");
  if (names.size() < 2 || names.size() > 3 || names.front().empty()) {
    member.value.Fail(fmt::format("\"{}\" is not a track: write Path/Component.field", member.key));
  }
  return {path, names[0], names[1],
          names.size() == 3 ? std::optional(ParseAxis(names[2], member.value)) : std::nullopt};
}

/// Parts `[value, ease]`, which no value looks like: the items of a vector may be constants, but not named as eases.
std::pair<Value, Ease> SplitEase(const Value& key, bool isScalar) {
  // For a vector, [4, gap] is a value whose second item is a constant. For a single number the
  // same list can only be a misspelt ease, and fails. A second item that starts like an ease fails
  // for both.
  if (!key.IsList() || key.Items().size() != 2 || !key.Items()[1].IsText()) return {key, Ease::Linear};
  const Value& word = key.Items()[1];
  if (const std::optional<Ease> ease = ParseEaseWord(word.Text())) return {key.Items()[0], *ease};
  const bool looksLikeEase = word.Text().starts_with("in_") || word.Text().starts_with("out_");
  if (isScalar || looksLikeEase) word.Fail(fmt::format("unknown ease \"{}\"", word.Text()));
  return {key, Ease::Linear};
}

AnimationTrack CompileTrack(const Value::Member& member, const AnimationHost& host) {
  AnimationTrack track{.address = ParseAddress(member)};
  TrackAddress& address = track.address;
  host.CheckPath(address.path, member.value.where);

  // Stays null for an "active" track, which the code below takes as a sign to read a bool.
  const SchemaFormat::Field* field = nullptr;
  if (!address.component.empty()) {
    field = &host.FindField(address.path, address.component, address.field, member.value.where);
    address.field = field->name;
    if (address.axis && *address.axis >= FloatCountOf(field->type.Kind()))
      member.value.Fail(member.key + ": no such axis");
  }

  const auto addKey = [&](float time, const Value& key) {
    // A track with an axis writes one number even if its field is a vector, so it follows the
    // scalar rule for eases.
    const auto [value, ease] = SplitEase(key, !field || address.axis || field->type.Kind() == ValueKind::Float);
    const Json json = !field         ? Json(value.Bool())
                      : address.axis ? host.CompileAxis(value)
                                     : host.CompileValue(*field, value);
    track.keys.push_back({.time = time, .ease = ease, .value = json});
  };
  if (!member.value.IsMap()) {
    // A bare value is short for a single key at time 0.
    addKey(0, member.value);
    return track;
  }
  for (const Value::Member& key : member.value.Members()) addKey(ParseTime(key), key.value);
  if (track.keys.empty()) member.value.Fail(member.key + " has no keys");
  return track;
}

/// `Action`, `Path/Action` or `{Action: argument}`.
AnimationEvent CompileEvent(float time, const Value& call, const AnimationHost& host) {
  if (call.IsMap() && call.Members().size() != 1) call.Fail("an event is one operation; write several as a list");
  Value argument = call.IsMap() ? call.Members().front().value : Value();
  // An event without an argument passes on a null that still needs a place for CompileArgument to
  // report.
  argument.where = call.where;
  const auto [path, action] = SplitPath(call.IsMap() ? call.Members().front().key : call.Text());
  host.CheckPath(path, call.where);
  return {time, action, host.CompileArgument(path, action, argument), path};
}

float LengthOf(const ClipData& clip, const Value& source) {
  float length = 0;
  for (const AnimationTrack& track : clip.tracks) {
    for (const AnimationTrack::Key& key : track.keys) length = std::max(length, key.time);
  }
  const Value events = source.Get("events");
  for (const Value::Member& event : events.Members()) {
    // "end" means the length that is being worked out here, so it cannot take part.
    if (event.key != END) length = std::max(length, ParseTime(event));
  }
  const Value* given = source.Find("length");
  // Keys at 0 and 0.5 and an event at 0.8 give 0.8. A given length may be longer but not shorter.
  // It is compared as a float because the times are floats: 0.8f is slightly more than the double
  // 0.8, so an exact `length: 0.8` would otherwise fail.
  if (given && static_cast<float>(given->Number()) < length) given->Fail("the length ends before a key or an event");
  return given ? static_cast<float>(given->Number()) : length;
}

ClipData CompileClipExcept(const std::set<std::string_view>& otherKeys, const Value& source,
                           const AnimationHost& host) {
  ClipData clip;
  for (const Value::Member& member : source.Members()) {
    // otherKeys lets a state keep its own keys in the same map as the tracks of its clip.
    if (CLIP_KEYS.contains(member.key) || otherKeys.contains(member.key)) continue;
    clip.tracks.push_back(CompileTrack(member, host));
  }
  // Needs the finished tracks, and must precede the events, since "end" becomes this length.
  clip.length = LengthOf(clip, source);
  clip.isLooping = source.Get("loop", false).Bool();

  const Value events = source.Get("events");
  for (const Value::Member& moment : events.Members()) {
    const float time = moment.key == END ? clip.length : ParseTime(moment);
    for (const Value& call : moment.value.AsList()) clip.events.push_back(CompileEvent(time, call, host));
  }
  return clip;
}

AnimatorCondition ParseCondition(const std::string& text, const Value& where) {
  using enum AnimatorCondition::Test;
  static const std::regex FLAG(R"(\s*(not\s+)?(\w+)\s*)");
  static const std::regex COMPARISON(R"(\s*(\w+)\s*(==|!=|<|>)\s*(-?\d+(\.\d+)?)\s*)");
  static const std::map<std::string, AnimatorCondition::Test> TESTS{
      {"==", Equal}, {"!=", NotEqual}, {"<", Less}, {">", Greater}};

  std::smatch match;
  // A flag is a comparison with zero: "grounded" becomes grounded != 0, and "not grounded" becomes
  // grounded == 0.
  if (std::regex_match(text, match, FLAG)) return {match[2], match[1].matched ? Equal : NotEqual, 0};
  if (!std::regex_match(text, match, COMPARISON)) where.Fail(fmt::format("\"{}\" is not a condition", text));
  // "speed > 0.5" gives speed, Greater, 0.5. The lookup cannot miss, because the pattern lets
  // through just the four operators in TESTS.
  return {match[1], TESTS.at(match[2]), std::stod(match[3])};
}

class AnimatorCompiler {
 public:
  AnimatorCompiler(const Value& source, const AnimationHost& host) : m_source(source), m_host(host) {
    // The position in m_names is the state's index in the compiled animator, so Compile must add
    // the states in this same order. "any" is left out and therefore cannot be a target.
    for (const Value::Member& member : source.Members()) {
      if (member.key != ANY_STATE) m_names.push_back(member.key);
    }
  }

  AnimatorData Compile() const {
    AnimatorData animator;
    for (const std::string& name : m_names) animator.states.push_back(CompileState(name, m_source[name]));
    animator.anyStateTransitions = CompileTransitions(m_source.Get(ANY_STATE));
    return animator;
  }

 private:
  AnimatorData::State CompileState(const std::string& name, const Value& source) const {
    // A bare text names a clip file; such a state has no transitions or behaviours of its own.
    if (source.IsText()) return {name, CompileClip(m_host.LoadClip(source), m_host)};

    AnimatorData::State state{name};
    if (const Value* file = source.Find("clip")) {
      // With a clip file, tracks beside it are refused rather than ignored. The list repeats
      // STATE_KEYS, so a new state key belongs in both.
      source.AllowKeys({"clip", "next", "when", "behaviours"});
      state.clip = CompileClip(m_host.LoadClip(*file), m_host);
    } else {
      state.clip = CompileClipExcept(STATE_KEYS, source, m_host);
    }
    state.transitions = CompileTransitions(source.Get("when"));
    if (const Value* next = source.Find("next")) {
      // `next` is a transition without conditions, placed after those from `when`.
      state.transitions.push_back({.waitsForEnd = true, .targetState = IndexOf(*next)});
    }
    for (const Value& behaviour : source.Get("behaviours").AsList()) {
      m_host.CheckBehaviour(behaviour);
      state.behaviours.push_back(behaviour.Text());
    }
    return state;
  }

  std::vector<AnimatorTransition> CompileTransitions(const Value& source) const {
    std::vector<AnimatorTransition> transitions;
    for (const auto& [conditions, target] : source.Members()) {
      AnimatorTransition transition{.targetState = IndexOf(target)};
      // "end and not held" gives waitsForEnd and the single condition held == 0.
      for (const std::string& condition : Split(conditions, " and ")) {
        if (condition == END) {
          transition.waitsForEnd = true;
        } else {
          transition.conditions.push_back(ParseCondition(condition, target));
        }
      }
      transitions.push_back(std::move(transition));
    }
    return transitions;
  }

  int IndexOf(const Value& state) const {
    const auto name = std::ranges::find(m_names, state.Text());
    if (name == m_names.end()) state.Fail(fmt::format("unknown state \"{}\"", state.Text()));
    return static_cast<int>(name - m_names.begin());
  }

  const Value& m_source;
  const AnimationHost& m_host;
  std::vector<std::string> m_names;
};

}  // namespace

ClipData CompileClip(const Value& source, const AnimationHost& host) { return CompileClipExcept({}, source, host); }

AnimatorData CompileAnimator(const Value& source, const AnimationHost& host) {
  return AnimatorCompiler(source, host).Compile();
}

}  // namespace tunora::content
