#pragma once

#include "tests/journeys/rig/channel.h"
#include "tests/journeys/rig/sight.h"
#include "tests/support/log_watch.h"

namespace tunora::local {
class LocalServer;
}

namespace tunora::journey {

class Journey;

/// Where the shots of this program's journeys go, build/shots/ or that of the screen that the run was asked for.
std::filesystem::path ShotsFolder();
/// The journey that is running, as <area>.<name>.
std::string JourneyName();

using HostCall = Json (*)(Journey&, const JsonArray& arguments);

local::LocalServer& ServerOf(Journey& journey);

template <class Function, class... Args>
Json ResultAsJson(Function&& function, Args&&... arguments) {
  if constexpr (std::is_void_v<std::invoke_result_t<Function, Args...>>) {
    function(std::forward<Args>(arguments)...);
    return nullptr;
  } else {
    return ToJson(function(std::forward<Args>(arguments)...));
  }
}

/// Acts on the running game as a player can, through the ordinary input path, and steps its time. See sight.h for
/// paths. Everything waits, in stepped time, for what it needs; a wait that runs out, or an error in the log that was
/// not expected, ends the journey with the object tree and a screenshot.
class Player {
 public:
  static constexpr double PATIENCE = 30;

  /// The server's clock is `date`, which follows the game's as each frame begins.
  Player(const Channel& host, std::atomic<int64_t>& date);

  // Time. A frame is as long as the game's target rate says.
  void Step(int frames = 1);
  void Wait(double seconds);
  void WaitUntil(const std::string& what, const std::function<bool()>& condition, double seconds = PATIENCE);
  /// Until it is the active scene, and neither the loading view nor the fade covers it.
  void WaitForScene(const std::string& name, double seconds = PATIENCE);
  Ref<GameObject> WaitFor(const std::string& path, double seconds = PATIENCE);
  void WaitUntilGone(const std::string& path, double seconds = PATIENCE);
  void WaitForText(const std::string& part, double seconds = PATIENCE);
  /// Until the object at the path reads exactly that text.
  void WaitForTextOf(const std::string& path, const std::string& text, double seconds = PATIENCE);
  /// Until nothing on the screen is on a way that ends (a tween, a clip that does not loop, a figure that appears or
  /// goes or is still being built, a list that glides, a drum that centres a row, the song wheel coasting or snapping
  /// to a row, a result page that counts, a picture or pack still loading) and neither the loading view nor the fade
  /// covers it, unless a question (a system dialog, the store's sheet) has opened over a cover that waits for its
  /// answer: what moves has come to rest, so that a photograph shows the screen and not a moment of its way there. It
  /// first steps a frame, in which what the last input set off to begin then begins. It fails on a screen that never
  /// stands still, with what still moves.
  void Settle(double seconds = PATIENCE);

  // Eyes.
  static bool Sees(const std::string& path) { return !Sight::FindAll(path).empty(); }
  static bool SeesText(const std::string& part) { return !Sight::FindTexts(part).empty(); }
  static bool CanTap(const std::string& path);
  std::string TextOf(const std::string& path) { return Sight::TextsOf(*WaitFor(path)); }
  /// Settles, then saves build/shots/<scene>/<what>.png, a file of this journey's own: once another journey of the
  /// same program has saved it, the journey fails with that journey's name, and the file keeps the other's picture. A
  /// run that saves the same file twice fails too, and the file keeps the first moment. A later run of the journey that
  /// saves it again, as one that plays the same steps once more does, keeps its moment beside the first as
  /// <what>.2.png, then <what>.3.png, and so on.
  void Shot(const std::string& what);
  /// Saves the screen as it is in this frame, without settling it first: a moment of its way (the ripple of the last
  /// tap, a clip or a fade halfway through), or a screen that was settled and then only looked at. Named as Shot names
  /// its file.
  void ShotAsItIs(const std::string& what);
  /// Tells this run's failure screenshot and tree from those of other runs of the same journey side by side.
  void NameRun(std::string name) { m_runName = std::move(name); }

  // Hands. A control is touched at its centre, once it stands still and nothing covers it.
  /// Also once the game has touch on, which it holds off for a while now and then (a stamp's show): a tap then would
  /// be lost.
  void Tap(const std::string& path);
  void TapText(const std::string& part);
  /// At once, whether or not the game has touch on: a tap that it may ignore.
  void TapAt(Vec2 screenPoint);
  void Hold(const std::string& path, double seconds);
  /// The distance is in layout units, y up: as far as on the 1280x720 screen, whatever the shape of this one.
  void Drag(const std::string& path, Vec2 distance, double seconds = 0.3);
  void DragAt(Vec2 screenPoint, Vec2 distance, double seconds = 0.3);
  /// Two fingers land `span` pixels apart, level, about the centre, move apart (or together, for a negative
  /// `spread`) by `spread` pixels in all, and lift.
  void Pinch(Vec2 centre, float spread, float span = 300, double seconds = 0.3);
  /// Notches of the mouse wheel there; up is positive.
  void Wheel(Vec2 screenPoint, float notches);
  /// Into the field that has the focus; Enter confirms.
  void Type(const std::string& text);
  void PressBack();
  /// Where Tap would touch it. For several fingers or keys, use RawInput with this and Step.
  Vec2 PointOf(const std::string& path);

  // The world around the game.
  /// Errors that contain this text no longer fail the journey; at least one must come.
  void ExpectError(std::string part) { m_expectedErrors[std::move(part)] = 0; }
  /// Errors that contain this text no longer fail the journey, whether or not any comes.
  void AllowError(std::string part) { m_allowedErrors.push_back(std::move(part)); }
  /// Ends this run at once, as a crash would. Play returns `result`.
  [[noreturn]] void Kill(const Json& result = nullptr);
  /// Kills the run once that many more frames have been stepped, and that many microseconds after the last of them,
  /// while what those frames began (requests, downloads, writes) is still under way.
  void KillAfter(int frames, int microseconds, Json result = nullptr) {
    m_kill = {frames, microseconds, std::move(result)};
  }
  void StopServer();
  void StartServer();
  /// Runs a lambda in the process of the server. It cannot capture: values travel as further arguments and as its
  /// result, through JSON.
  ///   player.OnServer([](local::LocalServer& server, int status) { server.FailNext("/api/musics", status); }, 500);
  template <class Function, class... Args>
  auto OnServer(Function, Args... arguments) {
    static_assert(std::is_empty_v<Function>, "pass values as arguments instead of capturing them");
    return OnHost([](Journey& journey, Args... values) { return Function()(ServerOf(journey), values...); },
                  arguments...);
  }

 private:
  friend class Journey;

  template <class Function, class... Args>
  auto OnHost(Function, Args... arguments) {
    const HostCall call = [](Journey& journey, [[maybe_unused]] const JsonArray& values) {
      return [&]<size_t... INDEX>(std::index_sequence<INDEX...>) {
        return ResultAsJson(Function(), journey, FromJson<Args>(values[INDEX])...);
      }(std::index_sequence_for<Args...>());
    };
    JsonArray values;
    (values.push_back(ToJson(arguments)), ...);
    const Json answer = CallHost(call, std::move(values));
    using Result = std::invoke_result_t<Function, Journey&, Args...>;
    if constexpr (!std::is_void_v<Result>) return FromJson<Result>(answer);
  }

  Json CallHost(HostCall call, JsonArray arguments) const;
  Vec2 WaitForTouchable(const std::string& what, const std::function<std::vector<Ref<GameObject>>()>& find,
                        bool needsTouchOn = false);
  void TakeErrors();
  void CheckLog();
  std::string DescribeFailure();

  const Channel& m_host;
  /// A binder that goes while it holds packs fails the run too: whoever held it has dropped it without letting go.
  LogWatch m_log;
  /// With how often each has come.
  std::map<std::string, int> m_expectedErrors;
  std::vector<std::string> m_allowedErrors;
  std::string m_runName;
  /// Those that this run has saved.
  std::set<std::filesystem::path> m_shots;
  struct PlannedKill {
    int frames;
    int microseconds;
    Json result;
  };
  std::optional<PlannedKill> m_kill;
};

}  // namespace tunora::journey
