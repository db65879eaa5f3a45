// The wiring of the hooks, above the screens.
void WireHooks() {
  co_await UntilCalled(FeatureHooks::Instance().onReady);  // rejected
}
