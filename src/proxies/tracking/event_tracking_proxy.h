#pragma once

#include "engine/core/record.h"
#include "foundation/async/answer.h"
#include "server/proxy/master_usable_proxy.h"

namespace tunora {

class SystemSettingDTO;

NAMED_ENUM(TrackCategories, SceneTransition, StoryReading, VociePlaying, CharaTapping, HomeTapping, ChibiCharaPicking,
           InvalidResponse);

/// Base64 of a zlib-compressed TrackResultVO.
struct CommpressedData {
  std::string cdata;
  RECORD_FIELDS(cdata)
};

/// Counts what the player does, by day, category and code, in the local database, and uploads the counters.
class EventTrackingProxy : public MasterUsableProxy {
 public:
  static constexpr size_t DumpMinimumCount = 5;

  void OnExit() override { m_date = 0; }

  /// Ignored until the server has told its time.
  void PushEvent(TrackCategories category, const std::string& masterCode);
  /// Answered after the upload, or at once when there are too few counters for one.
  Answer<> Dump(const Shared<SystemSettingDTO>& systemSettings);

 private:
  std::optional<CommpressedData> CreateRequestData(SystemSettingDTO& systemSettings) const;

  /// The local midnight under which events are counted. It does not move on while the game runs.
  int64_t m_date = 0;
};

}  // namespace tunora
