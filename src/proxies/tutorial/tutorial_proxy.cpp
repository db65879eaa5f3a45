/*
 * Tells the server which tutorial step the player has reached and turns its answers into records.
 * UpdateUserName sends its own request, as the server may refuse the name; the other steps go
 * through ReportStep with a status and a callback. The reached step is also kept on the device by
 * name, and the title checks read it from there without needing a user. Methods that take the
 * login update that object before they answer, so a receiver sees the new state.
 */
#include "proxies/tutorial/tutorial_proxy.h"

#include "foundation/utils/utils.h"
#include "proxies/user/user_proxy.h"
#include "records/card/card_level_up_dto.h"
#include "records/character/character_rank_reward_dto.h"
#include "records/play/rhythm_end_dto.h"
#include "records/story/story_dto.h"
#include "records/user/user_dto.h"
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
  // The server gets the status as a number, while SaveTutorialStatus stores its name. Renumbering
  // a status changes the request, and renaming one makes stored values stop matching.
  return CreatePutRequest().AddPayload("new_status", static_cast<int>(status));
}

Answer<> TutorialProxy::UpdateTutorialStatus(const Shared<UserDTO>& user, TutorialStatuses status) {
  Answer<> answer;
  // The reply's content is dropped; only its arrival is passed on.
  ReportStep<TutorialVO::Empty>(user, status, [give = answer.Setter()](Shared<TutorialVO::Empty>) { give(); });
  return answer;
}

Answer<Shared<StoryRewardsDTO>> TutorialProxy::UpdateStoryEnd(const Shared<UserDTO>& user) {
  Answer<Shared<StoryRewardsDTO>> answer;
  ReportStep<StoryRewardsVO>(user, TutorialStatuses::StoryEnd1,
                             [this, give = answer.Setter()](Shared<StoryRewardsVO> vo) {
                               give(MakeShared<StoryRewardsDTO>(vo->rewards, MasterFinder()));
                             });
  return answer;
}

Answer<Shared<RhythmEndDTO>> TutorialProxy::UpdateMusicResult(const Shared<UserDTO>& user) {
  Answer<Shared<RhythmEndDTO>> answer;
  ReportStep<RhythmEndVO>(user, TutorialStatuses::MusicClear2, [this, give = answer.Setter()](Shared<RhythmEndVO> vo) {
    const auto end = MakeShared<RhythmEndDTO>();
    end->SetVO(vo, ServerTime(), MasterFinder());
    give(end);
  });
  return answer;
}

Answer<Shared<LoginDTO>> TutorialProxy::UpdateStoryEnd2(const Shared<UserDTO>& user, const Shared<LoginDTO>& login) {
  Answer<Shared<LoginDTO>> answer;
  ReportStep<UserExVO>(user, TutorialStatuses::StoryEnd2, [this, login, give = answer.Setter()](Shared<UserExVO> vo) {
    // Changes the caller's own login object and gives that same one back.
    login->UpdateUser(vo->user, MasterFinder());
    give(login);
  });
  return answer;
}

Answer<Shared<CardLevelUpDTO>> TutorialProxy::UpdateCardLevelUp(const Shared<UserDTO>& user,
                                                                const Shared<LoginDTO>& login) {
  Answer<Shared<CardLevelUpDTO>> answer;
  ReportStep<CardLevelUpVO>(user, TutorialStatuses::CardLevelUp,
                            [this, login, give = answer.Setter()](Shared<CardLevelUpVO> vo) {
                              const auto levelUp = MakeShared<CardLevelUpDTO>(vo);
                              // The login is brought up to date before the caller hears of the
                              // level-up.
                              levelUp->UpdateLoginDTO(*login, MasterFinder());
                              give(levelUp);
                            });
  return answer;
}

Answer<Shared<CardNodeOpenVO>> TutorialProxy::UpdateTraining(const Shared<UserDTO>& user) {
  Answer<Shared<CardNodeOpenVO>> answer;
  // The VO goes to the caller as it came, so the setter itself serves as the callback.
  ReportStep<CardNodeOpenVO>(user, TutorialStatuses::Training, answer.Setter());
  return answer;
}

Answer<> TutorialProxy::UpdateRoomObject(const Shared<UserDTO>& user) {
  return UpdateTutorialStatus(user, TutorialStatuses::RoomObjectPut);
}

// Takes the login before the user, unlike the two other steps that need both.
Answer<Shared<CharacterRankupRewardsDTO>> TutorialProxy::UpdateCharaGiftPresent(const Shared<LoginDTO>& login,
                                                                                const Shared<UserDTO>& user) {
  Answer<Shared<CharacterRankupRewardsDTO>> answer;
  ReportStep<CharacterRankUpRewardsVO>(user, TutorialStatuses::CharaGiftPresent,
                                       [this, login, give = answer.Setter()](Shared<CharacterRankUpRewardsVO> vo) {
                                         login->UpdateCharacter(vo->character, MasterFinder());
                                         give(MakeShared<CharacterRankupRewardsDTO>(vo, MasterFinder()));
                                       });
  return answer;
}

Answer<> TutorialProxy::UpdateCharaRankUp(const Shared<UserDTO>& user) {
  return UpdateTutorialStatus(user, TutorialStatuses::CharaRankUpItemUse);
}

// The answer is the server's refusal text, empty when the name was accepted. The new name and the
// last step travel in one request.
Answer<std::string> TutorialProxy::UpdateUserName(const Shared<UserDTO>& user, const std::string& name) {
  Answer<std::string> refusal;
  const auto request = StepRequest(TutorialStatuses::AllClear).AddPayload("name", name);
  RequestJson<UpdateNameResponseVO>(PATH, request, [=, this, give = refusal.Setter()](Shared<UpdateNameResponseVO> vo) {
    // A refusal leaves the status and the name as they were, so another name can be tried. A null
    // reply counts as accepted.
    if (vo && !vo->error.empty()) return give(vo->error);
    SaveTutorialStatus(user, TutorialStatuses::AllClear);
    user->UpdateUserName(name);
    give({});
  });
  return refusal;
}

// Sets the step on the user in memory and on the device, so that the two agree.
void TutorialProxy::SaveTutorialStatus(const Shared<UserDTO>& user, TutorialStatuses status) {
  user->SetTutorialStatus(status);
  SetPersistentUserDefault(UserDTO::TutorialStatusKept, UserDTO::TutorialStatusKey, EnumName(status));
}

bool TutorialProxy::EqualsTutorialStatusForTitle(TutorialStatuses status) const {
  return GetPersistentUserDefault(UserDTO::TutorialStatusKey) == EnumName(status);
}

bool TutorialProxy::NeedsToTosAgreement() const {
  // Nothing stored and UserRegistration both mean not begun, so the agreement decides. A later
  // status means begun, and the terms are not asked for even if no agreement is stored.
  const bool hasBegun = !GetPersistentUserDefault(UserDTO::TutorialStatusKey).empty() &&
                        !EqualsTutorialStatusForTitle(TutorialStatuses::UserRegistration);
  return !hasBegun && GetPersistentUserDefault(TosAgreementKey).empty();
}

void TutorialProxy::AgreeTos() {
  // Asked again at the next start.
  static constexpr KeptValue AGREED{"The agreement to the terms"};
  // NeedsToTosAgreement only looks for a non-empty value.
  SetPersistentUserDefault(AGREED, TosAgreementKey, "OK");
}

Shared<StoryRewardsDTO> TutorialProxy::CreateGrowthPointReward(const UserProxy& userProxy, int heldBefore) const {
  // heldBefore must be read before the points are granted. Holding 150 now after 120 gives one
  // reward of 30; an unchanged or lower total gives a record made from an empty list.
  const int gained = userProxy.LoginInfo()->User()->CardGrowthPoint() - heldBefore;
  std::vector<Shared<RewardVO>> rewards;
  if (gained > 0) rewards.push_back(MakeShared<RewardVO>(RewardVO{"ItemMaster", "GROWTH_POINT", gained}));
  return MakeShared<StoryRewardsDTO>(rewards, MasterFinder());
}

}  // namespace tunora
