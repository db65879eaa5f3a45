#pragma once

#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/value_type.h"
#include "server/database/kept_value.h"

namespace tunora {

class BaseMasterDTO;
struct BaseMasterVO;

/// What the non-template code under the finder needs to know of a class of master records.
struct MasterKind {
  std::type_index type;
  const RecordType& row;
  Shared<BaseMasterDTO> (*createRecord)();
  /// The row's fields are at their offsets from the returned address.
  Shared<BaseMasterVO> (*createRow)();

  template <class T>
  static const MasterKind& Of() {
    static const MasterKind kind{typeid(T), RecordTypeOf<typename T::Row>(),
                                 []() -> Shared<BaseMasterDTO> { return MakeShared<T>(); },
                                 []() -> Shared<BaseMasterVO> { return MakeShared<typename T::Row>(); }};
    return kind;
  }
};

/// Looks up master records. Safe on any thread.
class IMasterFinder {
 public:
  virtual ~IMasterFinder() = default;

  /// None for an unknown code. A record outside its release window is found too.
  template <class T>
  Shared<T> FindMaster(const std::string& code) {
    return std::static_pointer_cast<T>(FindRecord(MasterKind::Of<T>(), code).Std());
  }
  /// The released records whose column has that value.
  template <class T>
  std::vector<Shared<T>> FindMasters(const std::string& keyName, const std::string& value) {
    return Find<T>(Column{keyName, value}, true);
  }
  template <class T>
  std::vector<Shared<T>> FindAllMasters() {
    return Find<T>(std::nullopt, true);
  }
  template <class T>
  std::vector<Shared<T>> FindMastersNoTimeLimit(const std::string& keyName, const std::string& value) {
    return Find<T>(Column{keyName, value}, false);
  }
  template <class T>
  std::vector<Shared<T>> FindAllMastersNoTimeLimit() {
    return Find<T>(std::nullopt, false);
  }
  template <class T>
  int GetMastersCount() {
    return CountRecords(MasterKind::Of<T>());
  }

 protected:
  struct Column {
    std::string name;
    std::string value;
  };

  virtual Shared<BaseMasterDTO> FindRecord(const MasterKind& kind, const std::string& code) = 0;
  virtual std::vector<Shared<BaseMasterDTO>> FindRecords(const MasterKind& kind, const std::optional<Column>& column,
                                                         bool hasTimeLimit) = 0;
  virtual int CountRecords(const MasterKind& kind) = 0;

 private:
  template <class T>
  std::vector<Shared<T>> Find(const std::optional<Column>& column, bool hasTimeLimit) {
    std::vector<Shared<T>> records;
    for (const Shared<BaseMasterDTO>& record : FindRecords(MasterKind::Of<T>(), column, hasTimeLimit)) {
      records.push_back(std::static_pointer_cast<T>(record.Std()));
    }
    return records;
  }
};

/// Stores the rows that the client writes itself.
class IMasterWriter {
 public:
  virtual ~IMasterWriter() = default;

  /// Inserts or replaces the row, and makes the record the cached one of its code. A row that the storage does not
  /// take comes to what `kept` declares: held for the run (the record is cached all the same), forgotten, or asked
  /// again until it is kept. `then` runs once the game may go on: at once, or, where the player is asked to try again,
  /// once the row is kept, and never where the player declines. Gives whether the row is stored.
  template <class T>
  bool WriteMaster(const KeptValue& kept, const Shared<T>& record, const typename T::Row& row, Action<> then = {}) {
    // Written again as it is now, should the player try again.
    std::shared_ptr<const BaseMasterVO> again;
    if (kept.whenNotKept == WhenNotKept::AskToTryAgain) again = std::make_shared<const typename T::Row>(row);
    return WriteRecord(kept, MasterKind::Of<T>(), record, row, std::move(again), std::move(then));
  }

 protected:
  virtual bool WriteRecord(const KeptValue& kept, const MasterKind& kind, const Shared<BaseMasterDTO>& record,
                           const BaseMasterVO& row, std::shared_ptr<const BaseMasterVO> again, Action<> then) = 0;
};

}  // namespace tunora
