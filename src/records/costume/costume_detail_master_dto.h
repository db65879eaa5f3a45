/*
 * Reads a costume's part codes from its row and builds the path of the pack for each part. A code
 * of "-1" marks an absent part, which the IsExist methods test. The path methods build a name from
 * whatever code they find, so ask IsExist first for a part that may be absent.
 */
#pragma once

#include <array>

#include "server/master/master_dto.h"
#include "server/vo/card_master_vo.h"

namespace tunora {

/// The parts that a costume puts on a chibi figure.
class CostumeDetailMasterDTO : public MasterDTO<CostumeDetailMasterVO> {
 public:
  std::array<std::string, 2> FaceCodes() const { return {DefaultFaceCode(0), DefaultFaceCode(1)}; }
  const std::string& DefaultFaceCode(int index) const {
    // Index 0 picks the first face and any other index the second.
    return index == 0 ? m_vo->default_face_code1 : m_vo->default_face_code2;
  }
  const std::string& DefaultBodyCode() const { return m_vo->default_body_code; }
  const std::string& DefaultFaceAttachCode() const { return m_vo->default_face_attach_code; }
  const std::string& DefaultCapCode() const { return m_vo->default_cap_code; }
  const std::string& DefaultRacketLCode() const { return m_vo->default_racket_l_code; }
  const std::string& DefaultRacketRCode() const { return m_vo->default_racket_r_code; }

  bool IsExistFaceAttach() const { return DefaultFaceAttachCode() != NO_PART; }
  bool IsExistCap() const { return DefaultCapCode() != NO_PART; }
  bool IsExistRacketL() const { return DefaultRacketLCode() != NO_PART; }
  bool IsExistRacketR() const { return DefaultRacketRCode() != NO_PART; }

  // The head pack goes by the first face code alone.
  std::string DefaultHeadPath() const { return PackOf("head/head_", DefaultFaceCode(0)); }
  std::string DefaultBodyPath() const { return PackOf("body/body_", DefaultBodyCode()); }
  std::string DefaultFaceAttachPath() const { return PackOf("face_attach/face_", DefaultFaceAttachCode()); }
  std::string DefaultCapPath() const { return PackOf("attach/cap/cap_", DefaultCapCode()); }
  // Both rackets use the same folder and prefix, so equal codes left and right name the same pack.
  std::string DefaultRacketLPath() const { return PackOf("attach/racket/racket_", DefaultRacketLCode()); }
  std::string DefaultRacketRPath() const { return PackOf("attach/racket/racket_", DefaultRacketRCode()); }

 private:
  static constexpr const char* NO_PART = "-1";

  // The cap code "3" gives "chibichara/attach/cap/cap_3.orvex3d".
  static std::string PackOf(const std::string& part, const std::string& code) {
    return "chibichara/" + part + code + ".orvex3d";
  }
};

}  // namespace tunora
