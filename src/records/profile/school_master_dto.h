#pragma once

#include "server/master/master_dto.h"
#include "server/vo/system_master_vo.h"

namespace tunora {

/// A school, to which characters and decorations belong.
class SchoolMasterDTO : public MasterDTO<SchoolMasterVO> {
 public:
  enum class SchoolList {
    NONE = -1,
    SCHOOL_1,
    SCHOOL_2,
    SCHOOL_3,
    SCHOOL_4,
    SCHOOL_5,
    SCHOOL_6,
    SCHOOL_7,
    SCHOOL_8,
    SCHOOL_9,
    SCHOOL_10,
    SCHOOL_20,
    MAX,
  };

  const std::string& ShortName() const { return m_vo->short_name; }
  int OrderIndex() const { return m_vo->order_index; }
  /// Whether the lists' filters offer it.
  bool IsGettable() const { return m_vo->is_gettable; }
  /// A value of SchoolList. A code that is none of them is logged.
  int SchoolType() const;
  /// The four digits that stand for it in the names of assets.
  std::string SchoolID() const;
};

namespace SchoolDTO {

inline constexpr char SCHOOL_CODE[] = "SCHOOL_";
inline std::string GetSchoolCode(const std::string& no) { return SCHOOL_CODE + no; }

}  // namespace SchoolDTO

}  // namespace tunora
