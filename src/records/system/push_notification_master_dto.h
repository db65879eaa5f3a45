/*
 * Pairs a notification's text with the kind of event that sets it off.
 */
#pragma once

#include "server/master/master_dto.h"
#include "server/vo/system_master_vo.h"

namespace tunora {

/// The text of one kind of local notification.
class PushNotificationMasterDTO : public MasterDTO<PushNotificationMasterVO> {
 public:
  // Counts from 1, so None is 6 and not 0; inserting a kind moves it.
  NESTED_NAMED_ENUM(NotificationType, ActionPoint = 1, CampFullPost, CampFullPresentBox, CampFullCacao, CampItemLevelUp,
                    None);

  NotificationType PushType() const { return ToEnum<NotificationType>(m_vo->push_type); }
  const std::string& Sentence() const { return m_vo->sentence; }
};

}  // namespace tunora
