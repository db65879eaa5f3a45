#pragma once

#include "foundation/codecs/aes_cryptography.h"
#include "local_server/core/world.h"

namespace tunora::local {

/// What came of the slow work of a call in hand (see Call::WorkedOut), by its key.
using WorkedOutResults = std::map<std::string, std::string>;

/// Slow work that a call asks for and that has not been done yet: the call is undone, the work done while other calls
/// run, and the call run again. It is not an exception of the standard library's, so that no handler takes it for a
/// failure.
struct WorkToDoOutside {
  std::string key;
  std::function<std::string()> work;
};

/// One request, as its handler sees it. The payload is the JSON body, the query and the path's ":name" parts together.
/// A value that is missing or of the wrong kind refuses the call.
class Call {
 public:
  /// Without `workedOut`, slow work is done at once.
  Call(World& world, Player* caller, std::string uniqueId, JsonObject payload, AesCryptography apiCipher,
       const WorkedOutResults* workedOut = nullptr);

  /// The player who signed the call.
  Player& Me() const;
  /// Of the device that signed the call.
  const std::string& UniqueId() const { return m_uniqueId; }

  bool Has(std::string_view key) const;
  int Int(std::string_view key) const { return Value<int>(key); }
  int64_t Id(std::string_view key) const { return Value<int64_t>(key); }
  std::string Text(std::string_view key) const { return Value<std::string>(key); }

  template <class T>
  T Value(std::string_view key) const {
    T value{};
    ReadKey(key, ValueTypeOf<T>(), &value);
    return value;
  }

  template <class T>
  T ValueOr(std::string_view key, T fallback) const {
    return Has(key) ? Value<T>(key) : fallback;
  }

  /// The whole payload as a record.
  template <DescribedRecord T>
  T Payload() const {
    T record{};
    ReadAll(RecordTypeOf<T>(), &record);
    return record;
  }

  /// Replaces an encrypted payload by its content. Nothing marks one as such, so its handler must know.
  void Decrypt() { Decrypt(m_apiCipher); }
  void Decrypt(const AesCryptography& cipher);

  /// What `work` gives, worked out while other calls run: for work that is slow and uses nothing but what it holds,
  /// such as a password's hash. The first time, the call is undone, and once the work is done it is run again, on the
  /// world as it is by then, and given the result. `key` must tell apart all of a call's work whose results may differ.
  std::string WorkedOut(const std::string& key, std::function<std::string()> work) const;

  World& world;
  const Masters& masters;
  /// Unix seconds.
  const int64_t now;

 private:
  void ReadKey(std::string_view key, const ValueType& type, void* value) const;
  void ReadAll(const RecordType& type, void* record) const;

  Player* m_caller;
  std::string m_uniqueId;
  JsonObject m_payload;
  AesCryptography m_apiCipher;
  const WorkedOutResults* m_workedOut;
};

}  // namespace tunora::local
