/*
 * Fills the three dialogs shown when an event play needs items or gems, and wires what their OK
 * buttons do. Each `Open` switches the object on and sets its texts before handing `opened` to the
 * base dialog. Each OK handler closes the dialog first, does its follow-up work once the closing
 * is done, and switches the object off last.
 */
#include "screens/events/common/event_play_dialogs.h"

#include "engine/format/format.h"
#include "foundation/localization/localization_manager.h"
#include "records/music/music_event_item_dto.h"
#include "scenes/view/music_select_event.h"
#include "screens/shop/gems/pg_shop_manager.h"

namespace tunora {
namespace {

using LocalizationManager::GetText;

}  // namespace

DESCRIBE(EventLackMedal) {
  REQUIRED_FIELDS(m_NeedMedalValue, m_HaveMedalValue, m_message, m_needItemLabel, m_haveItemLabel, m_messageFormat,
                  m_needFormat, m_haveFormat);
  FIELDS(m_Description, m_OkButtonText);
}

void EventLackMedal::Open(const Shared<EventMasterDTO>& eventMaster, int needMedal, int haveMedal, Action<> opened) {
  SetActive(true);
  m_NeedMedalValue->SetText(GetText("common/stone_count", needMedal));
  m_HaveMedalValue->SetText(GetText("common/stone_count_color", haveMedal));
  const std::string name = MusicEventItemDTO::GetItemName(eventMaster);
  const std::string shortName = MusicEventItemDTO::GetItemShortName(eventMaster);
  m_message->SetText(Format(m_messageFormat, name));
  m_needItemLabel->SetText(Format(m_needFormat, shortName));
  m_haveItemLabel->SetText(Format(m_haveFormat, shortName));
  // Both texts are optional fields, so they are tested before use. They are filled as a pair: a
  // layout with only one of them keeps that one's own text.
  if (m_Description && m_OkButtonText) {
    m_Description->SetText(GetText("event_lack_medal/description", name));
    m_OkButtonText->SetText(GetText("event_lack_medal/ok_button", shortName));
  }
  Super::Open(std::move(opened));
}

void EventLackMedal::OpenDialog(const Shared<EventMasterDTO>& eventMaster, int needMedal, int haveMedal,
                                Action<> onOk) {
  Open(eventMaster, needMedal, haveMedal, {});
  SetOkCallback(Bind(this, [this, onOk = std::move(onOk)] {
    Close(Bind(this, [this, onOk] {
      if (onOk) onOk();
      SetActive(false);
    }));
  }));
}

DESCRIBE(EventLackPulseGem) { REQUIRED_FIELDS(m_HavePulseGem); }

void EventLackPulseGem::OnCreate() {
  SetOkCallback(Bind(this, [this] {
    Close(Bind(this, [this] {
      const Action<> opened = HoldLoadingView().AsCallback();
      // The shop goes under the topmost ancestor, because this dialog is switched off right after
      // the call and would hide a shop placed beneath it.
      Ref<GameObject> root = GetObject();
      while (root->Parent()) root = root->Parent();
      PGShopManager::CreatePGShop(AssetsBinder(), root, [opened](const Ref<PGShopManager>&) { opened(); });
      SetActive(false);
    }));
  }));
  HideOnCancel();
}

void EventLackPulseGem::Open(int havePulseGem, Action<> opened) {
  SetActive(true);
  m_HavePulseGem->SetText(GetText("common/stone_count_color", havePulseGem));
  Super::Open(std::move(opened));
}

DESCRIBE(EventUsePulseGem) { REQUIRED_FIELDS(m_BeforePulseGem, m_AfterPulseGem); }

void EventUsePulseGem::OnCreate() {
  SetOkCallback(Bind(this, [this] {
    // Set before closing starts, so that `UsePulseGem` already answers true for code that runs
    // while the dialog closes.
    m_usePulseGem = true;
    Close(Bind(this, [this] {
      DispatchViewEvent(MusicSelectEvent::GoToRhythmFromEvent);
      SetActive(false);
    }));
  }));
  HideOnCancel();
}

void EventUsePulseGem::Open(int havePulseGem, int needPulseGem, Action<> opened) {
  SetActive(true);
  m_BeforePulseGem->SetText(GetText("common/stone_count", havePulseGem));
  m_AfterPulseGem->SetText(GetText("common/stone_count", havePulseGem - needPulseGem));
  // Clears the answer of an earlier opening; otherwise a cancelled dialog would still report the
  // OK given before.
  m_usePulseGem = false;
  Super::Open(std::move(opened));
}

}  // namespace tunora
