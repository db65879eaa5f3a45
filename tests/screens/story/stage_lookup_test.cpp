/*
 * Checks the helpers that turn the text of a story script into engine objects and values: finding
 * scene objects by name, reading key=value arguments, applying hex colours, completing asset
 * paths, and listing the assets that a script names. The helpers are called directly, and each
 * test builds and destroys the objects it needs. Some helpers log an error and return a fallback,
 * others throw ScriptArgumentError. Logged errors gather until TakeErrors hands them over, so each
 * check of the log covers only what came after the last one.
 */
#include "engine/graphics/camera.h"
#include "engine/graphics/image.h"
#include "engine/text/text.h"
#include "screens/story/script/command_arguments.h"
#include "screens/story/script/common_def.h"
#include "screens/story/script/external_data.h"
#include "tests/screens/story/script_fixture.h"

namespace tunora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Info = ExternalDataInfo;
using Type = ExternalData::eTYPE;

class StageLookupTest : public ScriptTest {};

TEST_F(StageLookupTest, GameObjectFindSearchesDepthFirstFromTheRoot) {
  const Ref<GameObject> root = GameObject::Create("Root");
  const Ref<GameObject> first = GameObject::Create("Canvas2D", root);
  const Ref<GameObject> deep = GameObject::Create("Box", GameObject::Create("Inner", first));
  const Ref<GameObject> later = GameObject::Create("Box", GameObject::Create("CanvasBG", root));
  // The first match is made inactive, so finding it shows that the search does not pass over
  // inactive objects.
  deep->SetActive(false);

  // No root has been set yet, so the search ends in null and an error instead of a crash.
  EXPECT_EQ(CommonDef::GameObjectFind("Box"), nullptr);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("rootPrefab is NULL!")));

  host.root = root;
  // Two objects are named Box: this one three levels below the root, the other only two. A
  // breadth-first search would return the other.
  EXPECT_EQ(CommonDef::GameObjectFind("Box"), deep);
  EXPECT_EQ(CommonDef::GameObjectFind("Root"), root);
  // The second argument false keeps a missing name out of the error log, for callers that expect
  // it may be absent.
  EXPECT_EQ(CommonDef::GameObjectFind("Nothing", false), nullptr);
  EXPECT_THAT(TakeErrors(), IsEmpty());
  EXPECT_EQ(CommonDef::GameObjectFind("Nothing"), nullptr);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("[GameObjectFind] Not found : Nothing")));
  EXPECT_EQ(CommonDef::GetBaseObjectName(CommonDef::eBASEID::SECOND), "VazararovBaseObjectSecond");
  // MAX names no base object and gives an empty string.
  EXPECT_EQ(CommonDef::GetBaseObjectName(CommonDef::eBASEID::MAX), "");
  root->Destroy();
}

TEST_F(StageLookupTest, ArgumentsAndValues) {
  using namespace CommandArguments;
  // A piece counts as a pair only when it holds exactly one equals sign, so "a=b=c" and "plain"
  // are dropped. Nothing is trimmed: the space in "name " and the quotes around 2 stay for the
  // caller to deal with.
  EXPECT_THAT(
      Pairs({"x=1", "name =a", "a=b=c", "plain", "y=\"2\""}),
      ElementsAre(std::pair<std::string, std::string>{"x", "1"}, std::pair<std::string, std::string>{"name ", "a"},
                  std::pair<std::string, std::string>{"y", "\"2\""}));
  EXPECT_FLOAT_EQ(Float("x", "-1.5"), -1.5f);
  EXPECT_FLOAT_EQ(Float("x", " 2 "), 2.f);
  EXPECT_EQ(Int("n", "12"), 12);
  EXPECT_TRUE(Bool("loop", "TRUE"));
  EXPECT_FALSE(Bool("loop", "false"));
  // The whole text must be a finite number: a trailing unit, an empty value and "inf" are refused,
  // although spaces around the number are accepted above.
  for (const char* bad : {"half", "", "1.5s", "inf"}) EXPECT_THROW(Float("duration", bad), ScriptArgumentError);
  EXPECT_THROW(Int("n", "1.5"), ScriptArgumentError);
  EXPECT_THROW(Bool("loop", "yes"), ScriptArgumentError);
  EXPECT_EQ(Colour("color", "ff000080"), Color::FromBytes(255, 0, 0, 128));
  // Characters after the eighth are ignored, so the trailing z does no harm here, while a bad
  // digit among the first eight throws.
  EXPECT_EQ(Colour("color", "00ff00ffz"), Color::FromBytes(0, 255, 0, 255));
  EXPECT_THROW(Colour("color", "gg000000"), ScriptArgumentError);

  std::string value;
  // The first argument with the name wins, so z is not looked at. The quotes go, and so does what
  // follows the second equals sign, which leaves bg/x.
  EXPECT_TRUE(CommonDef::CheckArgumentsByName({"a=1", "file=\"bg/x\"=y", "file=z"}, "file", value, true));
  EXPECT_EQ(value, "bg/x");
  // The name must match whole, so "files" is not "file". A miss also empties the value left by the
  // call before.
  EXPECT_FALSE(CommonDef::CheckArgumentsByName({"files=1"}, "file", value, true));
  EXPECT_EQ(value, "");
}

TEST_F(StageLookupTest, ColoursReachTheirTargets) {
  const Ref<GameObject> object = GameObject::Create("Target");
  const Ref<Image> image = object->AddComponent<Image>();
  const Ref<GameObject> label = GameObject::Create("Label");
  const Ref<Text> text = label->AddComponent<Text>();
  const Ref<GameObject> eye = GameObject::Create("Eye");
  const Ref<Camera> camera = eye->AddComponent<Camera>();

  CommandCommon::SetColorAfterAll(*object, "ff000080", CommandCommon::TargetType::Image);
  EXPECT_EQ(image->Tint(), Color::FromBytes(255, 0, 0, 128));
  CommandCommon::SetColorAfterAll(*label, "00ff00ff", CommandCommon::TargetType::Text);
  // The outline colour is kept apart from the tint, so setting it after the text colour must leave
  // the green tint as it was.
  CommandCommon::SetColorAfterAll(*label, "0000ffff", CommandCommon::TargetType::TextOutline);
  EXPECT_EQ(text->Tint(), Color::FromBytes(0, 255, 0));
  EXPECT_EQ(text->OutlineColor(), Color::FromBytes(0, 0, 255));
  CommandCommon::SetColorAfterAll(*eye, "10203040", CommandCommon::TargetType::Camera);
  EXPECT_EQ(camera->BackgroundColor(), Color::FromBytes(16, 32, 48, 64));

  // Fewer than eight digits are reported and the old tint stays. The short form "fff" is not
  // expanded to white.
  CommandCommon::SetColorAfterAll(*object, "fff", CommandCommon::TargetType::Image);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("[SetColorAfterAll] Target, color length < 8!!")));
  EXPECT_EQ(image->Tint(), Color::FromBytes(255, 0, 0, 128));
  for (const Ref<GameObject>& each : {object, label, eye}) each->Destroy();
}

TEST_F(StageLookupTest, ExtensionsByAssetType) {
  EXPECT_EQ(MakeupExtension("bg/a", "", StoryAssetType::Sprite), "bg/a.png");
  EXPECT_EQ(MakeupExtension("bg/a.jpg", "", StoryAssetType::Sprite), "bg/a.jpg");
  EXPECT_EQ(MakeupExtension("ui/panel", "", StoryAssetType::Prefab), "ui/panel.prefab");
  EXPECT_EQ(MakeupExtension("fonts/x", ".otf", StoryAssetType::Font), "fonts/x.otf");
  // The dot belongs to a directory, not to the file name, so the default font extension is still
  // added.
  EXPECT_EQ(MakeupExtension("dir.v2/x", "", StoryAssetType::Font), "dir.v2/x.ttf");
  EXPECT_EQ(MakeupExtension("x", "", StoryAssetType::Other), "x");
}

TEST_F(StageLookupTest, PreScanListsTheAssetsAScriptNames) {
  // The script mixes lines that name assets with lines that must add nothing: a repeated sprite, a
  // font without an extension, an empty sound, and a last line commented out by its leading quote
  // mark.
  const std::string script =
      "label: start\n"
      "sprite name=bg, file=\"bg/room/room\"\n"
      "mask name=m, file=mask/round\n"
      "texChange target=bg, file=bg/room/room\n"
      "prefab name=p, file=fx/snow\n"
      "selector num=2, prefab=ui/choice\n"
      "textConfig font=Arial\n"
      "textConfig font=fonts/round.otf\n"
      "textSet target=t, csv=C_text@id::1@text, voice=sound/voice/a/b/c/d/cue1\n"
      "textSet target=t, csv=broken\n"
      "soundPlay se=se_001, voice=v_002\n"
      "soundPlay bgm=bgm_01, useCsv=yes\n"
      "soundPlay voice=C_text@id::2@voice, useCsv=true\n"
      "soundPlay se=\n"
      "move target=bg, se=se_move\n"
      "'textSet csv=Z@id::1@text\n";
  // The scan takes raw bytes, so the string is viewed in place, and its terminating zero is not
  // part of the span.
  const std::vector<Info> found = ExternalData::CheckResourceInsideScript(
      std::span(reinterpret_cast<const uint8_t*>(script.data()), script.size()));
  // Assets come in the order of their first mention, and once each: bg/room/room is used by sprite
  // and texChange but listed once. In the first soundPlay line the voice is listed and the se
  // beside it is not.
  EXPECT_THAT(found, ElementsAre(Info{Type::TEXSPRITE, "bg/room/room"}, Info{Type::TEXSPRITE, "mask/round"},
                                 Info{Type::PREFAB, "fx/snow"}, Info{Type::PREFAB, "ui/choice"},
                                 Info{Type::FONT, "fonts/round.otf"}, Info{Type::CSVPACK, "C_text"},
                                 Info{Type::AUDIO, "sound/voice/a/b/c/d/cue1"}, Info{Type::AUDIO, "v_002"},
                                 Info{Type::AUDIO, "bgm_01"}, Info{Type::AUDIO, "se_move"}));
  // The broken csv code costs one error and does not end the scan, since sounds from later lines
  // are in the list above.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("[csvFunc] csv code is invalid!! broken")));
  EXPECT_EQ(found[0].ToString(), "TEXSPRITE:: bg/room/room");
}

}  // namespace
}  // namespace tunora
