/*
 * A doll is built from its template and the shipped item tables, then dressed and undressed to
 * check what its slots show and what it counts as worn. Equip, Unequip and Clear change the slots;
 * the tests read the result from the visual in each slot, from the lists of worn items and from
 * IsVerified. Initialise has to come before Equip. A slot with nothing worn may still show a
 * default look, named with number 0, which does not count as worn.
 */
#include <gtest/gtest.h>

#include <functional>

#include "app/GameSetup.h"
#include "config/GameResources.h"
#include "dressup/Pinnet.h"
#include "engine/Template.h"
#include "engine/render/Canvas.h"
#include "support/TestWorld.h"
#include "util/ObjectPool.h"

using namespace pinnet;

class PinnetTest : public test::WorldTest {
 public:
  Pinnet* doll = nullptr;
  std::shared_ptr<const OutfitConfig> outfits;
  std::shared_ptr<const MakeupConfig> makeups;

  // The order matters: the component types are registered before the template that uses them is
  // instantiated, and the doll is initialised before it is cleared or dressed. The final Clear
  // starts each test from the default looks.
  void SetUp() override {
    WorldTest::SetUp();
    app::RegisterComponents();
    GameResources::Initialise();
    outfits = GameResources::Config<OutfitConfig>();
    makeups = GameResources::Config<MakeupConfig>();
    engine::GameObject* g = engine::Instantiate(engine::LoadTemplate("DOLL/Pinnet"));
    ASSERT_NE(g, nullptr);
    doll = g->GetComponent<Pinnet>();
    ASSERT_NE(doll, nullptr);
    doll->Initialise();
    doll->Clear();
  }

  ItemRef Item(Outfits type, int number = 1) { return outfits->GetItem(type, number); }
  // The name of the visual a slot shows, or "" for none.
  std::string Shown(Outfits type) {
    // A slot without a visual is a normal state, as with bare feet, so null becomes an empty name.
    engine::GameObject* v = doll->GetSlot(type)->ItemObject.get();
    return v ? v->name() : "";
  }
  std::string Shown(MakeUps type) {
    engine::GameObject* v = doll->GetSlot(type)->ItemObject.get();
    return v ? v->name() : "";
  }
};

TEST_F(PinnetTest, ADressAndATopWithABottomExcludeEachOther) {
  struct Case {
    const char* what;
    // The doll is passed in through the fixture, since the case lambdas capture nothing.
    std::function<void(PinnetTest&)> act;
    const char *dress, *top, *bottom;
  };
  const Case cases[] = {
      {"a dress over a top and a bottom",
       [](PinnetTest& t) {
         // The dress comes last and empties both other slots completely: not even Top_0 or
         // Bottom_0 shows beneath it.
         t.doll->Equip(Outfits::Top, t.Item(Outfits::Top, 2));
         t.doll->Equip(Outfits::Bottom, t.Item(Outfits::Bottom, 3));
         t.doll->Equip(Outfits::Dress, t.Item(Outfits::Dress, 4));
       },
       "Dress_4", "", ""},
      {"a top while a dress is worn",
       [](PinnetTest& t) {
         t.doll->Equip(Outfits::Dress, t.Item(Outfits::Dress, 4));
         // The top removes the dress, which uncovers the bottom slot as well. Nothing is worn
         // there, so its default look returns.
         t.doll->Equip(Outfits::Top, t.Item(Outfits::Top, 2));
       },
       "", "Top_2", "Bottom_0"},
      {"the dress taken off with nothing else worn",
       [](PinnetTest& t) {
         t.doll->Equip(Outfits::Dress, t.Item(Outfits::Dress, 4));
         t.doll->Unequip(Outfits::Dress);
       },
       "", "Top_0", "Bottom_0"},  // a dress has no default look of its own
      {"the top taken off while a bottom is worn",
       [](PinnetTest& t) {
         t.doll->Equip(Outfits::Top, t.Item(Outfits::Top, 2));
         t.doll->Equip(Outfits::Bottom, t.Item(Outfits::Bottom, 3));
         // Taking off one half leaves the other alone: Bottom_3 stays and only the top falls back
         // to its default.
         t.doll->Unequip(Outfits::Top);
       },
       "", "Top_0", "Bottom_3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    doll->Clear();
    c.act(*this);
    EXPECT_EQ(Shown(Outfits::Dress), c.dress);
    EXPECT_EQ(Shown(Outfits::Top), c.top);
    EXPECT_EQ(Shown(Outfits::Bottom), c.bottom);
  }
}

TEST_F(PinnetTest, ClearEmptiesEverySlotAndShowsTheDefaultLooks) {
  doll->Equip(Outfits::Hair, Item(Outfits::Hair, 5));
  doll->Equip(MakeUps::Lip, makeups->GetItem(MakeUps::Lip, 2));
  doll->Clear();
  // The lists are empty although Hair_0 and other defaults are on show, so default looks are not
  // reported as outfits.
  EXPECT_TRUE(doll->GetOutfits().empty());
  EXPECT_TRUE(doll->GetMakeUps().empty());
  EXPECT_FALSE(doll->IsVerified());
  EXPECT_EQ(Shown(Outfits::Hair), "Hair_0");
  EXPECT_EQ(Shown(MakeUps::Lip), "Lip_0");
  EXPECT_EQ(Shown(MakeUps::Eyes), "Eyes_0");
  EXPECT_EQ(Shown(Outfits::Shoes), "");  // bare feet are part of the body
}

TEST_F(PinnetTest, VerificationNeedsShoesAndADressOrATopAndABottom) {
  struct Case {
    std::vector<Outfits> worn;
    bool verified;
  };
  // The last case has shoes and four items in all, and still fails: what counts is which types are
  // worn, not how many. The third and fourth lack a bottom and shoes respectively.
  const Case cases[] = {
      {{Outfits::Dress, Outfits::Shoes}, true},
      {{Outfits::Top, Outfits::Bottom, Outfits::Shoes}, true},
      {{Outfits::Top, Outfits::Shoes}, false},
      {{Outfits::Dress}, false},
      {{Outfits::Hair, Outfits::Hat, Outfits::Bag, Outfits::Shoes}, false},
  };
  for (const Case& c : cases) {
    doll->Clear();
    for (Outfits o : c.worn) doll->Equip(o, Item(o));
    EXPECT_EQ(doll->IsVerified(), c.verified) << c.worn.size() << " items";
  }
}

TEST_F(PinnetTest, EquippingTheSameRowTwiceKeepsOneVisualFromThePool) {
  ItemRef hair = Item(Outfits::Hair, 3);
  doll->Equip(Outfits::Hair, hair);
  doll->Equip(Outfits::Hair, hair);
  engine::GameObject* slot = doll->GetSlot(Outfits::Hair)->gameObject();
  int visuals = 0;
  // Only active children count, because a visual that is not in use may stay under the slot,
  // switched off.
  for (auto& c : slot->children())
    if (c->activeSelf()) ++visuals;
  EXPECT_EQ(visuals, 1);
  // Dressing and undressing again reuses the parked visuals.
  size_t before = engine::World::ObjectCount();
  for (int i = 0; i < 3; ++i) {
    doll->Clear();
    doll->Equip(Outfits::Hair, hair);
  }
  // Each round swaps the default hair and Hair_3. Both already existed before the count was taken,
  // so an equal count means that nothing new was created and no object was lost.
  EXPECT_EQ(engine::World::ObjectCount(), before);
}

TEST_F(PinnetTest, ContainsComparesRowIdentity) {
  ItemRef top = Item(Outfits::Top, 2);
  doll->Equip(Outfits::Top, top);
  EXPECT_TRUE(doll->Contains(Outfits::Top, top));
  // Contains compares the pointers, so an equal copy is not the worn item. Callers have to pass
  // the row they got from the table.
  auto copy = std::make_shared<const ItemBase>(*top);  // same type and number, another row
  EXPECT_FALSE(doll->Contains(Outfits::Top, copy));
  EXPECT_FALSE(doll->Contains(Outfits::Shoes, top));
  doll->Clear();
  EXPECT_FALSE(doll->Contains(Outfits::Top, top));
}

TEST_F(PinnetTest, SetOrderThenClearRestoresTheBuiltInOrder) {
  ASSERT_NE(doll->sortingGroup, nullptr);
  // Read from the doll instead of written as a number, so the test holds when the template's order
  // changes.
  int builtIn = doll->sortingGroup->sortingOrder;
  doll->SetOrder(5);
  EXPECT_EQ(doll->sortingGroup->sortingOrder, 5);
  doll->Clear();
  EXPECT_EQ(doll->sortingGroup->sortingOrder, builtIn);
}

TEST_F(PinnetTest, FaceAndBodyPositionsAreTheEyesAndBottomSlots) {
  EXPECT_EQ(doll->FacePosition(), doll->GetSlot(MakeUps::Eyes)->position());
  EXPECT_EQ(doll->BodyPosition(), doll->GetSlot(Outfits::Bottom)->position());
  EXPECT_GT(doll->FacePosition().y, doll->BodyPosition().y);
  // A type the doll has no slot for is ignored.
  Pinnet bare;
  // Set by hand to satisfy the check in Equip without creating any slots, which leaves the missing
  // slot as the only thing tested.
  bare.IsInitialized = true;  // a doll without slots
  bare.Equip(Outfits::Hat, Item(Outfits::Hat));
  EXPECT_TRUE(bare.GetOutfits().empty());
}

TEST(PinnetDeathTest, EquippingBeforeInitialiseIsAProgrammerError) {
#if defined(ENGINE_ASSERTS)
  Pinnet doll;
  // The check fires before the item is used, so a null item will do. EXPECT_DEATH runs the call in
  // a child process, and the parentheses are escaped because the message is matched as a regular
  // expression.
  EXPECT_DEATH(doll.Equip(Outfits::Hat, nullptr), "call Initialise\\(\\) on the doll first");
#else
  GTEST_SKIP() << "assertions are compiled in debug and sanitizer builds only";
#endif
}
