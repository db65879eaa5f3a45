// A scene whose code stands in several files beside this one header.
class ListScene {
  void Build();
  Task WaitForFigure();
  bool m_isBuilding = false;
};
