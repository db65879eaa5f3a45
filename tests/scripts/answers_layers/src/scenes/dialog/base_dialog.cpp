// A dialog's closing, answered by its closing clip.
Answer<> BaseDialog::RequestClose() {
  Answer<> closed;
  Close(Bind(this, closed.Setter()));
  return closed;
}
