/*
 * The object tree is tested here in three respects: the order of component callbacks, finding and
 * reordering objects, and the layout arithmetic of nested rectangles. A probe component writes
 * each callback to a log owned by the running test, and RunFrames moves the world on so that
 * deferred work such as Start and destruction takes place. The layout tests read positions
 * straight after setting them, without running a frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Object.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {
// Points at the running test's log and is null between tests; Probe drops its entries when it is
// null.
std::vector<std::string>* g_log = nullptr;

struct Probe : Component {
  std::string tag;
  void Log(const char* what) {
    if (g_log) g_log->push_back(tag + ":" + what);
  }
  void Awake() override { Log("Awake"); }
  void OnEnable() override { Log("OnEnable"); }
  void Start() override { Log("Start"); }
  void Update() override { Log("Update"); }
  void OnDisable() override { Log("OnDisable"); }
  void OnDestroy() override { Log("OnDestroy"); }
};

// Compares x and y and ignores z, so a wrong depth would go unnoticed.
void ExpectNear(Vector3 a, Vector2 b) {
  EXPECT_NEAR(a.x, b.x, 1e-3f);
  EXPECT_NEAR(a.y, b.y, 1e-3f);
}
}  // namespace

class ObjectTest : public test::WorldTest {
 protected:
  std::vector<std::string> log;
  void SetUp() override {
    WorldTest::SetUp();
    g_log = &log;
  }
  void TearDown() override {
    // The base teardown comes first, while g_log still points at a living vector, so callbacks
    // fired during it have somewhere to write.
    WorldTest::TearDown();
    g_log = nullptr;
  }
};

TEST_F(ObjectTest, LifecycleRunsInOrder) {
  GameObject* go = GameObject::Create("a");
  auto* p = go->AddComponent<Probe>();
  p->tag = "a";  // Awake ran inside AddComponent, before the tag was set
  test::RunFrames(2);
  go->SetActive(false);
  Destroy(go);
  test::RunFrames(1);
  // Start runs once, ahead of the first Update. OnDisable appears once although the object is
  // switched off and then destroyed, because it was already disabled by then.
  EXPECT_EQ(log, (std::vector<std::string>{":Awake", ":OnEnable", "a:Start", "a:Update", "a:Update", "a:OnDisable", "a:OnDestroy"}));
}

TEST_F(ObjectTest, AnInactiveObjectIsAwakenedWhenFirstSwitchedOn) {
  GameObject* parent = GameObject::Create("parent");
  GameObject* child = GameObject::Create("child", parent);
  // The parent goes off before the component is added, which holds Awake back. That is why the log
  // shows the tag even on Awake, unlike in the test above.
  parent->SetActive(false);
  child->AddComponent<Probe>()->tag = "c";
  test::RunFrames(1);
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_TRUE(child->activeSelf());
  parent->SetActive(true);
  test::RunFrames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"c:Awake", "c:OnEnable", "c:Start", "c:Update"}));
}

TEST_F(ObjectTest, DestroyIsDeferredAndRefsReadNoneAfterwards) {
  GameObject* go = GameObject::Create("gone");
  auto* p = go->AddComponent<Probe>();
  Ref<GameObject> ref(go);
  Ref<Probe> cref(p);
  Destroy(go);
  EXPECT_TRUE(ref);  // still there until the end of the frame
  // Searches by name skip the object as soon as Destroy is called, although references to it stay
  // valid until the frame ends.
  EXPECT_EQ(World::Find("gone"), nullptr);
  test::RunFrames(1);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(cref);
  EXPECT_EQ(World::ObjectCount(), 0u);
}

TEST_F(ObjectTest, FindsByPathAndComponentSearches) {
  GameObject* root = GameObject::Create("UIHome");
  GameObject* context = GameObject::Create("context", root);
  GameObject* bar = GameObject::Create("bar", context);
  GameObject* button = GameObject::Create("buttonBattle", bar);
  button->AddComponent<Probe>();
  EXPECT_EQ(World::Find("UIHome/context/bar/buttonBattle"), button);
  EXPECT_EQ(root->Find("context/bar"), bar);
  EXPECT_EQ(root->Find("context/missing"), nullptr);
  // A bare name is found three levels down, whereas the paths above are followed step by step from
  // the root. The parent search on the next line starts with the object itself.
  EXPECT_EQ(root->Find<Probe>("buttonBattle"), button->GetComponent<Probe>());
  EXPECT_EQ(button->GetComponentInParent<Probe>(), button->GetComponent<Probe>());
  EXPECT_EQ(root->GetComponentInChildren<Probe>(), button->GetComponent<Probe>());
  // Switching off an ancestor hides the probe from searches, unless the caller passes true to
  // include inactive objects.
  context->SetActive(false);
  EXPECT_EQ(root->GetComponentInChildren<Probe>(), nullptr);
  EXPECT_NE(root->GetComponentInChildren<Probe>(true), nullptr);
  EXPECT_EQ(World::FindObjectOfType<Probe>(), nullptr);
  EXPECT_EQ(button->Path(), "UIHome/context/bar/buttonBattle");
}

TEST_F(ObjectTest, SiblingOrderAndReparenting) {
  GameObject* p = GameObject::Create("p");
  GameObject* a = GameObject::Create("a", p);
  GameObject* b = GameObject::Create("b", p);
  GameObject* c = GameObject::Create("c", p);
  // The order goes from a, b, c to c, a, b, and then to c, b, a once a is moved last, which leaves
  // b at index 1.
  c->transform().SetAsFirstSibling();
  EXPECT_EQ(p->children()[0].get(), c);
  a->transform().SetAsLastSibling();
  EXPECT_EQ(p->children()[2].get(), a);
  EXPECT_EQ(b->transform().GetSiblingIndex(), 1);
  // A child of its own descendant is refused.
  p->SetParent(a);
  EXPECT_EQ(p->parent(), nullptr);
}

TEST_F(ObjectTest, StretchedAndPivotedRectsLayOut) {
  GameObject* canvas = GameObject::Create("canvas");
  canvas->transform().sizeDelta = {720, 1280};
  GameObject* panel = GameObject::Create("panel", canvas);
  RectTransform& t = panel->transform();
  // Stretching ties the panel's edges to the canvas, so the offsets become margins: 720 - 20 - 20
  // = 680 wide and 1280 - 40 - 100 = 1140 high.
  t.Stretch();
  t.SetOffsetMin({20, 40});
  t.SetOffsetMax({-20, -100});
  EXPECT_EQ(t.size(), (Vector2{680, 1140}));
  ExpectNear(t.localPosition(), {0, -30});  // centre moved down by (40 - 100) / 2

  GameObject* corner = GameObject::Create("corner", panel);
  RectTransform& c = corner->transform();
  c.anchorMin = c.anchorMax = {1, 1};  // top right of the panel
  c.pivot = {1, 1};
  c.sizeDelta = {100, 50};
  c.anchoredPosition = {-10, -10};
  // Panel spans x [-340, 340], y [-570, 570] around its own centre.
  ExpectNear(c.localPosition(), {330, 560});
  // The rectangle is measured from the pivot. With the pivot in the top right corner, it reaches
  // 100 to the left and 50 down.
  Rect r = c.rect();
  EXPECT_EQ(r, (Rect{-100, -50, 100, 50}));
  Vector3 corners[4];
  c.GetWorldCorners(corners);
  // Corner 0 is the bottom left and corner 2 the top right. The top is 560 - 30 = 530, and the
  // bottom lies 50 lower at 480.
  ExpectNear(corners[0], {230, 480});  // world = canvas origin + panel offset (0, -30)
  ExpectNear(corners[2], {330, 530});
}

TEST_F(ObjectTest, NestedScaledRotatedRectsGiveWorldPositions) {
  GameObject* a = GameObject::Create("a");
  a->transform().anchoredPosition = {100, 0};
  a->transform().localScale = {2, 2, 1};
  GameObject* b = GameObject::Create("b", a);
  b->transform().anchoredPosition = {10, 5};
  b->transform().localEulerAngles = {0, 0, 90};
  GameObject* c = GameObject::Create("c", b);
  c->transform().anchoredPosition = {3, 0};
  // The parent's scale applies to the child's offset: 100 + 2 * 10 = 120 and 2 * 5 = 10.
  ExpectNear(b->transform().position(), {120, 10});
  ExpectNear(c->transform().position(), {120, 16});  // (3,0) turned 90 degrees, scaled by 2
  EXPECT_NEAR(c->transform().lossyScale().x, 2, 1e-5f);

  // Re-parenting keeps the world placement unless asked not to.
  c->SetParent(nullptr, true);
  ExpectNear(c->transform().position(), {120, 16});
  EXPECT_NEAR(c->transform().localScale.x, 2, 1e-5f);
  // The kept local values are now read in a's space: 100 + 2 * 120 = 340 and 2 * 16 = 32. Setting
  // a world position does the reverse, so x = 0 becomes (0 - 100) / 2 = -50 locally.
  c->SetParent(a, false);  // keeps its local values: (120, 16) at scale 2 under a
  ExpectNear(c->transform().position(), {340, 32});
  c->transform().SetPosition({0, 0, 0});
  ExpectNear(c->transform().position(), {0, 0});
  ExpectNear(c->transform().localPosition(), {-50, 0});
}
