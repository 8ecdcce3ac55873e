/*
 * Turns a JSON list into slots of named entries and hands out the object behind an entry when
 * asked. FromJson fills only the slots, so OnAfterDeserialize has to run before Find or Get can
 * see a name, and again after the slots change. Access by position works without the index.
 */
#include "config/AssetData.h"

namespace pinnet {

std::string_view AssetKindName(AssetKind kind) {
  switch (kind) {
    case AssetKind::Sprite: return "sprite";
    case AssetKind::Sound: return "sound";
    case AssetKind::Template: return "template";
  }
  return "";
}

std::shared_ptr<engine::Sprite> AssetEntry::Sprite() const {
  return kind == AssetKind::Sprite ? engine::LoadSprite(path) : nullptr;
}
std::shared_ptr<engine::AudioClip> AssetEntry::Clip() const {
  return kind == AssetKind::Sound ? engine::LoadAudioClip(path) : nullptr;
}
std::shared_ptr<const engine::Template> AssetEntry::Template() const {
  return kind == AssetKind::Template ? engine::LoadTemplate(path) : nullptr;
}

// Emplace leaves an existing key alone, which is why the first name wins: a, empty, b, a gives a
// at 0 and b at 2.
void AssetData::OnAfterDeserialize() {
  assetIndexs.clear();
  for (size_t i = 0; i < objects.size(); ++i)
    if (objects[i]) assetIndexs.emplace(objects[i]->name, static_cast<int>(i));
}

const AssetEntry* AssetData::operator[](size_t index) const {
  if (index >= objects.size() || !objects[index]) return nullptr;
  return &*objects[index];
}

// The position goes through the checked operator, so an outdated index past the end gives none.
// The pointer leads into `objects` and is valid only while that list is unchanged.
const AssetEntry* AssetData::Find(std::string_view assetName) const {
  auto it = assetIndexs.find(std::string(assetName));
  return it == assetIndexs.end() ? nullptr : (*this)[static_cast<size_t>(it->second)];
}

std::shared_ptr<AssetData> AssetData::FromJson(const engine::Json& json, std::vector<JsonIssue>* issues) {
  JsonFields root(json, "", issues);
  if (!root.Valid()) return nullptr;
  root.OnlyKeys({"entries"});
  const engine::Json* entries = root.Array("entries");
  if (!entries) {
    if (!root.Has("entries")) root.Issue("", "no \"entries\" list");
    return nullptr;
  }
  auto list = std::make_shared<AssetData>();
  list->objects.reserve(entries->size());
  for (size_t i = 0; i < entries->size(); ++i) {
    const engine::Json& item = (*entries)[i];
    // The slot is added before any check, so each `continue` below leaves it empty and later
    // entries keep their positions.
    std::optional<AssetEntry>& slot = list->objects.emplace_back();
    if (item.is_null()) continue;
    JsonFields f(item, root.At("entries") + "/" + std::to_string(i), issues);
    if (!f.Valid()) continue;
    f.OnlyKeys({"name", "sprite", "sound", "template"});
    AssetEntry entry;
    f.String("name", entry.name);
    if (entry.name.empty()) {
      f.Issue(f.At("name"), "the entry has no name");
      continue;
    }
    // Counts the kind keys present: none gives 0, and a sprite together with a sound gives 2; both
    // are refused, as the kind would be unclear.
    int kinds = 0;
    for (auto [key, kind] : {std::pair{"sprite", AssetKind::Sprite}, std::pair{"sound", AssetKind::Sound},
                             std::pair{"template", AssetKind::Template}}) {
      if (!f.Has(key)) continue;
      ++kinds;
      entry.kind = kind;
      f.String(key, entry.path);
    }
    if (kinds != 1) {
      f.Issue(f.At("name"), "entry '" + entry.name + "' needs exactly one of \"sprite\", \"sound\", \"template\"");
      continue;
    }
    if (entry.path.empty()) {
      f.Issue(f.At(std::string(AssetKindName(entry.kind)).c_str()), "entry '" + entry.name + "' has an empty path");
      continue;
    }
    slot = std::move(entry);
  }
  return list;
}

}  // namespace pinnet
