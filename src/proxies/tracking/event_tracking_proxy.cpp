/*
 * Keeps one database row per day, category and code, and adds to its count with each event.
 * PushEvent finds or creates the row; Dump groups the rows by day, compresses them and posts them,
 * then drops the table once the answer is in. Too few rows mean no upload, and the counting goes
 * on in the same rows.
 */
#include "proxies/tracking/event_tracking_proxy.h"

#include "foundation/codecs/binary_compressor.h"
#include "foundation/utils/orvex_utils.h"
#include "foundation/utils/unix_time.h"
#include "foundation/utils/utils.h"
#include "records/settings/system_setting_dto.h"
#include "server/master/master_dto.h"
#include "server/master/master_proxy.h"
#include "server/vo/local_master_vo.h"
#include "server/vo/tracking_vo.h"

namespace tunora {
namespace {

// A lost count is not worth troubling the player; the next write makes up for it.
constexpr KeptValue COUNTS{"The counts of what the player did"};

/// One counter.
class EventTrackingMasterDTO : public MasterDTO<EventTrackingMasterVO>,
                               public std::enable_shared_from_this<EventTrackingMasterDTO> {
 public:
  // The row's key. Day 86400, StoryReading and "s1" give "86400_StoryReading_s1", so the same
  // event on that day finds the same row.
  static std::string ToCode(int64_t date, TrackCategories category, const std::string& masterCode) {
    return fmt::format("{}_{}_{}", date, EnumName(category), masterCode);
  }

  int64_t Date() const { return m_vo->date; }
  TrackCategories Category() const { return ToEnum<TrackCategories>(m_vo->category); }
  Shared<TrackVO> ToTrackVO() const { return MakeShared<TrackVO>(TrackVO{m_vo->master_code, m_vo->count}); }

  // Goes on to IncreaseCount, so the event that creates the row is counted and the row is stored
  // in one write.
  void Init(const EventTrackingMasterVO& vo, IMasterWriter& writer) {
    m_vo = MakeShared<EventTrackingMasterVO>(vo);
    IncreaseCount(writer);
  }

  void IncreaseCount(IMasterWriter& writer) {
    ++m_vo->count;
    // shared_from_this needs an object that a Shared already owns, so counters are made with
    // MakeShared.
    writer.WriteMaster(COUNTS, Shared<EventTrackingMasterDTO>(shared_from_this()), *m_vo);
  }
};

/// None for the category that is counted but not sent.
Array<Shared<TrackVO>>* TracksOf(TrackDateVO& day, TrackCategories category) {
  switch (category) {
    case TrackCategories::SceneTransition: return &day.scene_transitions;
    case TrackCategories::StoryReading: return &day.story_readings;
    case TrackCategories::VociePlaying: return &day.voice_playings;
    case TrackCategories::CharaTapping: return &day.chara_tappings;
    case TrackCategories::HomeTapping: return &day.home_tappings;
    case TrackCategories::ChibiCharaPicking: return &day.chara_pickings;
    default: return nullptr;
  }
}

std::vector<Shared<TrackDateVO>> CreateTracks(const std::vector<Shared<EventTrackingMasterDTO>>& rows) {
  std::vector<Shared<TrackDateVO>> days;
  for (const auto& row : rows) {
    auto day = std::ranges::find(days, row->Date(), [](const auto& known) { return known->date; });
    // The day is added before the category is looked at, so a day with only InvalidResponse rows
    // is sent with empty lists.
    if (day == days.end()) day = days.insert(day, MakeShared<TrackDateVO>(TrackDateVO{.date = row->Date()}));
    if (auto* tracks = TracksOf(**day, row->Category())) tracks->push_back(row->ToTrackVO());
  }
  return days;
}

}  // namespace

void EventTrackingProxy::PushEvent(TrackCategories category, const std::string& masterCode) {
  if (ServerTime() == 0) return;
  // Fixed by the first event; an event after midnight still falls under the starting day until
  // OnExit resets it.
  if (m_date == 0) m_date = UnixTime::FromDateTime(UnixTime::FromUnixTime(ServerTime()).Date());

  const std::string code = EventTrackingMasterDTO::ToCode(m_date, category, masterCode);
  if (const auto counter = MasterFinder().FindMaster<EventTrackingMasterDTO>(code)) {
    return counter->IncreaseCount(MasterWriter());
  }
  MakeShared<EventTrackingMasterDTO>()->Init(
      {.code = code, .master_code = masterCode, .date = m_date, .category = static_cast<int>(category)},
      MasterWriter());
}

std::optional<CommpressedData> EventTrackingProxy::CreateRequestData(SystemSettingDTO& systemSettings) const {
  const auto rows = MasterFinder().FindAllMasters<EventTrackingMasterDTO>();
  // Rows are compared, not events: four rows with a count of 100 each are still too few, five rows
  // with 1 each are enough.
  if (rows.size() < DumpMinimumCount) return std::nullopt;
  TrackResultVO result{.tracks = CreateTracks(rows)};
  // Must come before the result is turned into text, or what the settings add would be missing.
  systemSettings.SetToTrackResult(result);
  return CommpressedData{BinaryCompressor::CompressAndEncodeBase64(ToJsonText(result))};
}

Answer<> EventTrackingProxy::Dump(const Shared<SystemSettingDTO>& systemSettings) {
  Answer<> uploaded;
  const Action<> onFinish = uploaded.Setter();
  const std::optional<CommpressedData> data = CreateRequestData(*systemSettings);
  if (!data) {
    onFinish();
    return uploaded;
  }
  RequestJson("/api/client_event_tracks", CreatePostRequest().SetPayload(*data), [this, onFinish] {
    // Dropped only here, in the answer's callback, so the rows stay stored while the request is
    // under way.
    OrvexUtils::PerformOnBgThread([&masters = Masters()] { masters.DropMasterTable<EventTrackingMasterDTO>(COUNTS); },
                                  onFinish);
  });
  return uploaded;
}

}  // namespace tunora
