/*
 * Opens the gacha from the home screen, gets a draw's show over with, and returns from the result
 * to the course buttons. The show and the dialogs after it vary, so the helpers poll for what can
 * be tapped now instead of following a fixed order.
 */
#include "tests/journeys/routes/gacha.h"

#include "tests/journeys/routes/home.h"

namespace tunora::journey {

void OpenGacha(Player& player) {
  player.Tap("Bottom/Gacha");
  player.WaitForScene("Gacha");
  CloseFirstVisitTips(player, SceneName::Gacha);
  player.WaitUntil("the course buttons", [] { return Player::CanTap("Courses/Course1"); });
}

bool IsOnTheResult() {
  // A dialog over the result may keep ReturnTop from taking taps, so the buttons of both dialogs
  // count too.
  return Player::CanTap("ReturnTop") || Player::CanTap("GachaGetOmakeDialog/Ok") ||
         Player::CanTap("GachaReviewPopup/Later");
}

void HurryThroughTheShow(Player& player) {
  player.WaitUntil("the show", [] { return Player::Sees("GachaAnimationManager/TapArea") || IsOnTheResult(); });
  const auto isOver = [] { return !Player::Sees("GachaAnimationManager/TapArea") && IsOnTheResult(); };
  player.WaitUntil(
      "the show's end",
      [&] {
        // Checked before tapping, so that no tap falls on the result page once the show is over.
        if (isOver()) return true;
        if (Player::CanTap("SkipAll")) {
          player.Tap("SkipAll");
        } else if (Player::CanTap("GachaAnimationManager/TapArea")) {
          player.Tap("GachaAnimationManager/TapArea");
        }
        return isOver();
      },
      90);
}

void BackFromTheResult(Player& player) {
  player.WaitUntil("the result's way back", [&] {
    // The taps sit inside the condition, so each poll clears what is in the way until ReturnTop
    // can be tapped.
    if (Player::CanTap("GachaGetOmakeDialog/Ok")) {
      player.Tap("GachaGetOmakeDialog/Ok");
      // It can still be seen while it closes.
      player.WaitUntilGone("GachaGetOmakeDialog");
    }
    if (Player::CanTap("GachaReviewPopup/Later")) player.Tap("GachaReviewPopup/Later");
    return Player::CanTap("ReturnTop");
  });
  player.Tap("ReturnTop");
  player.WaitUntil("the course buttons", [] { return Player::CanTap("Courses/Course1"); });
}

}  // namespace tunora::journey
