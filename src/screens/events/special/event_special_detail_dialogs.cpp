/*
 * Fills and runs two dialogs of the character detail: the question before points are given, and
 * the list of rewards for the ranks reached. The question is put together by Setup and opened by
 * Open, and its answer goes back through the two callbacks that Setup stores. The reward dialog
 * makes one row for each reward; OpenOver is its full path, from switching the object on to hiding
 * it again and telling the caller.
 */
#include "screens/events/special/event_special_detail_dialogs.h"

#include "engine/format/format.h"
#include "engine/graphics/image.h"
#include "engine/graphics/sprite.h"
#include "engine/text/text.h"
#include "foundation/localization/localization_manager.h"
#include "records/character/character_master_dto.h"
#include "records/event/event_character_dto.h"
#include "records/event/event_character_master_dto.h"
#include "records/event/event_master_dto.h"
#include "records/event/event_special_dto.h"

namespace tunora {
namespace {

using LocalizationManager::GetText;

}  // namespace

DESCRIBE(EventSpecialSendConfirmDialog) {
  REQUIRED_FIELDS(m_numberColor, m_confirmWord1, m_confirmWord2, m_confirmWord3, m_sendButtonWord, m_cancelButtonWord);
  REQUIRED_FIELDS(m_confirmText, m_sendButtonText, m_cancelButtonText);
  ACTIONS(OnDecide);
}
DESCRIBE(EventValentineSendConfirmDialog) {}
DESCRIBE(EventSpecialLevelupRewardDialogItem) { REQUIRED_FIELDS(m_achievementPointWard2); }
DESCRIBE(EventSpecialLevelupRewardDialog) { REQUIRED_FIELDS(m_content, m_dialogItem, m_ScrollRect, m_titleImage); }
DESCRIBE(EventValentineLevelupRewardDialog) {}

// ---- The question

void EventSpecialSendConfirmDialog::Setup(int amount, const EventCharacterListDTO& character,
                                          const EventSpecialDTO& record, Action<> decide, Action<> closed) {
  // Kept for later: OnDecide runs the first, and Close hands on the second.
  m_decideCallback = std::move(decide);
  m_closedCallback = std::move(closed);
  m_sendButtonText->SetText(GetText(m_sendButtonWord));
  m_cancelButtonText->SetText(GetText(m_cancelButtonWord));
  const auto& detail = record.EventDetailMaster();
  // The name leads the sentence only when ShowsName allows it and the character has a master;
  // otherwise the text starts with the first phrase.
  std::string text = ShowsName() && character.CharacterMaster() ? character.CharacterMaster()->Name() : "";
  text += GetText(m_confirmWord1, detail ? detail->EventItemName() : "");
  // Only the number is coloured. With m_numberColor "FF0000", an amount of 1500 becomes
  // "<color=#FF0000>1,500</color>".
  text += "<color=#" + m_numberColor + ">" + Format("{0:#,0}", amount) + "</color>";
  text += GetText(m_confirmWord2) + "\n" + GetText(m_confirmWord3);
  m_confirmText->SetText(text);
}

void EventSpecialSendConfirmDialog::Open() {
  SetOkCallback(Bind(this, &EventSpecialSendConfirmDialog::OnDecide));
  // Cancel goes through this class's Close, so the closed callback from Setup is passed on.
  SetCancelCallback(Bind(this, [this] { Close(); }));
  BaseDialog::Open();
}

// The callback is passed without being moved out, so the member still holds it for a later
// opening.
void EventSpecialSendConfirmDialog::Close() { BaseDialog::Close(m_closedCallback); }

void EventSpecialSendConfirmDialog::OnDecide() {
  // Nothing is closed here; what follows the decision is up to the callback.
  if (m_decideCallback) m_decideCallback();
}

// ---- The rewards of the ranks reached

void EventSpecialLevelupRewardDialogItem::Setup(int level, const Shared<RewardDTO>& rewardDTO,
                                                const Ref<UIIconBuilder>& iconBuilder, const std::string& characterName,
                                                const EventSpecialDTO& eventSpecial) {
  const auto& detail = eventSpecial.EventDetailMaster();
  // With the rank name "Rank" and level 5 the line begins "Rank5 ", followed by the localized
  // phrase. Without a detail master it begins with the bare number.
  const std::string word =
      (detail ? detail->EventRankName() : "") + std::to_string(level) + " " + GetText(m_achievementPointWard2);
  AchievementRewardDialogItemBase::Setup(word, rewardDTO, iconBuilder, characterName);
}

void EventSpecialLevelupRewardDialog::Preset(Shared<Sprite> titleSprite) {
  m_titleImage->SetSprite(titleSprite);
  m_titleImage->SetEnabled(static_cast<bool>(titleSprite));
}

void EventSpecialLevelupRewardDialog::Setup(const std::vector<Shared<EventCharacterRankRewardMasterDTO>>& dtos,
                                            const Ref<UIIconBuilder>& iconBuilder, Action<> closedCallback,
                                            const CharacterMasterDTO& characterMaster,
                                            const EventSpecialDTO& eventSpecial) {
  // The caller's callback is moved into the close handler, so it is run through Close and not kept
  // in a member.
  SetCloseCallback(Bind(this, [this, closed = std::move(closedCallback)] { Close(closed); }));
  // Rows of an earlier call are removed together with the references to them, so the dialog can be
  // set up again without old rewards staying in the list.
  m_content->DestroyChildren();
  m_items.clear();
  for (const auto& master : dtos) {
    const auto row = Clone(m_dialogItem, m_content)->GetComponent<EventSpecialLevelupRewardDialogItem>();
    // The copy is switched on explicitly, so the row it is made from can itself stay inactive.
    row->GetObject()->SetActive(true);
    row->Setup(master->Rank(), master->Reward(), iconBuilder, characterMaster.Name(), eventSpecial);
    m_items.push_back(row);
  }
  // A normalized position of 1 is the top, so the list starts at its first reward.
  SetScrollCallback(Bind(this, [this] { m_ScrollRect->SetVerticalNormalizedPosition(1); }), 0.1f);
}

bool EventSpecialLevelupRewardDialog::OpenOver(const std::vector<Shared<EventCharacterRankRewardMasterDTO>>& rewards,
                                               const Ref<UIIconBuilder>& iconBuilder,
                                               const EventCharacterListDTO& character,
                                               const EventSpecialDTO& eventSpecial, Action<> closed) {
  // On false nothing has been opened and the closed callback will not run, so the caller has to go
  // on by itself.
  if (rewards.empty() || !character.CharacterMaster()) return false;
  GetObject()->SetActive(true);
  Setup(rewards, iconBuilder,
        Bind(this,
             [this, closed = std::move(closed)] {
               // Hidden before the caller is told, so the callback finds the dialog already
               // inactive and may open it again. The callback is called unchecked and must be set.
               GetObject()->SetActive(false);
               closed();
             }),
        *character.CharacterMaster(), eventSpecial);
  Open();
  return true;
}

}  // namespace tunora
