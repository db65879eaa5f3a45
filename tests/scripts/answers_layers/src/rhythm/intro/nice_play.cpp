// The play is a feature, as a screen is: it awaits what the layers below answer.
Answer<> NicePlay::RequestSPMatch() {
  Answer<> announced;
  ShowSPMatch(Bind(this, announced.Setter()), Bind(this, announced.Setter()));  // rejected
  return announced;
}
