/*
 * Tells from the server's time whether a costume is released or being introduced, and builds the
 * asset names of its model, icon and simple picture. The asset names derive from the row's file
 * name, except that an icon may have its own.
 */
#include "records/costume/costume_master_dto.h"

#include "records/costume/costume_detail_master_dto.h"

namespace tunora {
namespace {

constexpr int64_t TERM_NO_SETTING = 0;
constexpr const char* MODEL_ASSET_PATH = "contents/live2d/";
constexpr const char* ICON_ASSET_PATH = "contents/costume/";
constexpr const char* SIMPLE_CHARA_ASSET_PATH = "contents/simplechara/";

}  // namespace

void CostumeMasterDTO::ResolveCodes(IMasterFinder& finder) {
  m_detailMaster = finder.FindMaster<CostumeDetailMasterDTO>(CostumeDetailMasterCode());
}

bool CostumeMasterDTO::IsReleaseTerm(int64_t serverTime) const {
  // With a start of 100 and an end of 200 the term runs from 101 to 199. An end of 0 leaves it
  // open, while a start of 0 needs no special case, as a positive time is already later.
  return ReleaseStartAt() < serverTime && (ReleaseEndAt() == TERM_NO_SETTING || serverTime < ReleaseEndAt());
}

bool CostumeMasterDTO::IsIntroduceTerm(int64_t serverTime) const {
  // A limit of 0 excludes nothing, so a costume without either date is in its term at any time;
  // IsBothIntroduceTermNoSetting tells that case apart.
  return !IsBeforeIntroduceTerm(serverTime) && !IsAfterIntroduceTerm(serverTime);
}

bool CostumeMasterDTO::IsBothIntroduceTermNoSetting() const {
  return IntroduceStartAt() == TERM_NO_SETTING && IntroduceEndAt() == TERM_NO_SETTING;
}

bool CostumeMasterDTO::IsBeforeIntroduceTerm(int64_t serverTime) const {
  return IntroduceStartAt() != TERM_NO_SETTING && serverTime < IntroduceStartAt();
}

bool CostumeMasterDTO::IsAfterIntroduceTerm(int64_t serverTime) const {
  return IntroduceEndAt() != TERM_NO_SETTING && IntroduceEndAt() < serverTime;
}

std::string CostumeMasterDTO::Live2dModelFile() const {
  if (CostumeType() != CostumeTypes::Live2D) return "";
  return MODEL_ASSET_PATH + Live2dBaseName() + ".orvex3d";
}

std::string CostumeMasterDTO::Live2dModelJson() const {
  if (CostumeType() != CostumeTypes::Live2D) return "";
  // The base name is both folder and file: "a01" gives
  // "contents/live2d/live2d_a01/live2d_a01.model.json".
  return MODEL_ASSET_PATH + Live2dBaseName() + "/" + Live2dBaseName() + ".model.json";
}

const std::string& CostumeMasterDTO::IconFileName() const {
  // The bundle and texture names both come through here, so they agree on the fallback.
  return m_vo->icon_file_name.empty() ? FileName() : m_vo->icon_file_name;
}

std::string CostumeMasterDTO::IconAssetBundlelName() const { return ICON_ASSET_PATH + IconFileName() + ".orvex3d"; }

std::string CostumeMasterDTO::IconTextureName() const {
  return ICON_ASSET_PATH + IconFileName() + "/costume_" + IconFileName() + ".png";
}

std::string CostumeMasterDTO::SimpleCharaAssetBundlelName() const {
  return SIMPLE_CHARA_ASSET_PATH + FileName() + ".orvex3d";
}

std::string CostumeMasterDTO::SimpleCharaTextureName(const std::string& suffix) const {
  return SIMPLE_CHARA_ASSET_PATH + FileName() + "/simplechara_" + FileName() + "_" + suffix + ".png";
}

}  // namespace tunora
