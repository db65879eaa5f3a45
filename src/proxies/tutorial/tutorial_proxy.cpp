#include "proxies/tutorial/tutorial_proxy.h"

#include "foundation/utils/utils.h"
#include "server/vo/all_vo.h"

namespace tunora {

ApiRequest TutorialProxy::StepRequest(TutorialStatuses status) {
  return CreatePutRequest().AddPayload("new_status", static_cast<int>(status));
}

void TutorialProxy::UpdateTutorialStatus(const Shared<UserDTO>& user, TutorialStatuses status, Action<> onFinish) {
  ReportStep<TutorialVO::Empty>(user, status, [=](Shared<TutorialVO::Empty>) { Utils::Call(onFinish); });
}

void TutorialProxy::UpdateStoryEnd2(const Shared<UserDTO>& user, const Shared<LoginDTO>& login,
                                    Action<Shared<LoginDTO>> onFinish) {
  ReportStep<UserExVO>(user, TutorialStatuses::StoryEnd2, [=, this](Shared<UserExVO> vo) {
    login->UpdateUser(vo->user, MasterFinder());
    Utils::Call(onFinish, login);
  });
}

void TutorialProxy::UpdateTraining(const Shared<UserDTO>& user, Action<Shared<CardNodeOpenVO>> onFinish) {
  ReportStep<CardNodeOpenVO>(user, TutorialStatuses::Training, std::move(onFinish));
}

void TutorialProxy::UpdateRoomObject(const Shared<UserDTO>& user, Action<> onFinish) {
  UpdateTutorialStatus(user, TutorialStatuses::RoomObjectPut, std::move(onFinish));
}

void TutorialProxy::UpdateCharaRankUp(const Shared<UserDTO>& user, Action<> onFinish) {
  UpdateTutorialStatus(user, TutorialStatuses::CharaRankUpItemUse, std::move(onFinish));
}

void TutorialProxy::UpdateUserName(const Shared<UserDTO>& user, const std::string& name, Action<std::string> onSuccess,
                                   Action<std::string> onError) {
  const auto request = StepRequest(TutorialStatuses::AllClear).AddPayload("name", name);
  RequestJson<UpdateNameResponseVO>(PATH, request, [=, this](Shared<UpdateNameResponseVO> vo) {
    if (vo && !vo->error.empty()) return Utils::Call(onError, vo->error);
    SaveTutorialStatus(user, TutorialStatuses::AllClear);
    user->UpdateUserName(name);
    Utils::Call(onSuccess, name);
  });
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

}  // namespace tunora
