// What a figure is made of, and where its packs and clips are. The building is in chibi_chara_manager.cpp.
#include <set>

#include "engine/format/parse.h"
#include "engine/format/strings.h"
#include "presentation/chibi/chibi_chara_manager.h"
#include "records/costume/chibi_chara_master_dto.h"
#include "records/costume/costume_detail_master_dto.h"

namespace tunora {
namespace {

using Manager = ChibiCharaManager;

// An entry of this name has no clip of its own. It has a single field, so passing it to
// AnimationFolderOf would give a folder that ends in "none__"; callers test for it first.
constexpr char NO_MOTION[] = "none";
constexpr char RACKET_L_EFFECT[] = "eff_1100004001";
constexpr char RACKET_R_EFFECT[] = "eff_1100004101";
constexpr char PACK_ENDING[] = ".orvex3d";

bool Has(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

/// "M_H4001_00_00_L_LOOP" is in "chibichara/animation/m_h4001_00".
std::string AnimationFolderOf(const std::string& clip) {
  // Of the lower-case fields m, h4001, 00, 00, l and loop, only the first three name the folder.
  // The resize also pads a shorter name with empty fields, so that the three indexes below stay in
  // range.
  std::vector<std::string> fields = Split(ToLower(clip), '_');
  fields.resize(3);
  return std::string(Manager::BaseFolder) + "animation/" + fields[0] + "_" + fields[1] + "_" + fields[2];
}

// Head and body are taken unconditionally. The other parts need a code that parses to a number,
// and their names otherwise stay empty, which CreateAnimationDictionary reads as "no cap" or "no
// racket".
void AddParts(const CostumeDetailMasterDTO& costume, Manager::ChibiCharaData& data, Manager::Names& packs) {
  // Records the full pack path and hands back the bare name, so that the name in the data and the
  // requested pack cannot drift apart.
  const auto take = [&](const std::string& folder, const std::string& name) {
    packs.push_back(folder + name + PACK_ENDING);
    return name;
  };
  data.headAssetName = take(Manager::HeadAssetBundlePath, "head_" + costume.DefaultFaceCode(0));
  // Here 0 means no second head, while 0 is a valid code for the parts below. Only the name is
  // stored, and no pack is added for it.
  if (Manager::PartNumber(costume.DefaultFaceCode(1)) > 0) data.subHeadAssetName = "head_" + costume.DefaultFaceCode(1);
  data.bodyAssetName = take(Manager::BodyAssetBundlePath, "body_" + costume.DefaultBodyCode());
  if (const std::string& code = costume.DefaultFaceAttachCode(); Manager::PartNumber(code) >= 0) {
    data.faceAttachAssetName = take(Manager::FaceAttachAssetBundlePath, "face_" + code);
  }
  if (const std::string& code = costume.DefaultCapCode(); Manager::PartNumber(code) >= 0) {
    data.capAssetName = take(Manager::CapAssetBundlePath, "cap_" + code);
  }
  if (const std::string& code = costume.DefaultRacketLCode(); Manager::PartNumber(code) >= 0) {
    data.racketLAssetName = take(Manager::RacketAssetBundlePath, "racket_" + code);
    // The effect depends on the hand and not on the racket code, so figures with different rackets
    // still share this pack.
    data.racketLEffectAssetName = take(Manager::EffectAssetBundlePath, RACKET_L_EFFECT);
  }
  if (const std::string& code = costume.DefaultRacketRCode(); Manager::PartNumber(code) >= 0) {
    data.racketRAssetName = take(Manager::RacketAssetBundlePath, "racket_" + code);
    data.racketREffectAssetName = take(Manager::EffectAssetBundlePath, RACKET_R_EFFECT);
  }
}

// Names and parents are parallel lists: entry i of one belongs to entry i of the other, so both
// must grow together. If two animations use the same prop under different parents, the first
// parent is kept.
void AddProps(const Manager::AnimationDatas& animations, Manager::ChibiCharaData& data, Manager::Names& packs) {
  for (const auto& animation : animations) {
    for (const auto& prop : animation.GetAnimationAttachDatas()) {
      const std::string& name = prop.AttachObjectName();
      if (std::ranges::find(data.attachAssetNames, name) != data.attachAssetNames.end()) continue;
      data.attachAssetNames.push_back(name);
      data.attachParentNames.push_back(prop.AttachParentName());
      packs.push_back(Manager::PropFolderOf(name) + name + PACK_ENDING);
    }
  }
}

}  // namespace

// Text that is not a number gives -1, so one comparison with 0 rules out both missing and negative
// codes.
int64_t ChibiCharaManager::PartNumber(const std::string& code) { return ParseInt64(code).value_or(-1); }

std::string ChibiCharaManager::PropFolderOf(const std::string& name) {
  return Has(name, "attach_") ? AttachAssetBundlePath : EffectAssetBundlePath;
}

// Replaces the clips of each figure with this code, not just the first; an unknown code changes
// nothing.
void ChibiCharaManager::DataContainer::SetChibiCharaMotionList(int chibiCharaCode, const Names& clips) {
  for (ChibiCharaData& data : chibiCharaDatas) {
    if (data.chibiCharaCode == chibiCharaCode) data.animationClips = clips;
  }
}

// Gathers the motion packs first, then the parts and props of each figure, and lists the packs
// without repeats. A content pack without a master is skipped, so figure i in the result need not
// match content pack i.
Manager::DataContainer ChibiCharaManager::CheckChibiCharaAssetBundleDatas(
    const std::vector<ChibiCharaContentPack>& contentPacks, const AnimationDatas& animationDatas) {
  DataContainer container(animationDatas);
  Names packs;
  for (const auto& animation : animationDatas) {
    if (animation.AnimationName() == NO_MOTION) continue;
    packs.push_back(AnimationFolderOf(animation.AnimationName()) + PACK_ENDING);
  }
  for (const auto& [master, costume] : contentPacks) {
    if (!master) continue;
    ChibiCharaData data{.chibiCharaCode = master->CharacterCode(),
                        .chibiCharaName = master->CharacterMasterCode(),
                        .chibiCharaVoiceCode = master->VoiceCode(),
                        .chibiCharaSize = master->Size()};
    // Without a chosen costume the master's own is used, which must then exist because it is
    // dereferenced.
    AddParts(*(costume ? costume : master->CostumeDetailMaster()), data, packs);
    AddProps(animationDatas, data, packs);
    container.ChibiCharaDatas().push_back(std::move(data));
  }

  std::set<std::string> seen;
  for (const std::string& pack : packs) {
    // The insert succeeds only at the first sight of a path, so the order of the packs is kept: A,
    // B, A becomes A, B.
    if (seen.insert(pack).second) container.AddTargetAssetBundleName(pack);
  }
  return container;
}

Manager::DataContainer ChibiCharaManager::CheckWithMotions(const std::vector<ChibiCharaContentPack>& contentPacks,
                                                           const Names& motionNames) {
  DataContainer container = CheckChibiCharaAssetBundleDatas(contentPacks, {motionNames.begin(), motionNames.end()});
  // The figures share one clip list, in the order given.
  for (ChibiCharaData& data : container.ChibiCharaDatas()) data.animationClips = motionNames;
  return container;
}

Manager::Names ChibiCharaManager::GetAnimationAssetPath(const std::string& partsName, const Names& clips) {
  Names paths;
  for (const std::string& clip : clips) {
    // For the parts name "body", "M_H4001_00_00_L_LOOP" becomes
    // "chibichara/animation/m_h4001_00/body/m_h4001_00_00_l_loop.anim". A "none" clip becomes
    // "none.anim" rather than being left out, so path i always belongs to clip i.
    const std::string stem = clip == NO_MOTION ? clip : AnimationFolderOf(clip) + "/" + partsName + "/" + clip;
    paths.push_back(ToLower(stem) + ".anim");
  }
  return paths;
}

Manager::Names ChibiCharaManager::GetAnimationAssetBundlePath(const Names& clips) {
  Names packs;
  for (const std::string& clip : clips) {
    // This matches any name containing either word, in lower case only. Repeats stay in: two clips
    // from one folder give the same pack twice.
    if (!Has(clip, NO_MOTION) && !Has(clip, "dummy")) packs.push_back(AnimationFolderOf(clip) + PACK_ENDING);
  }
  return packs;
}

Manager::AnimationDictionary ChibiCharaManager::CreateAnimationDictionary(const ChibiCharaData& data,
                                                                          const Names& clipNames) {
  AnimationDictionary dictionary;
  const auto add = [&](const std::string& templateName, const std::string& kind) {
    const Names paths = GetAnimationAssetPath(kind, clipNames.empty() ? data.animationClips : clipNames);
    // Appends instead of assigning, because two calls can share a template name. With the same
    // code in both hands, the one racket entry holds the racket_l paths followed by the racket_r
    // paths.
    std::ranges::copy(paths, std::back_inserter(dictionary[templateName]));
  };
  add(data.headAssetName, "head");
  add(data.faceAttachAssetName, "face_attach");
  add(data.bodyAssetName, "body");
  if (!data.capAssetName.empty()) add(data.capAssetName, "cap");
  if (!data.racketLAssetName.empty()) {
    add(data.racketLAssetName, "racket_l");
    add(data.racketLEffectAssetName, data.racketLEffectAssetName);
  }
  if (!data.racketRAssetName.empty()) {
    add(data.racketRAssetName, "racket_r");
    add(data.racketREffectAssetName, data.racketREffectAssetName);
  }
  // Props, like the racket effects, have their clips in a folder of their own name, so the name
  // serves as both key and kind.
  for (const std::string& name : data.attachAssetNames) add(name, name);
  return dictionary;
}

}  // namespace tunora
