#include "tests/support/proxy_test.h"

namespace tunora {

RootProxy& ProxyTest::Root() {
  if (!m_root) {
    m_root = std::make_unique<RootProxy>();
    m_root->SetApiFailureCallbacks(FailureRecorder(), {});
  }
  return *m_root;
}

void ProxyTest::LogIn() {
  Result<> loaded;
  Root().Reset();
  Root().LoadFull(loaded.Setter());
  Await(loaded);
}

}  // namespace tunora
