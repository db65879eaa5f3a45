#include "proxies/present/present_box_proxy.h"

#include "engine/format/parse.h"
#include "foundation/utils/utils.h"
#include "records/user/login_dto.h"
#include "server/vo/card_vo.h"
#include "server/vo/character_vo.h"
#include "server/vo/present_vo.h"

namespace tunora {
namespace {

/// The stored form of PresentBoxProxy::State.
struct PresentBoxState {
  std::string current_page;
  std::string sort_type;
  RECORD_FIELDS(current_page, sort_type)
};

int AtLeastOne(const std::string& number) { return std::max(ParseInt(number).value_or(1), 1); }

template <class Answer>
void ApplyReceived(const PresentBoxOpenDTO& opened, const Answer& answer, LoginDTO& login, IMasterFinder& finder) {
  opened.UpdateUser(login, finder);
  // A new card looks its character up.
  login.UpdateCharacters(answer.characters, finder);
  login.UpdateCards(answer.cards, finder);
}

}  // namespace

void PresentBoxProxy::RequestPresentBoxes(int requestPage, int sortType, Action<Shared<PresentBoxesDTO>> onFinish) {
  const auto request = CreateGetRequest()
                           .AddPayload("page", std::to_string(requestPage))
                           .AddPayload("sort_type", std::to_string(sortType));
  RequestJson<PresentBoxesVO>("/api/present_boxes", request, [=, this](Shared<PresentBoxesVO> vo) {
    SetPresentBoxState(requestPage, sortType);
    Utils::Call(onFinish, MakeShared<PresentBoxesDTO>(vo, MasterFinder()));
  });
}

void PresentBoxProxy::RequestReceivedPresentBoxes(Action<std::vector<Shared<PresentReceivedBoxDTO>>> onFinish) {
  RequestJson<PresentReceivedBoxesVO>("/api/received_present_boxes", [=, this](Shared<PresentReceivedBoxesVO> vo) {
    std::vector<Shared<PresentReceivedBoxDTO>> history;
    for (const auto& present : vo->present_boxes) {
      history.push_back(MakeShared<PresentReceivedBoxDTO>(present, MasterFinder()));
    }
    Utils::Call(onFinish, history);
  });
}

void PresentBoxProxy::RequestPresentBoxCount(Action<Shared<PresentBoxCountVO>> onFinish) {
  RequestJson<PresentBoxCountVO>("/api/present_boxes/count", std::move(onFinish));
}

void PresentBoxProxy::RequestOpen(Shared<LoginDTO> login, int type, int id,
                                  Action<Shared<PresentBoxOpenDTO>> onFinish) {
  const auto request = CreatePutRequest().AddPayload("present_box_type", type).AddPayload("present_box_id", id);
  RequestJson<PresentBoxOpenVO>("/api/present_boxes/receive", request, [=, this](Shared<PresentBoxOpenVO> vo) {
    const auto opened = MakeShared<PresentBoxOpenDTO>(vo);
    ApplyReceived(*opened, *vo, *login, MasterFinder());
    Utils::Call(onFinish, opened);
  });
}

void PresentBoxProxy::RequestOpenAll(const std::vector<Shared<PresentBoxDTO>>& presents, Shared<LoginDTO> login,
                                     Action<Shared<PresentBoxOpenAllDTO>> onFinish) {
  PresentBoxOpenAllParamsVO params{.present_boxes = Array<Shared<PresentBoxOpenAllParamVO>>::Empty()};
  for (const auto& present : presents) {
    params.present_boxes.push_back(
        MakeShared<PresentBoxOpenAllParamVO>(PresentBoxOpenAllParamVO{present->PresentType(), present->PresentId()}));
  }
  const auto onAnswer = [=, this](Shared<PresentBoxOpenAllVO> vo) {
    const auto opened = MakeShared<PresentBoxOpenAllDTO>(vo, MasterFinder());
    ApplyReceived(*opened, *vo, *login, MasterFinder());
    Utils::Call(onFinish, opened);
  };
  RequestJson<PresentBoxOpenAllVO>("/api/present_boxes/collective_receive", CreatePutRequest().SetPayload(params),
                                   onAnswer);
}

void PresentBoxProxy::RequestDummyPresentBox(Action<> onFinish) {
  RequestJson("/api/present_boxes/dummy_present_box", CreatePostRequest(), std::move(onFinish));
}

PresentBoxProxy::State PresentBoxProxy::GetPresentBoxState() const {
  try {
    const auto stored = LoadWritableClass<PresentBoxState>(CurrentPageKey);
    return stored ? State{AtLeastOne(stored->current_page), AtLeastOne(stored->sort_type)} : State{};
  } catch (const JsonError&) {
    return {};
  }
}

void PresentBoxProxy::SetPresentBoxState(int currentPage, int sortType) {
  SaveWritableClass(CurrentPageKey, PresentBoxState{std::to_string(currentPage), std::to_string(sortType)});
}

}  // namespace tunora
