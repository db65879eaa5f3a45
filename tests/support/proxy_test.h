#pragma once

#include "proxies/root/root_proxy.h"
#include "tests/support/server_test.h"

namespace tunora {

class LoginDTO;

/// A test with a real server and database, and a root proxy that has loaded the master tables and logged in.
class ProxyTest : public ServerTest {
 protected:
  /// Override it to arrange something before the first load, or to do without.
  void SetUp() override { LogIn(); }

  RootProxy& Root();
  template <class T>
  T& Proxy() {
    return Root().GetProxy<T>();
  }
  IMasterFinder& Finder() { return Proxy<MasterUsableProxy>().MasterFinder(); }

  /// Runs the whole load, so that the client has whatever the test has changed on the server.
  void LogIn();
  /// Ends the client's run. The next use of Root() starts another, on the device that is current then.
  void QuitClient() { m_root.reset(); }
  /// Ends the client's run and starts another that loads and logs in again.
  void Restart() {
    QuitClient();
    LogIn();
  }
  /// The records that the latest login brought.
  Shared<LoginDTO> Login();

 private:
  std::unique_ptr<RootProxy> m_root;
};

}  // namespace tunora
