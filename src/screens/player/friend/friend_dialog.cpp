/*
 * Asks before a friend action, sends it and reports the result; it also takes the text for a
 * search. Each opening method goes through Begin, which sets m_Type, and onOk reads that type to
 * choose between a search and a request. A search closes the dialog and passes its text on as a
 * view event. A request runs in Send, which closes the question through Report and tells the page
 * only when the result has been read.
 */
#include "screens/player/friend/friend_dialog.h"

#include "foundation/localization/localization_manager.h"
#include "foundation/utils/utils.h"
#include "proxies/friend/friend_proxy.h"
#include "records/friend/friend_dto.h"
#include "scenes/dialog/dialog_builder.h"
#include "scenes/dialog/pop_up.h"
#include "scenes/icons/ui_icon_builder.h"
#include "scenes/input/common_keyboard.h"
#include "scenes/widgets/button_helpers.h"

namespace tunora {
namespace {

using TYPE = FriendDialog::TYPE;

// The type's number is the index into the layout's lists, so their order must follow the enum. A
// list that is too short gives an empty text, and the static string keeps the returned reference
// valid.
const std::string& At(const std::vector<std::string>& texts, TYPE type) {
  static const std::string NONE;
  const auto index = static_cast<size_t>(type);
  return index < texts.size() ? texts[index] : NONE;
}

// Plain comparisons do not depend on the locale and accept negative char values, so the bytes of a
// multi-byte character are simply refused.
bool IsAsciiLetterOrDigit(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

/// The view event that tells the page which list to load again.
/// Tells the friend list what the dialog did, once it has closed. A search tells its text instead.
void Tell(BaseView& dialog, TYPE type, const Shared<FriendDTO>& player) {
  using namespace FriendDialogEvent;
  switch (type) {
    case TYPE::FRIEND_RELEASE: return dialog.DispatchViewEvent(Released);
    case TYPE::APPROVAL_NO:
    case TYPE::APPROVAL_ALL_NO: return dialog.DispatchViewEvent(ApprovalRefused);
    case TYPE::APPROVAL_OK: return dialog.DispatchViewEvent(Approved);
    case TYPE::REQUEST: return dialog.DispatchViewEvent(Requested, player);
    case TYPE::REQUEST_NO: return dialog.DispatchViewEvent(RequestWithdrawn);
    case TYPE::SEARCH_ID:
    case TYPE::SEARCH_USER: return;
  }
}

}  // namespace

DESCRIBE(FriendDialog) {
  DescribeFriendAsking<Self>(type);
  REQUIRED_FIELDS(m_SearchObject, m_SearchInputText, m_SerachMesText, m_SerachIDMesText2, m_Keyboard, m_AllDeleteObject,
                  m_AllDeleteText);
  ACTIONS(onOk, onCancel, onSearch);
}

bool FriendDialog::Searchcheck(const std::string& text) {
  // The size counts bytes, which equals characters here because only ASCII passes.
  return text.size() >= ID_LENGTH && std::ranges::all_of(text, IsAsciiLetterOrDigit);
}

void FriendDialog::Begin(TYPE type, const std::string& title, bool isSearch) {
  Owner().SetActive(true);
  m_PopUp->onOpen();
  m_Type = type;
  m_TitleText->SetText(title);
  m_SearchObject->SetActive(isSearch);
  // For a search the yes button starts out covered, as no text has been entered; onSearch lifts
  // the cover once the text will do.
  m_YesButton->SetCover(isSearch);
  // The button lists hold the words for a question at 0 and for a search at 1.
  const size_t labels = isSearch ? 1 : 0;
  m_YesButtonText->SetText(labels < m_YesButtonMes.size() ? m_YesButtonMes[labels] : "");
  m_NoButtonText->SetText(labels < m_NoButtonMes.size() ? m_NoButtonMes[labels] : "");
}

void FriendDialog::onOpen(Shared<FriendDTO> dto, TYPE type) {
  m_FriendDTO = std::move(dto);
  Begin(type, At(m_TitleMes, type), false);
  // The dialog is reused, so the icon and decoration of the player shown before must go first.
  m_Icon->DestroyChildren();
  IconBuilder()->CreateCardM(m_Icon, m_FriendDTO->IsAwake(), m_FriendDTO->CardMaster(), m_FriendDTO->LimitBreak());
  m_Decoration->DestroyChildren();
  IconBuilder()->CreateDecorationS(m_Decoration, m_FriendDTO->DecorationMaster(), AssetsBinder());
  m_UserName->SetText(m_FriendDTO->Name());
  m_MesText->SetText(At(m_MesList, type));
  m_UserObject->SetActive(true);
  m_AllDeleteObject->SetActive(false);
}

void FriendDialog::onAllDeleteOpen(std::vector<Shared<FriendDTO>> dtos) {
  m_FriendsDTO = std::move(dtos);
  Begin(TYPE::APPROVAL_ALL_NO, At(m_TitleMes, TYPE::APPROVAL_ALL_NO), false);
  m_AllDeleteText->SetText(At(m_MesList, TYPE::APPROVAL_ALL_NO));
  m_AllDeleteObject->SetActive(true);
  m_UserObject->SetActive(false);
}

void FriendDialog::OpenSearch(TYPE type) {
  Begin(type, At(m_TitleMes, type), true);
  m_SerachMesText->SetText(At(m_MesList, type));
  m_SearchText.clear();
  m_SearchInputText->SetText("");
  m_SerachIDMesText2->SetActive(type == TYPE::SEARCH_ID);
  m_UserObject->SetActive(false);
  m_AllDeleteObject->SetActive(false);
}

void FriendDialog::onSearch() {
  // The other types have no text to enter, so the action does nothing for them.
  if (m_Type != TYPE::SEARCH_ID && m_Type != TYPE::SEARCH_USER) return;
  PlaySe(SE::COM_OK_S);
  const bool isId = m_Type == TYPE::SEARCH_ID;
  // The ID search takes letters and digits only.
  m_Keyboard->OpenSimpleKeyboard(isId ? InputContent::Alphanumeric : InputContent::Any, m_SearchText, "",
                                 isId ? ID_LENGTH : NAME_LENGTH, 1,
                                 Bind(this,
                                      [this, isId](std::string text) {
                                        m_SearchText = std::move(text);
                                        m_SearchInputText->SetText(m_SearchText);
                                        // An ID must pass Searchcheck, while a name only has to be
                                        // non-empty. The test runs on each text the keyboard
                                        // returns, so a bad one covers the button again.
                                        m_YesButton->SetCover(isId ? !Searchcheck(m_SearchText) : m_SearchText.empty());
                                      }),
                                 {});
}

void FriendDialog::onOk() {
  PlaySe(SE::COM_OK);
  if (m_Type == TYPE::SEARCH_ID || m_Type == TYPE::SEARCH_USER) {
    // The text and the event are fixed before the closing starts, so what is sent does not depend
    // on the members by the time it ends.
    const std::string text = m_SearchText;
    const auto event = m_Type == TYPE::SEARCH_ID ? FriendDialogEvent::SearchId : FriendDialogEvent::SearchName;
    return CloseThen(Bind(this, [this, event, text] { DispatchViewEvent(event, text); }));
  }
  StartTask(Send());
}

Task FriendDialog::Send() {
  FriendProxy& proxy = GetProxy<FriendProxy>();
  // The type is copied because m_Type may change if the dialog opens for something else during the
  // wait. The result must be reported for the action that was sent.
  const TYPE type = m_Type;
  std::optional<Answer<FriendProxy::Change>> sent;
  std::vector<std::string> codes;
  LoadingViewHold loading = HoldLoadingView();
  switch (type) {
    case TYPE::FRIEND_RELEASE: sent = proxy.RequestFriendRelease(m_FriendDTO->DisplayCode()); break;
    case TYPE::APPROVAL_NO: sent = proxy.RequestFriendReject({m_FriendDTO->DisplayCode()}); break;
    case TYPE::APPROVAL_OK: sent = proxy.RequestFriendAccept(m_FriendDTO->DisplayCode()); break;
    case TYPE::APPROVAL_ALL_NO:
      for (const auto& dto : m_FriendsDTO) {
        // One request takes at most ALL_DELETE_MAX codes; players beyond that are left out of it.
        if (std::ssize(codes) == ALL_DELETE_MAX) break;
        codes.push_back(dto->DisplayCode());
      }
      sent = proxy.RequestFriendReject(codes);
      break;
    case TYPE::REQUEST: sent = proxy.RequestFriendSend(m_FriendDTO->DisplayCode()); break;
    case TYPE::REQUEST_NO: sent = proxy.RequestFriendDelete(m_FriendDTO->DisplayCode()); break;
    default: co_return;
  }
  const auto change = co_await *sent;
  // With no answer the question stays open and no event is sent, so the player can press again.
  if (!change) co_return;
  loading.Release();

  // An error is shown in place of the success text, but the page is still told afterwards, so its
  // list is brought up to date after a refusal too. For a request it gets the player who was asked
  // about, while a success passes the one from the answer.
  if (!change->error.empty()) {
    if (type == TYPE::REQUEST) {
      co_return Report(change->error, Bind(this, [this, type, dto = m_FriendDTO] { Tell(*this, type, dto); }));
    }
    co_return Report(change->error, Bind(this, [this, type] { Tell(*this, type, nullptr); }));
  }
  if (type == TYPE::REQUEST) {
    co_return Report(At(m_DialogMes, type), Bind(this, [this, type, dto = change->player] { Tell(*this, type, dto); }));
  }
  const std::string message =
      type == TYPE::APPROVAL_ALL_NO ? Format(At(m_DialogMes, type), codes.size()) : At(m_DialogMes, type);
  Report(message, Bind(this, [this, type] { Tell(*this, type, nullptr); }));
}

void FriendDialog::Report(const std::string& message, Action<> done) {
  // The question has been answered: it leaves as the result opens, rather than showing its title and buttons round
  // the smaller result dialog. The page hears of the change once the result is read.
  CloseThen({});
  DialogBuilder::OpenNoTitleOkDialog(message, std::move(done));
}

void FriendDialog::CloseThen(Action<> done) {
  m_PopUp->onClose(Bind(this, [this, done = std::move(done)] {
    // Going inactive comes before the callback, because a handler of the event may open this
    // dialog again, and switching it off afterwards would hide it.
    Owner().SetActive(false);
    Utils::Call(done);
  }));
}

void FriendDialog::onCancel() {
  PlaySe(SE::COM_CANCEL);
  CloseThen({});
}

}  // namespace tunora
