#pragma once

#include "screens/result/common/result_page.h"

namespace tunora {

class AchievementRewardDialog;
class Result4ContentManager;

/// The last result page: the song's twelve goals, of which those that this play reached light up in turn.
class Result4Page : public ResultPage {
  COMPONENT(Result4Page, ResultPage);

 protected:
  void Fill() override;
  Task MainSequence() override;

 private:
  Ref<Result4ContentManager> m_Result4ContentManager;
  Ref<AchievementRewardDialog> m_AchievementRewardDialog;
  /// Covers the goals while they light up.
  Ref<GameObject> m_TapPlace2;
};

}  // namespace tunora
