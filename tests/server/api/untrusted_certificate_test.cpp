/*
 * Runs a local HTTPS server on a self-signed certificate made on the spot, and checks that
 * HttpTransfer ends in a network error before the request handler is called. A second client, told
 * to accept that same certificate, then reaches the handler, so the earlier silence was not a
 * broken server.
 */
#include <httplib.h>

#include "engine/http/http_transfer.h"
#include "tests/support/engine_test.h"
#include "tests/support/temp_folder.h"

namespace tunora {
namespace {

using UntrustedCertificateTest = EngineTest;

TEST_F(UntrustedCertificateTest, NothingIsSentToItsServer) {
  const TempFolder folder;
  const std::string key = folder.Path() / "key.pem";
  const std::string certificate = folder.Path() / "certificate.pem";
  const std::string command = fmt::format(
      "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 1 -subj /CN=127.0.0.1 "
      "-addext subjectAltName=IP:127.0.0.1 -keyout '{}' -out '{}' 2>/dev/null",
      key, certificate);
  ASSERT_EQ(std::system(command.c_str()), 0);

  std::atomic<int> callCount = 0;
  httplib::SSLServer server(certificate.c_str(), key.c_str());
  server.Get("/", [&](const httplib::Request&, httplib::Response&) { ++callCount; });
  const int port = server.bind_to_any_port("127.0.0.1");
  ASSERT_GT(port, 0);
  const std::jthread thread([&] { server.listen_after_bind(); });

  const auto transfer = HttpTransfer::Send({.url = fmt::format("https://127.0.0.1:{}/", port)});
  EXPECT_TRUE(StepUntil([&] { return transfer.IsDone(); }));
  EXPECT_TRUE(transfer.Response().IsNetworkError());
  EXPECT_EQ(callCount, 0);

  // Trust was all that was missing.
  httplib::SSLClient trusting("127.0.0.1", port);
  trusting.set_ca_cert_path(certificate);
  trusting.Get("/");
  EXPECT_EQ(callCount, 1);
  // listen_after_bind returns once the server is stopped, and the jthread waits for it when the
  // scope ends.
  server.stop();
}

}  // namespace
}  // namespace tunora
