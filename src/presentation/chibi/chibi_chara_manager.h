#pragma once

#include "engine/assets/prefab.h"
#include "engine/graphics/material.h"
#include "foundation/async/answer.h"
#include "presentation/chibi/chibi_chara_base.h"

namespace tunora {

class ChibiCharaMasterDTO;
class CostumeDetailMasterDTO;
class IAssetsBinder;

/// Builds chibi figures from part packs. Bind the callbacks. The usual order:
///
///   const auto container = ChibiCharaManager::CheckWithMotions({{chibiMaster, costumeDetail}}, motionNames);
///   co_await RequestPreload(container.TargetAssetBundleNames());
///   manager->GetChibiCharaBase(AssetsBinder(), container.ChibiCharaDatas(), container.ChibiCharaAnimations(),
///                              "Costume", Bind(this, &Page::OnFigures));   // they arrive hidden, with no parent
class ChibiCharaManager : public Component {
  COMPONENT(ChibiCharaManager, Component);

 public:
  using Names = std::vector<std::string>;
  using AnimationDatas = ChibiCharaBase::AnimationDatas;
  using Figures = std::vector<Ref<ChibiCharaBase>>;
  /// The clip assets of each part, by the name of its template.
  using AnimationDictionary = std::map<std::string, Names>;

  static constexpr char BaseFolder[] = "chibichara/";
  static constexpr char HeadAssetBundlePath[] = "chibichara/head/";
  static constexpr char BodyAssetBundlePath[] = "chibichara/body/";
  static constexpr char FaceAttachAssetBundlePath[] = "chibichara/face_attach/";
  static constexpr char CapAssetBundlePath[] = "chibichara/attach/cap/";
  static constexpr char AttachAssetBundlePath[] = "chibichara/attach/";
  static constexpr char RacketAssetBundlePath[] = "chibichara/attach/racket/";
  static constexpr char EffectAssetBundlePath[] = "chibichara/effect/";

  /// Whom to build. Without a costume the figure wears its own; without a master the entry is skipped.
  struct ChibiCharaContentPack {
    Shared<ChibiCharaMasterDTO> ChibiCharaDTO;
    Shared<CostumeDetailMasterDTO> CostumeDTO;
  };

  /// What one figure is made of. An empty name is a part that it does not have.
  struct ChibiCharaData {
    int chibiCharaCode = 0;
    std::string chibiCharaName;
    std::string chibiCharaVoiceCode;
    int chibiCharaSize = ChibiCharaBase::SIZE_MIDDLE;
    std::string headAssetName;
    /// It lies in the head's pack.
    std::string subHeadAssetName;
    std::string bodyAssetName;
    std::string faceAttachAssetName;
    std::string capAssetName;
    std::string racketLAssetName;
    std::string racketLEffectAssetName;
    std::string racketRAssetName;
    std::string racketREffectAssetName;
    Names attachAssetNames;
    Names attachParentNames;
    /// Clip i is played by state i of the base controller.
    Names animationClips{"m_h4001_00_00_l_loop"};
  };

  /// The figures to build, and the packs that they need.
  class DataContainer {
   public:
    explicit DataContainer(AnimationDatas animations = {}) : chibiCharaAnimations(std::move(animations)) {}

    const Names& TargetAssetBundleNames() const { return targetAssetBundelNames; }
    void AddTargetAssetBundleName(std::string name) { targetAssetBundelNames.push_back(std::move(name)); }
    void SetTargetAssetBundleNames(Names names) { targetAssetBundelNames = std::move(names); }
    const std::vector<ChibiCharaData>& ChibiCharaDatas() const { return chibiCharaDatas; }
    std::vector<ChibiCharaData>& ChibiCharaDatas() { return chibiCharaDatas; }
    const AnimationDatas& ChibiCharaAnimations() const { return chibiCharaAnimations; }
    void SetChibiCharaMotionList(int chibiCharaCode, const Names& clips);

   private:
    Names targetAssetBundelNames;
    std::vector<ChibiCharaData> chibiCharaDatas;
    AnimationDatas chibiCharaAnimations;
  };

  static DataContainer CheckChibiCharaAssetBundleDatas(const std::vector<ChibiCharaContentPack>& contentPacks,
                                                       const AnimationDatas& animationDatas);
  /// The check for figures that all play the same motions, in this order and without props.
  static DataContainer CheckWithMotions(const std::vector<ChibiCharaContentPack>& contentPacks,
                                        const Names& motionNames);

  /// The figures come in the order of their completion, without those that failed. With no data `res` is not called.
  void GetChibiCharaBase(Shared<IAssetsBinder> binder, const std::vector<ChibiCharaData>& chibiCharaDatas,
                         const AnimationDatas& chibiCharaAnimations, const std::string& baseAnimatorName,
                         Action<Figures> res);
  /// The same, starting one build a frame. The task may end before `res` is called.
  Task GetChibiCharaBase2(Shared<IAssetsBinder> binder, std::vector<ChibiCharaData> chibiCharaDatas,
                          AnimationDatas chibiCharaAnimations, std::string baseAnimatorName, Action<Figures> res);
  // The same two, for a task to await. With no data they fail.
  Answer<Figures> RequestChibiCharaBase(Shared<IAssetsBinder> binder,
                                        const std::vector<ChibiCharaData>& chibiCharaDatas,
                                        const AnimationDatas& chibiCharaAnimations,
                                        const std::string& baseAnimatorName);
  Answer<Figures> RequestChibiCharaBaseByFrames(Shared<IAssetsBinder> binder,
                                                std::vector<ChibiCharaData> chibiCharaDatas,
                                                AnimationDatas chibiCharaAnimations, std::string baseAnimatorName);
  /// The answer is none when the build fails.
  Answer<Ref<ChibiCharaBase>> RequestChibiCharaBaseOne(const ChibiCharaData& data, Shared<IAssetsBinder> binder,
                                                       const AnimationDatas& chibiCharaAnimations,
                                                       const std::string& baseAnimatorName);
  /// Only the parts, without clips.
  void CreateChibiCharaModel(Shared<IAssetsBinder> binder, const ChibiCharaData& data,
                             Action<Ref<ChibiCharaBase>> callback);

  /// With no clip names, those of the data.
  static AnimationDictionary CreateAnimationDictionary(const ChibiCharaData& data, const Names& clipNames = {});
  /// `additional` clips are registered but not installed.
  void RegistrationAnimationClips(Shared<IAssetsBinder> binder, const Ref<ChibiCharaBase>& chibiCharaBase,
                                  const AnimationDictionary& animationDictionary, Action<> callback, bool additional);
  /// Registers more clips, for a task to await; it fails for a figure that this manager did not build.
  Answer<> RequestAddAnimation(Shared<IAssetsBinder> binder, const Ref<ChibiCharaBase>& chibiCharaBase,
                               const Names& animationClipNames);

  /// Dresses the figure in the costume's body, face attachment and cap, whose packs the binder must hold, for a task to
  /// await. The figure gains no part that it lacked, and loses the face attachment or cap that the costume has not.
  /// It fails without a binder, a figure or a costume.
  Answer<> RequestCostumeChange(Shared<IAssetsBinder> binder, const Ref<ChibiCharaBase>& chibi,
                                const Shared<CostumeDetailMasterDTO>& dto);

  void SetChibiCharaData(const ChibiCharaData& data);
  /// Of the figure that was last built with that code (in decimal), or null.
  const ChibiCharaData* GetChibiCharaData(const std::string& keyCode) const;

  /// A part's code as a number; -1 stands for no part.
  static int64_t PartNumber(const std::string& code);
  static std::string PropFolderOf(const std::string& name);
  /// One entry for each name; none for what the packs lack.
  static void GetChibiCharaParts(Shared<IAssetsBinder> binder, const Names& assetNames,
                                 Action<std::vector<Shared<Prefab>>> callback);
  static Shared<Prefab> GetAssetData_Name(const std::vector<Shared<Prefab>>& assets, const std::string& assetName);
  static Names GetAnimationAssetPath(const std::string& partsName, const Names& clips);
  static Names GetAnimationAssetBundlePath(const Names& clips);
  /// One entry for each name; none for what the packs lack.
  static void GetAnimationClips(Shared<IAssetsBinder> binder, const Names& animationNames,
                                Action<AnimationClips> callback);
  /// The same, but an empty list is answered at once.
  static void GetAnimationClipsNullable(Shared<IAssetsBinder> binder, const Names& animationNames,
                                        Action<AnimationClips> callback);
  /// The same, asking for one clip a frame.
  static Task GetAnimationClipsNullable_Coroutine(Shared<IAssetsBinder> binder, Names animationNames,
                                                  Action<AnimationClips> callback);

 private:
  void FinishFigure(ChibiCharaBase& figure);
  void GetChibiCharaBaseOne(const ChibiCharaData& data, Shared<IAssetsBinder> binder,
                            const AnimationDatas& chibiCharaAnimations, const std::string& baseAnimatorName,
                            Action<Ref<ChibiCharaBase>> callback);
  /// For a figure that this manager did not build nothing happens, and `func` is not called.
  void AddAnimation(Shared<IAssetsBinder> binder, const Ref<ChibiCharaBase>& chibiCharaBase,
                    const Names& animationClipNames, Action<> func);
  void CostumeChange(Shared<IAssetsBinder> binder, const Ref<ChibiCharaBase>& chibi, const CostumeDetailMasterDTO& dto,
                     Action<> func);

  std::optional<Material> m_ChibiCharaMaterial;
  std::map<std::string, ChibiCharaData> m_ChibiCharaDataDictionary;
};

}  // namespace tunora
