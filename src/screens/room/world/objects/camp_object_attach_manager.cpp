/*
 * Picks the parts that an object lends to a figure. SelectByChara finds the pack and Result
 * narrows it to one part where asked; the derived manager tries the clip name in between when no
 * pack fits the figure.
 */
#include "screens/room/world/objects/camp_object_attach_manager.h"

#include "engine/core/random.h"

namespace tunora {

DESCRIBE(CampObjectAttachManager) { FIELDS(m_AttachPacks); }
DESCRIBE(CampObjectAttachManager2Anim) { FIELDS(m_AttachPack2Animation); }

std::optional<std::vector<Ref<CampObjectAttach>>> CampObjectAttachManager::SelectByChara(
    const std::string& chara_code) const {
  std::optional<std::vector<Ref<CampObjectAttach>>> selection;
  for (const AttachPack& pack : m_AttachPacks) {
    const auto& targets = pack.m_TargetCharaCode;
    if (std::ranges::find(targets, "all") != targets.end() || std::ranges::find(targets, chara_code) != targets.end()) {
      // The loop goes on, so the last match wins: with packs for "all" and then "c1", c1 gets the
      // second and other figures the first. In the opposite order "all" wins for everyone.
      selection = pack.m_AttachList;
    }
  }
  return selection;
}

std::vector<Ref<CampObjectAttach>> CampObjectAttachManager::Result(
    const std::optional<std::vector<Ref<CampObjectAttach>>>& selection, bool random) {
  if (!selection) return {};
  if (!random || selection->empty()) return *selection;
  return {(*selection)[Random::Range(0, static_cast<int>(selection->size()))]};
}

std::vector<Ref<CampObjectAttach>> CampObjectAttachManager::CheckAttach(const std::string& chara_code,
                                                                        const std::string& /*clipName*/, bool random) {
  return Result(SelectByChara(chara_code), random);
}

std::vector<Ref<CampObjectAttach>> CampObjectAttachManager2Anim::CheckAttach(const std::string& chara_code,
                                                                             const std::string& clipName, bool random) {
  auto selection = SelectByChara(chara_code);
  // A pack that matched with an empty list still counts as a selection and keeps the clip name out
  // of it.
  if (!selection && !clipName.empty()) {
    for (const AttachPack2Animation& pack : m_AttachPack2Animation) {
      for (const std::string& target : pack.m_TargetAnimation) {
        // The target may stand anywhere in the name, as "sit" does in "chair_sit_01", and the last
        // match wins here too.
        if (clipName.find(target) != std::string::npos) selection = pack.m_AttachList;
      }
    }
  }
  return Result(selection, random);
}

}  // namespace tunora
