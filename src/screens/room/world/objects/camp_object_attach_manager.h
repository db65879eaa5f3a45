#pragma once

#include "screens/room/world/objects/camp_object_attach.h"

namespace tunora {

/// Chooses the parts that an object lends to a figure.
class CampObjectAttachManager : public Component {
  COMPONENT(CampObjectAttachManager, Component);

 public:
  /// Those of the last pack that names the figure, or "all"; with `random` one of them.
  virtual std::vector<Ref<CampObjectAttach>> CheckAttach(const std::string& chara_code, const std::string& clipName,
                                                         bool random);

 protected:
  /// None when nothing matched.
  std::optional<std::vector<Ref<CampObjectAttach>>> SelectByChara(const std::string& chara_code) const;
  static std::vector<Ref<CampObjectAttach>> Result(const std::optional<std::vector<Ref<CampObjectAttach>>>& selection,
                                                   bool random);

 private:
  std::vector<AttachPack> m_AttachPacks;
};

/// The same, and failing a pack for the figure, by the animation that the figure plays.
class CampObjectAttachManager2Anim : public CampObjectAttachManager {
  COMPONENT(CampObjectAttachManager2Anim, CampObjectAttachManager);

 public:
  std::vector<Ref<CampObjectAttach>> CheckAttach(const std::string& chara_code, const std::string& clipName,
                                                 bool random) override;

 private:
  std::vector<AttachPack2Animation> m_AttachPack2Animation;
};

}  // namespace tunora
