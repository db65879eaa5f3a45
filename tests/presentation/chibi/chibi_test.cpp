/*
 * Checks how a chibi figure is put together and animated: its parts, their scale, the props
 * attached to it, and the clips that each state plays. Most tests build a bare figure from the
 * base prefabs, register clips under a part's or prop's name, and then play or switch states while
 * stepping frames. The last test needs no figure. It works out from master records and animation
 * data which asset packs a figure would need.
 */
#include "engine/core/transform.h"
#include "engine/graphics/sprite_renderer.h"
#include "presentation/chibi/chibi_chara_manager.h"
#include "presentation/chibi/motion_parts_controller.h"
#include "records/costume/chibi_chara_master_dto.h"
#include "records/costume/costume_detail_master_dto.h"
#include "server/vo/card_master_vo.h"
#include "server/vo/room_master_vo.h"
#include "tests/support/engine_test.h"
#include "tests/support/fake_masters.h"

namespace tunora {
namespace {

using ConvertOrvex2D::PartDitector;
using testing::ElementsAre;
using Manager = ChibiCharaManager;

// The clip has no tracks or events, because the tests tell clips apart by name and identity alone.
Shared<AnimationClip> Clip(const std::string& name) {
  const auto clip = MakeShared<AnimationClip>(std::vector<AnimationTrack>(), std::vector<AnimationEvent>(), 1.f, false);
  clip->SetName(name);
  return clip;
}

class ChibiTest : public EngineTest {
 protected:
  // Sets up a head and a body only, with no parts in between, and gives the figure the animator
  // controller whose states the tests play.
  static Ref<ChibiCharaBase> BareFigure(int size) {
    const auto load = [](const std::string& name) { return Resources::Load<Prefab>("ChibiChara/Base/" + name); };
    const auto figure = Instantiate<ChibiCharaBase>(load("ChibiCharaBase"));
    figure->UnitSetup(Instantiate<ChibiCharaBaseParts>(load("new_base_head")), nullptr, nullptr,
                      Instantiate<ChibiCharaBaseParts>(load("new_base_body")), size);
    figure->SetBaseAnimatorController(
        Resources::Load<AnimatorController>("ChibiChara/Base/BaseAnimations/Training/base_animator"));
    return figure;
  }
};

TEST_F(ChibiTest, AHolderKeepsAPositionForEveryRegistration) {
  ChibiCharaAnimationHolder holder("b_body");
  const auto first = Clip("Idle");
  for (const auto& clip : {first, Clip("idle"), Shared<AnimationClip>()}) holder.AddAnimationClip(clip);
  // Names are put in lower case and numbered per name, so "Idle" and "idle" become idle_00 and
  // idle_01. A null clip still takes a position, as dummy_00.
  EXPECT_THAT(holder.GetAnimationNames(), ElementsAre("idle_00", "idle_01", "dummy_00"));
  // Both idle positions return the clip registered first, since the two share one name.
  EXPECT_EQ(holder.GetAnimationClips(), (AnimationClips{first, first, nullptr}));
  EXPECT_FALSE(holder.GetAnimationClip("Idle"));
  holder.RemoveAnimationClip("idle");
  // Removing a name empties its positions instead of closing them up. Three remain, all null, so
  // the positions of other clips would not shift.
  EXPECT_EQ(holder.GetAnimationClips(), AnimationClips(3));
}

TEST_F(ChibiTest, APartShowsTheCellOfItsNumberUnlessAnotherControllerOwnsIt) {
  const auto root = GameObject::Create("Root");
  const auto cells = root->AddComponent<ConvertOrvex2D::SpriteDitector>();
  const auto gem = Resources::Load<Sprite>("icons/gem");
  const auto pill = Resources::Load<Sprite>("ui/pill");
  cells->SetSprite({gem, pill});
  const auto object = GameObject::Create("Part", root);
  object->AddComponent<SpriteRenderer>();
  const auto part = object->AddComponent<PartDitector>();
  part->SetSpriteDitector(cells);
  const auto nested = GameObject::Create("Nested", root);
  // This part sits under a controller of its own, so the search from the root must pass it by.
  GameObject::Create("Inner", nested)->AddComponent<PartDitector>();
  nested->AddComponent<MotionPartsController>();
  root->AddComponent<MotionPartsController>();

  // The number is cut towards zero: 1.9 gives cell 1 and -0.5 gives cell 0. -1 gives the pill,
  // which the step before already showed, and 2 is past the last cell, so no picture is shown.
  const std::vector<std::pair<float, Shared<Sprite>>> steps{{1.9f, pill}, {-1, pill}, {-0.5f, gem}, {2, nullptr}};
  for (const auto& [id, picture] : steps) {
    part->spriteID = id;
    StepFrames();
    EXPECT_EQ(part->GetSprite(), picture) << id;
  }
  MotionPartsController::Parts parts;
  MotionPartsController::GetPartDitectors(*root, parts);
  EXPECT_THAT(parts, ElementsAre(part));
}

TEST_F(ChibiTest, TheSizeClassScalesBodyAndHead) {
  // Body and head scale separately: size 2 enlarges the body to 1.05 but shrinks the head to 0.95.
  for (const auto& [size, body, head] : {std::tuple{0, 0.93f, 1.f}, {2, 1.05f, 0.95f}, {3, 1.f, 1.f}}) {
    const auto figure = BareFigure(size);
    EXPECT_EQ(figure->BodyObject()->GetTransform().LocalScale().x, body);
    EXPECT_EQ(figure->HeadObject()->GetTransform().LocalScale().x, head);
  }
}

TEST_F(ChibiTest, APropIsShownOnlyInTheStatesThatItHasAClipFor) {
  const auto figure = BareFigure(1);
  const auto prop = GameObject::Create("attach_cup");
  // The figure shows and hides the prop's child, so the checks look at "joint" and not at the prop
  // itself.
  const auto content = GameObject::Create("joint", prop);
  figure->AddAttach(prop, ChibiCharaBase::PARTS_OBJECT_1, "attach_l_head");
  EXPECT_EQ(prop->Parent(), figure->GetAttachParent_Head());
  // A clip's position in the list is its state: nothing for IDLE at 0, a walk for MOVE_L at 1.
  figure->RegistrationAnimationClips("attach_cup", {nullptr, Clip("walk")});
  figure->SetupAttachAnimationClips(prop, ChibiCharaBase::PARTS_OBJECT_1);

  // MOVE_L is played twice to show that repeating a state doesn't hide the prop.
  for (const auto& [state, isShown] : {std::pair{"MOVE_L", true}, {"MOVE_L", true}, {"IDLE", false}}) {
    figure->PlayAnimation(state);
    StepFrames(2);
    EXPECT_EQ(content->IsActiveSelf(), isShown) << state;
  }
  // A prop whose parent name isn't found still belongs to the figure, and must be destroyed with
  // it.
  const auto stray = figure->AddAttach(GameObject::Create("eff"), ChibiCharaBase::PARTS_OBJECT_20, "nowhere");
  figure->Owner().Destroy();
  StepFrames(2);
  EXPECT_FALSE(stray);
}

// A state's clip switched by name: a part or prop that lacks the name is left as it was by a switch, and plays
// nothing in the state after an update.
TEST_F(ChibiTest, AStatesClipIsSwitchedByName) {
  using Base = ChibiCharaBase;
  constexpr int WALK = 1;  // MOVE_L
  constexpr int APPEAL = 3;
  const auto figure = BareFigure(1);
  const Ref<GameObject> body = figure->BodyObject()->GetObject();
  const Ref<GameObject> head = figure->HeadObject()->GetObject();
  // The body and the cup each get a "walk" of their own, so a comparison shows whose clip was
  // taken.
  const auto idle = Clip("idle"), walk = Clip("walk"), nod = Clip("nod"), cupWalk = Clip("walk");
  figure->RegistrationAnimationClips(body->Name(), {idle, walk});
  figure->RegistrationAnimationClips(head->Name(), {nod});
  // Only idle is set to a state here. The walk is registered but unused, and can be reached by its
  // name alone.
  figure->SetupAnimationClips(body, Base::BASE_PARTS_BODY, {idle});
  figure->SetupAnimationClips(head, Base::BASE_PARTS_HEAD, {nod});
  const auto prop = GameObject::Create("attach_cup");
  const auto content = GameObject::Create("joint", prop);
  figure->AddAttach(prop, Base::PARTS_OBJECT_1, "all");
  figure->RegistrationAnimationClips("attach_cup", {cupWalk});
  figure->SetupAttachAnimationClips(prop, Base::PARTS_OBJECT_1);
  const Ref<Animator> bodyAnimator = figure->BodyAnimator();
  const Ref<Animator> headAnimator = head->GetComponent<Animator>();
  // The controller's own clip for a state, which an animator falls back to when the part has none
  // of its own there.
  const auto baseClip = [&](int state) { return bodyAnimator->Controller()->states[state].clip; };
  figure->PlayAnimation("IDLE");
  StepFrames(2);
  ASSERT_TRUE(content->IsActiveSelf());

  // The name is found although it was registered in lower case.
  figure->ChangeAnimation(WALK, "WALK");
  EXPECT_FALSE(content->IsActiveSelf()) << "the props are put away";
  EXPECT_EQ(bodyAnimator->ClipOf(WALK), walk);
  EXPECT_EQ(figure->GetClipName2State("MOVE_L"), "walk");
  EXPECT_EQ(headAnimator->ClipOf(WALK), baseClip(WALK)) << "the head has no such clip";
  figure->PlayAnimation("MOVE_L");
  StepFrames(2);
  EXPECT_TRUE(content->IsActiveSelf()) << "the cup has a walk of its own";

  // The body has no "nod" and keeps idle, while the head changes.
  figure->SwitchAnimation(0, "nod");
  EXPECT_EQ(bodyAnimator->ClipOf(0), idle);
  EXPECT_EQ(headAnimator->ClipOf(0), nod);
  figure->PlayAnimation("IDLE");
  StepFrames(2);
  EXPECT_FALSE(content->IsActiveSelf()) << "the cup has no nod";

  figure->SetupAnimationClip(head, Base::BASE_PARTS_HEAD, APPEAL, std::string("nod"));
  // A name that isn't registered leaves the state with the controller's clip.
  figure->SetupAnimationClip(body, Base::BASE_PARTS_BODY, APPEAL, std::string("nowhere"));
  EXPECT_EQ(headAnimator->ClipOf(APPEAL), nod);
  EXPECT_EQ(bodyAnimator->ClipOf(APPEAL), baseClip(APPEAL));
  figure->SetupAttachAnimationClip(Base::PARTS_OBJECT_1, APPEAL, "walk");
  figure->PlayAnimation("APPEAL");
  StepFrames(2);
  EXPECT_TRUE(content->IsActiveSelf());

  // An update differs from a switch when the name is missing: the body has no "nod", so it loses
  // its walk instead of keeping it.
  figure->UpdateAnimationClip(WALK, "NOD");
  EXPECT_EQ(headAnimator->ClipOf(WALK), nod);
  EXPECT_EQ(bodyAnimator->ClipOf(WALK), baseClip(WALK)) << "the body's walk is gone";
  // Case matters for a prop here: "WALK" doesn't match the registered "walk", so the cup loses the
  // clip it had in this state.
  figure->UpdateAttachAnimationClip(APPEAL, "WALK");
  EXPECT_EQ(figure->AttachPartsAnimator(Base::PARTS_OBJECT_1)->ClipOf(APPEAL), baseClip(APPEAL))
      << "a prop's clip is named as it was registered";
  // The controller has no state 4, and the error is logged twice.
  figure->UpdateAnimationClip(4, "walk");
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("OBJ_ACT_0004 NOT EXIST!!"),
                                        testing::HasSubstr("OBJ_ACT_0004 NOT EXIST!!")));
}

TEST_F(ChibiTest, TheBuildCheckListsEachPackOnce) {
  FakeMasters masters;
  masters.Add(ChibiCharaMasterVO{.code = "chibi", .size = 2});
  // A code of "-1" asks for no pack, as with the cap and the left racket. "0" depends on the
  // field: the second face gets no asset, but the face attachment gets face_0.
  masters.Add(CostumeDetailMasterVO{.code = "detail",
                                    .default_face_code1 = "1",
                                    .default_face_code2 = "0",
                                    .default_body_code = "2",
                                    .default_face_attach_code = "0",
                                    .default_cap_code = "-1",
                                    .default_racket_l_code = "-1",
                                    .default_racket_r_code = "3"});
  // The first two names differ in case and in their last part but share the pack m_h4001_00. The
  // last entry, "none", needs no animation pack, though its props are still collected.
  const Manager::AnimationDatas animations{
      ChibiCharaBase::ChibiCharaAnimationData("M_H4001_00_00_L", {{"", "attach_cup"}}),
      ChibiCharaBase::ChibiCharaAnimationData("m_h4001_00_00_r"),
      ChibiCharaBase::ChibiCharaAnimationData("none", {{"head", "attach_cup"}, {"kage", "eff_1"}})};
  const auto container = Manager::CheckChibiCharaAssetBundleDatas(
      {{}, {masters.FindMaster<ChibiCharaMasterDTO>("chibi"), masters.FindMaster<CostumeDetailMasterDTO>("detail")}},
      animations);

  EXPECT_THAT(container.TargetAssetBundleNames(),
              ElementsAre("chibichara/animation/m_h4001_00.orvex3d", "chibichara/head/head_1.orvex3d",
                          "chibichara/body/body_2.orvex3d", "chibichara/face_attach/face_0.orvex3d",
                          "chibichara/attach/racket/racket_3.orvex3d", "chibichara/effect/eff_1100004101.orvex3d",
                          "chibichara/attach/attach_cup.orvex3d", "chibichara/effect/eff_1.orvex3d"));
  // The first of the two figures passed in is empty and yields no data.
  ASSERT_EQ(container.ChibiCharaDatas().size(), 1u);
  const Manager::ChibiCharaData& data = container.ChibiCharaDatas()[0];
  EXPECT_EQ(data.subHeadAssetName, "");
  // An empty parent name becomes "all". The cup is listed a second time under "head", but its
  // first entry stands, so "head" doesn't appear.
  EXPECT_THAT(data.attachParentNames, ElementsAre("all", "kage"));
  // The path is in lower case, and its folder is the name without its last two parts:
  // m_t0209_order_l_al lies in m_t0209_order. The racket was given as the right one, hence
  // racket_r. "none" gets no folder at all.
  EXPECT_THAT(Manager::CreateAnimationDictionary(data, {"M_T0209_ORDER_L_Al", "none"})["racket_3"],
              ElementsAre("chibichara/animation/m_t0209_order/racket_r/m_t0209_order_l_al.anim", "none.anim"));
}

}  // namespace
}  // namespace tunora
