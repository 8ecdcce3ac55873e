// The room view: slots switch their looks to the saved values, previews, the slot a screen
// scrolls to, reading the slot lists from templates, and the shipped rooms against the table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameSetup.h"
#include "config/DecorationConfig.h"
#include "config/GameResources.h"
#include "state/GameData.h"
#include "decoration/UIRoom.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "support/TestWorld.h"

using namespace pinnet;
using engine::GameObject;

namespace {

// Each test puts a room view into a state through OnUpdate, which takes a whole saved room, or
// UpdateSlot, which takes one slot and one option, and then reads back which look objects are
// switched on. MakeRoom builds views with chosen gaps, Saved wraps plain values as a room, and On
// turns the active looks into strings that compare in one step. The last two tests build their
// views from templates instead: one written inline with faults in it, the others shipped with the
// game.
class RoomViewTest : public test::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    app::RegisterComponents();
  }
  // A room view built in code: `looks[t]` objects for slot t + 1 (none where false).
  UIRoom* MakeRoom(const std::vector<std::vector<bool>>& looks) {
    GameObject* g = GameObject::Create("Room");
    UIRoom* room = g->AddComponent<UIRoom>();
    for (size_t t = 0; t < looks.size(); ++t) {
      SlotDecoration slot;
      for (size_t o = 0; o < looks[t].size(); ++o) {
        // A false entry still adds a null option, so an option's number stays equal to its index.
        // Names count slots from 1 and options from 0: {false, true, true, true} as the third slot
        // gives null, s3o1, s3o2, s3o3.
        GameObject* look = looks[t][o] ? GameObject::Create("s" + std::to_string(t + 1) + "o" + std::to_string(o), g) : nullptr;
        slot.options.emplace_back(look);
      }
      room->slotDecorations.push_back(std::move(slot));
    }
    return room;
  }
  // Per slot, the switched-on looks by option number ("1", "0", "" for nothing, "13" for two).
  static std::vector<std::string> On(const UIRoom& room) {
    std::vector<std::string> out;
    for (const SlotDecoration& s : room.slotDecorations) {
      std::string on;
      // Reads each look's own switch, so the result does not depend on whether the room or a
      // parent is active.
      for (size_t o = 0; o < s.options.size(); ++o)
        if (GameObject* g = s.options[o].get(); g && g->activeSelf()) on += std::to_string(o);
      out.push_back(on);
    }
    return out;
  }
  static RoomData Saved(std::vector<int32_t> values) {
    RoomData r;
    r.id = 1;
    r.decorations = std::move(values);
    return r;
  }
};

TEST_F(RoomViewTest, EverySlotShowsItsSavedValue) {
  struct Case {
    const char* what;
    std::vector<int32_t> saved;
    std::vector<std::string> on;
  };
  // Slot 1 has a locked look and three options; slot 2 lacks option 3; slot 3 has no locked look.
  const Case cases[] = {
      {"a fresh room", {0, 0, 0}, {"0", "0", ""}},
      {"option 2 and a locked slot", {2, 0, 1}, {"2", "0", "1"}},
      {"every slot on its last option", {3, 2, 3}, {"3", "2", "3"}},
      {"an option the slot lacks shows nothing", {1, 3, 0}, {"1", "", ""}},
      {"a saved list shorter than the slots", {2}, {"2", "0", ""}},
      {"a saved list longer than the slots", {1, 1, 1, 2}, {"1", "1", "1"}},
  };
  // Index 0 is the locked look. {true, true, true, false} therefore has options 1 and 2 but a null
  // option 3, which is why a saved 3 in slot 2 expects "".
  UIRoom* room = MakeRoom({{true, true, true, true}, {true, true, true, false}, {false, true, true, true}});
  room->OnUpdate(Saved({3, 2, 3}));  // every case starts from another state
  for (const Case& c : cases) {
    // The cases share one room, so a look left on by the case before would show up as an extra
    // digit. After {1, 3, 0}, the short list {2} must bring slot 2 from nothing back to "0": a
    // missing value counts as 0.
    room->OnUpdate(Saved(c.saved));
    EXPECT_EQ(On(*room), c.on) << c.what;
  }
}

TEST_F(RoomViewTest, PreviewsChangeOneSlotAndIgnoreUnknownTypes) {
  UIRoom* room = MakeRoom({{true, true, true, true}, {true, true, true}});
  room->OnUpdate(Saved({1, 0}));
  room->UpdateSlot(2, 2);
  EXPECT_EQ(On(*room), (std::vector<std::string>{"1", "2"}));
  room->UpdateSlot(1, 3);
  room->UpdateSlot(1, 1);
  EXPECT_EQ(On(*room), (std::vector<std::string>{"1", "2"})) << "the last pressed option wins";
  // With two slots the known types are 1 and 2. The loop tries both sides of that range, 3 being
  // the first type past the end.
  for (int type : {0, -1, 3, 99}) room->UpdateSlot(type, 1);
  EXPECT_EQ(On(*room), (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(room->slotDecorations[0].ShownOption(), 1);
}

TEST_F(RoomViewTest, TheSlotTransformIsOptionOnesLook) {
  // Slot 2 has looks 0 and 2, and slot 3 only look 0, so the lookup must give null there and not
  // fall back to a neighbouring look.
  UIRoom* room = MakeRoom({{true, true, true}, {true, false, true}, {true}});
  ASSERT_NE(room->GetSlotTransform(1), nullptr);
  EXPECT_EQ(room->GetSlotTransform(1)->gameObject()->name(), "s1o1");
  EXPECT_EQ(room->GetSlotTransform(2), nullptr) << "no option 1";
  EXPECT_EQ(room->GetSlotTransform(3), nullptr) << "only a locked look";
  EXPECT_EQ(room->GetSlotTransform(0), nullptr);
  EXPECT_EQ(room->GetSlotTransform(4), nullptr);
}

TEST_F(RoomViewTest, SlotsAreReadFromTheTemplateWithGapsAndFaultsNamed) {
  auto tmpl = std::make_shared<engine::Template>();
  tmpl->path = "test/Room_9";
  // The three slots hold three kinds of gap: a null entry, an options value that is a string and
  // not a list, and a path that names no child. Paths start at the room object, so "a/three" is
  // the child three of its child a.
  tmpl->root = engine::Json::parse(R"({"name": "Room_9", "components": [{"type": "UIRoom", "slotDecorations": [
      {"options": ["a/locked", "a/one", null, "a/three"]},
      {"options": "a/one"},
      {"options": [null, "b/one", "b/missing"]}
    ]}], "children": [
      {"name": "a", "children": [{"name": "locked"}, {"name": "one", "active": false}, {"name": "three", "active": false}]},
      {"name": "b", "children": [{"name": "one"}]}
    ]})");
  engine::Log::SetQuiet(true);
  engine::Log::Capture log;
  GameObject* g = engine::Instantiate(*tmpl);
  // Switched back before the first ASSERT, which could leave the test early and keep later tests
  // quiet.
  engine::Log::SetQuiet(false);
  UIRoom* room = g->GetComponent<UIRoom>();
  ASSERT_NE(room, nullptr);
  ASSERT_EQ(room->slotDecorations.size(), 3u) << "a broken slot keeps its place";
  EXPECT_EQ(room->slotDecorations[0].options.size(), 4u);
  // The null entry keeps its index; if it were dropped, "a/three" would slide from option 3 to
  // option 2.
  EXPECT_EQ(room->slotDecorations[0].options[2].get(), nullptr);
  EXPECT_EQ(room->slotDecorations[0].options[3].get(), g->Find("a/three"));
  EXPECT_TRUE(room->slotDecorations[1].options.empty());
  EXPECT_TRUE(log.Contains("test/Room_9")) << "the file is named";
  EXPECT_TRUE(log.Contains("slotDecorations[1].options")) << "the broken slot is named";
  EXPECT_TRUE(log.Contains("b/missing")) << "the missing node is named";
  // The faults must not stop the sound parts from working: slot 1 shows "a/three", slot 2 has no
  // options to show, and slot 3 shows "b/one" although its option 2 is missing.
  room->OnUpdate(Saved({3, 1, 1}));
  EXPECT_EQ(On(*room), (std::vector<std::string>{"3", "", "1"}));
}

// Every room of the decoration table has its view: one slot per type, a look for every option
// the table offers, and a locked look in every slot, each a different object.
TEST_F(RoomViewTest, TheShippedRoomsMatchTheDecorationTable) {
  GameResources::ResetForTests();
  GameResources::Initialise();
  auto table = GameResources::Config<DecorationConfig>();
  auto misc = GameResources::Load("Misc");
  ASSERT_TRUE(table && misc);
  // An empty table would skip the loop below and pass without looking at a room.
  ASSERT_FALSE(table->decorations().empty());
  for (const auto& [roomId, types] : table->decorations()) {
    std::string name = "Room_" + std::to_string(roomId);
    auto tmpl = misc->Get<engine::Template>(name);
    ASSERT_NE(tmpl, nullptr) << name;
    // One capture per room, so a logged line is charged to the room being built. Any line fails
    // the room, whatever it says.
    engine::Log::Capture log;
    GameObject* g = engine::Instantiate(tmpl);
    EXPECT_TRUE(log.Lines().empty()) << name << ": " << (log.Lines().empty() ? "" : log.Lines()[0]);
    UIRoom* room = g->GetComponent<UIRoom>();
    ASSERT_NE(room, nullptr) << name;
    ASSERT_EQ(room->slotDecorations.size(), types.size()) << name;
    engine::Rect bounds = g->transform().rect();
    EXPECT_GT(bounds.width, 720) << name << " is wider than the screen, so it scrolls";
    for (const auto& [type, row] : types) {
      // Types count from 1 and slots from 0. The index relies on the types running from 1 to
      // types.size() without gaps, since the check above compares only the sizes.
      const SlotDecoration& slot = room->slotDecorations[static_cast<size_t>(type - 1)];
      ASSERT_GE(slot.options.size(), 2u) << name << " type " << type;
      EXPECT_NE(slot.options[0].get(), nullptr) << name << " type " << type << " has a locked look";
      for (int option = 1; option <= 3; ++option) {
        bool offered = row->HasOption(option);
        // Compared in both directions: an offered option without a look fails, and so does a look
        // for an option the table lacks. The size is tested first, so a short list counts as not
        // drawn and is not read past its end.
        bool drawn = static_cast<size_t>(option) < slot.options.size() && slot.options[static_cast<size_t>(option)].get();
        EXPECT_EQ(drawn, offered) << name << " type " << type << " option " << option;
      }
      // Compares each pair once. A null first look is skipped, because two missing options would
      // otherwise count as the same object.
      for (size_t a = 0; a < slot.options.size(); ++a)
        for (size_t b = a + 1; b < slot.options.size(); ++b)
          if (slot.options[a].get()) {
            EXPECT_NE(slot.options[a].get(), slot.options[b].get()) << name << " type " << type;
          }
    }
    // A fresh room shows every locked look and nothing else.
    room->OnUpdate(RoomData(roomId, static_cast<int32_t>(types.size())));
    for (const SlotDecoration& s : room->slotDecorations) EXPECT_EQ(s.ShownOption(), 0) << name;
  }
  GameResources::ResetForTests();
}

}  // namespace
