/*
 * Keeps the account in one UserVO, which the full SetVO installs and the other updates change in
 * place, so that SetVO has to come before anything else that touches the account. UpdateMembers
 * then restarts the recovery countdown, takes over the received action points and tells the
 * subscribers.
 */
#include "records/user/user_dto.h"

#include "foundation/localization/localization_manager.h"
#include "foundation/utils/unix_time.h"
#include "records/user/user_rank_master_dto.h"
#include "server/vo/item_vo.h"
#include "server/vo/user_vo.h"

namespace tunora {
namespace {

/// Each value of `update` replaces the user's value of the same name.
template <class T>
void Overwrite(UserVO& user, const T& update) {
  ReadValue(ValueTypeOf<UserVO>(), &user, ToJson(update));
}

}  // namespace

std::string UserDTO::SolbriteCoinName() { return LocalizationManager::GetText("common/solbrite_coin_name"); }

std::string UserDTO::GoldName() { return LocalizationManager::GetText("common/gold_name"); }

std::string UserDTO::PulseGemName() { return LocalizationManager::GetText("common/stone"); }

std::string UserDTO::PaidPulseGemName() { return LocalizationManager::GetText("common/paid_stone"); }

void UserDTO::SetVO(Shared<UserVO> vo, IMasterFinder& finder) {
  // Looks up the rank before the move below, which leaves `vo` null.
  m_userRankMaster = finder.FindMaster<UserRankMasterDTO>(std::to_string(vo->rank));
  m_vo = std::move(vo);
  UpdateMembers();
}

void UserDTO::SetVO(const Shared<UserParamVO>& vo, IMasterFinder& finder) {
  // Writes into the object already held, then runs it through the full SetVO, because a changed
  // rank needs its own master row.
  Overwrite(*m_vo, *vo);
  SetVO(m_vo, finder);
}

void UserDTO::UpdateActionPoint(int actionPoints, int recoverySeconds) {
  m_vo->current_action_point = actionPoints;
  m_vo->rest_action_point_recovery_seconds = recoverySeconds;
  UpdateMembers();
}

void UserDTO::UpdateActionPoint(const Shared<RecoveryActionPointVO>& vo) {
  UpdateActionPoint(vo->current_action_point, vo->rest_action_point_recovery_seconds);
  m_vo->free_pulse_gem = vo->free_pulse_gem;
  m_vo->paid_pulse_gem = vo->paid_pulse_gem;
}

// Does without UpdateMembers, which would restart the countdown: with 300 seconds received 100
// seconds ago, the rest would jump from 200 back to 300.
void UserDTO::UpdatePulseGem(const Shared<PulseGemUpdatedVO>& vo) { Overwrite(*m_vo, *vo); }

void UserDTO::UpdateMembers() {
  m_updatedTime = UnixTime::Now();
  m_currentActionPoint = m_vo->current_action_point;
  // Goes over a copy, so that a callback may subscribe or unsubscribe without breaking the loop.
  // One removed during the round is still called in it.
  for (const auto& entry : std::map(m_onApRecoverySecondsChanged))
    entry.second(m_vo->rest_action_point_recovery_seconds);
}

int UserDTO::RestActionPointRecoverySeconds() const {
  const int received = m_vo->rest_action_point_recovery_seconds;
  if (received < 1) return 0;
  // With 300 seconds received, this gives 260 after 40 seconds and stays at 0 from 300 on.
  return static_cast<int>(std::max<int64_t>(received - (UnixTime::Now() - m_updatedTime), 0));
}

void UserDTO::SubscribeApRecoverySeconds(const std::string& key, Action<int> callback) {
  m_onApRecoverySecondsChanged.erase(key);
  if (!callback) return;
  m_onApRecoverySecondsChanged[key] = callback;
  callback(m_vo->rest_action_point_recovery_seconds);
}

SceneName UserDTO::TutorialSceneName() const {
  using enum TutorialStatuses;
  switch (TutorialStatus()) {
    case CardObtaining:
    case MusicClear2:
    case ResultEnd:
    case StoryEnd2: return SceneName::MusicSelect;
    case TrainingPointObtaining: return SceneName::CardList;
    case CardLevelUp:
    case Training: return SceneName::Training;
    case CardInstructionEnd:
    case RoomObjectPut:
    case CharaGiftPresent: return SceneName::Camp;
    case CharaRankUpItemUse: return SceneName::CharacterList;
    case CharaInstructionEnd: return SceneName::Title;
    case AllClear: return SceneName::TransitionToHome;
    // UserRegistration, MusicClear1, StoryEnd1 and numbers without a name end up here.
    default: return SceneName::VazararovScene;
  }
}

}  // namespace tunora
