/*
 * Checks the panels and helpers around a running scene: the top menu, canvas group fading,
 * animation events, the layout check and pausing. Components are put together in code and their
 * handlers called directly, then frames or seconds are stepped until the result can be seen. The
 * top menu tests share a fixture whose script stands at a bare wait, so the script does not move
 * on while the menu switches auto-play and visibility.
 */
#include "screens/story/stage/stage_panels.h"

#include "engine/animation/animator.h"
#include "engine/graphics/canvas_group.h"
#include "engine/graphics/image.h"
#include "engine/text/text.h"
#include "engine/widgets/toggle.h"
#include "screens/story/stage/text_controller.h"
#include "tests/screens/story/stage/stage_fixture.h"

namespace tunora {
namespace {

using testing::HasSubstr;

/// The top menu on a stage of its own, with the pieces that it switches.
class TopMenuTest : public StageTest {
 protected:
  TopMenuTest() {
    Start("label: start\nwait\ninput\n");
    const Ref<GameObject> canvas = Find("Canvas2D");
    m_ui = GameObject::Create("UIRoot", canvas);
    m_footer = GameObject::Create("Footer", canvas);
    m_autoPanel = GameObject::Create("AutoPanel", canvas);
    m_autoPanel->SetActive(false);
    const Ref<GameObject> panel = GameObject::Create("TopMenu", canvas);
    panel->GetTransform().SetSizeDelta({424, 64});
    m_toggle = GameObject::Create("Auto", panel)->AddComponent<engine::Toggle>();
    m_menu = panel->AddComponent<VazararovTopMenuPanelController>();
    m_menu->autoToggle = m_toggle;
    m_menu->autoPanel = m_autoPanel;
    m_menu->uiRootObject = m_ui;
    m_menu->buttonFooter = m_footer;
    // The button handler flips the toggle; it is this listener that passes the change on to
    // OnAutoToggleClick, which switches auto-play. Without it the toggle would change alone.
    m_toggle->OnValueChanged().Add(Bind(m_menu, [this](bool) { m_menu->OnAutoToggleClick(); }));
    StepFrames(1);
  }

  Ref<GameObject> m_ui;
  Ref<GameObject> m_footer;
  Ref<GameObject> m_autoPanel;
  Ref<engine::Toggle> m_toggle;
  Ref<VazararovTopMenuPanelController> m_menu;
};

TEST_F(TopMenuTest, ThePanelShowsItsPicturesAndLabelsTogetherASecondAfterItStarts) {
  const Ref<GameObject> panel = GameObject::Create("TopMenu2", Find("Canvas2D"));
  const Ref<engine::Image> back = GameObject::Create("Back", panel)->AddComponent<engine::Image>();
  const Ref<engine::Text> label = GameObject::Create("Label", panel)->AddComponent<engine::Text>();
  const Ref<engine::Image> unused = GameObject::Create("Unused", panel)->AddComponent<engine::Image>();
  // Switched off before the controller exists, so that it can tell this image from those it hides
  // itself.
  unused->SetEnabled(false);
  panel->AddComponent<VazararovTopMenuPanelController>();
  StepFrames(1);
  EXPECT_FALSE(back->IsEnabled());
  EXPECT_FALSE(label->IsEnabled()) << "no caption without its button";
  // Together with the frame before, 1.1 s takes the panel past the one second that it waits.
  StepSeconds(1.1);
  EXPECT_TRUE(back->IsEnabled());
  EXPECT_TRUE(label->IsEnabled());
  EXPECT_FALSE(unused->IsEnabled()) << "what was off stays off";
}

TEST_F(TopMenuTest, TheAutoButtonFlipsTheToggleWhoseChangeFlipsAutoPlay) {
  m_menu->OnAutoButtonClick();
  EXPECT_TRUE(m_toggle->IsOn());
  EXPECT_TRUE(VazararovManager::IsAutoSkip());
  EXPECT_TRUE(m_autoPanel->IsActiveSelf());

  // The indicator hides while a narration line shows.
  const Ref<GameObject> line = GameObject::Create("Narration", Find("VazararovBaseObject"));
  // The indicator needs both auto-play and no narration line. One step after the flag changes is
  // enough for the menu to notice it.
  line->AddComponent<TextNarration>()->isNarration = true;
  StepFrames(1);
  EXPECT_FALSE(m_autoPanel->IsActiveSelf());
  line->GetComponent<TextNarration>()->isNarration = false;
  StepFrames(1);
  EXPECT_TRUE(m_autoPanel->IsActiveSelf());

  m_menu->OnAutoButtonClick();
  EXPECT_FALSE(VazararovManager::IsAutoSkip());
  EXPECT_FALSE(m_autoPanel->IsActiveSelf());
}

TEST_F(TopMenuTest, HidingTheInterfaceStopsAutoPlayAndTheReturnRestoresTheToggle) {
  // Auto-play is on first, so that hiding has a state to remember; OnReturnFromHideUI turns it on
  // again from that.
  m_menu->OnAutoButtonClick();
  m_menu->OnHideUIButtonClick();
  EXPECT_FALSE(m_ui->IsActiveSelf());
  EXPECT_FALSE(m_footer->IsActiveSelf());
  EXPECT_FALSE(m_menu->IsActiveSelf());
  EXPECT_FALSE(VazararovManager::IsAutoSkip());
  // The tap panel brings them back.
  m_ui->SetActive(true);
  m_menu->Owner().SetActive(true);
  m_menu->OnReturnFromHideUI();
  EXPECT_TRUE(VazararovManager::IsAutoSkip());
}

TEST_F(TopMenuTest, TheShowHideToggleSlidesThePanelAsideAndCompletesASlideThatRuns) {
  GameObject::Create("Canvas2DSecondCamera", Find("MainCamera"));
  const float startX = m_menu->GetTransform().AnchoredPosition().x;
  m_menu->OnShowHideToggle(true);
  // Stops partway, so the next call meets a slide that still runs. That slide is completed first,
  // which puts the panel at 60 - 424 = -364 from its start; a frame into the way back it is still
  // more than 100 to the left.
  StepSeconds(0.1);
  m_menu->OnShowHideToggle(false);
  StepFrames(1);
  EXPECT_LT(m_menu->GetTransform().AnchoredPosition().x, startX - 100) << "the first slide ended before the second";
  StepSeconds(0.4);
  EXPECT_FLOAT_EQ(m_menu->GetTransform().AnchoredPosition().x, startX);
  m_menu->OnShowHideToggle(true);
  StepSeconds(0.4);
  EXPECT_FLOAT_EQ(m_menu->GetTransform().AnchoredPosition().x, startX + 60 - 424) << "a strip of 60 stays";
}

TEST_F(StageTest, ACanvasGroupFadesByItsRatioEachFrame) {
  const Ref<GameObject> object = GameObject::Create("Group");
  const Ref<engine::CanvasGroup> group = object->AddComponent<engine::CanvasGroup>();
  const Ref<CanvasGroupController> controller = object->AddComponent<CanvasGroupController>();
  // The alpha falls by 0.04 a frame: after 24 frames 1 - 0.96 = 0.04 is left, and the 25th reaches
  // 0. Stepping 26 leaves room for rounding.
  controller->StartFade(false, 0.04f);
  StepFrames(24);
  EXPECT_TRUE(controller->IsFading());
  EXPECT_GT(group->Alpha(), 0);
  StepFrames(2);
  EXPECT_FALSE(controller->IsFading());
  EXPECT_FLOAT_EQ(group->Alpha(), 0);
  controller->StartFade(true, 0.5f);
  StepFrames(3);
  EXPECT_FLOAT_EQ(group->Alpha(), 1);
}

TEST_F(StageTest, AnimationEventsResumeTheScriptAndSetAnIntegerOnlyWithItsName) {
  Start("label: start\nwait\nmark resumed\ninput\n");
  const Ref<GameObject> target = GameObject::Create("C03", Find("VazararovBaseObjectBG"));
  const Ref<engine::Animator> animator = target->AddComponent<engine::Animator>();
  const Ref<VazararovAnimationEvent> events =
      GameObject::Create("Rig", Find("VazararovBaseObject"))->AddComponent<VazararovAnimationEvent>();
  events->SetTarget("C03");
  // No name has been given yet, so this sets nothing. A name serves for one change: below, 4 goes
  // in and the 5 after it is dropped.
  events->SetIntParameter(4);
  EXPECT_EQ(animator->GetInteger("Coma"), 0);
  events->SetIntParameterName("Coma");
  events->SetIntParameter(4);
  EXPECT_EQ(animator->GetInteger("Coma"), 4);
  events->SetIntParameter(5);
  EXPECT_EQ(animator->GetInteger("Coma"), 4) << "each change needs its name again";

  // A bare wait does not run out by itself, so these frames pass without a mark until the event
  // resumes the script.
  StepFrames(3);
  EXPECT_TRUE(marks.empty());
  events->ResumeVazararovScript();
  StepFrames(1);
  EXPECT_THAT(marks, testing::ElementsAre("resumed"));

  const Ref<Vazararov00CameraController> rig = target->AddComponent<Vazararov00CameraController>();
  rig->ChangeParameter_StartTrue_C03();
  EXPECT_TRUE(animator->GetBool("Start"));
  rig->ChangeParameter_StartFalse_C03();
  EXPECT_FALSE(animator->GetBool("Start"));
}

TEST_F(StageTest, TheLayoutCheckNamesATextBoxThatStrayed) {
  Start("label: start\ninput\n");
  const Ref<GameObject> canvas = Find("Canvas2D");
  // The message box and the background stand where the check accepts them, so the single error is
  // for the name box at (-226, 40).
  GameObject::Create("message_base_ui1", canvas)->GetTransform().SetLocalPosition(engine::Vec3(0, -262, 0));
  GameObject::Create("name_base_ui1", canvas)->GetTransform().SetLocalPosition(engine::Vec3(-226, 40, 0));
  GameObject::Create("bg_18_0001", Find("VazararovBaseObjectBG"))
      ->GetTransform()
      .SetLocalPosition(engine::Vec3(0, 95, 0));
  m_manager->PositionCheck();
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("座標はズレすぎ:name_base_ui1")));
}

TEST_F(StageTest, APauseHoldsTheRunUntilResumedAndRefusesSkips) {
  // The wait 0 ends the run's turn after mark a, which lets the pause fall between the two marks.
  Start("label: start\nmark a\nwait 0\nmark b\ninput\n");
  VazararovManager::Pause();
  EXPECT_TRUE(VazararovManager::IsPaused());
  StepFrames(3);
  EXPECT_THAT(marks, testing::ElementsAre("a"));
  // Asked for during the pause, this skip is dropped; it is Resume that lets the run go on to b.
  VazararovManager::DoSkipSingle();
  VazararovManager::Resume();
  EXPECT_FALSE(VazararovManager::IsPaused());
  StepFrames(2);
  EXPECT_THAT(marks, testing::ElementsAre("a", "b"));
}

}  // namespace
}  // namespace tunora
