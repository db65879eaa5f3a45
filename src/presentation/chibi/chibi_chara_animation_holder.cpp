/*
 * Keeps clips in the order they were added, in a list of positions beside a map from lower-case
 * name to clip. GetAnimationNames and GetAnimationClips both walk the list, so their results match
 * index by index.
 */
#include "presentation/chibi/chibi_chara_animation_holder.h"

#include "engine/format/format.h"
#include "engine/format/strings.h"

namespace tunora {

void ChibiCharaAnimationHolder::AddAnimationClip(const Shared<AnimationClip>& animationClip) {
  const std::string name = animationClip ? ToLower(animationClip->Name()) : "dummy";
  // Counted before the new position is added: "walk" added twice gives the keys "walk_00" and
  // "walk_01".
  const auto counter = static_cast<int>(std::ranges::count(m_DictionaryKeyList, name, &Position::clipName));
  m_DictionaryKeyList.push_back({Format("{0}_{1:00}", name, counter), name});
  // The first clip of a name stays; later positions with that name share it.
  m_AnimationClipDictionary.try_emplace(name, animationClip);
}

Shared<AnimationClip> ChibiCharaAnimationHolder::GetAnimationClip(const std::string& animationName) const {
  // Expects the lower-case clip name, such as "walk", not a numbered key.
  const auto found = m_AnimationClipDictionary.find(animationName);
  return found == m_AnimationClipDictionary.end() ? nullptr : found->second;
}

std::vector<std::string> ChibiCharaAnimationHolder::GetAnimationNames() const {
  std::vector<std::string> keys;
  for (const Position& position : m_DictionaryKeyList) keys.push_back(position.key);
  return keys;
}

AnimationClips ChibiCharaAnimationHolder::GetAnimationClips() const {
  AnimationClips clips;
  for (const Position& position : m_DictionaryKeyList) clips.push_back(GetAnimationClip(position.clipName));
  return clips;
}

void ChibiCharaAnimationHolder::Release() {
  m_DictionaryKeyList.clear();
  m_AnimationClipDictionary.clear();
}

}  // namespace tunora
