/*
 * Draws contact sheets without a window and saves them as PNG files: one sheet of dolls per outfit
 * and make-up type, then one per thumbnail list. RunLookbook sets the app options, the preferences
 * store and the presentation, which must be in place before the first sheet. Each sheet then
 * starts a fresh world with a canvas of its own pixel size, fills it cell by cell, and lets Shoot
 * run a few frames and take the screenshot. A sheet that fails is reported on stderr and turns the
 * exit code to 1, while the remaining sheets are still tried.
 */
#include "dressup/Lookbook.h"

#include <cstdio>
#include <filesystem>
#include <functional>

#include "config/GameResources.h"
#include "config/ItemConfig.h"
#include "dressup/Pinnet.h"
#include "engine/App.h"
#include "engine/KeyValueStore.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "engine/render/Canvas.h"
#include "engine/render/Graphic.h"
#include "engine/present/Presentation.h"

namespace pinnet {

namespace {
using engine::GameObject;
using engine::Vector2;

constexpr engine::Color kPaper{1.0f, 0.965f, 0.93f, 1};
constexpr engine::Color kInk{0.29f, 0.17f, 0.37f, 1};

struct Sheet {
  GameObject* root;  // the canvas, one canvas unit per pixel
  int columns;
  Vector2 cell;
  float labelHeight;
};

// A fresh world with a canvas of exactly the sheet's pixel size.
Sheet NewSheet(int count, int columns, Vector2 cell, float labelHeight) {
  // The reset takes the catalogue with it, so the resources are initialised again here. Asset
  // lists fetched before this call must be fetched anew after it.
  engine::World::Reset();
  GameResources::Initialise();
  // Rounds up, so a part-filled last row still gets its height: 9 cells in 8 columns give (9 + 7)
  // / 8 = 2 rows.
  int rows = (count + columns - 1) / columns;
  int w = static_cast<int>(columns * cell.x), h = static_cast<int>(rows * (cell.y + labelHeight));
  engine::App::SetScreenSize(w, h);
  GameObject* camObj = GameObject::Create("Camera");
  auto* cam = camObj->AddComponent<engine::Camera>();
  cam->isMain = true;
  GameObject* root = GameObject::Create("Sheet");
  auto* canvas = root->AddComponent<engine::Canvas>();
  canvas->worldCamera = cam;
  auto* scaler = root->AddComponent<engine::CanvasScaler>();
  // The reference resolution equals the screen size, which keeps the canvas scale at 1 and lets
  // cell sizes be given in pixels.
  scaler->referenceResolution = {static_cast<float>(w), static_cast<float>(h)};
  GameObject* bg = GameObject::Create("paper", root);
  bg->transform().Stretch();
  bg->AddComponent<engine::Image>()->color = kPaper;
  engine::UpdateLayout();
  return {root, columns, cell, labelHeight};
}

// The cell at `index`: a clipped rectangle with a label under it.
GameObject* Cell(const Sheet& s, int index, const std::string& label) {
  // Cells fill from the top left, row by row. Index 9 in 8 columns is column 1, row 1; with cells
  // of 240 by 540 and labels of 34 it sits at x 240, y -574.
  int col = index % s.columns, row = index / s.columns;
  GameObject* cell = GameObject::Create(label, s.root);
  auto& t = cell->transform();
  t.anchorMin = t.anchorMax = {0, 1};
  t.pivot = {0, 1};
  t.sizeDelta = s.cell;
  t.anchoredPosition = {col * s.cell.x, -row * (s.cell.y + s.labelHeight)};
  cell->AddComponent<engine::RectMask2D>();
  // The label is a sibling of the cell, not its child: it lies below the cell's rectangle, where
  // the cell's mask would cut it off.
  GameObject* text = GameObject::Create("label", s.root);
  auto& lt = text->transform();
  lt.anchorMin = lt.anchorMax = {0, 1};
  lt.pivot = {0, 1};
  lt.sizeDelta = {s.cell.x, s.labelHeight};
  lt.anchoredPosition = {col * s.cell.x, -row * (s.cell.y + s.labelHeight) - s.cell.y};
  auto* txt = text->AddComponent<engine::Text>();
  txt->SetText(label);
  txt->font = "Bold";
  txt->fontSize = 22;
  txt->color = kInk;
  txt->alignment = engine::TextAnchor::MiddleCenter;
  return cell;
}

bool Shoot(const std::string& file) {
  for (int i = 0; i < 3; ++i) engine::App::Frame(1.0 / 60.0);  // Start, layout, pooled visuals
  std::string error = engine::Screenshot(file);
  if (!error.empty()) {
    std::fprintf(stderr, "lookbook: %s: %s\n", file.c_str(), error.c_str());
    return false;
  }
  std::printf("%s\n", file.c_str());
  return true;
}

const char* PaymentName(PaymentTypes p) {
  switch (p) {
    case PaymentTypes::Free: return "free";
    case PaymentTypes::Coin: return "coin";
    case PaymentTypes::Video: return "video";
    case PaymentTypes::Reward: return "reward";
  }
  return "?";
}

// One doll per item of a type (and the type's empty-slot look first).
bool DollSheet(const std::string& dir, const std::string& typeName, int itemType, bool makeUp, bool headCrop) {
  GameResources::Initialise();  // the tables answer only after it, the first sheet too
  // The two tables have different types, so both branches are cast to their common base to share
  // the code below.
  auto table = makeUp ? std::static_pointer_cast<const ItemConfig>(GameResources::Config<MakeupConfig>())
                      : std::static_pointer_cast<const ItemConfig>(GameResources::Config<OutfitConfig>());
  std::vector<ItemRef> items;
  // Without the table the list stays empty, and the sheet shows just the empty-slot doll, labelled
  // with number 0.
  if (table) items = table->GetItems(itemType);
  items.insert(items.begin(), nullptr);  // the empty slot
  Vector2 cell = headCrop ? Vector2{260, 260} : Vector2{240, 540};
  Sheet s = NewSheet(static_cast<int>(items.size()), 8, cell, 34);
  auto dollTemplate = engine::LoadTemplate("DOLL/Pinnet");
  if (!dollTemplate) {
    std::fprintf(stderr, "lookbook: the doll template DOLL/Pinnet is missing\n");
    return false;
  }
  for (size_t i = 0; i < items.size(); ++i) {
    const ItemRef& item = items[i];
    std::string label = typeName + "_" + std::to_string(item ? item->ItemID() : 0);
    if (item) label += std::string(" ") + PaymentName(item->PaymentType());
    GameObject* c = Cell(s, static_cast<int>(i), label);
    GameObject* doll = engine::Instantiate(dollTemplate, c);
    auto& t = doll->transform();
    // For the head crop the doll is drawn larger and pushed down, and the cell's mask cuts off
    // what falls outside.
    if (headCrop) {
      t.localScale = {0.62f, 0.62f, 1};
      t.anchoredPosition = {0, -690};  // the face in the middle of the cell
    } else {
      t.localScale = {0.37f, 0.37f, 1};
      t.anchoredPosition = {0, -262};
    }
    auto* pinnet = doll->GetComponent<Pinnet>();
    if (!pinnet) continue;
    // Initialise builds the type-to-slot lists, so it has to come before the Equip calls that look
    // a slot up by type.
    pinnet->Initialise();
    pinnet->Clear();
    if (item) {
      if (makeUp) pinnet->Equip(static_cast<MakeUps>(itemType), item);
      else pinnet->Equip(static_cast<Outfits>(itemType), item);
    }
  }
  return Shoot(dir + "/doll_" + typeName + ".png");
}

bool ThumbnailSheet(const std::string& dir, const std::string& listName) {
  GameResources::Initialise();
  auto list = GameResources::Load(listName);
  if (!list) {
    std::fprintf(stderr, "lookbook: the asset list %s is missing\n", listName.c_str());
    return false;
  }
  // The names are copied out because NewSheet replaces the world, and the list is then loaded a
  // second time. Empty entries get no cell.
  std::vector<std::string> names;
  for (const auto& entry : list->objects)
    if (entry) names.push_back(entry->name);
  // With 25 names this makes 3 rows of 10 columns, a picture of 1500 by 540 pixels.
  Sheet s = NewSheet(static_cast<int>(names.size()), 10, {150, 150}, 30);
  list = GameResources::Load(listName);  // the fresh world has a fresh catalogue
  for (size_t i = 0; i < names.size(); ++i) {
    GameObject* c = Cell(s, static_cast<int>(i), names[i]);
    GameObject* pic = GameObject::Create("thumbnail", c);
    pic->transform().sizeDelta = {120, 120};  // the size the game shows them at
    auto* image = pic->AddComponent<engine::Image>();
    image->SetSprite(list->Get<engine::Sprite>(names[i]));
    image->preserveAspect = true;
  }
  return Shoot(dir + "/thumbnails_" + listName + ".png");
}
}  // namespace

int RunLookbook(const std::string& dir) {
  std::error_code ec;
  // A directory that already exists is no error here; ec is set when the path cannot be made.
  std::filesystem::create_directories(dir, ec);
  if (ec) {
    std::fprintf(stderr, "lookbook: cannot create %s: %s\n", dir.c_str(), ec.message().c_str());
    return 1;
  }
  // Starts from the current options and changes two: no window, but drawing stays on, since the
  // screenshots need real pixels.
  engine::AppOptions options = engine::App::Options();
  options.headless = true;
  options.noDraw = false;
  engine::App::SetOptions(options);
  // Preferences live in memory for this run, so nothing the dolls or resources write there reaches
  // the player's stored ones.
  engine::SetPrefs(std::make_unique<engine::MemoryKeyValueStore>());
  engine::StartPresentation();
  bool ok = true;
  // The &= evaluates its right side even when ok is already false, so one failed sheet does not
  // stop the others. Hair and hats are cropped to the head, as is all make-up below.
  for (const auto& [type, name] : EnumEntries<Outfits>())
    ok &= DollSheet(dir, std::string(name), ToInt(type), false, type == Outfits::Hair || type == Outfits::Hat);
  for (const auto& [type, name] : EnumEntries<MakeUps>()) ok &= DollSheet(dir, std::string(name), ToInt(type), true, true);
  for (const char* list : {"Thumbnail_Outfit", "Thumbnail_MakeUp", "Thumbnail_Wardrobe"}) ok &= ThumbnailSheet(dir, list);
  engine::World::Reset();
  engine::StopPresentation();
  return ok ? 0 : 1;
}

}  // namespace pinnet
