#pragma once
// Automatic layout: horizontal, vertical and grid layout groups place their active children;
// a ContentSizeFitter sizes its rectangle to its preferred size; LayoutElement overrides the
// sizes a child reports. Runs every frame in the layout phase, width first, then height (so
// wrapped text knows its width before it reports its height).
#include "engine/render/Graphic.h"

namespace engine {

struct RectOffset {
  float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutElement : public Component, public ILayoutElement {
 public:
  float minWidth = -1, minHeight = -1;
  float preferredWidth = -1, preferredHeight = -1;
  float flexibleWidth = -1, flexibleHeight = -1;
  bool ignoreLayout = false;
  int layoutPriority = 1;

  float LayoutMinSize(int axis) override { return axis == 0 ? minWidth : minHeight; }
  float LayoutPreferredSize(int axis) override { return axis == 0 ? preferredWidth : preferredHeight; }
  float LayoutFlexibleSize(int axis) override { return axis == 0 ? flexibleWidth : flexibleHeight; }
  int LayoutPriority() const override { return layoutPriority; }
  void Deserialize(PropertyReader& props) override;
};

class LayoutGroup : public Component, public ILayoutElement {
 public:
  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;
  // Sizes and places the children along one axis.
  virtual void SetLayout(int axis) = 0;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  void ReadGroup(PropertyReader& props);
  void Children(std::vector<RectTransform*>& out) const;
  float AlignmentOnAxis(int axis) const;
  float StartOffset(int axis, float requiredWithoutPadding) const;
  static void SetChildAlongAxis(RectTransform& child, int axis, float pos);
  static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size);
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool childControlWidth = true, childControlHeight = true;
  bool childForceExpandWidth = true, childForceExpandHeight = true;
  bool reverseArrangement = false;

  void SetLayout(int axis) override;
  float LayoutMinSize(int axis) override;
  float LayoutPreferredSize(int axis) override;
  float LayoutFlexibleSize(int axis) override;
  void Deserialize(PropertyReader& props) override;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}
  struct Totals {
    float min = 0, preferred = 0, flexible = 0;
  };
  Totals Calc(int axis) const;
  bool vertical_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class Axis { Horizontal, Vertical };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  Vector2 cellSize{100, 100};
  Vector2 spacing{0, 0};
  Corner startCorner = Corner::UpperLeft;
  Axis startAxis = Axis::Horizontal;
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  void SetLayout(int axis) override;
  float LayoutMinSize(int axis) override;
  float LayoutPreferredSize(int axis) override;
  void Deserialize(PropertyReader& props) override;

 private:
  void Counts(int n, int& columns, int& rows) const;
};

class ContentSizeFitter : public Component {
 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;
  void Apply(int axis);
  void OnEnable() override;
  void OnDisable() override;
  void Deserialize(PropertyReader& props) override;
};

namespace LayoutUtility {
float GetMinSize(RectTransform& rect, int axis);
float GetPreferredSize(RectTransform& rect, int axis);
float GetFlexibleSize(RectTransform& rect, int axis);
bool IgnoresLayout(const RectTransform& rect);
}  // namespace LayoutUtility

class LayoutSystem {
 public:
  // Lays out every active layout group and size fitter of the world.
  static void Run();
  // Lays out one subtree now (after changing a list, before reading its sizes).
  static void ForceRebuild(RectTransform& root);
};

// Canvas scaling and layout groups, now. The layout phase runs it every frame; raycasts and
// screen positions run it first, so they see what the frame will draw.
void UpdateLayout();

}  // namespace engine
