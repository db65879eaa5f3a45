#pragma once

#include "foundation/async/answer.h"
#include "records/user/tutorial_statuses.h"
#include "server/proxy/master_usable_proxy.h"

namespace tunora {

struct CardNodeOpenVO;
class CardLevelUpDTO;
class LoginDTO;
struct CharacterRankupRewardsDTO;
class RhythmEndDTO;
class StoryRewardsDTO;
class UserDTO;
class UserProxy;

/// Reports the steps of the first-time tutorial, and keeps its status and the acceptance of the terms on the device,
/// where the title screen can read them before any login. A step's status is stored only when the server has taken it.
class TutorialProxy : public MasterUsableProxy {
 public:
  static constexpr char TosAgreementKey[] = "TosAgreement";

  Answer<> UpdateTutorialStatus(const Shared<UserDTO>& user, TutorialStatuses status);
  Answer<Shared<StoryRewardsDTO>> UpdateStoryEnd(const Shared<UserDTO>& user);
  Answer<Shared<LoginDTO>> UpdateStoryEnd2(const Shared<UserDTO>& user, const Shared<LoginDTO>& login);
  /// The caller applies the result to the login record.
  Answer<Shared<RhythmEndDTO>> UpdateMusicResult(const Shared<UserDTO>& user);
  Answer<Shared<CardLevelUpDTO>> UpdateCardLevelUp(const Shared<UserDTO>& user, const Shared<LoginDTO>& login);
  Answer<Shared<CardNodeOpenVO>> UpdateTraining(const Shared<UserDTO>& user);
  Answer<> UpdateRoomObject(const Shared<UserDTO>& user);
  Answer<Shared<CharacterRankupRewardsDTO>> UpdateCharaGiftPresent(const Shared<LoginDTO>& login,
                                                                   const Shared<UserDTO>& user);
  Answer<> UpdateCharaRankUp(const Shared<UserDTO>& user);
  /// The last step. The answer is the server's refusal of the name, empty when it took it; a refused name leaves the
  /// tutorial where it was.
  Answer<std::string> UpdateUserName(const Shared<UserDTO>& user, const std::string& name);

  void SaveTutorialStatus(const Shared<UserDTO>& user, TutorialStatuses status);
  /// Also true while nothing is stored.
  bool IsDuringTutorialForTitle() const { return !EqualsTutorialStatusForTitle(TutorialStatuses::AllClear); }
  bool EqualsTutorialStatusForTitle(TutorialStatuses status) const;
  bool NeedsToTosAgreement() const;
  void AgreeTos();
  /// The growth points that a step brought, dressed as a gift: those that the player holds now beyond those held
  /// before it. None when it brought none.
  Shared<StoryRewardsDTO> CreateGrowthPointReward(const UserProxy& userProxy, int heldBefore) const;

 private:
  template <class T>
  void ReportStep(const Shared<UserDTO>& user, TutorialStatuses status, Action<Shared<T>> onAnswer) {
    RequestJson<T>(PATH, StepRequest(status), [=, this](Shared<T> vo) {
      SaveTutorialStatus(user, status);
      onAnswer(vo);
    });
  }
  static ApiRequest StepRequest(TutorialStatuses status);

  static constexpr char PATH[] = "/api/tutorials";
};

}  // namespace tunora
