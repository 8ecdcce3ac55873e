#pragma once
// A named list of content objects (pictures, sounds, object templates), read from
// "ASSET/<list name>.json" (see docs/content.md) and looked up by entry name.
//
// Entries keep their kind and path; the object behind an entry is loaded on first use through
// the engine's shared caches, so a list of hundreds of templates costs nothing until a few are
// asked for.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "config/JsonRead.h"
#include "engine/Assets.h"

namespace pinnet {

enum class AssetKind { Sprite, Sound, Template };

std::string_view AssetKindName(AssetKind kind);  // "sprite", "sound", "template"

struct AssetEntry {
  std::string name;
  AssetKind kind = AssetKind::Sprite;
  std::string path;  // resource path of the object ("art/ui/icon_coin")

  // The object, or none when the entry is of another kind or its file is missing.
  std::shared_ptr<engine::Sprite> Sprite() const;
  std::shared_ptr<engine::AudioClip> Clip() const;
  std::shared_ptr<const engine::Template> Template() const;
};

template <class T>
struct AssetKindOf;
template <>
struct AssetKindOf<engine::Sprite> {
  static constexpr AssetKind kind = AssetKind::Sprite;
  using Ptr = std::shared_ptr<engine::Sprite>;
  static Ptr Load(const AssetEntry& e) { return e.Sprite(); }
};
template <>
struct AssetKindOf<engine::AudioClip> {
  static constexpr AssetKind kind = AssetKind::Sound;
  using Ptr = std::shared_ptr<engine::AudioClip>;
  static Ptr Load(const AssetEntry& e) { return e.Clip(); }
};
template <>
struct AssetKindOf<engine::Template> {
  static constexpr AssetKind kind = AssetKind::Template;
  using Ptr = std::shared_ptr<const engine::Template>;
  static Ptr Load(const AssetEntry& e) { return e.Template(); }
};

class AssetData {
 public:
  virtual ~AssetData() = default;

  // The entries in order; an empty slot is none.
  std::vector<std::optional<AssetEntry>> objects;
  // Entry name -> position in objects; built by OnAfterDeserialize.
  std::unordered_map<std::string, int> assetIndexs;

  // Indexes the names: empty slots are skipped and the first of two equal names wins.
  void OnAfterDeserialize();

  // The entry at that position; none for an empty slot or a position past the end.
  const AssetEntry* operator[](size_t index) const;
  size_t size() const { return objects.size(); }

  // The named entry's object if the entry is of kind T (Sprite, AudioClip, Template), else none;
  // none also for a name the list does not hold.
  template <class T>
  typename AssetKindOf<std::remove_const_t<T>>::Ptr Get(std::string_view assetName) const {
    using K = AssetKindOf<std::remove_const_t<T>>;
    const AssetEntry* e = Find(assetName);
    if (!e || e->kind != K::kind) return nullptr;
    return K::Load(*e);
  }
  // The named entry (any kind), or none.
  const AssetEntry* Find(std::string_view assetName) const;

  // Reads {"entries": [ {"name": ..., "sprite"|"sound"|"template": path} or null, ... ]}.
  // A malformed entry is reported and kept as an empty slot, so positions stay fixed. None when
  // the text is not such an object at all.
  static std::shared_ptr<AssetData> FromJson(const engine::Json& json, std::vector<JsonIssue>* issues);
};

// A list of pictures; the same as any list.
class AssetDataSprite : public AssetData {};

}  // namespace pinnet
