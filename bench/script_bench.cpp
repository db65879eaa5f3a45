// The compile of a long scene script: labels, blocks, shown texts and commands with many arguments, as a story has.

#include <chrono>

#include "bench/benches.h"
#include "screens/story/script/core_debug.h"
#include "screens/story/script/program_data.h"

namespace tunora::bench {
namespace {

/// A script of that many lines, made of the kinds of line a story is written in.
std::string MakeScript(int lines) {
  static const char* const block[] = {
      "label: scene_{0}",
      "sprite name=bg{0}, file=\"story/bg/room/room\", x=0, y=0, sx=1.0, sy=1.0;",
      "text name=Msg{0}",
      "textConfig target=Msg{0}, x=-540, y=-215, w=1080, h=120, size=30",
      "textSet target=Msg{0}, text=\"Line {0}, with a comma\", typeWriter=true, voice=sound/voice/a/b/01/02/v{0}",
      "'A narrated line, number {0}, with <b>tags</b> and {{name}}",
      "move target=bg{0}, x=120, y=-40, duration=0.5, ease=OutQuad, se=\"se_move\"",
      "var int n{0}=3",
      "if n{0} >= 2",
      "  varSet n{0}=1",
      "elif n{0} == 1",
      "  color target=bg{0}, color=ff8080ff, duration=1",
      "else",
      "  goto scene_{0}",
      "endif",
      "// a comment",
      "input",
      "wait 0.5",
  };
  std::string script = "label: start\n";
  int written = 1;
  for (int scene = 0; written < lines; ++scene) {
    for (const char* line : block) {
      if (written++ >= lines) break;
      script += fmt::format(fmt::runtime(line), scene);
      script += '\n';
    }
  }
  return script;
}

}  // namespace

Json MeasureScriptCompile(int lines, int repeats) {
  CoreDebug::isDebugMode = false;
  const std::string script = MakeScript(lines);
  double best = 1e9;
  size_t programs = 0;
  for (int i = 0; i < repeats; ++i) {
    ProgramData compiled;
    const auto start = std::chrono::steady_clock::now();
    compiled.Load(script);
    const auto stop = std::chrono::steady_clock::now();
    best = std::min(best, std::chrono::duration<double, std::milli>(stop - start).count());
    programs = compiled.ProgramList().size();
  }
  return JsonObject{{"compile_ms", best}, {"lines", lines}, {"programs", programs}};
}

}  // namespace tunora::bench
