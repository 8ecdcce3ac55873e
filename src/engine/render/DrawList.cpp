#include "engine/render/DrawList.h"

#include <algorithm>
#include <climits>

#include "engine/App.h"
#include "engine/World.h"
#include "engine/render/Canvas.h"

namespace engine {

namespace {

struct Item {
  DrawComponent* comp = nullptr;
  GameObject* obj = nullptr;
  DrawContext ctx;
  PixelRect bounds;
  int key = 0;
  bool raycastable = false;
  bool culled = false;  // world-space items: the main camera does not draw its layer
  bool unseen = false;  // under a subtree being prepared out of sight
  // Opaque pictures drawn later cover it wholly (hidden) or but for `shows` (cut).
  bool hidden = false, cut = false;
  PixelRect shows;
};

// Items that are sorted and drawn together: one for each root canvas, one for each nested canvas
// with its own sorting, and one shared by everything outside canvases.
struct Batch {
  int order = 0;
  int seq = 0;
  float cameraDepth = 0;
  bool culled = false;
  std::vector<Item> items;
};

struct Walk {
  Affine2 world;
  Affine2 map;  // world -> pixels
  float alpha = 1;
  bool blocks = true;
  bool clipped = false;
  PixelRect clip;
  bool outerClipped = false;
  PixelRect outerClip;
  bool hasMask = false;
  PixelRect maskRect;
  int batch = -1;
  float layoutScale = 1;
  bool inSortingGroup = false;
  float cameraDepth = 0;
  bool culled = false;
  bool unseen = false;
};

struct State {
  std::vector<Batch> batches;
  size_t used = 0;
  std::vector<int> order;
  int seq = 0;
  int worldBatch = -1;
  int screenH = 0;
  Color clear = Color::FromRGBA(0xFFF4EAFF);
  uint64_t drawnSignature = 0;  // what the last Draw drew (see Signature)
  std::vector<Ref<GameObject>> preparing;  // roots drawn out of sight (DrawList::Prepare)
  bool unseenItems = false;                   // the last build met some of theirs
  bool unseenReady = true;                    // every picture of theirs is made
  bool coveredItems = false;                  // the last frame left some out under opaque covers
};
State& S() {
  static State s;
  return s;
}

// Pixels (y down) of the target from world units for a camera.
Affine2 PixelMap(const Camera* cam) {
  Affine2 screen = Camera::ScreenMatrix(cam);  // y up
  float h = static_cast<float>(App::ScreenHeight());
  // Turns y over: on a screen 1280 high, y 0 at the bottom becomes pixel row 1280 and y 1280
  // becomes 0.
  Affine2 flip{1, 0, 0, -1, 0, h};
  return flip * screen;
}

// Reuses a batch left from an earlier frame or appends one. Appending can move the vector, which
// invalidates references to batches held by callers.
int NewBatch(int order, float depth, bool culled) {
  auto& s = S();
  if (s.used == s.batches.size()) s.batches.emplace_back();
  Batch& b = s.batches[s.used];
  b.items.clear();
  b.order = order;
  b.seq = s.seq++;
  b.cameraDepth = depth;
  b.culled = culled;
  return static_cast<int>(s.used++);
}

PixelRect RectBounds(const Affine2& toPixel, const Rect& r) {
  Vector2 c[4] = {toPixel.Apply({r.x, r.y}), toPixel.Apply({r.x, r.y + r.height}),
                  toPixel.Apply({r.x + r.width, r.y + r.height}), toPixel.Apply({r.x + r.width, r.y})};
  return PixelRect::Bounds(c, 4);
}

// Stable insertion sort by key: ranges are short (a doll, a canvas) and mostly in order already.
void SortRange(std::vector<Item>& items, size_t begin, size_t end) {
  bool sorted = true;
  for (size_t i = begin + 1; i < end && sorted; ++i)
    if (items[i].key < items[i - 1].key) sorted = false;
  if (sorted) return;
  for (size_t i = begin + 1; i < end; ++i) {
    if (items[i].key >= items[i - 1].key) continue;
    Item tmp = items[i];
    size_t j = i;
    // Only strictly larger keys move, which keeps equal ones in order: keys 0, 2, 1, 2 become 0,
    // 1, 2, 2 with the first 2 still ahead of the second.
    while (j > begin && items[j - 1].key > tmp.key) {
      items[j] = items[j - 1];
      --j;
    }
    items[j] = tmp;
  }
}

void Visit(GameObject* g, Walk st) {
  if (!g->activeSelf() || g->IsDestroyed()) return;
  auto& s = S();
  if (!s.preparing.empty() && std::find(s.preparing.begin(), s.preparing.end(), g) != s.preparing.end()) st.unseen = true;
  st.world = st.world * g->transform().LocalMatrix();

  DrawComponent* draws[12];
  int n = 0;
  Canvas* canvas = nullptr;
  SortingGroup* sorting = nullptr;
  bool masks = false;
  for (auto& c : g->components()) {
    if (c->IsDestroyed()) continue;
    auto* d = dynamic_cast<DrawComponent*>(c.get());
    if (!d) continue;
    DrawKind k = d->drawKind();
    if (k == DrawKind::Canvas) {
      canvas = static_cast<Canvas*>(d);
      if (!canvas->enabled()) return;  // a switched-off canvas hides its subtree
      continue;
    }
    if (!d->enabled()) continue;
    if (k == DrawKind::SortingGroup) sorting = static_cast<SortingGroup*>(d);
    if (n < 12) draws[n++] = d;
  }

  bool rootCanvas = canvas && canvas->isRootCanvas();
  if (canvas && !rootCanvas && !canvas->overrideSorting) canvas = nullptr;  // part of its parent
  bool worldItem = false;
  if (canvas) {
    if (rootCanvas) {
      Camera* cam = canvas->DrawCamera();
      st.map = PixelMap(cam);
      st.cameraDepth = cam ? cam->depth : 0;
      st.culled = cam && !cam->DrawsLayer(g->layer);
      st.layoutScale = canvas->scaleFactor();
      st.alpha = 1;
      st.blocks = true;
      st.clipped = st.outerClipped = st.hasMask = false;
    }
    st.batch = NewBatch(canvas->sortingOrder, st.cameraDepth, st.culled);
    st.inSortingGroup = false;
  } else if (st.batch < 0 || st.batch == s.worldBatch) {
    // Outside every canvas: drawn in world units by the main camera, below the canvases.
    bool hasDrawing = false;
    for (int i = 0; i < n; ++i)
      if (draws[i]->drawKind() == DrawKind::Graphic || draws[i]->drawKind() == DrawKind::Particles) hasDrawing = true;
    if (st.batch < 0 && !hasDrawing) {
      for (auto& child : g->children()) Visit(child.get(), st);
      return;
    }
    if (st.batch < 0) {
      Camera* cam = Camera::main();
      if (s.worldBatch < 0) s.worldBatch = NewBatch(-(1 << 30), cam ? cam->depth : 0, false);
      st.batch = s.worldBatch;
      st.map = PixelMap(cam);
      st.cameraDepth = cam ? cam->depth : 0;
      st.layoutScale = cam ? cam->pixelsPerUnit() : App::ScreenHeight() / 12.8f;
    }
    Camera* cam = Camera::main();
    worldItem = cam && !cam->DrawsLayer(g->layer);
  }

  const Affine2 toPixel = st.map * st.world;
  // Groups first: they apply to this node's own graphics too.
  for (int i = 0; i < n; ++i) {
    if (draws[i]->drawKind() != DrawKind::CanvasGroup) continue;
    auto* grp = static_cast<CanvasGroup*>(draws[i]);
    st.alpha = grp->ignoreParentGroups ? grp->alpha : st.alpha * grp->alpha;
    if (!grp->blocksRaycasts) st.blocks = false;
  }
  Batch* batch = &s.batches[st.batch];
  // A sorting group takes in the graphics of its own node too.
  size_t groupStart = batch->items.size();
  if (sorting) st.inSortingGroup = true;
  for (int i = 0; i < n; ++i) {
    DrawKind k = draws[i]->drawKind();
    if (k != DrawKind::Graphic && k != DrawKind::Particles) continue;
    Item it;
    it.comp = draws[i];
    it.obj = g;
    it.culled = worldItem;
    it.unseen = st.unseen;
    s.unseenItems = s.unseenItems || st.unseen;
    it.ctx.toPixel = toPixel;
    it.ctx.worldToPixel = st.map;
    it.ctx.alpha = st.alpha;
    it.ctx.layoutScale = st.layoutScale;
    it.ctx.clipped = st.clipped;
    it.ctx.clip = st.clip;
    if (k == DrawKind::Graphic) {
      auto* gr = static_cast<Graphic*>(draws[i]);
      it.key = st.inSortingGroup ? gr->sortingOrder : 0;
      it.raycastable = gr->raycastTarget && st.blocks;
      it.bounds = RectBounds(toPixel, g->transform().rect());
      if (gr->DrawsCutout() && st.hasMask) {
        it.ctx.clipped = st.outerClipped;
        it.ctx.clip = st.outerClip;
        it.ctx.holed = true;
        it.ctx.hole = st.maskRect;
      }
    } else {
      it.bounds = {-1e9f, -1e9f, 1e9f, 1e9f};
    }
    batch->items.push_back(it);
  }
  for (int i = 0; i < n; ++i) {
    DrawKind k = draws[i]->drawKind();
    if (k != DrawKind::RectMask && k != DrawKind::Mask) continue;
    PixelRect r = RectBounds(toPixel, g->transform().rect());
    st.outerClipped = st.clipped;
    st.outerClip = st.clip;
    st.clip = st.clipped ? PixelRect::Intersect(st.clip, r) : r;
    st.clipped = true;
    st.hasMask = true;
    st.maskRect = r;
    masks = true;
  }
  if (masks) {
    // A mask's own graphic is not clipped by itself but shows only when asked to.
    for (int i = 0; i < n; ++i)
      if (draws[i]->drawKind() == DrawKind::Mask && !static_cast<Mask*>(draws[i])->showMaskGraphic)
        for (auto& it : batch->items)
          if (it.obj == g && it.comp->drawKind() == DrawKind::Graphic) it.ctx.alpha = 0;
  }

  int myBatch = st.batch;
  for (auto& child : g->children()) Visit(child.get(), st);
  if (sorting) {
    auto& items = s.batches[myBatch].items;  // the vector may have moved
    // Items of this group sort by their keys; the group then sorts as one unit by its order.
    SortRange(items, groupStart, items.size());
    for (size_t i = groupStart; i < items.size(); ++i) items[i].key = sorting->sortingOrder;
  }
}

}  // namespace

void DrawList::Build() {
  auto& s = S();
  for (size_t i = 0; i < s.used; ++i) s.batches[i].items.clear();
  s.used = 0;
  s.seq = 0;
  s.worldBatch = -1;
  s.screenH = App::ScreenHeight();
  s.unseenItems = false;
  std::erase_if(s.preparing, [](const Ref<GameObject>& g) { return !g; });
  Walk root;
  for (auto& r : World::Roots()) Visit(r.get(), root);
  for (size_t i = 0; i < s.used; ++i) SortRange(s.batches[i].items, 0, s.batches[i].items.size());
  // Batches by camera depth, then sorting order, then the order they were met.
  s.order.clear();
  for (size_t i = 0; i < s.used; ++i) s.order.push_back(static_cast<int>(i));
  auto less = [&](int a, int b) {
    const Batch& x = s.batches[a];
    const Batch& y = s.batches[b];
    if (x.cameraDepth != y.cameraDepth) return x.cameraDepth < y.cameraDepth;
    if (x.order != y.order) return x.order < y.order;
    return x.seq < y.seq;
  };
  for (size_t i = 1; i < s.order.size(); ++i) {
    int v = s.order[i];
    size_t j = i;
    while (j > 0 && less(v, s.order[j - 1])) {
      s.order[j] = s.order[j - 1];
      --j;
    }
    s.order[j] = v;
  }
  // The frame's background: the lowest clearing camera's colour.
  s.clear = Color::FromRGBA(0xFFF4EAFF);
  Camera* first = Camera::main();
  if (first && first->clearFlags == Camera::Clear::SolidColor) s.clear = first->backgroundColor;
}

namespace {
// Tells one set of drawn things on one target from another: the components in drawing order.
uint64_t Signature() {
  auto& s = S();
  uint64_t h = 1469598103934665603ull ^ Renderer::Generation();
  auto mix = [&h](uint64_t v) { h = (h ^ v) * 1099511628211ull; };
  mix(static_cast<uint64_t>(Renderer::Width()) << 32 | static_cast<uint32_t>(Renderer::Height()));
  for (int bi : s.order)
    for (const Item& it : s.batches[bi].items)
      if (!it.unseen) mix(reinterpret_cast<uintptr_t>(it.comp));
  return h;
}

// Whether a pass of DrawItems draws `it`.
bool Drawn(const Item& it, const PixelRect& screen, bool unseen) {
  if (it.culled || it.unseen != unseen) return false;
  // Out of sight, what is faded out now (a curtain before it closes) is made all the same.
  if (it.ctx.alpha <= 0.001f && !unseen) return false;
  if (!it.bounds.Overlaps(screen)) return false;
  return !it.ctx.clipped || (!it.ctx.clip.Empty() && it.bounds.Overlaps(it.ctx.clip));
}

// `area` less the rectangles `covers`: true with the bounds of what is left, false when
// nothing is. A software target gains most from not drawing what a curtain or a backdrop hides.
bool Uncovered(const PixelRect& area, const PixelRect* covers, int count, PixelRect& left) {
  constexpr int kMaxPieces = 16;
  PixelRect pieces[kMaxPieces], next[kMaxPieces];
  int n = 1;
  pieces[0] = area;
  for (int c = 0; c < count && n > 0; ++c) {
    const PixelRect& k = covers[c];
    int m = 0;
    for (int i = 0; i < n; ++i) {
      const PixelRect& p = pieces[i];
      if (!p.Overlaps(k)) {
        if (m == kMaxPieces) return left = area, true;
        next[m++] = p;
        continue;
      }
      // What lies above, below, left and right of the cover.
      const PixelRect around[4] = {{p.x0, p.y0, p.x1, k.y0}, {p.x0, k.y1, p.x1, p.y1},
                                   {p.x0, std::max(p.y0, k.y0), k.x0, std::min(p.y1, k.y1)},
                                   {k.x1, std::max(p.y0, k.y0), p.x1, std::min(p.y1, k.y1)}};
      for (const PixelRect& a : around) {
        if (a.Empty()) continue;
        if (m == kMaxPieces) return left = area, true;
        next[m++] = a;
      }
    }
    std::copy(next, next + m, pieces);
    n = m;
  }
  if (n == 0) return false;
  left = pieces[0];
  for (int i = 1; i < n; ++i)
    left = {std::min(left.x0, pieces[i].x0), std::min(left.y0, pieces[i].y0), std::max(left.x1, pieces[i].x1), std::max(left.y1, pieces[i].y1)};
  return true;
}

// From the top down: items that opaque pictures drawn after them cover are marked hidden, or
// cut to the bounds of what shows of them.
void FindCovered(const PixelRect& screen) {
  auto& s = S();
  constexpr int kMaxCovers = 16;
  PixelRect covers[kMaxCovers];
  int count = 0;
  s.coveredItems = false;
  for (size_t oi = s.order.size(); oi-- > 0;) {
    Batch& b = s.batches[s.order[oi]];
    if (b.culled) continue;
    for (size_t i = b.items.size(); i-- > 0;) {
      Item& it = b.items[i];
      it.hidden = it.cut = false;
      if (!Drawn(it, screen, false) || it.comp->drawKind() != DrawKind::Graphic) continue;
      auto* graphic = static_cast<Graphic*>(it.comp);
      PixelRect area = PixelRect::Intersect(it.bounds, screen);
      if (it.ctx.clipped) area = PixelRect::Intersect(area, it.ctx.clip);
      if (count > 0 && graphic->StaysInRect()) {
        // A pixel more on each side for the rounding of whole-pixel placement.
        const PixelRect drawn = PixelRect::Intersect({area.x0 - 2, area.y0 - 2, area.x1 + 2, area.y1 + 2}, screen);
        PixelRect left;
        if (!Uncovered(drawn, covers, count, left)) {
          it.hidden = true;
          s.coveredItems = true;
          continue;
        }
        if (left.x0 > drawn.x0 || left.y0 > drawn.y0 || left.x1 < drawn.x1 || left.y1 < drawn.y1) {
          it.cut = true;
          it.shows = left;
        }
      }
      PixelRect opaque;
      if (count < kMaxCovers && graphic->Covers(it.ctx, opaque)) {
        opaque = PixelRect::Intersect(opaque, area);
        if (!opaque.Empty()) covers[count++] = opaque;
      }
    }
  }
}

// The items in sight, or (`unseen`) those of the subtrees being prepared and those in sight that
// FindCovered found covered (walked, not drawn, so their pictures count as in use and are not
// trimmed while a curtain hides them). In sight, `skipCovered` leaves out what is covered.
void DrawItems(bool unseen = false, bool skipCovered = false) {
  auto& s = S();
  const PixelRect screen{0, 0, static_cast<float>(Renderer::Width()), static_cast<float>(Renderer::Height())};
  if (skipCovered) FindCovered(screen);
  for (int bi : s.order) {
    Batch& b = s.batches[bi];
    if (b.culled) continue;
    for (auto& it : b.items) {
      const bool covered = unseen && it.hidden && Drawn(it, screen, false);
      if (!(covered || Drawn(it, screen, unseen)) || (skipCovered && it.hidden)) continue;
      Renderer::SetClip(it.ctx.clipped ? &it.ctx.clip : nullptr);
      Renderer::SetUncovered(skipCovered && it.cut ? &it.shows : nullptr);
      if (unseen && !covered) {
        DrawContext opaque = it.ctx;
        opaque.alpha = 1;
        it.comp->Draw(opaque);
        continue;
      }
      it.comp->Draw(it.ctx);
    }
  }
  Renderer::SetClip(nullptr);
  Renderer::SetUncovered(nullptr);
}
}  // namespace

void DrawList::Draw() {
  // Something new is shown (a screen's first frame): one walk that draws nothing finds the
  // pictures it lacks, and they are rasterised together, in parallel, before the frame is drawn.
  uint64_t shown = Signature();
  if (shown != S().drawnSignature) {
    S().drawnSignature = shown;
    Renderer::BeginPrepass();
    DrawItems();
    Renderer::EndPrepass();
  }
  DrawItems(false, true);  // in sight, leaving out what opaque pictures drawn later cover
  // Screens built out of sight, what a curtain covers, and pictures whose size just settled, get
  // their pictures made with what is left of the frame.
  if (S().unseenItems || S().coveredItems || Renderer::Settling()) {
    Renderer::BeginPrepass(true);
    if (S().unseenItems || S().coveredItems) DrawItems(true);
    S().unseenReady = Renderer::EndPrepassAhead() || !S().unseenItems;
  } else {
    S().unseenReady = true;
  }
}

void DrawList::Prepare(GameObject* root) {
  auto& s = S();
  if (root && std::find(s.preparing.begin(), s.preparing.end(), root) == s.preparing.end()) {
    s.preparing.emplace_back(root);
    s.unseenReady = false;
  }
}

void DrawList::EndPrepare(GameObject* root) {
  std::erase_if(S().preparing, [root](const Ref<GameObject>& g) { return !g || g == root; });
}

bool DrawList::Prepared() { return S().unseenReady; }

bool DrawList::OutOfSight(const GameObject* g) {
  const auto& preparing = S().preparing;
  for (const GameObject* p = g; p && !preparing.empty(); p = p->parent())
    if (std::find(preparing.begin(), preparing.end(), p) != preparing.end()) return true;
  return false;
}

void DrawList::Raycast(Vector2 screenPoint, std::vector<RaycastResult>& out, const GameObject* ignore) {
  auto& s = S();
  out.clear();
  Vector2 px{screenPoint.x, static_cast<float>(s.screenH) - screenPoint.y};
  for (size_t oi = s.order.size(); oi-- > 0;) {
    Batch& b = s.batches[s.order[oi]];
    for (size_t i = b.items.size(); i-- > 0;) {
      Item& it = b.items[i];
      if (!it.raycastable || it.unseen) continue;
      if (it.ctx.clipped && !it.ctx.clip.Contains(px)) continue;
      if (it.ctx.holed && it.ctx.hole.Contains(px)) continue;
      auto* gr = static_cast<Graphic*>(it.comp);
      if (!gr->isActiveAndEnabled()) continue;
      Affine2 inv = it.ctx.toPixel.Inverse();
      if (std::fabs(it.ctx.toPixel.Determinant()) < 1e-12f) continue;  // folded flat
      if (!gr->HitTest(inv.Apply(px))) continue;
      if (ignore) {
        bool inside = false;
        for (const GameObject* p = it.obj; p; p = p->parent())
          if (p == ignore) inside = true;
        if (inside) continue;
      }
      out.push_back({it.obj, gr, static_cast<int>(out.size()), screenPoint});
    }
  }
}

bool DrawList::Draws(const GameObject* g) {
  auto& s = S();
  if (!g) return false;
  const PixelRect screen{0, 0, static_cast<float>(App::ScreenWidth()), static_cast<float>(App::ScreenHeight())};
  for (size_t bi = 0; bi < s.used; ++bi) {
    const Batch& b = s.batches[bi];
    if (b.culled) continue;
    for (const Item& it : b.items) {
      if (it.culled || it.unseen || it.ctx.alpha <= 0.001f || !it.bounds.Overlaps(screen)) continue;
      if (it.ctx.clipped && (it.ctx.clip.Empty() || !it.bounds.Overlaps(it.ctx.clip))) continue;
      if (it.comp->drawKind() == DrawKind::Graphic) {
        auto* gr = static_cast<Graphic*>(it.comp);
        if ((gr->color.a * gr->GetCanvasAlpha()) <= 0.001f) continue;
      }
      for (const GameObject* p = it.obj; p; p = p->parent())
        if (p == g) return true;
    }
  }
  return false;
}

void DrawList::Clear() {
  auto& s = S();
  s.preparing.clear();
  s.unseenReady = true;
  s.batches.clear();
  s.used = 0;
  s.order.clear();
}

// Counts everything collected by the last Build, including items that drawing would skip.
size_t DrawList::ItemCount() {
  size_t n = 0;
  for (size_t i = 0; i < S().used; ++i) n += S().batches[i].items.size();
  return n;
}

Color DrawList::ClearColor() { return S().clear; }

}  // namespace engine
