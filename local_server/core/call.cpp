/*
 * Gives a handler typed access to the payload of one call, its player and its slow work. What the
 * client got wrong, such as a missing key or a malformed value, is thrown as a Refusal, so it
 * reaches the client as an answer and not as a server fault.
 */
#include "local_server/core/call.h"

namespace tunora::local {
namespace {

/// Numbers and flags arrive as texts in a query.
bool IsWrittenAsText(const ValueType& type, const Json& json) {
  using enum ValueKind;
  // The text "5" is parsed to the number 5 for an Int32, but stays a text where the type is not
  // one of these.
  const ValueKind kind = type.kind;
  return json.is_string() && (kind == Bool || kind == Int32 || kind == Int64 || kind == Float || kind == Double);
}

}  // namespace

Call::Call(World& world, Player* caller, std::string uniqueId, JsonObject payload, AesCryptography apiCipher,
           const WorkedOutResults* workedOut)
    : world(world),
      masters(world.masters),
      now(world.now),
      m_caller(caller),
      m_uniqueId(std::move(uniqueId)),
      m_payload(std::move(payload)),
      m_apiCipher(std::move(apiCipher)),
      m_workedOut(workedOut) {}

Player& Call::Me() const {
  if (!m_caller) throw Refusal("Please log in.", Status::UNAUTHORIZED);
  return *m_caller;
}

std::string Call::WorkedOut(const std::string& key, std::function<std::string()> work) const {
  if (!m_workedOut) return work();
  if (const auto done = m_workedOut->find(key); done != m_workedOut->end()) return done->second;
  // Leaves the handler midway. Api::Run undoes the transaction, does the work, stores the result
  // under the key and runs the call again, so a handler must ask with the same key on each pass.
  throw WorkToDoOutside{key, std::move(work)};
}

bool Call::Has(std::string_view key) const {
  const Json* value = m_payload.if_contains(key);
  return value && !value->is_null();
}

void Call::ReadKey(std::string_view key, const ValueType& type, void* value) const {
  Require(Has(key), fmt::format("The request lacks \"{}\".", key));
  const Json& json = m_payload.at(key);
  try {
    ReadValue(type, value, IsWrittenAsText(type, json) ? ParseJson(json.get_string()) : json);
  } catch (const JsonError& error) {
    throw Refusal(fmt::format("The request's \"{}\" is malformed: {}.", key, error.what()));
  }
}

void Call::ReadAll(const RecordType& type, void* record) const {
  for (const RecordField& field : type.fields) {
    // Absent and null fields are skipped, so the record keeps the values it came with.
    if (Has(field.name)) ReadKey(field.name, field.type(), field.In(record));
  }
}

void Call::Decrypt(const AesCryptography& cipher) {
  const std::string envelope = Text("cdata");
  try {
    // Replaces the whole payload, so later reads see only the decrypted members. Content that is
    // not a JSON object is refused like a failed decryption.
    m_payload = ParseJson(cipher.DecodeBase64AndDecrypt(envelope)).as_object();
  } catch (const std::exception&) {
    throw Refusal("The request cannot be decrypted.");
  }
}

}  // namespace tunora::local
