#pragma once

#include <string>

#include "engine/core/record.h"
#include "server/master/master_finder.h"

namespace tunora {

struct BaseMasterVO;

/// What the cache remembers of a record that is outside its release window.
class HiddenMasterDTO {
 public:
  HiddenMasterDTO(int64_t releaseStartAt, int64_t releaseEndAt)
      : m_releaseStartAt(releaseStartAt), m_releaseEndAt(releaseEndAt) {}

  /// Both ends count, and an end of 0 is no end.
  bool IsAppeared(int64_t time) const {
    return m_releaseStartAt <= time && (m_releaseEndAt == 0 || m_releaseEndAt >= time);
  }

 private:
  int64_t m_releaseStartAt;
  int64_t m_releaseEndAt;
};

/// A row of a master table, with the codes that it holds resolved to other records.
class BaseMasterDTO {
 public:
  virtual ~BaseMasterDTO() = default;

  virtual const RecordType& TypeOfVO() const = 0;
  /// The row is of TypeOfVO.
  virtual void SetVO(Shared<BaseMasterVO> vo, IMasterFinder& finder) = 0;
  virtual std::string Code() const = 0;
  /// Unix seconds.
  virtual int64_t ReleaseStartAt() const { return 0; }
  virtual int64_t ReleaseEndAt() const { return 0; }
  virtual std::string Name() const { return ""; }

  bool IsAppeared(int64_t time) const { return CreateHiddenMaster().IsAppeared(time); }
  HiddenMasterDTO CreateHiddenMaster() const { return {ReleaseStartAt(), ReleaseEndAt()}; }
};

/// Which of a record's pictures is meant.
enum class SizeType { SIZE_S, SIZE_M, SIZE_M_2, SIZE_L, SIZE_2L, SIZE_3L };

/// The base of a master record over the row T. The code, the name and the release window come from the columns
/// `code`, `name`, `release_start_at` and `release_end_at`, where the row has them.
///
///   class SchoolTipDTO : public MasterDTO<SchoolTipVO> {
///    public:
///     int Weight() const { return m_vo->weight; }
///     const Shared<SchoolMasterDTO>& School() const { return m_school; }
///
///    private:
///     void ResolveCodes(IMasterFinder& finder) override;  // m_school = finder.FindMaster<SchoolMasterDTO>(...)
///     Shared<SchoolMasterDTO> m_school;
///   };
template <class T>
class MasterDTO : public BaseMasterDTO {
 public:
  using Row = T;

  const RecordType& TypeOfVO() const override { return RecordTypeOf<T>(); }
  void SetVO(Shared<BaseMasterVO> vo, IMasterFinder& finder) override {
    m_vo = std::static_pointer_cast<T>(vo.Std());
    ResolveCodes(finder);
  }

  std::string Code() const override {
    if constexpr (requires { m_vo->code; }) return m_vo->code;
    return "";
  }
  std::string Name() const override {
    if constexpr (requires { m_vo->name; }) return m_vo->name;
    return "";
  }
  int64_t ReleaseStartAt() const override {
    if constexpr (requires { m_vo->release_start_at; }) return m_vo->release_start_at;
    return 0;
  }
  int64_t ReleaseEndAt() const override {
    if constexpr (requires { m_vo->release_end_at; }) return m_vo->release_end_at;
    return 0;
  }

 protected:
  /// The second half of SetVO: looks up the records that the row refers to. Cached records must not hold each other
  /// in a ring: the way back is a Weak.
  virtual void ResolveCodes(IMasterFinder& /*finder*/) {}

  /// A number that names no member passes through.
  template <class E>
  static E ToEnum(int value) {
    return static_cast<E>(value);
  }

  Shared<T> m_vo;
};

/// The base of a record over one JSON record that is no master row.
template <class T>
class HashHoldableDTO {
 protected:
  Shared<T> m_vo;
};

}  // namespace tunora
