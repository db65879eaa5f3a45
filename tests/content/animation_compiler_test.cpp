/*
 * Runs the content build on a tiny layout that has one faulty animation line, once for each fault,
 * and expects a single message that names the file, the line and the reason.
 */
#include <gmock/gmock.h>

#include "content/tool/build.h"
#include "engine/assets/schema.h"
#include "tests/support/temp_folder.h"

namespace tunora::content {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(AnimationCompiler, RefusesWhatTheLayoutOrTheProgramLacksWithFileAndLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"Pane/scale: 1", "no node Pane"},
      {"Panel/CanvasGroup.alpha: 1", "Panel has no CanvasGroup"},
      {"Panel/Transform.scael: 1", "no field 'scael'"},
      {"Panel/size.z: 1", "no such axis"},
      {"scale: {soon: 1}", "not a time"},
      {"scale: {0: [1, out_bak]}", "unknown ease"},
      {"events: {0: OnOpened}", "action 'OnOpened'"},
      {"events: {0: Play}", "Play takes an argument"},
      {"next: Shut", "unknown state"},
      {"when: {a >= 1: Open}", "not a condition"},
      {"behaviours: Animator", "no StateBehaviour"},
  };
  const TempFolder folder;
  const std::filesystem::path& root = folder.Path();
  create_directories(root / "src");
  create_directories(root / "content");
  // Has to exist before the first build, which is given its path.
  WriteSchema(root / "schema.json");

  for (const auto& [line, fault] : cases) {
    // The stream is a temporary: it closes at the end of this statement, so the text is on disk
    // before the build reads it.
    std::ofstream(root / "src/a.layout.yaml")
        << "resource: A\nchildren: [{name: Panel}]\nAnimator:\n  states:\n    Open:\n      " << line << "\n";
    // The cases share one cache folder, so a result kept from the case before would show up here
    // as the wrong fault.
    Build build({root, root / "out", root / "cache", root / "schema.json", Settings::DefaultFile()});
    // The resource, children, Animator, states and Open lines come first, which puts the tested
    // line sixth. ElementsAre with one matcher also refuses any second fault.
    EXPECT_THAT(build.Run(), ElementsAre(AllOf(HasSubstr("a.layout.yaml:6:"), HasSubstr(fault))));
  }
}

}  // namespace
}  // namespace tunora::content
