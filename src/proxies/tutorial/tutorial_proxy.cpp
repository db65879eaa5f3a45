#include "proxies/tutorial/tutorial_proxy.h"

#include "foundation/utils/utils.h"
#include "proxies/user/user_proxy.h"
#include "records/card/card_level_up_dto.h"
#include "records/character/character_rank_reward_dto.h"
#include "records/play/rhythm_end_dto.h"
#include "records/story/story_dto.h"
#include "server/vo/card_vo.h"
#include "server/vo/character_vo.h"
#include "server/vo/mission_vo.h"
#include "server/vo/play_vo.h"
#include "server/vo/reward_vo.h"
#include "server/vo/story_vo.h"
#include "server/vo/tracking_vo.h"
#include "server/vo/user_vo.h"

namespace tunora {

ApiRequest TutorialProxy::StepRequest(TutorialStatuses status) {
  return CreatePutRequest().AddPayload("new_status", static_cast<int>(status));
}

void TutorialProxy::UpdateTutorialStatus(const Shared<UserDTO>& user, TutorialStatuses status, Action<> onFinish) {
  ReportStep<TutorialVO::Empty>(user, status, [=](Shared<TutorialVO::Empty>) { Utils::Call(onFinish); });
}

void TutorialProxy::UpdateStoryEnd(const Shared<UserDTO>& user, Action<Shared<StoryRewardsDTO>> onFinish) {
  ReportStep<StoryRewardsVO>(user, TutorialStatuses::StoryEnd1, [=, this](Shared<StoryRewardsVO> vo) {
    Utils::Call(onFinish, MakeShared<StoryRewardsDTO>(vo->rewards, MasterFinder()));
  });
}

void TutorialProxy::UpdateMusicResult(const Shared<UserDTO>& user, Action<Shared<RhythmEndDTO>> onFinish) {
  ReportStep<RhythmEndVO>(user, TutorialStatuses::MusicClear2, [=, this](Shared<RhythmEndVO> vo) {
    const auto end = MakeShared<RhythmEndDTO>();
    end->SetVO(vo, ServerTime(), MasterFinder());
    Utils::Call(onFinish, end);
  });
}

void TutorialProxy::UpdateStoryEnd2(const Shared<UserDTO>& user, const Shared<LoginDTO>& login,
                                    Action<Shared<LoginDTO>> onFinish) {
  ReportStep<UserExVO>(user, TutorialStatuses::StoryEnd2, [=, this](Shared<UserExVO> vo) {
    login->UpdateUser(vo->user, MasterFinder());
    Utils::Call(onFinish, login);
  });
}

void TutorialProxy::UpdateCardLevelUp(const Shared<UserDTO>& user, Action<Shared<CardLevelUpDTO>> onFinish,
                                      const Shared<LoginDTO>& login) {
  ReportStep<CardLevelUpVO>(user, TutorialStatuses::CardLevelUp, [=, this](Shared<CardLevelUpVO> vo) {
    const auto levelUp = MakeShared<CardLevelUpDTO>(vo);
    levelUp->UpdateLoginDTO(*login, MasterFinder());
    Utils::Call(onFinish, levelUp);
  });
}

void TutorialProxy::UpdateTraining(const Shared<UserDTO>& user, Action<Shared<CardNodeOpenVO>> onFinish) {
  ReportStep<CardNodeOpenVO>(user, TutorialStatuses::Training, std::move(onFinish));
}

void TutorialProxy::UpdateRoomObject(const Shared<UserDTO>& user, Action<> onFinish) {
  UpdateTutorialStatus(user, TutorialStatuses::RoomObjectPut, std::move(onFinish));
}

void TutorialProxy::UpdateCharaGiftPresent(const Shared<LoginDTO>& login, const Shared<UserDTO>& user,
                                           Action<Shared<CharacterRankupRewardsDTO>> onFinish) {
  ReportStep<CharacterRankUpRewardsVO>(
      user, TutorialStatuses::CharaGiftPresent, [=, this](Shared<CharacterRankUpRewardsVO> vo) {
        login->UpdateCharacter(vo->character, MasterFinder());
        Utils::Call(onFinish, MakeShared<CharacterRankupRewardsDTO>(vo, MasterFinder()));
      });
}

void TutorialProxy::UpdateCharaRankUp(const Shared<UserDTO>& user, Action<> onFinish) {
  UpdateTutorialStatus(user, TutorialStatuses::CharaRankUpItemUse, std::move(onFinish));
}

Answer<std::string> TutorialProxy::UpdateUserName(const Shared<UserDTO>& user, const std::string& name) {
  Answer<std::string> refusal;
  const auto request = StepRequest(TutorialStatuses::AllClear).AddPayload("name", name);
  RequestJson<UpdateNameResponseVO>(PATH, request, [=, this, give = refusal.Setter()](Shared<UpdateNameResponseVO> vo) {
    if (vo && !vo->error.empty()) return give(vo->error);
    SaveTutorialStatus(user, TutorialStatuses::AllClear);
    user->UpdateUserName(name);
    give({});
  });
  return refusal;
}

void TutorialProxy::SaveTutorialStatus(const Shared<UserDTO>& user, TutorialStatuses status) {
  user->SetTutorialStatus(status);
  SetPersistentUserDefault(UserDTO::TutorialStatusKey, EnumName(status));
}

bool TutorialProxy::EqualsTutorialStatusForTitle(TutorialStatuses status) const {
  return GetPersistentUserDefault(UserDTO::TutorialStatusKey) == EnumName(status);
}

bool TutorialProxy::NeedsToTosAgreement() const {
  const bool hasBegun = !GetPersistentUserDefault(UserDTO::TutorialStatusKey).empty() &&
                        !EqualsTutorialStatusForTitle(TutorialStatuses::UserRegistration);
  return !hasBegun && GetPersistentUserDefault(TosAgreementKey).empty();
}

void TutorialProxy::AgreeTos() { SetPersistentUserDefault(TosAgreementKey, "OK"); }

Shared<StoryRewardsDTO> TutorialProxy::CreateGrowthPointReward(const UserProxy& userProxy, int heldBefore) const {
  const int gained = userProxy.LoginInfo()->User()->CardGrowthPoint() - heldBefore;
  std::vector<Shared<RewardVO>> rewards;
  if (gained > 0) rewards.push_back(MakeShared<RewardVO>(RewardVO{"ItemMaster", "GROWTH_POINT", gained}));
  return MakeShared<StoryRewardsDTO>(rewards, MasterFinder());
}

}  // namespace tunora
