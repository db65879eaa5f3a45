/*
 * Finds a school's SchoolList value, and from it the four-digit number, through a table that runs
 * parallel to the enum.
 */
#include "records/profile/school_master_dto.h"

#include "engine/format/format.h"
#include "foundation/logging/debug.h"

namespace tunora {
namespace {

/// In the order of SchoolList.
constexpr std::array SCHOOL_NUMBERS{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 20};

}  // namespace

int SchoolMasterDTO::SchoolType() const {
  for (int type = 0; type < static_cast<int>(SchoolList::MAX); ++type) {
    // The position is the result, not the number: "SCHOOL_20" gives 10.
    if (m_vo->code == SchoolDTO::GetSchoolCode(std::to_string(SCHOOL_NUMBERS[type]))) return type;
  }
  Debug::LogError("学校コード間違っています(" + m_vo->code + ")");
  return static_cast<int>(SchoolList::NONE);
}

std::string SchoolMasterDTO::SchoolID() const {
  const int type = SchoolType();
  // NONE is -1 and cannot index the table, so it becomes "0000".
  return Format("{0:D4}", type < 0 ? 0 : SCHOOL_NUMBERS[type]);
}

}  // namespace tunora
