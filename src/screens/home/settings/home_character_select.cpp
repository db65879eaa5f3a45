/*
 * Fills a popup with one section of character icons per school and lets the player pick a
 * character for one of two slots. The list is built on the first Show and reused afterwards; later
 * calls only move the covers and the frame and set which icons can be tapped. A tap travels from a
 * section through PUSH_EVENT to OnPush, which just remembers the character. onChange hands it on
 * once the popup has closed, by the event of the slot that m_State names.
 */
#include "screens/home/settings/home_character_select.h"

#include "engine/text/text.h"
#include "engine/widgets/scroll_view.h"
#include "foundation/localization/localization_manager.h"
#include "proxies/user/user_proxy.h"
#include "records/character/character_dto.h"
#include "records/character/character_master_dto.h"
#include "records/profile/school_master_dto.h"
#include "records/user/login_dto.h"
#include "scenes/icons/ui_icon_builder.h"
#include "server/master/master_proxy.h"

namespace tunora {
namespace {

// Orders both characters and schools; under a stable sort, equal indexes keep the order in which
// the masters came.
constexpr auto ORDER_INDEX = [](const auto& master) { return master->OrderIndex(); };

}  // namespace

DESCRIBE(HomeSchoolCharacterList) { REQUIRED_FIELDS(m_Content, m_SchoolName); }

// Takes the masters by value, so the sort leaves the caller's list alone. Characters that the
// player lacks get an icon too, but no tap handler.
std::vector<Ref<CharacterListIconHome>> HomeSchoolCharacterList::SetData(
    const std::string& schoolName, const LoginDTO& login, std::vector<Shared<CharacterMasterDTO>> masters) {
  m_SchoolName->SetText(schoolName);
  std::ranges::stable_sort(masters, {}, ORDER_INDEX);
  std::vector<Ref<CharacterListIconHome>> icons;
  for (const Shared<CharacterMasterDTO>& master : masters) {
    const Shared<CharacterDTO> owned = login.GetCharacter(master->Code());
    const Ref<CharacterListIconHome> icon = IconBuilder()->CreateHomeCharacter(m_Content, owned, master);
    if (owned) icon->SetOnClick(Bind(this, [this, icon] { DispatchViewEvent(PUSH_EVENT, icon); }));
    icons.push_back(icon);
  }
  return icons;
}

DESCRIBE(HomeCharacterSelect) {
  REQUIRED_FIELDS(m_SelectFrame, m_SelectCover1, m_SelectCover2, m_HomeSchoolCharacterList, m_ScrollRect, m_TitleName);
  ACTIONS(onChange, onClose);
}

void HomeCharacterSelect::SetData(STATE selectno, Shared<CharacterDTO> selectchara1,
                                  Shared<CharacterDTO> selectchara2) {
  StartTask(Show(selectno, std::move(selectchara1), std::move(selectchara2)));
}

// The characters are taken by value because the coroutine may pause in BuildList, after SetData
// has returned.
Task HomeCharacterSelect::Show(STATE selectno, Shared<CharacterDTO> chara1, Shared<CharacterDTO> chara2) {
  const bool isFirst = selectno == STATE::SELECT1;
  m_SelectCharacter = isFirst ? chara1 : chara2;
  m_TitleName->SetText(
      LocalizationManager::GetText(isFirst ? "home_character_select/chara1" : "home_character_select/chara2"));
  // The state leaves NONE only after the build, so onChange sends nothing while the first load is
  // still running.
  if (m_State == STATE::NONE) co_await BuildList();
  m_State = selectno;

  // Must come before the covers, as it enables again the icon that the last opening disabled. For
  // SELECT1 with A and B, both get a cover, A is framed and can be tapped, and B is disabled.
  ResetData();
  Cover(m_SelectCover1, chara1, isFirst);
  Cover(m_SelectCover2, chara2, !isFirst);
  const Ref<CharacterListIconHome> picked = IconOf(m_SelectCharacter);
  if (picked) PutMark(m_SelectFrame, picked->GetObject());
  ScrollTo(*m_ScrollRect, picked ? picked->GetComponentInParent<HomeSchoolCharacterList>()->GetObject() : nullptr);
}

Task HomeCharacterSelect::BuildList() {
  const LoadingViewHold loading = HoldLoadingView();
  AddViewEventHandler(HomeSchoolCharacterList::PUSH_EVENT, &HomeCharacterSelect::OnPush);
  const auto characters = GetProxy<MasterProxy>().FindMasters<CharacterMasterDTO>("is_gettable", "1");
  auto schools = GetProxy<MasterProxy>().FindAllMasters<SchoolMasterDTO>();
  std::erase_if(schools, [](const auto& school) { return !school->IsGettable(); });
  std::ranges::stable_sort(schools, {}, ORDER_INDEX);

  PackPaths packs;
  for (const auto& character : characters) packs.push_back(character->CharacterCardAssetBundleName());
  co_await RequestPreload(packs);

  for (const Shared<SchoolMasterDTO>& school : schools) {
    // Characters without a school, or whose school was dropped above, match no section and so get
    // no icon.
    auto members = characters;
    std::erase_if(members, [&](const auto& member) {
      return !member->SchoolMaster() || member->SchoolMaster()->Code() != school->Code();
    });
    if (members.empty()) continue;
    const auto section = Clone(m_HomeSchoolCharacterList, m_ScrollRect->Content()->GetObject());
    section->SetActive(true);
    const auto icons = section->SetData(school->Name(), *GetProxy<UserProxy>().LoginInfo(), members);
    m_IconList.insert(m_IconList.end(), icons.begin(), icons.end());
  }
}

Ref<CharacterListIconHome> HomeCharacterSelect::IconOf(const Shared<CharacterDTO>& character) const {
  if (!character) return nullptr;
  // Compares master codes, so another record object of the same character still finds its icon.
  const auto found = std::ranges::find(m_IconList, character->CharacterMaster()->Code(),
                                       [](const auto& icon) { return icon->GetCharacterMasterDTO()->Code(); });
  return found == m_IconList.end() ? nullptr : *found;
}

void HomeCharacterSelect::Cover(const Ref<GameObject>& cover, const Shared<CharacterDTO>& character, bool canBePicked) {
  const Ref<CharacterListIconHome> icon = IconOf(character);
  if (!icon) return;
  PutMark(cover, icon->GetObject());
  icon->SetButtonEnabled(canBePicked);
}

void HomeCharacterSelect::ResetData() {
  for (const Ref<CharacterListIconHome>& icon : m_IconList) {
    // Icons without an owned character are passed over, so that they are not enabled here.
    if (icon->GetCharacterDTO()) icon->SetButtonEnabled(true);
  }
  for (const Ref<GameObject>& mark : {m_SelectCover1, m_SelectCover2, m_SelectFrame}) PutMark(mark, nullptr);
}

void HomeCharacterSelect::OnPush(Ref<CharacterListIconHome> icon) {
  PutMark(m_SelectFrame, icon->GetObject());
  m_SelectCharacter = icon->GetCharacterDTO();
  PlaySe(SE::COM_OK_S);
}

void HomeCharacterSelect::onChange() {
  PlaySe(SE::COM_OK);
  CloseThen(Bind(this, [this] {
    if (m_State != STATE::NONE) DispatchViewEvent(CHANGE_EVENTS[m_State == STATE::SELECT1 ? 0 : 1], m_SelectCharacter);
  }));
}

void HomeCharacterSelect::onClose() {
  PlaySe(SE::COM_CANCEL);
  CloseThen();
}

}  // namespace tunora
