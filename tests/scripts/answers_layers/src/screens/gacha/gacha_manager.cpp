// A screen that bridges a request's callback form.
Task GachaManager::Draw() {
  Answer<Shared<GachaResultDTO>> drawn;
  GetProxy<GachaProxy>().RequestDraw(m_gacha, drawn.Setter());  // rejected
  const auto shown = AsyncWaitObject<bool>::Create();           // rejected
  co_await drawn;
}
