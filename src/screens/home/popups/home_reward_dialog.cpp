/*
 * Fills and shows the dialog that lists the rewards of a one-time bonus. Open fits the layout to
 * the texts the bonus has, rebuilds the rows and only then starts the opening. The rows are cloned
 * by AddRow and kept in m_ItemList, the list CleanUp works from both before a rebuild and after
 * closing.
 */
#include "screens/home/popups/home_reward_dialog.h"

#include "engine/assets/prefab.h"
#include "engine/widgets/scroll_view.h"
#include "foundation/localization/localization_manager.h"
#include "records/home/home_popup_dto.h"
#include "records/music/music_profile_master_dto.h"
#include "scenes/icons/ui_icon_builder.h"

namespace tunora {
namespace {

// A song gets its rows in this order, and the names go into the row text as they stand.
constexpr std::array DIFFICULTY_NAMES{"EASY", "NORMAL", "HARD", "EXPERT"};
// The list's distance from the window's top.
/// The list's top edge below the dialog's, in pixels, with a title and without.
constexpr float TITLED_LIST_TOP = -79;
/// In pixels.
constexpr float UNTITLED_LIST_TOP = -32;

}  // namespace

DESCRIBE(HomeRewardDialogItem) {}

void HomeRewardDialogItem::SetupMusic(const Shared<RewardDTO>& reward, const Ref<UIIconBuilder>& iconBuilder,
                                      const std::string& difficulty) {
  Setup(reward, iconBuilder);
  // Runs after Setup so that this text replaces the one set there. A reward that is no song
  // profile keeps the text from Setup.
  if (const auto song = reward->Reward().As<MusicProfileMasterDTO>()) {
    m_Text->SetText(LocalizationManager::GetText("common/achieve_music_profile", song->Title(), difficulty));
  }
}

DESCRIBE(HomeRewardDialog) { REQUIRED_FIELDS(m_TitleGroup, m_TitleText, m_Description, m_ItemPrefab, m_ScrollView); }

Ref<HomeRewardDialog> HomeRewardDialog::Create(IAssetsBinder& binder, const Ref<GameObject>& parent) {
  return Instantiate<HomeRewardDialog>(binder.LoadAsset<Prefab>(PrefabPath), parent);
}

void HomeRewardDialog::Open(const OnetimeLoginBonusDTO& bonus, const Ref<UIIconBuilder>& iconBuilder) {
  SetActive(true);
  m_TitleGroup->SetActive(!bonus.Title().empty());
  m_TitleText->SetText(bonus.Title());
  Transform& list = m_ScrollView->GetTransform();
  // Only the top edge moves, the other three keep their offsets. Without a title the list starts
  // 47 pixels higher, at -32 instead of -79.
  list.SetOffsets(list.OffsetMin(), {list.OffsetMax().x, bonus.Title().empty() ? UNTITLED_LIST_TOP : TITLED_LIST_TOP});
  m_Description->SetActive(!bonus.Body().empty());
  m_Description->SetText(bonus.Body());
  CreateRewardItems(bonus.Rewards(), iconBuilder);
  // The same dialog can be opened again, so the list may still be scrolled from last time; 1 is
  // its top.
  m_ScrollView->SetVerticalNormalizedPosition(1);

  // CleanUp is passed on as a callback, so the rows are not destroyed at the moment the player
  // asks to close.
  SetCloseCallback(Bind(this, [this] { CloseAndHide(Bind(this, &HomeRewardDialog::CleanUp)); }));
  Super::Open();
  PlaySe(SE::COM_GET_ITEM);
}

void HomeRewardDialog::CreateRewardItems(const Rewards& rewards, const Ref<UIIconBuilder>& iconBuilder) {
  CleanUp();
  for (const Shared<RewardDTO>& reward : rewards) {
    if (reward->MasterType() != RewardDTO::Type::MUSIC) {
      AddRow().Setup(reward, iconBuilder);
      continue;
    }
    // One song makes four rows, so a bonus of one song and one other reward shows five.
    for (const char* difficulty : DIFFICULTY_NAMES) AddRow().SetupMusic(reward, iconBuilder, difficulty);
  }
}

HomeRewardDialogItem& HomeRewardDialog::AddRow() {
  m_ItemList.push_back(Clone(m_ItemPrefab, m_ItemPrefab->Owner().Parent()));
  m_ItemList.back()->SetActive(true);
  return *m_ItemList.back();
}

void HomeRewardDialog::CleanUp() {
  // Destroyed at once rather than later, so that old rows are gone before CreateRewardItems adds
  // new ones under the same parent.
  for (const Ref<HomeRewardDialogItem>& row : m_ItemList) row->Owner().DestroyImmediate();
  m_ItemList.clear();
}

}  // namespace tunora
