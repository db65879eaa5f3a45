#pragma once

#include "foundation/async/answer.h"
#include "server/proxy/master_usable_proxy.h"

namespace tunora {

class BannerDTO;
class HomeDTO;
class HomePopupDTO;
class LoginDTO;

/// The home screen's calls, and its memory of the notices and panels that the player has seen.
class HomeProxy : public MasterUsableProxy {
 public:
  static constexpr char EventInfoKey[] = "EventInfo";

  /// None before the first answer.
  const Shared<HomeDTO>& Home() const { return m_home; }
  /// Set by the title screen, so that only the first home of a run plays the movies that promote songs.
  bool ParadeMovieLoginFlag() const { return m_paradeMovieLoginFlag; }
  void SetParadeMovieLoginFlag(bool flag) { m_paradeMovieLoginFlag = flag; }

  Answer<Shared<HomeDTO>> RequestHomeSetting();
  Answer<Shared<HomePopupDTO>> RequestPopUp();
  /// After RequestHomeSetting. Without `chara2` the first character stands alone.
  Answer<> RequestHomeUpdate(const std::string& chara1, const std::string& cos1,
                             const std::optional<std::string>& chara2, const std::string& cos2, const std::string& bg,
                             Shared<LoginDTO> login);

  void SaveAnnounceID();
  bool IsDuringPeriod(const BannerDTO& banner) const;
  bool IsAlreadyOpenedInfo(const std::string& fileName) const;
  void SaveDescriptionFileName(const std::string& fileName);

 private:
  Shared<HomeDTO> m_home;
  bool m_paradeMovieLoginFlag = false;
};

}  // namespace tunora
