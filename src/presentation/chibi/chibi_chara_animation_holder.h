#pragma once

#include <map>

#include "engine/animation/animation_clip.h"

namespace tunora {

/// Clips by position. An empty entry is a clip that the part does not have.
using AnimationClips = std::vector<Shared<AnimationClip>>;

/// The clips of one part of a figure, by lower-cased name and in the order of their registration.
class ChibiCharaAnimationHolder {
 public:
  explicit ChibiCharaAnimationHolder(std::string ownerName) : m_AnimationOwnerName(std::move(ownerName)) {}

  const std::string& OwnerName() const { return m_AnimationOwnerName; }
  /// Every call takes a position, also for no clip. Of two clips with one name the first is kept.
  void AddAnimationClip(const Shared<AnimationClip>& animationClip);
  Shared<AnimationClip> GetAnimationClip(const std::string& animationName) const;
  /// Its positions stay, empty.
  void RemoveAnimationClip(const std::string& animationName) { m_AnimationClipDictionary.erase(animationName); }
  /// A key for each position: "idle_00", "idle_01", "dummy_00".
  std::vector<std::string> GetAnimationNames() const;
  AnimationClips GetAnimationClips() const;
  void Release();

 private:
  struct Position {
    std::string key;
    std::string clipName;
  };

  std::string m_AnimationOwnerName;
  std::vector<Position> m_DictionaryKeyList;
  std::map<std::string, Shared<AnimationClip>> m_AnimationClipDictionary;
};

}  // namespace tunora
