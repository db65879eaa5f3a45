#pragma once

#include "foundation/scene_name/scene_name.h"
#include "server/proxy/master_usable_proxy.h"

namespace tunora {

/// Knows which screens show a picture guide on the first visit, and remembers on the device which have.
class FirstTimeTipProxy : public MasterUsableProxy {
 public:
  /// The scene has a guide that is still to be shown.
  bool HasTips(SceneName scene) const;
  /// Also true for a scene without a guide.
  bool IsFirstTime(SceneName scene) const;
  bool HasAnyTips() const;
  /// The player has seen the scene's guide.
  void AddTips(SceneName scene);

  // Both are empty for a scene without a guide.
  /// Such as "/ttrl_41_1010".
  static std::string GetFolderName(SceneName scene);
  static std::string GetTitleName(SceneName scene);

  /// Moves the marks that older versions kept with the master data into the persistent store.
  void MoveTips();

 private:
  bool HasWritableMasterKey(const std::string& key) const;
  void AddWritableMasterKey(const std::string& key);
  /// Gives whether it was stored.
  bool UpdateKeyValue(const std::string& key, const std::string& value);
  void MoveWritableMasterKey(const std::string& key);
};

}  // namespace tunora
