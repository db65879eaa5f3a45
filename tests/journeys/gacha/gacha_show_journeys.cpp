/*
 * Plays the reveal show of a gacha draw in a gallery scene and checks its phases, its skips and
 * which cards get a reveal. Each journey opens a show from a made-up result, waits until the
 * manager reports the phase it needs, then acts by taps on the screen or by direct calls on the
 * manager. The proof comes from the manager's state, the objects in view and the counts that the
 * gallery keeps. Places in the draw count from 0, both in the gallery's list and in CanLoopIndex.
 */
#include "engine/graphics/image.h"
#include "tests/journeys/gacha/gacha_show_gallery.h"
#include "tests/journeys/rig/journey.h"

namespace tunora::journey {
namespace {

using State = GachaAnimState;
using Color = GachaTennisBall::BALL_COLOR;
using Card = GachaShowGallery::Card;

const PlayOptions IN_GALLERY{.firstScene = "GachaShowGallery"};

GachaShowGallery& Gallery(Player& player) {
  return *player.WaitFor("GachaShowGallery")->GetComponent<GachaShowGallery>();
}

// Only the present phase is compared, so a phase that has already passed does not meet the wait.
// Ask for phases in the order in which the show reaches them.
void WaitForState(Player& player, GachaAnimationManager& show, State state) {
  player.WaitUntil("the phase " + std::string(EnumName(state)), [&] { return show.CurrentState() == state; });
}

// A path that matches nothing counts as not active, and of several matches only the first is
// looked at.
bool IsActive(const std::string& path) {
  const auto found = Sight::FindAll(path);
  return !found.empty() && found.front()->IsActiveInHierarchy();
}

/// Taps through every reveal, as a player who has seen enough, until the show has ended.
void TapToTheEnd(Player& player, GachaShowGallery& gallery, GachaAnimationManager& show) {
  // The condition does the work: each time it is asked it may skip once, then it reports whether
  // the show has ended. TOSS, NET and CAN are left to run out by themselves.
  player.WaitUntil(
      "the end of the show",
      [&] {
        const State state = show.CurrentState();
        // In VOICE a skip has to wait until the gallery has counted a played voice; in the other
        // phases this is true from the start.
        const bool isVoiceOver = state != State::VOICE || gallery.VoicesPlayed() > 0;
        if (show.IsCanSkip() && show.IsPartChanged() && isVoiceOver && !show.CardAnimation()->IsPausing() &&
            (state == State::CARD || state == State::CARD_SSR || state == State::VOICE))
          show.TrySkip();
        return gallery.Ended() > 0;
      },
      60);
}

JOURNEY(gacha_show, a_single_draw_waits_for_its_tap_then_tosses_nets_cans_and_reveals_the_card) {
  Play(IN_GALLERY, [](Player& player) {
    GachaShowGallery& gallery = Gallery(player);
    const Ref<GachaAnimationManager> show = gallery.OpenShow(GachaShowGallery::Result({{"card_3102", true}}));
    WaitForState(player, *show, State::WAIT);
    EXPECT_EQ(gallery.Shown(), 1);
    // Skip-all is offered from the toss on and is gone again once the card is revealed; here the
    // show has not been set going yet.
    EXPECT_FALSE(IsActive("SkipAll"));

    // A tap before the prompt shows is ignored, and the clip goes on waiting in its loop.
    player.Tap("TapArea");
    EXPECT_TRUE(show->BallAnimation()->IsWaitTapLoop());
    player.Wait(2);
    EXPECT_EQ(show->CurrentState(), State::WAIT);
    EXPECT_TRUE(show->BallAnimation()->IsWaitTapLoop());
    // The loop lies in the first part of the clip: after two seconds the place in it, as a share
    // of its length, is still below 0.21.
    EXPECT_LT(show->BallAnimation()->ClipAnimator()->NormalizedTime(), 0.21f);
    player.ShotAsItIs("tap_prompt");

    player.Tap("TapArea");
    WaitForState(player, *show, State::TOSS);
    EXPECT_TRUE(IsActive("Single/FirstFlash/SilverEffect"));
    EXPECT_FALSE(IsActive("Single/FirstFlash/GoldEffect"));
    EXPECT_TRUE(IsActive("SkipAll"));
    // The toss, the net and the can are photographed on their way, a moment after each begins.
    player.Wait(0.3);
    player.ShotAsItIs("toss");
    WaitForState(player, *show, State::NET);
    // The phase can change before the clip does, so the clip's name is awaited too; otherwise the
    // 0.2 seconds could count from the clip before.
    player.WaitUntil("the single ball's clip", [&] {
      return show->BallAnimation()->ClipAnimator()->StateName() == GachaBallAnimation::SINGLE_ANIM_NAME;
    });
    player.Wait(0.2);
    player.ShotAsItIs("net");
    WaitForState(player, *show, State::CAN);
    player.WaitUntil("the plain can", [] { return IsActive("Single/Can/NormalCan"); });
    player.Wait(0.5);
    player.ShotAsItIs("can");
    WaitForState(player, *show, State::CARD);
    EXPECT_FALSE(IsActive("SkipAll"));
    player.WaitUntil("the NEW badge", [&] { return show->CardAnimation()->IsNewMarkShown(); });
    EXPECT_EQ(show->CardAnimation()->ClipAnimator()->StateName(), "SR");
    player.Shot("reveal_sr");
    // No tap is given here: a reveal that is left alone ends the show by itself.
    player.WaitUntil("the end", [&] { return gallery.Ended() > 0; });
    EXPECT_EQ(gallery.Revealed(), std::vector<int>{0});
    player.Wait(0.5);
    EXPECT_EQ(gallery.Ended(), 1);
  });
}

JOURNEY(gacha_show, skip_all_in_the_net_reveals_only_the_new_sr_and_ssr_cards_with_the_voice) {
  Play(IN_GALLERY, [](Player& player) {
    GachaShowGallery& gallery = Gallery(player);
    // Places 2 and 3 are both new and rare enough. Place 1 is new but too low, and places 7 and 9
    // are an SR and an SSR card that are not new, so skip-all passes over them.
    const Ref<GachaAnimationManager> show = gallery.OpenShow(GachaShowGallery::Result({{"card_1101"},
                                                                                       {"card_2101", true},
                                                                                       {"card_3102", true},
                                                                                       {"card_4101", true},
                                                                                       {"card_1102"},
                                                                                       {"card_2102"},
                                                                                       {"card_1103"},
                                                                                       {"card_3103"},
                                                                                       {"card_1201"},
                                                                                       {"card_4201"}}));
    WaitForState(player, *show, State::WAIT);
    // The loop runs before the tap image appears, and a tap in between is ignored, so both are
    // awaited.
    player.WaitUntil("the prompt", [&] {
      return show->BallAnimation()->IsWaitTapLoop() && show->BallAnimation()->IsTapImageShown();
    });
    player.Tap("TapArea");
    WaitForState(player, *show, State::TOSS);
    // The best card shows at the toss: gold for the SSR cards.
    EXPECT_TRUE(IsActive("Decuple/FirstFlash/GoldEffect"));
    WaitForState(player, *show, State::NET);
    // The ten balls in the net, a moment after it begins.
    player.Wait(0.3);
    player.ShotAsItIs("ten_balls_net");
    // The net balls take the cards' colours in the order of the draw.
    const std::vector<Color> colours{Color::NORMAL, Color::NORMAL, Color::SILVER, Color::GOLD,   Color::NORMAL,
                                     Color::NORMAL, Color::NORMAL, Color::SILVER, Color::NORMAL, Color::GOLD};
    // Ball names count from 1: place 2, the SR card, is NetBall3 and silver, and place 3, an SSR
    // card, is NetBall4 and gold.
    for (size_t i = 0; i < colours.size(); ++i) {
      const auto ball = Sight::FindAll("Decuple/NetBalls/NetBall" + std::to_string(i + 1));
      ASSERT_EQ(ball.size(), 1);
      EXPECT_TRUE(ball[0]->IsActiveInHierarchy()) << i;
      EXPECT_EQ(ball[0]->GetComponent<GachaTennisBall>()->CurrentBallColor(), colours[i]) << i;
    }

    player.Tap("SkipAll");
    EXPECT_TRUE(show->IsSkipping());
    EXPECT_FALSE(IsActive("SkipAll"));
    WaitForState(player, *show, State::CARD);
    // From place 0 the skip passes place 1 and stops at the first new SR card.
    EXPECT_EQ(show->AnimationParams()->CanLoopIndex, 2);
    player.WaitUntil("the NEW badge", [&] { return show->CardAnimation()->IsNewMarkShown(); });
    player.ShotAsItIs("reveal_new_sr");
    // The SR reveal is not tapped away: it runs out and the show goes on to place 3 by itself.
    WaitForState(player, *show, State::VOICE);
    EXPECT_EQ(show->AnimationParams()->CanLoopIndex, 3);
    player.WaitUntil("the quote", [&] { return IsActive("Quote/Words"); });
    player.Shot("ssr_quote");
    player.WaitUntil("the voice", [&] { return gallery.VoicesPlayed() == 1; });
    // A new SSR card holds still until the voice has ended and four seconds more have passed.
    player.Wait(1);
    EXPECT_EQ(show->CardAnimation()->ClipAnimator()->Speed(), 0);
    // The NEW badge belongs to the card, which the quote screen does not show yet.
    EXPECT_FALSE(show->CardAnimation()->IsNewMarkShown());
    player.ShotAsItIs("ssr_quote_held");
    // Called during the hold, the skip has no effect: the phase stays VOICE, and the card comes
    // only when the hold is over.
    show->TrySkip();
    EXPECT_EQ(show->CurrentState(), State::VOICE);
    player.WaitUntil("the card after the voice", [&] { return IsActive("Reveal/Card"); }, 12);
    EXPECT_TRUE(show->IsCanSkip());
    player.WaitUntil("the NEW badge", [&] { return show->CardAnimation()->IsNewMarkShown(); });
    player.Shot("ssr_card");
    TapToTheEnd(player, gallery, *show);
    EXPECT_EQ(gallery.Revealed(), (std::vector<int>{2, 3}));
  });
}

JOURNEY(gacha_show, a_reversing_ssr_hides_behind_a_plain_ball_until_the_can_turns_gold) {
  Play(IN_GALLERY, [](Player& player) {
    GachaShowGallery& gallery = Gallery(player);
    // Pattern 1 makes this a reversal: an SSR card brings a gold flash otherwise, but here the
    // flash and the ball must give nothing away.
    const Ref<GachaAnimationManager> show = gallery.OpenShow(GachaShowGallery::Result({{"card_4202", false, 1}}));
    player.WaitUntil("the prompt", [&] {
      return show->BallAnimation()->IsWaitTapLoop() && show->BallAnimation()->IsTapImageShown();
    });
    player.Tap("TapArea");
    WaitForState(player, *show, State::TOSS);
    EXPECT_TRUE(IsActive("Single/FirstFlash/NormalEffect"));
    EXPECT_FALSE(IsActive("Single/FirstFlash/GoldEffect"));
    WaitForState(player, *show, State::CAN);
    player.WaitUntil("the gold can", [] { return IsActive("Single/Can/GoldCan"); });
    // The ball may be switched off by the time the can is in view, so inactive objects are
    // searched too.
    EXPECT_EQ(
        show->BallAnimation()->GetComponentInChildren<GachaTennisBall>(Search::IncludeInactive)->CurrentBallColor(),
        Color::NORMAL);
    EXPECT_FALSE(IsActive("Single/Can/NormalCan"));
    // The can on its way, a moment after it begins.
    player.Wait(0.5);
    player.ShotAsItIs("reversal_gold_can");
    TapToTheEnd(player, gallery, *show);
    EXPECT_EQ(gallery.Revealed(), std::vector<int>{0});
  });
}

JOURNEY(gacha_show, skip_mode_shows_no_ball_and_ends_at_once_without_a_new_rare_card) {
  Play(IN_GALLERY, [](Player& player) {
    GachaShowGallery& gallery = Gallery(player);
    // No card meets both conditions: the first is new but below SR, the other two are SR and SSR
    // but not new. So the show starts, reveals nothing and ends without a tap.
    Ref<GachaAnimationManager> show =
        gallery.OpenShow(GachaShowGallery::Result({{"card_1101", true}, {"card_3102"}, {"card_4101"}}, true));
    player.WaitUntil("the end", [&] { return gallery.Ended() > 0; });
    EXPECT_EQ(gallery.Shown(), 1);
    EXPECT_TRUE(gallery.Revealed().empty());
    EXPECT_FALSE(show->BallAnimation()->Owner().IsActiveSelf());

    // With new SR and SSR cards, skip mode goes straight to their reveals.
    show = gallery.OpenShow(GachaShowGallery::Result({{"card_1101", true}, {"card_3102", true}, {"card_2101"}}, true));
    WaitForState(player, *show, State::CARD);
    EXPECT_FALSE(show->BallAnimation()->Owner().IsActiveSelf());
    TapToTheEnd(player, gallery, *show);
    EXPECT_EQ(gallery.Revealed(), std::vector<int>{1});
  });
}

JOURNEY(gacha_show, skip_all_after_the_ball_has_ended_drops_the_reveal_that_was_being_set_up) {
  Play(IN_GALLERY, [](Player& player) {
    GachaShowGallery& gallery = Gallery(player);
    const Ref<GachaAnimationManager> show =
        gallery.OpenShow(GachaShowGallery::Result({{"card_2101"}, {"card_1101"}, {"card_4201", true}}));
    player.WaitUntil("the prompt", [&] {
      return show->BallAnimation()->IsWaitTapLoop() && show->BallAnimation()->IsTapImageShown();
    });
    player.Tap("TapArea");
    WaitForState(player, *show, State::CAN);
    // The ball clip has ended, and the first card's reveal is still loading: skip-all is still offered.
    player.WaitUntil("the end of the ball", [&] { return !show->BallAnimation()->Owner().IsActiveSelf(); });
    // The case exists only between the end of the ball and the start of the reveal; were the phase
    // CARD already, the checks below would prove nothing.
    ASSERT_EQ(show->CurrentState(), State::CAN);
    EXPECT_TRUE(IsActive("SkipAll"));
    // Called directly, so that no frame passes between the check and the skip.
    show->AnimationSkipToResult();
    EXPECT_EQ(show->AnimationParams()->CanLoopIndex, 2);
    // The SSR card gets its own can: the first card's reveal, still on its way, does not take over.
    player.Step(5);
    EXPECT_TRUE(show->BallAnimation()->Owner().IsActiveSelf());
    EXPECT_EQ(show->CurrentState(), State::CAN);
    TapToTheEnd(player, gallery, *show);
    // A leftover reveal of the first card would put a 0 in front of the 2.
    EXPECT_EQ(gallery.Revealed(), std::vector<int>{2});
    EXPECT_EQ(gallery.VoicesLoaded(), 1) << "the SSR card is revealed once";
    EXPECT_EQ(gallery.Ended(), 1);
  });
}

JOURNEY(gacha_show, a_tap_in_the_frame_in_which_a_reveal_ends_moves_on_by_one_card) {
  Play(IN_GALLERY, [](Player& player) {
    GachaShowGallery& gallery = Gallery(player);
    const Ref<GachaAnimationManager> show =
        gallery.OpenShow(GachaShowGallery::Result({{"card_1101"}, {"card_2101"}, {"card_1102"}}));
    player.WaitUntil("the prompt", [&] {
      return show->BallAnimation()->IsWaitTapLoop() && show->BallAnimation()->IsTapImageShown();
    });
    player.Tap("TapArea");
    // Ends one reveal in two ways within a frame, by a skip and by the clip's own completion. If
    // both counted, the show would go from place 0 to place 2 and miss a card.
    const auto tapAsTheRevealEnds = [&](int index) {
      player.WaitUntil("a reveal that may be skipped", [&] {
        // The skip must be one that would be accepted; if it were refused, the completion alone
        // would move the show on and the clash would not occur.
        return show->CurrentState() == State::CARD && show->AnimationParams()->CanLoopIndex == index &&
               show->IsCanSkip() && show->IsPartChanged() && !show->CardAnimation()->IsPausing();
      });
      show->TrySkip();
      show->CardAnimation()->OnCompleteCardAnimation();
    };
    tapAsTheRevealEnds(0);
    EXPECT_EQ(show->AnimationParams()->CanLoopIndex, 1);
    EXPECT_EQ(show->CurrentState(), State::CAN);
    tapAsTheRevealEnds(1);
    tapAsTheRevealEnds(2);
    // At the last place the two calls must make one end, not two; the wait below catches an end
    // that comes late.
    EXPECT_EQ(gallery.Ended(), 1);
    player.Wait(0.5);
    EXPECT_EQ(gallery.Ended(), 1);
    EXPECT_EQ(gallery.Revealed(), (std::vector<int>{0, 1, 2}));
  });
}

JOURNEY(gacha_show, taps_too_soon_after_a_skip_are_ignored) {
  Play(IN_GALLERY, [](Player& player) {
    GachaShowGallery& gallery = Gallery(player);
    const Ref<GachaAnimationManager> show = gallery.OpenShow(GachaShowGallery::Result({{"card_1101"}, {"card_1102"}}));
    player.WaitUntil("the prompt", [&] {
      return show->BallAnimation()->IsWaitTapLoop() && show->BallAnimation()->IsTapImageShown();
    });
    player.Tap("TapArea");
    WaitForState(player, *show, State::TOSS);
    player.WaitUntil("a skip", [&] { return show->IsCanSkip() && show->IsPartChanged(); });
    show->TrySkip();
    EXPECT_EQ(show->CurrentState(), State::NET);
    player.Step(1);
    // Two cards: the second net ball is shown, the third is not.
    EXPECT_TRUE(IsActive("Decuple/NetBalls/NetBall2"));
    EXPECT_FALSE(IsActive("Decuple/NetBalls/NetBall3"));
    // Only three frames have passed since the skip, so the next one falls within the guard and the
    // phase stays NET.
    player.Step(2);
    show->TrySkip();
    EXPECT_EQ(show->CurrentState(), State::NET);
    // Past the guard after a skip, a tap skips again.
    player.Wait(0.6);
    show->TrySkip();
    EXPECT_EQ(show->CurrentState(), State::CAN);
    TapToTheEnd(player, gallery, *show);
    EXPECT_EQ(gallery.Revealed(), (std::vector<int>{0, 1}));
  });
}

}  // namespace
}  // namespace tunora::journey
