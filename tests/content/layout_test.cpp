/*
 * Builds small YAML layouts into prefabs and checks either the objects that come out or the fault
 * that the build reports. LayoutTest writes a theme, a text, an icon and two reusable pieces; a
 * test adds a page, which Make builds, loads and instantiates. The probe components offer fields
 * and actions of several kinds for the layouts to fill, and OnPick records its numbers so that a
 * test can see which object an action reached.
 */
#include "engine/core/signal.h"
#include "engine/core/transform.h"
#include "engine/graphics/image.h"
#include "engine/text/text.h"
#include "tests/content/content_test.h"

namespace tunora {

class IProbed {
 public:
  virtual ~IProbed() = default;
};

class Probe : public Component, public IProbed {
  COMPONENT(Probe, Component);

 public:
  NESTED_NAMED_ENUM(Mood, Calm, VeryGlad);

  void OnPick(int number) { picked.push_back(number); }
  void OnPlain() {}

  Ref<GameObject> m_target;
  Ref<IProbed> m_partner;
  Ref<Probe> m_template;
  std::vector<Ref<Text>> m_labels;
  Mood m_mood = Mood::Calm;
  int m_rowCount = 0;
  std::string m_path;
  Signal<> m_onTap;
  std::vector<int> picked;
};

DESCRIBE(Probe) {
  FIELDS(m_target, m_partner, m_template, m_labels, m_mood, m_rowCount, m_path, m_onTap);
  ACTIONS(OnPick, OnPlain);
}

class NeedyProbe : public Probe {
  COMPONENT(NeedyProbe, Probe);

 public:
  Ref<Text> m_label;
};

DESCRIBE(NeedyProbe) { REQUIRED_FIELDS(m_label); }

namespace content {
namespace {

using testing::ElementsAre;

class LayoutTest : public ContentTest {
 protected:
  LayoutTest() {
    Write("content/look.theme.yaml", "accent: '#ff0000'\ngap: 12");
    Write("src/a.texts.yaml", "common/ok: Fine");
    Write("content/art/icons/dot.svg", Square(20, "red"));
    // A chip used without an icon has no Icon node at all, since its if reads the empty default.
    Write("content/kit/chip.layout.yaml", R"(
params: {text: none, icon: ~, on_tap: ~, aim: ~}
size: [100, 40]
Probe: {m_onTap: =on_tap, m_target: =aim, m_labels: $Label}
children:
  - {name: Icon, if: =icon, image: =icon}
  - {name: Label, text: =text}
)");
    Write("content/kit/window.layout.yaml", R"(
slot: Body
children:
  - {name: Body, children: [{name: First}]}
  - {name: Ok, use: kit/chip, text: common/ok}
  - {name: Label, text: Title}
)");
  }

  // The resource line is appended at the top level, so the keys of the layout must stand
  // unindented. The page is stored as UI/Page and loaded as ui/page, since the lookup ignores
  // case. The pack stays in m_pack for tests that query or unload it later.
  Ref<GameObject> Make(const std::string& layout) {
    Write("src/page.layout.yaml", layout + "\nresource: UI/Page");
    m_pack = BuildPack();
    return Instantiate(m_pack->Load<Prefab>("ui/page"));
  }

  static std::string TextAt(const Ref<GameObject>& root, std::string_view path) {
    return root->Find(path)->GetComponent<Text>()->GetText();
  }

  Shared<Pack> m_pack;
};

TEST_F(LayoutTest, PlacesNodesByTheirAnchors) {
  // The parent spans -200 to 200 and -100 to 100 with y upwards, and a box is given as left,
  // bottom, right, top. Margins run left, top, right, bottom: [1, 2, 3, 4] gives -200 + 1, -100 +
  // 4, 200 - 3 and 100 - 2.
  const std::vector<std::pair<std::string, Vec4>> cases = {
      {"name: Plain", {-200, -100, 200, 100}},
      {"size: 40, at: [10, 5]", {-10, -15, 30, 25}},
      {"anchor: top_right, size: [40, 20], margin: gap", {148, 68, 188, 88}},
      {"margin: [1, 2, 3, 4]", {-199, -96, 197, 98}},
      {"anchor: bottom_stretch, height: 30, margin: [10, 5]", {-190, -95, 190, -65}},
      {"anchor: stretch, margin: [10, 0, 30, 0], pivot: left", {-190, -100, 170, 100}},
      {"image: icons/dot, anchor: left", {-200, -10, -180, 10}},
      {"image: icons/dot, width: 60", {-30, -30, 30, 30}},
      {"size: 10, repeat: 4, columns: 3, step: [20, -50]", {-5, -55, 5, -45}},
  };
  for (const auto& [keys, expected] : cases) {
    const Ref<GameObject> root = Make("size: [400, 200]\nchildren: [{" + keys + "}]");
    // With repeat, the last child is the telling one: the fourth copy in three columns is at
    // column 0, row 1, so its centre moves by one step to (0, -50).
    const Transform& last = root->Children().back()->GetTransform();
    // A transform is placed by its pivot, so size times pivot has to be taken off to reach the low
    // corner.
    const Vec2 low = Vec2(last.LocalPosition()) - last.Size() * last.Pivot();
    EXPECT_EQ(Vec4(low, low + last.Size()), expected) << keys;
  }
}

TEST_F(LayoutTest, APieceTakesArgumentsOverridesAndChildren) {
  const Ref<GameObject> page = Make(R"(
use: kit/window
layer: UI
$Ok: {text: "on/off", icon: icons/dot, NeedyProbe: {m_label: $Mine}}
$Ok/Icon: {active: false}
$Label: {color: accent 50%}
children:
  - {name: Mine, text: common/ok}
)");
  EXPECT_EQ(page->Name(), "Page(Clone)");
  EXPECT_EQ(TextAt(page, "Ok/Label"), "on/off");
  EXPECT_EQ(TextAt(page, "Body/Mine"), "Fine");
  EXPECT_EQ(page->Find("Body/Mine")->SiblingIndex(), 1);
  EXPECT_EQ(page->Find("Body/Mine")->Layer(), Layers::Index("UI"));
  EXPECT_FALSE(page->Find("Ok/Icon")->IsActiveSelf());
  // Half of 255 is 127.5, which rounds to an alpha of 128. $Label means the window's own Label, so
  // the one inside the chip stays white.
  EXPECT_EQ(page->Find("Label")->GetComponent<Text>()->Color(), Color::FromBytes(255, 0, 0, 128));
  EXPECT_EQ(page->Find("Ok/Label")->GetComponent<Text>()->Color(), Color::WHITE);

  // NeedyProbe derives from Probe, so it replaces the chip's Probe instead of joining it, and it
  // keeps the m_labels that the chip had set.
  ASSERT_EQ(page->Find("Ok")->GetComponents<Probe>().size(), 1u);
  const Ref<NeedyProbe> special = page->Find("Ok")->GetComponent<NeedyProbe>();
  EXPECT_EQ(special->m_label->GetObject(), page->Find("Body/Mine"));
  EXPECT_EQ(special->m_labels.at(0)->GetObject(), page->Find("Ok/Label"));
}

TEST_F(LayoutTest, ReferencesAndActionsMeanWhatIsNearestToWhereTheyAreWritten) {
  // The y delimiter is needed because the quoted action ends in a bracket and a quote, which would
  // close a plain raw string.
  const Ref<GameObject> page = Make(R"y(
NeedyProbe: {m_label: $Label, m_labels: $Row*/Label, m_partner: $Row2, mood: very_glad, row_count: gap, path: UI/Page}
children:
  - {name: Row, use: kit/chip, repeat: [a, b], text: =item, aim: $Label, on_tap: "NeedyProbe.OnPick({{n * 10}})"}
  - {name: Group, children: [{name: Label, text: outer}]}
  - {name: Remote, use: kit/chip, on_tap: $Row1.OnPick(7)}
)y");
  const Ref<NeedyProbe> probe = page->GetComponent<NeedyProbe>();
  const Ref<Probe> second = page->Find("Row2")->GetComponent<Probe>();
  // Seen from the page, the Label under Group wins over those inside the chips. The aim argument
  // follows the same rule, as it is resolved where it was written and not in the chip that
  // receives it.
  EXPECT_EQ(probe->m_label->GetText(), "outer");
  EXPECT_EQ(second->m_target, page->Find("Group/Label"));
  ASSERT_EQ(probe->m_labels.size(), 2u);
  EXPECT_EQ(probe->m_labels[1]->GetText(), "b");
  EXPECT_EQ(probe->m_partner, second);
  EXPECT_EQ(probe->m_mood, Probe::Mood::VeryGlad);
  EXPECT_EQ(probe->m_rowCount, 12);
  EXPECT_EQ(probe->m_path, "UI/Page");

  // n counts the copies from 1, so Row2 passes 2 * 10 = 20 to the probe on the page above it.
  // Remote names Row1 outright, so its 7 goes there.
  second->m_onTap.Emit();
  page->Find("Remote")->GetComponent<Probe>()->m_onTap.Emit();
  EXPECT_THAT(probe->picked, ElementsAre(20));
  EXPECT_THAT(page->Find("Row1")->GetComponent<Probe>()->picked, ElementsAre(7));
}

TEST_F(LayoutTest, ATemplateFieldLivesUntilItsPackIsUnloaded) {
  const Ref<Probe> probe = Make("Probe: {m_template: kit/chip}")->GetComponent<Probe>();
  // The template must survive this release because a field still refers to it. The clone then
  // shows the chip's default text.
  Pack::ReleaseUnreferencedAssets();
  EXPECT_EQ(TextAt(Clone(probe->m_template)->GetObject(), "Label"), "none");
  EXPECT_THAT(m_pack->NamesInFolder(""), ElementsAre("Common/ScriptText", "icons/dot", "UI/Page"));

  m_pack->Unload();
  EXPECT_FALSE(probe->m_template);
}

TEST_F(LayoutTest, AFaultFailsTheBuildWithItsFileAndLine) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"NeedyProbe: {}", "NeedyProbe needs m_label to be set"},
      {"NeedyProbe: {m_label: ~}", "NeedyProbe needs m_label to be set"},
      {"Prob: {}", "unknown component 'Prob'"},
      {"Probe: {m_size: 1}", "Probe has no field 'm_size'"},
      {"use: kit/chip, txet: a", "'txet' is no key"},
      {"Probe: {m_target: $Nobody}", "there is no node $Nobody"},
      {"Probe: {m_target: $Twin}, children: [{name: Twin}, {name: Twin}]", "$Twin could mean 2 nodes"},
      {"Probe: {m_labels: $self}", "$self has no Text"},
      {"Probe: {m_mood: Sad}", "'Sad' is none of Calm, VeryGlad"},
      {"Probe: {m_rowCount: 1.5}", "expected a whole number"},
      {"use: kit/chip, on_tap: Probe.OnNothing", "Probe has no action 'OnNothing'"},
      {"use: kit/chip, on_tap: NeedyProbe.OnPlain", "there is no NeedyProbe on this node or above"},
      {"use: kit/chip, on_tap: Probe.OnPlain(1)", "OnPlain takes no argument"},
      {"use: kit/chip, icon: icons/none", "there is no Sprite named 'icons/none'"},
      {"use: kit/chip, text: common/nope", "unknown text code 'common/nope'"},
      {"use: kit/chip, $Lable: {active: false}", "the used layout has no node 'Lable'"},
      {"use: kit/none", "there is no file 'kit/none.layout.yaml'"},
      {"use: page", "the layout contains itself"},
      {"anchor: middle", "unknown anchor 'middle'"},
      {"text: a, color: acent", "'acent' is no colour"},
      {"width: 1, width: 2", "'width' is given twice"},
  };
  for (const auto& [keys, message] : cases) {
    // The case stands on the third line of the page, which is the line that the message must name.
    Write("src/page.layout.yaml", "resource: Page\nchildren:\n  - {" + keys + "}\n");
    EXPECT_THAT(RunBuild(), testing::StartsWith("src/page.layout.yaml:3: " + message)) << keys;
  }
  // No build in this test succeeds, so a pack found here could only have been left by a failed
  // one.
  EXPECT_FALSE(exists(m_options.output / "resources.pack"));
}

}  // namespace
}  // namespace content
}  // namespace tunora
