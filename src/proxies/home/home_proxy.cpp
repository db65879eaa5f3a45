/*
 * Fetches and changes the home screen's settings, and keeps the list of event pages already
 * opened. RequestHomeSetting builds the home record that SaveAnnounceID and RequestHomeUpdate then
 * work on, so it must have answered before either is called. Opened pages are kept apart from that
 * record, as one comma-separated value on the device.
 */
#include "proxies/home/home_proxy.h"

#include "engine/format/strings.h"
#include "records/home/home_dto.h"
#include "records/user/login_dto.h"
#include "server/master/writable_master_dto.h"
#include "server/vo/character_vo.h"
#include "server/vo/home_vo.h"

namespace tunora {
namespace {

constexpr char SETTINGS_PATH[] = "/api/user_home_settings";
constexpr KeptValue EVENT_INFO{"The event banners' pages seen"};

// Tells a hidden slot from a shown one by whether `code` has a value. No second character gives
// is_view false and a null category_code; an empty string also gives a null code, but is_view
// true.
Json Setting(HomeDTO::CategoryTypes category, const std::optional<std::string>& code, const std::string& costume) {
  Json setting = ToJson(HomeSettingVO{.category_type = static_cast<int>(category),
                                      .category_code = code.value_or(""),
                                      .costume_master_code = costume,
                                      .is_view = code.has_value()});
  if (code.value_or("").empty()) setting.as_object()["category_code"] = nullptr;
  return setting;
}

}  // namespace

void HomeProxy::SaveAnnounceID() { m_home->Save(MasterWriter()); }

bool HomeProxy::IsDuringPeriod(const BannerDTO& banner) const { return banner.IsDuringPeriod(ServerTime()); }

Answer<Shared<HomeDTO>> HomeProxy::RequestHomeSetting() {
  Answer<Shared<HomeDTO>> answer;
  const auto home = MakeShared<Shared<HomeDTO>>();
  // The flag is copied when the request is made, so setting it later does not alter the home being
  // built.
  const auto build = [home, paradeMovieFlag = m_paradeMovieLoginFlag, this](Shared<HomeVO> vo) {
    *home = MakeShared<HomeDTO>(vo, paradeMovieFlag, MasterFinder());
    for (const auto& movie : (*home)->AppealAnimations()) {
      // The record's existence is the mark, whatever its value; MovieProxy::WatchRecommendMovie
      // writes it under the same file name.
      movie->SetIsWatched(MasterFinder().FindMaster<PersistentWritableMasterDTO>(movie->FileName()) != nullptr);
    }
  };
  RequestJsonOnBgThread<HomeVO>(SETTINGS_PATH, CreateGetRequest(), build, [=, this, give = answer.Setter()] {
    // The background step fills only its own holder, and the member changes here, once the record
    // is complete.
    m_home = *home;
    // Used up by this home, so later requests carry false until the flag is set again.
    m_paradeMovieLoginFlag = false;
    give(m_home);
  });
  return answer;
}

Answer<Shared<HomePopupDTO>> HomeProxy::RequestPopUp() {
  Answer<Shared<HomePopupDTO>> answer;
  const auto popup = MakeShared<Shared<HomePopupDTO>>();
  RequestJsonOnBgThread<HomePopUpVO>(
      "/api/user_home_settings/popup", CreatePostRequest(),
      [=, this](Shared<HomePopUpVO> vo) { *popup = MakeShared<HomePopupDTO>(vo, MasterFinder()); },
      [=, give = answer.Setter()] { give(*popup); });
  return answer;
}

Answer<> HomeProxy::RequestHomeUpdate(const std::string& chara1, const std::string& cos1,
                                      const std::optional<std::string>& chara2, const std::string& cos2,
                                      const std::string& bg, Shared<LoginDTO> login) {
  Answer<> answer;
  using enum HomeDTO::CategoryTypes;
  const JsonArray settings{Setting(Chara1, chara1, cos1), Setting(Chara2, chara2, cos2), Setting(Bg, bg, "")};
  const auto request = CreatePutRequest().SetPayload(JsonObject{{"data_list", settings}});
  // On the main thread: the screen is showing the records that this changes.
  RequestJson<HomeResponseVO>(SETTINGS_PATH, request, [=, this, give = answer.Setter()](Shared<HomeResponseVO> vo) {
    // Changes the existing home and login records in place, so holders of those pointers see the
    // new settings without another fetch.
    m_home->UpdateHomeSettings(vo->user_home_settings, *login, MasterFinder());
    give();
  });
  return answer;
}

// Compares whole names, so "ab" in the list does not match "a". An empty name counts as opened.
bool HomeProxy::IsAlreadyOpenedInfo(const std::string& fileName) const {
  return fileName.empty() || std::ranges::count(Split(GetWritableMaster(EventInfoKey), ','), fileName) > 0;
}

// Appends without looking for duplicates: "a" and then "b" give "a,b". Names must contain no
// comma, since the lookup splits on it.
void HomeProxy::SaveDescriptionFileName(const std::string& fileName) {
  const std::string opened = GetWritableMaster(EventInfoKey);
  SetWritableMaster(EVENT_INFO, EventInfoKey, opened.empty() ? fileName : opened + "," + fileName);
}

}  // namespace tunora
