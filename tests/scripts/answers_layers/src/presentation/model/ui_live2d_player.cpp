// A model's appearance, answered by its fade.
Answer<> UILive2DPlayer::RequestAppear() {
  Answer<> appeared;
  Appear(Bind(this, appeared.Setter()));
  return appeared;
}
