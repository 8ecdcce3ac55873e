/*
 * Sizes and places UI rectangles one axis at a time, x for every object first and y after it, so
 * that a height can follow from a final width. Enabled groups and fitters sit in one shared list;
 * LayoutSystem::Run sorts it by depth and calls Apply or SetLayout on each, while ForceRebuild
 * walks a single subtree instead. Both get sizes through LayoutUtility, which asks the
 * ILayoutElement components of a rectangle. Groups are such elements too, so one query can recurse
 * through nested groups. UpdateLayout scales the root canvases before the pass.
 */
#include "engine/ui/Layout.h"

#include <cmath>
#include <memory>

#include "engine/App.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "engine/render/Canvas.h"

namespace engine {

namespace {
// Enabled layout groups and fitters; the layout pass works through them parents first.
std::vector<Component*>& LayoutComponents() {
  // Holds raw pointers in the order the components were enabled, not in tree order, which is why
  // Run has to sort.
  static std::vector<Component*> v;
  return v;
}
// One step of the pass; depth counts the ancestors, 0 for an object without a parent.
struct Job {
  int depth;
  int kind;  // 0 fitter, 1 group: a node's own size before its children's places
  Component* c;
};
// Kept between frames so that clear() leaves the capacity in place. Run iterates over this list,
// so a job must not call Run again: that would clear it in the middle of the loop.
std::vector<Job>& Jobs() {
  static std::vector<Job> v;
  return v;
}

// Returns a reference, so callers can write the chosen component; AxisOf is the read-only twin.
float& AxisRef(Vector2& v, int a) { return a == 0 ? v.x : v.y; }
float AxisOf(Vector2 v, int a) { return a == 0 ? v.x : v.y; }

// True only if the key is present and names a known alignment; an unknown name is reported through
// Fail.
bool ReadAlignment(PropertyReader& p, const char* key, TextAnchor& out) {
  std::string a;
  if (!p.Read(key, a)) return false;
  if (!ParseTextAnchor(a, out)) {
    p.Fail(key, "unknown alignment '" + a + "'");
    return false;
  }
  return true;
}

// The numbers must follow the order of FitMode, since the result is cast back to it. Both
// spellings of a mode give the same value.
void ReadFit(PropertyReader& p, const char* key, ContentSizeFitter::FitMode& out) {
  int v = static_cast<int>(out);
  if (p.ReadEnum(key, v, {{"unconstrained", 0}, {"min", 1}, {"minSize", 1}, {"preferred", 2}, {"preferredSize", 2}}))
    out = static_cast<ContentSizeFitter::FitMode>(v);
}

// Handles the object before its children, because their places depend on its size. An inactive or
// destroyed object cuts off its whole subtree.
void Visit(GameObject* g, int axis) {
  if (!g->activeSelf() || g->IsDestroyed()) return;
  for (auto& c : g->components()) {
    if (c->IsDestroyed() || !c->enabled()) continue;
    if (auto* f = dynamic_cast<ContentSizeFitter*>(c.get())) f->Apply(axis);
  }
  // A second loop, so that the group reads the size a fitter on the same object has just set,
  // whichever of the two was added first.
  for (auto& c : g->components()) {
    if (c->IsDestroyed() || !c->enabled()) continue;
    if (auto* lg = dynamic_cast<LayoutGroup*>(c.get())) lg->SetLayout(axis);
  }
  for (auto& child : g->children()) Visit(child.get(), axis);
}
}  // namespace

// ---------------------------------------------------------------- LayoutUtility

namespace LayoutUtility {

namespace {
// The highest priority wins, and among equals the larger value. With 50 and 80 at priority 1 and
// 30 at priority 2, best goes 50, 80, 30. The fallback is returned if no component gives a value.
float Get(RectTransform& rect, int axis, int which, float fallback) {
  float best = fallback;
  int bestPriority = -1000000;
  for (auto& c : rect.gameObject()->components()) {
    if (c->IsDestroyed() || !c->enabled()) continue;
    auto* e = dynamic_cast<ILayoutElement*>(c.get());
    if (!e) continue;
    float v = which == 0 ? e->LayoutMinSize(axis) : which == 1 ? e->LayoutPreferredSize(axis) : e->LayoutFlexibleSize(axis);
    // A negative size means "not given", so it must not claim the priority: -1 at priority 5 still
    // lets 30 at priority 2 through.
    if (v < 0) continue;
    int pr = e->LayoutPriority();
    if (pr > bestPriority) {
      bestPriority = pr;
      best = v;
    } else if (pr == bestPriority && v > best) {
      best = v;
    }
  }
  return best;
}
}  // namespace

float GetMinSize(RectTransform& rect, int axis) { return Get(rect, axis, 0, 0); }
// Never below the minimum: a minimum of 100 with a preferred size of 60 gives 100. SetLayout needs
// this order for its clamp and its interpolation.
float GetPreferredSize(RectTransform& rect, int axis) { return std::max(GetMinSize(rect, axis), Get(rect, axis, 1, 0)); }
float GetFlexibleSize(RectTransform& rect, int axis) { return Get(rect, axis, 2, 0); }

// A disabled LayoutElement no longer excludes its object from the layout.
bool IgnoresLayout(const RectTransform& rect) {
  auto* e = rect.gameObject()->GetComponent<LayoutElement>();
  return e && e->enabled() && e->ignoreLayout;
}

}  // namespace LayoutUtility

// ---------------------------------------------------------------- LayoutElement

void LayoutElement::Deserialize(PropertyReader& p) {
  // Sizes stay at -1 unless set, which LayoutUtility skips in favour of the object's other
  // components.
  p.Read("minWidth", minWidth);
  p.Read("minHeight", minHeight);
  p.Read("preferredWidth", preferredWidth);
  p.Read("preferredHeight", preferredHeight);
  p.Read("flexibleWidth", flexibleWidth);
  p.Read("flexibleHeight", flexibleHeight);
  p.Read("ignoreLayout", ignoreLayout);
  p.Read("layoutPriority", layoutPriority);
}

// ---------------------------------------------------------------- LayoutGroup

void LayoutGroup::OnEnable() { LayoutComponents().push_back(this); }
// The list does not own its entries, so this one has to go before the component is freed.
void LayoutGroup::OnDisable() { std::erase(LayoutComponents(), this); }

// Keeps sibling order. Children left out here take neither a place nor spacing.
void LayoutGroup::Children(std::vector<RectTransform*>& out) const {
  out.clear();
  for (auto& c : gameObject()->children()) {
    if (!c->activeSelf() || c->IsDestroyed()) continue;
    if (LayoutUtility::IgnoresLayout(c->transform())) continue;
    out.push_back(&c->transform());
  }
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
  int a = static_cast<int>(childAlignment);
  return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

// Shares the free space out by alignment. With width 300, padding 10 and 20 and 200 required, the
// surplus is 70; centred, the start is 10 + 35 = 45. If the content is too large the surplus is
// negative, and centred or end-aligned content starts before the padding.
float LayoutGroup::StartOffset(int axis, float requiredWithoutPadding) const {
  float pad = axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
  float available = AxisOf(transform().size(), axis);
  float surplus = available - (requiredWithoutPadding + pad);
  return (axis == 0 ? padding.left : padding.top) + surplus * AlignmentOnAxis(axis);
}

// Positions are measured from the parent's top-left corner, x right and y down.
void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos) {
  // Both anchors go to the parent's left or top edge. With them together, sizeDelta is the child's
  // size itself, which this overload leaves unchanged.
  AxisRef(child.anchorMin, axis) = axis == 0 ? 0 : 1;
  AxisRef(child.anchorMax, axis) = axis == 0 ? 0 : 1;
  float size = AxisOf(child.sizeDelta, axis);
  AxisRef(child.anchoredPosition, axis) = axis == 0 ? pos + size * child.pivot.x : -pos - size * (1 - child.pivot.y);
}

// Also sets the size. The anchored position locates the pivot, and y points up there, hence the
// minus signs: pos 10, size 40 and pivot.y 0.5 give -10 - 20 = -30.
void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
  AxisRef(child.anchorMin, axis) = axis == 0 ? 0 : 1;
  AxisRef(child.anchorMax, axis) = axis == 0 ? 0 : 1;
  AxisRef(child.sizeDelta, axis) = size;
  AxisRef(child.anchoredPosition, axis) = axis == 0 ? pos + size * child.pivot.x : -pos - size * (1 - child.pivot.y);
}

void LayoutGroup::ReadGroup(PropertyReader& p) {
  std::vector<float> pad;
  if (p.Read("padding", pad)) {
    // The order is left, right, top, bottom; a single number pads all four sides. With any other
    // length the padding keeps its value.
    if (pad.size() == 4) padding = {pad[0], pad[1], pad[2], pad[3]};
    else if (pad.size() == 1) padding = {pad[0], pad[0], pad[0], pad[0]};
    else p.Fail("padding", "expected [left, right, top, bottom]");
  }
  ReadAlignment(p, "childAlignment", childAlignment);
}

// ---------------------------------------------------------------- horizontal / vertical

namespace {
struct ChildSizes {
  float min, preferred, flexible;
};
// A child the group does not control counts with its present size as both minimum and preferred.
// Forced expansion raises the flexible share to at least 1, so even such a child gets a slot of
// the surplus, though its own size stays.
ChildSizes SizesOf(RectTransform& child, int axis, bool control, bool forceExpand) {
  ChildSizes s;
  if (!control) {
    s.min = AxisOf(child.sizeDelta, axis);
    s.preferred = s.min;
    s.flexible = 0;
  } else {
    s.min = LayoutUtility::GetMinSize(child, axis);
    s.preferred = LayoutUtility::GetPreferredSize(child, axis);
    s.flexible = LayoutUtility::GetFlexibleSize(child, axis);
  }
  if (forceExpand) s.flexible = std::max(s.flexible, 1.0f);
  return s;
}
// Child lists without a heap allocation per call once warm (calls nest for nested groups).
struct Kids {
  static std::vector<std::unique_ptr<std::vector<RectTransform*>>>& Pool() {
    // The pool can grow while an outer call still uses its list. The vectors are held by pointer,
    // so growth moves the pointers and not the lists.
    static std::vector<std::unique_ptr<std::vector<RectTransform*>>> pool;  // stable addresses
    return pool;
  }
  static size_t& Depth() {
    static size_t depth = 0;
    return depth;
  }
  std::vector<RectTransform*>* list;
  Kids() {
    auto& pool = Pool();
    if (Depth() == pool.size()) pool.push_back(std::make_unique<std::vector<RectTransform*>>());
    // Slots are handed out like a stack, so a Kids has to be a local variable, released in reverse
    // order of creation.
    list = pool[Depth()++].get();
  }
  ~Kids() { --Depth(); }
  // A copy would lower the depth twice and hand a list in use to the next caller.
  Kids(const Kids&) = delete;
  Kids& operator=(const Kids&) = delete;
};
}  // namespace

// Along the group's direction the children add up, across it the largest one counts. A row with
// padding 5 and 5, spacing 10 and three children of 50 prefers 10 + 3 * 60 - 10 = 180.
HorizontalOrVerticalLayoutGroup::Totals HorizontalOrVerticalLayoutGroup::Calc(int axis) const {
  Kids scratch;
  std::vector<RectTransform*>& kids = *scratch.list;
  Children(kids);
  float pad = axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
  bool control = axis == 0 ? childControlWidth : childControlHeight;
  bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  // True if the axis runs across the group: x for a vertical group, y for a horizontal one.
  bool otherAxis = vertical_ ^ (axis == 1);
  Totals t{pad, pad, 0};
  for (RectTransform* c : kids) {
    ChildSizes s = SizesOf(*c, axis, control, expand);
    if (otherAxis) {
      t.min = std::max(s.min + pad, t.min);
      t.preferred = std::max(s.preferred + pad, t.preferred);
      t.flexible = std::max(s.flexible, t.flexible);
    } else {
      t.min += s.min + spacing;
      t.preferred += s.preferred + spacing;
      t.flexible += s.flexible;
    }
  }
  // The loop adds a spacing after each child, the last included, so one is taken back; an empty
  // group has none to return.
  if (!otherAxis && !kids.empty()) {
    t.min -= spacing;
    t.preferred -= spacing;
  }
  t.preferred = std::max(t.min, t.preferred);
  return t;
}

float HorizontalOrVerticalLayoutGroup::LayoutMinSize(int axis) { return Calc(axis).min; }
float HorizontalOrVerticalLayoutGroup::LayoutPreferredSize(int axis) { return Calc(axis).preferred; }
float HorizontalOrVerticalLayoutGroup::LayoutFlexibleSize(int axis) { return Calc(axis).flexible; }

void HorizontalOrVerticalLayoutGroup::SetLayout(int axis) {
  Kids scratch;
  std::vector<RectTransform*>& kids = *scratch.list;
  Children(kids);
  // Only the order is turned round; the first place is still at the left or top.
  if (reverseArrangement) std::reverse(kids.begin(), kids.end());
  float size = AxisOf(transform().size(), axis);
  float pad = axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
  bool control = axis == 0 ? childControlWidth : childControlHeight;
  bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  float align = AlignmentOnAxis(axis);
  bool otherAxis = vertical_ ^ (axis == 1);
  if (otherAxis) {
    float inner = size - pad;
    for (RectTransform* c : kids) {
      ChildSizes s = SizesOf(*c, axis, control, expand);
      // A child fills the inner space only if it is flexible, otherwise it stops at its preferred
      // size. With size 100, padding 20 and a child of minimum 10 and preferred 50, it gets 50, or
      // 80 if flexible.
      float required = std::clamp(inner, s.min, s.flexible > 0 ? size : s.preferred);
      float start = StartOffset(axis, required);
      if (control) SetChildAlongAxis(*c, axis, start, required);
      else SetChildAlongAxis(*c, axis, start + (required - AxisOf(c->sizeDelta, axis)) * align);
    }
    return;
  }
  Totals t = Calc(axis);
  float pos = axis == 0 ? padding.left : padding.top;
  float flexMultiplier = 0;
  float surplus = size - t.preferred;
  if (surplus > 0) {
    // Without flexible children the row is aligned as one block; otherwise they absorb the surplus
    // and it starts at the padding. StartOffset adds the padding itself, so it is subtracted here.
    if (t.flexible == 0) pos = StartOffset(axis, t.preferred - pad);
    else flexMultiplier = surplus / t.flexible;
  }
  // Tells how far the children grow from minimum to preferred: totals of 100 and 200 in a size of
  // 150 give 0.5. Equal totals would divide by zero, and there both ends are the same anyway.
  float minMaxLerp = t.min != t.preferred ? Clamp01((size - t.min) / (t.preferred - t.min)) : 0;
  for (RectTransform* c : kids) {
    ChildSizes s = SizesOf(*c, axis, control, expand);
    // Surplus is split by flexible weight: 80 over weights 1 and 3 makes the multiplier 20, so
    // they gain 20 and 60.
    float childSize = Lerp(s.min, s.preferred, minMaxLerp) + s.flexible * flexMultiplier;
    if (control) SetChildAlongAxis(*c, axis, pos, childSize);
    else SetChildAlongAxis(*c, axis, pos + (childSize - AxisOf(c->sizeDelta, axis)) * align);
    pos += childSize + spacing;
  }
}

void HorizontalOrVerticalLayoutGroup::Deserialize(PropertyReader& p) {
  ReadGroup(p);
  p.Read("spacing", spacing);
  p.Read("childControlWidth", childControlWidth);
  p.Read("childControlHeight", childControlHeight);
  p.Read("childForceExpandWidth", childForceExpandWidth);
  p.Read("childForceExpandHeight", childForceExpandHeight);
  p.Read("reverseArrangement", reverseArrangement);
}

// ---------------------------------------------------------------- grid

void GridLayoutGroup::Counts(int n, int& columns, int& rows) const {
  // With one count fixed, the other is rounded up so that each child has a cell: 7 children in 3
  // columns need (7 + 2) / 3 = 3 rows.
  Vector2 size = transform().size();
  float padH = padding.left + padding.right, padV = padding.top + padding.bottom;
  if (constraint == Constraint::FixedColumnCount) {
    columns = std::max(1, constraintCount);
    rows = (n + columns - 1) / columns;
  } else if (constraint == Constraint::FixedRowCount) {
    rows = std::max(1, constraintCount);
    columns = (n + rows - 1) / rows;
  } else {
    // One spacing is added because n cells have n - 1 gaps: 320 wide with cells of 100 and spacing
    // 10 gives 330 / 110 = 3. The 0.001 keeps rounding from turning such an exact fit into 2. A
    // step of zero or less cannot be divided by and counts as practically unlimited; SetLayout
    // cuts that down to the cells in use.
    columns = cellSize.x + spacing.x <= 0 ? 1 << 20
                                          : std::max(1, static_cast<int>(std::floor((size.x - padH + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
    rows = cellSize.y + spacing.y <= 0 ? 1 << 20
                                       : std::max(1, static_cast<int>(std::floor((size.y - padV + spacing.y + 0.001f) / (cellSize.y + spacing.y))));
  }
}

float GridLayoutGroup::LayoutMinSize(int axis) {
  Kids scratch;
  std::vector<RectTransform*>& kids = *scratch.list;
  Children(kids);
  int n = static_cast<int>(kids.size());
  if (axis == 0) {
    // A flexible grid can shrink to one column, so that is its minimum width.
    int cols = constraint == Constraint::FixedColumnCount ? constraintCount
             : constraint == Constraint::FixedRowCount ? (n + constraintCount - 1) / std::max(1, constraintCount)
             : 1;
    return padding.left + padding.right + cellSize.x * cols + spacing.x * std::max(0, cols - 1);
  }
  return LayoutPreferredSize(1);
}

float GridLayoutGroup::LayoutPreferredSize(int axis) {
  Kids scratch;
  std::vector<RectTransform*>& kids = *scratch.list;
  Children(kids);
  int n = static_cast<int>(kids.size());
  if (axis == 0) {
    // A flexible grid prefers a roughly square shape: 7 children give ceil(2.65) = 3 columns.
    int cols = constraint == Constraint::FixedColumnCount ? constraintCount
             : constraint == Constraint::FixedRowCount ? (n + constraintCount - 1) / std::max(1, constraintCount)
             : static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    return padding.left + padding.right + cellSize.x * cols + spacing.x * std::max(0, cols - 1);
  }
  int rows;
  if (constraint == Constraint::FixedColumnCount) rows = (n + constraintCount - 1) / std::max(1, constraintCount);
  else if (constraint == Constraint::FixedRowCount) rows = constraintCount;
  else {
    // The height follows from the current width, so this is only right once the x axis has been
    // laid out.
    float width = transform().size().x;
    int cols = std::max(1, static_cast<int>(std::floor((width - padding.left - padding.right + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
    rows = (n + cols - 1) / cols;
  }
  return padding.top + padding.bottom + cellSize.y * rows + spacing.y * std::max(0, rows - 1);
}

void GridLayoutGroup::SetLayout(int axis) {
  Kids scratch;
  std::vector<RectTransform*>& kids = *scratch.list;
  Children(kids);
  int n = static_cast<int>(kids.size());
  if (n == 0) return;
  int cols = 1, rows = 1;
  Counts(n, cols, rows);
  // Splits the corner into right (1) and bottom (1): LowerRight is 3, which gives 1 and 1.
  int cornerX = static_cast<int>(startCorner) % 2, cornerY = static_cast<int>(startCorner) / 2;
  int perMain, actualX, actualY;
  // perMain is how many cells are filled before the next line starts. The actual counts cover only
  // cells in use, so 2 children in a grid 5 columns wide are aligned as a block of 2.
  if (startAxis == Axis::Horizontal) {
    perMain = cols;
    actualX = std::clamp(cols, 1, n);
    actualY = std::clamp(rows, 1, (n + perMain - 1) / perMain);
  } else {
    perMain = rows;
    actualY = std::clamp(rows, 1, n);
    actualX = std::clamp(cols, 1, (n + perMain - 1) / perMain);
  }
  float required = axis == 0 ? actualX * cellSize.x + (actualX - 1) * spacing.x : actualY * cellSize.y + (actualY - 1) * spacing.y;
  float start = StartOffset(axis, required);
  for (int i = 0; i < n; ++i) {
    int px, py;
    // With perMain 3, child 5 lands in column 2, row 1 when filling rows, and in column 1, row 2
    // when filling columns.
    if (startAxis == Axis::Horizontal) {
      px = i % perMain;
      py = i / perMain;
    } else {
      px = i / perMain;
      py = i % perMain;
    }
    // Starting from the right or bottom mirrors the index inside the used block: with 3 columns, 0
    // becomes 2.
    if (cornerX == 1) px = actualX - 1 - px;
    if (cornerY == 1) py = actualY - 1 - py;
    if (axis == 0) SetChildAlongAxis(*kids[i], 0, start + (cellSize.x + spacing.x) * px, cellSize.x);
    else SetChildAlongAxis(*kids[i], 1, start + (cellSize.y + spacing.y) * py, cellSize.y);
  }
}

void GridLayoutGroup::Deserialize(PropertyReader& p) {
  ReadGroup(p);
  p.Read("cellSize", cellSize);
  p.Read("spacing", spacing);
  int v = static_cast<int>(startCorner);
  // Each corner has two accepted names; the numbers must match the order of Corner.
  if (p.ReadEnum("startCorner", v, {{"upperLeft", 0}, {"upperRight", 1}, {"lowerLeft", 2}, {"lowerRight", 3},
                                    {"top-left", 0}, {"top-right", 1}, {"bottom-left", 2}, {"bottom-right", 3}}))
    startCorner = static_cast<Corner>(v);
  v = static_cast<int>(startAxis);
  if (p.ReadEnum("startAxis", v, {{"horizontal", 0}, {"vertical", 1}})) startAxis = static_cast<Axis>(v);
  v = static_cast<int>(constraint);
  if (p.ReadEnum("constraint", v, {{"flexible", 0}, {"fixedColumnCount", 1}, {"fixedRowCount", 2}}))
    constraint = static_cast<Constraint>(v);
  p.Read("constraintCount", constraintCount);
}

// ---------------------------------------------------------------- ContentSizeFitter

void ContentSizeFitter::Apply(int axis) {
  FitMode mode = axis == 0 ? horizontalFit : verticalFit;
  if (mode == FitMode::Unconstrained) return;
  RectTransform& r = transform();
  // The size comes from the components on this same object, such as a layout group. If none of
  // them reports one, the result is 0 and the rectangle collapses on this axis.
  float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(r, axis) : LayoutUtility::GetPreferredSize(r, axis);
  r.SetSizeWithCurrentAnchors(axis == 0, size);
}

void ContentSizeFitter::OnEnable() { LayoutComponents().push_back(this); }
void ContentSizeFitter::OnDisable() { std::erase(LayoutComponents(), this); }

void ContentSizeFitter::Deserialize(PropertyReader& p) {
  ReadFit(p, "horizontalFit", horizontalFit);
  ReadFit(p, "verticalFit", verticalFit);
}

// ---------------------------------------------------------------- system

void LayoutSystem::Run() {
  auto& comps = LayoutComponents();
  if (comps.empty()) return;
  auto& jobs = Jobs();
  jobs.clear();
  for (Component* c : comps) {
    // Being in the list is not enough: destroyed or inactive entries are skipped here, before any
    // job runs.
    if (c->IsDestroyed() || !c->isActiveAndEnabled()) continue;
    int depth = 0;
    for (GameObject* p = c->gameObject()->parent(); p; p = p->parent()) ++depth;
    jobs.push_back({depth, dynamic_cast<ContentSizeFitter*>(c) ? 0 : 1, c});
  }
  // Parents before children (siblings do not depend on each other).
  std::sort(jobs.begin(), jobs.end(), [](const Job& a, const Job& b) {
    // At equal depth fitters go first, since a group on the same object reads the size its fitter
    // sets.
    return a.depth != b.depth ? a.depth < b.depth : a.kind < b.kind;
  });
  // The full list runs for x before y starts. Going through both axes per object would let a
  // parent ask for heights while its children still had old widths.
  for (int axis = 0; axis < 2; ++axis) {
    for (const Job& j : jobs) {
      // The list only receives these two types, so the kind settles the cast.
      if (j.kind == 0) static_cast<ContentSizeFitter*>(j.c)->Apply(axis);
      else static_cast<LayoutGroup*>(j.c)->SetLayout(axis);
    }
  }
}

// Ancestors are not laid out, so the subtree starts from the size its root has now.
void LayoutSystem::ForceRebuild(RectTransform& root) {
  for (int axis = 0; axis < 2; ++axis) Visit(root.gameObject(), axis);
}

void UpdateLayout() {
  NextCanvasScaleEpoch();
  // Has to come before Run, because groups below a root canvas measure themselves against its
  // rectangle.
  ScaleRootCanvases(App::ScreenWidth(), App::ScreenHeight());
  LayoutSystem::Run();
}

}  // namespace engine
