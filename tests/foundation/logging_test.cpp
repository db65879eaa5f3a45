/*
 * Follows an error text from the logging call to the crash report. Listeners of the engine log get
 * a fixed marker only, while the text itself is redacted and kept in LogErrorStack until PullLog()
 * takes it. The redaction rules are also tested on their own.
 */
#include "engine/core/log.h"
#include "engine/format/strings.h"
#include "foundation/logging/debug.h"
#include "foundation/logging/log_error_stack.h"
#include "foundation/logging/redaction.h"

namespace tunora {
namespace {

TEST(Debug, TheEngineHearsOnlyTheMarkerAndTheTextsWaitForTheCrashReport) {
  // Pulling empties the stack, so errors left by earlier tests don't mix with these.
  LogErrorStack::PullLog();
  std::vector<std::string> heard;
  const int listener = Log::AddListener([&](LogLevel, const std::string& message) { heard.push_back(message); });
  Debug::LogError("first");
  Debug::LogError("");
  Debug::LogErrorFormat("sent password={0}", "swordfish");
  Log::RemoveListener(listener);

  // Even the empty text sends its marker, but it adds no line to the report below.
  EXPECT_EQ(heard, std::vector<std::string>(3, "LogError"));
  EXPECT_EQ(LogErrorStack::PullLog(), "first\nsent password=***");
  EXPECT_EQ(LogErrorStack::PullLog(), "");
}

TEST(Debug, ALongRunKeepsOnlyItsLatestErrorsForTheCrashReport) {
  LogErrorStack::PullLog();
  std::vector<std::string> latest;
  for (size_t i = 0; i < 3 * LogErrorStack::KEPT_ERRORS; ++i) {
    const std::string text = fmt::format("error {}", i);
    Debug::LogError(text);
    // Only the last third is expected: if 10 were kept, 30 errors would be logged and numbers 20
    // to 29 would remain.
    if (i >= 2 * LogErrorStack::KEPT_ERRORS) latest.push_back(text);
  }
  EXPECT_EQ(LogErrorStack::PullLog(), engine::Join(latest, "\n"));
  Debug::LogError("after the report");
  EXPECT_EQ(LogErrorStack::PullLog(), "after the report");
}

TEST(RedactSecrets, BlanksNamedSecretsAndNothingElse) {
  // The cases include an escaped quote inside a value, which must not end it early, and a value
  // cut off before its closing quote. In the last, "token" and "key" are plain words with no
  // value, so nothing is blanked.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"access_token":"a\"b","mac_key": "c","rank":3})", R"({"access_token":"***","mac_key": "***","rank":3})"},
      {"GET /login?Password=abc&lang=en", "GET /login?Password=***&lang=en"},
      {"Authorization: MAC id=\"a\", nonce=\"b\"\nAccept: x", "Authorization: ***\nAccept: x"},
      {"PRAGMA key = 'abc';", "PRAGMA key = '***';"},
      {R"({"token":"cut sho)", R"({"token":"***)"},
      {"the token has expired; key", "the token has expired; key"},
  };
  for (const auto& [message, expected] : cases) EXPECT_EQ(RedactSecrets(message), expected);
}

}  // namespace
}  // namespace tunora
