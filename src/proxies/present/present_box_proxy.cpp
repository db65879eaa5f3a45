/*
 * Asks the server for the present lists and their count, receives presents one by one or many at
 * once, and keeps the list's page and order in local storage. Each request returns its Answer at
 * once and fulfils it from the callback, after the reply has been turned into records. When
 * presents are received, the reply is first applied to the caller's login data, so whoever waits
 * on the answer finds the user, characters and cards already updated.
 */
#include "proxies/present/present_box_proxy.h"

#include "engine/format/parse.h"
#include "records/user/login_dto.h"
#include "server/vo/card_vo.h"
#include "server/vo/character_vo.h"
#include "server/vo/present_vo.h"
#include "server/vo/user_vo.h"

namespace tunora {
namespace {

/// The stored form of PresentBoxProxy::State.
struct PresentBoxState {
  // Both numbers are kept as text: SetPresentBoxState writes them with std::to_string and
  // GetPresentBoxState parses them back.
  std::string current_page;
  std::string sort_type;
  RECORD_FIELDS(current_page, sort_type)
};

constexpr KeptValue PAGE_AND_ORDER{"The present box's page and order"};

// Text that gives no number, zero and negative numbers all become 1, so a damaged stored value
// still names a first page: "7" gives 7, "0" and "-3" give 1.
int AtLeastOne(const std::string& number) { return std::max(ParseInt(number).value_or(1), 1); }

// Shared by the single and the collective receive, so both replies need `characters` and `cards`,
// and both opened records must pass as a PresentBoxOpenDTO.
template <class Received>
void ApplyReceived(const PresentBoxOpenDTO& opened, const Received& received, LoginDTO& login, IMasterFinder& finder) {
  opened.UpdateUser(login, finder);
  // A new card looks its character up.
  login.UpdateCharacters(received.characters, finder);
  login.UpdateCards(received.cards, finder);
}

}  // namespace

Answer<Shared<PresentBoxesDTO>> PresentBoxProxy::RequestPresentBoxes(int requestPage, int sortType) {
  Answer<Shared<PresentBoxesDTO>> answer;
  const auto request = CreateGetRequest()
                           .AddPayload("page", std::to_string(requestPage))
                           .AddPayload("sort_type", std::to_string(sortType));
  RequestJson<PresentBoxesVO>("/api/present_boxes", request,
                              [=, this, give = answer.Setter()](Shared<PresentBoxesVO> vo) {
                                // Stored before the answer is given, so GetPresentBoxState already
                                // returns this page and order to whoever was waiting.
                                SetPresentBoxState(requestPage, sortType);
                                give(MakeShared<PresentBoxesDTO>(vo, MasterFinder()));
                              });
  return answer;
}

Answer<std::vector<Shared<PresentReceivedBoxDTO>>> PresentBoxProxy::RequestReceivedPresentBoxes() {
  Answer<std::vector<Shared<PresentReceivedBoxDTO>>> answer;
  RequestJson<PresentReceivedBoxesVO>("/api/received_present_boxes",
                                      [this, give = answer.Setter()](Shared<PresentReceivedBoxesVO> vo) {
                                        std::vector<Shared<PresentReceivedBoxDTO>> history;
                                        for (const auto& present : vo->present_boxes) {
                                          history.push_back(MakeShared<PresentReceivedBoxDTO>(present, MasterFinder()));
                                        }
                                        give(history);
                                      });
  return answer;
}

Answer<Shared<PresentBoxCountVO>> PresentBoxProxy::RequestPresentBoxCount() {
  Answer<Shared<PresentBoxCountVO>> answer;
  // The reply is handed on as it came, without a record built around it.
  RequestJson<PresentBoxCountVO>("/api/present_boxes/count", answer.Setter());
  return answer;
}

Answer<Shared<PresentBoxOpenDTO>> PresentBoxProxy::RequestOpen(Shared<LoginDTO> login, int type, int id) {
  Answer<Shared<PresentBoxOpenDTO>> answer;
  const auto request = CreatePutRequest().AddPayload("present_box_type", type).AddPayload("present_box_id", id);
  RequestJson<PresentBoxOpenVO>("/api/present_boxes/receive", request,
                                [=, this, give = answer.Setter()](Shared<PresentBoxOpenVO> vo) {
                                  const auto opened = MakeShared<PresentBoxOpenDTO>(vo);
                                  // `login` is dereferenced unchecked, so it must not be null. The
                                  // callback holds its own copy of the pointer, which keeps the
                                  // login data alive until the reply comes.
                                  ApplyReceived(*opened, *vo, *login, MasterFinder());
                                  give(opened);
                                });
  return answer;
}

Answer<Shared<PresentBoxOpenAllDTO>> PresentBoxProxy::RequestOpenAll(const std::vector<Shared<PresentBoxDTO>>& presents,
                                                                     Shared<LoginDTO> login) {
  Answer<Shared<PresentBoxOpenAllDTO>> answer;
  // There is no early return for an empty `presents`: the request still goes out, with an empty
  // list.
  PresentBoxOpenAllParamsVO params{.present_boxes = Array<Shared<PresentBoxOpenAllParamVO>>::Empty()};
  for (const auto& present : presents) {
    params.present_boxes.push_back(
        MakeShared<PresentBoxOpenAllParamVO>(PresentBoxOpenAllParamVO{present->PresentType(), present->PresentId()}));
  }
  const auto onAnswer = [=, this, give = answer.Setter()](Shared<PresentBoxOpenAllVO> vo) {
    const auto opened = MakeShared<PresentBoxOpenAllDTO>(vo, MasterFinder());
    ApplyReceived(*opened, *vo, *login, MasterFinder());
    give(opened);
  };
  RequestJson<PresentBoxOpenAllVO>("/api/present_boxes/collective_receive", CreatePutRequest().SetPayload(params),
                                   onAnswer);
  return answer;
}

Answer<> PresentBoxProxy::RequestDummyPresentBox() {
  Answer<> answer;
  RequestJson("/api/present_boxes/dummy_present_box", CreatePostRequest(), answer.Setter());
  return answer;
}

// Falls back to State's defaults, page 1 and order 1, both when nothing is stored and when the
// stored text is not valid JSON. Other exceptions pass through to the caller.
PresentBoxProxy::State PresentBoxProxy::GetPresentBoxState() const {
  try {
    const auto stored = LoadWritableClass<PresentBoxState>(CurrentPageKey);
    return stored ? State{AtLeastOne(stored->current_page), AtLeastOne(stored->sort_type)} : State{};
  } catch (const JsonError&) {
    return {};
  }
}

void PresentBoxProxy::SetPresentBoxState(int currentPage, int sortType) {
  SaveWritableClass(PAGE_AND_ORDER, CurrentPageKey,
                    PresentBoxState{std::to_string(currentPage), std::to_string(sortType)});
}

}  // namespace tunora
