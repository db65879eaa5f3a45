/*
 * Builds chibi figures in a gallery scene and checks what they show: clips, faces, rackets,
 * costumes and the outcome of overlapping or failing page requests. ChibiGallery opens its base
 * scene's builder and asset loading to the journeys. Its Line method loads packs, builds, sorts
 * and places the figures, so a journey can then name a figure by its index. The page journey goes
 * through CreateChibi instead, where the scene decides which request is built. Expectations read
 * state names, arm angles and pixels, most of them after waiting for a condition.
 */
#include "engine/core/transform.h"
#include "engine/graphics/sprite_renderer.h"
#include "presentation/chibi/chibi_chara_icon.h"
#include "presentation/chibi/chibi_chara_page_base.h"
#include "presentation/chibi/chibi_chara_scene_base.h"
#include "records/character/character_master_dto.h"
#include "records/costume/costume_detail_master_dto.h"
#include "records/costume/costume_master_dto.h"
#include "records/music/music_action_master_dto.h"
#include "server/master/master_proxy.h"
#include "tests/journeys/rig/journey.h"
#include "tests/support/drawing_test.h"

namespace tunora::journey {
namespace {

using Manager = ChibiCharaManager;
using Names = Manager::Names;

class ChibiGallery : public ChibiCharaSceneBase {
  COMPONENT(ChibiGallery, ChibiCharaSceneBase);

 public:
  Manager& Builder() const { return *m_chibiCharaManager; }
  ChibiCharaPageBase& Page() const { return *GetComponentInChildren<ChibiCharaPageBase>(); }
  // Looked up afresh on each call, so it follows a rebuild; it is empty while the page holds no
  // figure.
  Ref<ChibiCharaBase> Shown() const { return Page().GetComponentInChildren<ChibiCharaBase>(); }
  template <class T>
  Shared<T> Master(const std::string& code) {
    // The stage-action journey tests this result for null to find the states that have no record.
    return GetProxy<MasterProxy>().FindMaster<T>(code);
  }
  Shared<CharacterMasterDTO> Character(const std::string& id) { return Master<CharacterMasterDTO>("chara_" + id); }
  // The number must be a single digit, because three zeros are written before it: ("0101", 2)
  // looks up "costume_38_0101_0002". The costume must exist, as its detail is read from it at
  // once.
  Shared<CostumeDetailMasterDTO> Outfit(const std::string& id, int number) {
    return Master<CostumeMasterDTO>("costume_38_" + id + "_000" + std::to_string(number))->CostumeDetailMaster();
  }

  // Returns once the preload has stopped running, so a caller can use the packs on its next line.
  void Load(Player& player, const Names& packs) {
    const TaskHandle task = StartTask(RequestPreload(packs));
    player.WaitUntil("the packs", [&] { return !task.IsRunning(); });
  }
  /// Builds the figures and stands them in rows, by outfit and character.
  Manager::Figures Line(Player& player, const Manager::DataContainer& container, const std::string& animator) {
    Load(player, container.TargetAssetBundleNames());
    // Stays empty until the builder calls back, which tells "not built yet" from a build of no
    // figures. The callback writes to this local variable, so the wait has to end before the
    // method returns.
    std::optional<Manager::Figures> figures;
    Builder().GetChibiCharaBase(AssetsBinder(), container.ChibiCharaDatas(), container.ChibiCharaAnimations(), animator,
                                [&](Manager::Figures built) { figures = std::move(built); });
    player.WaitUntil("the figures", [&] { return figures.has_value(); });
    // Sorts by the last character of the costume name, then by character code, so an index does
    // not depend on the order in which the builder delivers. With six characters in three outfits,
    // 0 to 5 wear the first outfit, 6 to 11 the second and 12 to 17 the third.
    std::ranges::sort(*figures, {}, [](const Ref<ChibiCharaBase>& figure) {
      return std::pair(figure->BodyObject()->CostumeName().back(), figure->ChibiCharaCode());
    });
    // Places count from 1, so figure 0 stands in "Place1". The builder hands figures over
    // inactive, and they are switched on only after they have their place.
    for (int place = 1; const auto& figure : *figures) {
      EXPECT_FALSE(figure->IsActiveSelf());
      figure->Owner().SetParent(Owner().FindDeep("Place" + std::to_string(place++)));
      figure->SetActive(true);
    }
    return *figures;
  }

 protected:
  /// The page's figures are the scene's to build, as a menu scene hands its pages their build.
  Task Prepare() override {
    co_await Super::Prepare();
    Page().SetFigureBuild(FigureBuild());
  }
};

DESCRIBE(ChibiGallery) {}

const PlayOptions IN_GALLERY{.firstScene = "ChibiGallery"};
const Names CAST{"0101", "0102", "0103", "0201", "0202", "0203"};
const Names TRAINING_CLIPS{"m_h4001_00_00_r_loop", "m_h3005_00_00_l_loop", "m_h3005_00_00_r_loop", "m_h1004_00_00_r"};

ChibiGallery& Enter(Player& player) {
  player.WaitForScene("ChibiGallery");
  return *player.WaitFor("ChibiGallery")->GetComponent<ChibiGallery>();
}

// Gives the sprite that the part shows at this moment; animation and costume changes replace it,
// so ask again after either.
Shared<Sprite> PictureOf(const ChibiCharaBase& figure, const std::string& part) {
  return figure.Owner().FindDeep(part)->GetComponent<SpriteRenderer>()->Sprite();
}

/// The whole picture, with the clear margins that a figure's sheet leaves off.
Bitmap Whole(const Sprite& sprite) {
  const SpriteMargins& margins = sprite.Margins();
  // An area of 40 by 50 with margins of 3 left, 5 right, 2 top and 4 bottom gives a picture of 48
  // by 56, with the crop pasted at (3, 2). Two sprites trimmed differently line up again this way.
  Bitmap whole(sprite.Area().width + margins.left + margins.right, sprite.Area().height + margins.top + margins.bottom);
  whole.Paste(sprite.GetTexture()->ReadPixels().Crop(sprite.Area()), margins.left, margins.top);
  return whole;
}

/// A figure draws from a texture of its own, so two pictures are told apart by their pixels: the most that a channel
/// of one differs from the other's. Pixels read back from the graphics card may be a step or two off.
int Difference(const Sprite& one, const Sprite& other) { return Worst(Whole(one), Whole(other)); }

// The journeys take more than 100 as a raised arm and less than 40 as a lowered one.
float ArmAngle(const ChibiCharaBase& figure) {
  return figure.Owner().FindDeep("arm_r2")->GetTransform().LocalRotation();
}

// Also false when a parent of the racket is inactive, so the figure itself must be active.
bool Holds(const ChibiCharaBase& figure, int slot) { return figure.GetAttachPartsObject(slot)->IsActiveInHierarchy(); }

JOURNEY(chibi, every_costume_is_built_and_animates) {
  Play(IN_GALLERY, [](Player& player) {
    ChibiGallery& scene = Enter(player);
    std::vector<Manager::ChibiCharaContentPack> contents;
    for (int outfit = 1; outfit <= 3; ++outfit) {
      for (const auto& id : CAST)
        contents.push_back({scene.Character(id)->ChibiCharaMaster(), scene.Outfit(id, outfit)});
    }
    const auto figures = scene.Line(player, Manager::CheckWithMotions(contents, TRAINING_CLIPS), "Training");
    ASSERT_EQ(figures.size(), contents.size());
    for (const auto& figure : figures) figure->PlayAnimation("IDLE");
    player.Step(2);
    player.ShotAsItIs("cast");

    // Index 12 is character 0101 in its third outfit; 6 is the same character in its second, and
    // 13 is 0102 in its third.
    ChibiCharaBase& star = *figures[12];
    int starts = 0, ends = 0;
    // For this looping play the callback is expected once, at the start; for the appeal below,
    // which does not loop, it comes at the end.
    star.PlayAnimation("MOVE_R", 0, true, [&] { ++starts; });
    player.Wait(2);
    EXPECT_EQ(starts, 1);
    star.PlayAnimation("APPEAL", 0, false, [&] { ++ends; });
    player.WaitUntil("the appeal's raised arm and glad eyes",
                     [&] { return ArmAngle(star) > 100 && PictureOf(star, "eyes")->Name() == "eyes_glad"; });
    // The raised arm shows that the appeal is under way, so the pause falls inside it and the end
    // callback must hold off until the animation resumes.
    star.PauseAnimation();
    player.Wait(2);
    EXPECT_EQ(ends, 0);
    star.ResumeAnimation();
    player.WaitUntil("the appeal's end", [&] { return ends > 0; });
    EXPECT_EQ(ends, 1);

    star.HeadObject()->SwitchSubCostume();
    EXPECT_EQ(PictureOf(star, "eyes")->Name(), "eyes_firm");

    // Frees the place of figure 13 for the twin, which is cloned under the same parent.
    figures[13]->SetActive(false);
    const auto twin = star.Clone(figures[13]->Owner().Parent());
    twin->PlayAnimation("APPEAL", 0, false, [&] { ++ends; });
    player.WaitUntil("the twin's raised arm", [&] { return ArmAngle(*twin) > 100; }, 1.6);
    player.ShotAsItIs("twin");
    EXPECT_GT(ArmAngle(*twin), 100);
    // The star's arm stays down while the twin's is up, so the clone has an animation of its own.
    // Both appeals count in the same variable, hence 2 at the twin's end.
    EXPECT_LT(ArmAngle(star), 40);
    player.WaitUntil("the end of the twin's appeal", [&] { return ends == 2; });

    // The star changes into its second outfit, which has no cap; its face stays as it was.
    ASSERT_TRUE(star.CapObject());
    // Measured before the change as well, so that the match afterwards cannot come from two
    // outfits that looked alike from the start.
    EXPECT_GT(Difference(*PictureOf(star, "torso"), *PictureOf(*figures[6], "torso")), 8);
    const Answer<> changed = scene.Builder().RequestCostumeChange(scene.AssetsBinder(), &star, scene.Outfit("0101", 2));
    player.WaitUntil("the change", [&] { return changed.IsDone(); });
    EXPECT_TRUE(changed.await_resume());
    player.Step();
    EXPECT_LE(Difference(*PictureOf(star, "torso"), *PictureOf(*figures[6], "torso")), 2);
    EXPECT_EQ(PictureOf(star, "eyes")->Name(), "eyes_firm");
    EXPECT_FALSE(star.CapObject());
    player.ShotAsItIs("changed");
    const Answer<> unknown = scene.Builder().RequestCostumeChange(scene.AssetsBinder(), &star, nullptr);
    EXPECT_TRUE(unknown.IsDone() && !unknown.await_resume()) << "no costume fails at once";
  });
}

JOURNEY(chibi, every_stage_action_has_its_clips_and_shows_the_racket_of_its_hand) {
  Play(IN_GALLERY, [](Player& player) {
    ChibiGallery& scene = Enter(player);
    const auto base = Resources::Load<AnimatorController>("ChibiChara/Base/BaseAnimations/Musical/base_animator");
    Names states, clips;
    for (const AnimatorState& state : base->states) {
      // The hand follows the number of states accepted so far: with none it is "1", after one it
      // is "2", then "1" again. A state without a record does not move the count on, so right and
      // left keep alternating.
      const std::string hand = states.size() % 2 == 0 ? "2" : "1";
      const auto action = scene.Master<MusicActionMasterDTO>("action_1_" + hand + "_" + state.name);
      if (action) states.push_back(state.name);
      // Gets an entry for each state of the controller, with "none" as a filler, and so keeps the
      // controller's order while the list of states grows shorter.
      clips.push_back(action ? action->MotionCode() : "none");
    }
    std::vector<Manager::ChibiCharaContentPack> contents;
    for (size_t i = 0; i < 18; ++i) contents.push_back({scene.Character(CAST[i % CAST.size()])->ChibiCharaMaster()});
    const auto figures = scene.Line(player, Manager::CheckWithMotions(contents, clips), "Musical");

    ChibiCharaBase& figure = *figures[0];
    // An exact count keeps the loop below from passing on an empty list; 38 states make 19 pairs,
    // right hand at even indices and left at odd.
    ASSERT_EQ(states.size(), 38u);
    for (size_t i = 0; i < states.size(); ++i) {
      figure.PlayAnimation(states[i]);
      EXPECT_NE(figure.GetClipName2State(states[i]), "") << states[i];
      EXPECT_EQ(Holds(figure, ChibiCharaBase::PARTS_RACKET_R), i % 2 == 0) << states[i];
      EXPECT_EQ(Holds(figure, ChibiCharaBase::PARTS_RACKET_L), i % 2 == 1) << states[i];
    }
    EXPECT_EQ(figure.GetClipName2State("SpecialSkillStay"), "");

    const Names shown{"RightShot", "LeftShot", "JumpSmash", "RightRun", "Blowoff", "Tired"};
    for (size_t i = 0; i < figures.size(); ++i) {
      // Figures 0, 6 and 12 all play "RightShot", in rounds 0, 1 and 2, with 0.05, 0.17 and 0.29
      // as the second argument.
      const size_t round = i / shown.size();
      figures[i]->PlayAnimation(shown[i % shown.size()], 0.05f + 0.12f * static_cast<float>(round));
    }
    player.Step();
    player.ShotAsItIs("actions");
    player.WaitUntil("the figure back at its stay", [&] { return figure.BodyAnimator()->StateName() == "Stay"; });
  });
}

JOURNEY(chibi, a_scene_builds_the_newest_request_and_holds_changes_until_it_is_done) {
  Play(IN_GALLERY, [](Player& player) {
    ChibiGallery& scene = Enter(player);
    ChibiCharaPageBase& page = scene.Page();
    page.PrepareChibi("chara_0101", 2, "EventSpecialCharacterDetail", {"IDLE"}, {"NO_SUCH"}, "M_H4001_00_00_L_loop");
    const auto request = [&](const std::string& id) { page.CreateChibi(scene.Character(id), scene.Outfit(id, 3)); };
    // Waits for a build to begin, not to end, so that the next step falls in the middle of it.
    const auto awaitBuild = [&] { player.WaitUntil("a build", [&] { return scene.IsLoadingChibiChara(); }); };

    request("0101");
    request("0102");
    awaitBuild();
    // Arrives while a build is running; the figure that appears must be this one, not either of
    // the two asked for before.
    request("0103");
    player.WaitUntil("a figure", [&] { return static_cast<bool>(scene.Shown()); });
    EXPECT_EQ(scene.Shown()->ChibiCharaCode(), 103);
    EXPECT_EQ(scene.Shown()->GetClipName2State("IDLE"), "m_h4001_00_00_l_loop");

    // The search includes inactive objects because the icon stays hidden until the callback of
    // SetData switches it on.
    const auto icon = scene.GetComponentInChildren<ChibiCharaIcon>(Search::IncludeInactive);
    scene.Load(player, {"contents/camp/chibichara_thumbnail/chara_0103.orvex3d"});
    icon->SetData("myspace_chibichara_38_0103_0003", [&] { icon->SetActive(true); });
    player.WaitFor("ChibiGallery/Icon");
    EXPECT_TRUE(icon->GetTexture());
    player.ShotAsItIs("page");

    request("0202");
    awaitBuild();
    std::optional<int> shownAtLeaving;
    // Called during the build of 0202, so the callback must wait for that figure; run too early,
    // it would not find 202.
    scene.WaitLoad([&] { shownAtLeaving = scene.Shown()->ChibiCharaCode(); });
    player.WaitUntil("the release", [&] { return shownAtLeaving.has_value(); });
    EXPECT_EQ(shownAtLeaving, 202);

    // A build that fails must not hold the scene for ever.
    const auto head = Resources::Load<Prefab>("ChibiChara/Base/new_base_head");
    // Alters the loaded prefab itself, not one figure, so this step comes after the builds that
    // have to succeed.
    head->Root()->GetComponent<ChibiCharaBaseParts>()->RemoveComponentImmediate();
    player.ExpectError("Cunnot UnitSetup");
    request("0201");
    awaitBuild();
    player.WaitUntil("the build's end", [&] { return !scene.IsLoadingChibiChara(); });
    EXPECT_FALSE(scene.Shown());
    EXPECT_FALSE(player.Sees("Shadow"));
  });
}

}  // namespace
}  // namespace tunora::journey
