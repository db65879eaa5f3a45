/*
 * Sends the login, profile and menu mark requests and stores what comes back. Each Answer is given
 * after the callback has stored its values, so a caller waiting on it finds them in place. Both
 * login calls send the same request and differ in how much of the answer they take. The marks are
 * static and independent of the login record.
 */
#include "proxies/user/user_proxy.h"

#include "foundation/utils/utils.h"
#include "proxies/tracking/event_tracker.h"
#include "records/user/login_dto.h"
#include "records/user/user_dto.h"
#include "server/vo/card_vo.h"
#include "server/vo/character_vo.h"
#include "server/vo/deck_vo.h"
#include "server/vo/tracking_vo.h"
#include "server/vo/user_vo.h"

namespace tunora {
namespace {

constexpr char LOGIN_PATH[] = "/api/user/login";

ApiRequest LoginRequest() {
  ApiRequest request = BaseProxy::CreatePutRequest();
  EventTracker::GetAdId([&request](const std::string& id) { request.AddPayload("ad_id", id); });
  return request;
}

}  // namespace

bool UserProxy::IsDuringTutorial() const { return m_loginInfo && m_loginInfo->User()->IsDuringTutorial(); }

// Gives UserRegistration while there is no record, whereas IsDuringTutorial then gives false.
TutorialStatuses UserProxy::TutorialStatus() const {
  return m_loginInfo ? m_loginInfo->User()->TutorialStatus() : TutorialStatuses::UserRegistration;
}

Answer<> UserProxy::RequestLogin() {
  Answer<> answer;
  // The record is built on the main thread: the header and the sound of the last scene may still be reading it.
  RequestJson<LoginVO>(LOGIN_PATH, LoginRequest(), [this, give = answer.Setter()](Shared<LoginVO> vo) {
    CreateLoginData(vo);
    give();
  });
  return answer;
}

void UserProxy::CreateLoginData(const Shared<LoginVO>& vo) {
  // A later login refills the existing record, so pointers taken from LoginInfo see the new
  // values.
  const auto login = m_loginInfo ? m_loginInfo : MakeShared<LoginDTO>();
  login->SetVO(vo, MasterFinder());
  // Must precede TutorialStatus below, which reads m_loginInfo.
  m_loginInfo = login;
  const std::string status = EnumName(TutorialStatus());
  if (GetPersistentUserDefault(UserDTO::TutorialStatusKey) != status) {
    SetPersistentUserDefault(UserDTO::TutorialStatusKept, UserDTO::TutorialStatusKey, status);
  }
}

Answer<> UserProxy::RequsetUpdateUser() {
  Answer<> answer;
  RequestJson<LoginVO>(LOGIN_PATH, LoginRequest(), [this, give = answer.Setter()](Shared<LoginVO> vo) {
    // Needs an earlier login, since the record is used unchecked. The tutorial status on the
    // device stays as it was.
    m_loginInfo->UpdateUser(vo->user, MasterFinder());
    give();
  });
  return answer;
}

Answer<std::string> UserProxy::RequestUserStatus(const std::string& name, const std::string& comment) {
  const auto request = CreatePutRequest().AddPayload("name", name).AddPayload("comment", comment);
  Answer<std::string> refusal;
  // An answer without a body gives the empty string, which callers read as acceptance.
  RequestJson<UpdateNameResponseVO>(
      "/api/user_profile", request,
      [give = refusal.Setter()](Shared<UpdateNameResponseVO> vo) { give(vo ? vo->error : std::string()); });
  return refusal;
}

Answer<> UserProxy::RequestNewList() {
  Answer<> answer;
  RequestJson<NewMarkListVO>("/api/user/new_mark_list", [give = answer.Setter()](Shared<NewMarkListVO> vo) {
    // Without a list the seven marks take NewMarkVO's defaults instead of keeping their old
    // values; the shop flags come from vo itself.
    const NewMarkVO marks = vo->new_mark_list ? *vo->new_mark_list : NewMarkVO();
    NewMusic = marks.music;
    NewCharacter = marks.character;
    NewStory = marks.story;
    NewRoom = marks.room;
    NewFriend = marks.friend_;
    NewCard = marks.card;
    NewParade = marks.parade;
    ShopSale = vo->shop_sale;
    ShopBonus = vo->shop_bonus;
    give();
  });
  return answer;
}

}  // namespace tunora
