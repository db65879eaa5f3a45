/*
 * Runs the goals page: it opens, lights up the new goals, shows their rewards if there are any,
 * waits for the prompt and closes. FinishedPage4 goes out last, after the closing.
 */
#include "screens/result/achievements/result4_page.h"

#include "screens/result/achievements/achievement_dialogs.h"
#include "screens/result/achievements/result4_content.h"

namespace tunora {
namespace {

constexpr float CLOSE_SECONDS = 0.3f;

}  // namespace

DESCRIBE(Result4Page) { REQUIRED_FIELDS(m_Result4ContentManager, m_AchievementRewardDialog, m_TapPlace2); }

void Result4Page::Fill() { m_Result4ContentManager->ResultAchievementInit(m_ResultData->Reward(), IconBuilder()); }

Task Result4Page::MainSequence() {
  co_await WaitOpening("result_page4_open");
  m_Result4ContentManager->StartAnimations();
  co_await WaitClick([this] { return m_Result4ContentManager->IsAnimationEnd(); });
  // Needs no check for running animations, since finished elements no longer read the flag.
  m_Result4ContentManager->Skip();
  m_TapPlace2->SetActive(false);

  if (const auto& achieved = m_ResultData->Reward()->AchieveRewards(); !achieved.empty()) {
    m_AchievementRewardDialog->SetActive(true);
    m_AchievementRewardDialog->Setup(achieved, IconBuilder());
    // Started without being awaited, so the sequence goes on to Prompt while the dialog runs.
    StartTask(RunDialog(m_AchievementRewardDialog));
  }
  co_await Prompt();
  co_await Closing("result_page4_close", CLOSE_SECONDS);
  DispatchViewEvent(ResultEvent::FinishedPage4);
}

}  // namespace tunora
