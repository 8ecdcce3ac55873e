// JSON content on any text: the JSON reader, the line index the content check reports with, the
// configuration and asset-list readers, and the template builder with a component that reads
// every kind of property.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "config/AssetData.h"
#include "config/GameConfig.h"
#include "config/JsonRead.h"
#include "config/ShopConfig.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/World.h"

namespace {

class EveryProperty : public engine::Component {
 public:
  void Deserialize(engine::PropertyReader& p) override {
    bool b;
    int i;
    float f;
    double d;
    std::string s;
    engine::Vector2 v2;
    engine::Vector3 v3;
    engine::Color c;
    std::vector<int> is;
    std::vector<float> fs;
    std::vector<std::string> ss;
    engine::GameObject* node = nullptr;
    std::vector<engine::GameObject*> nodes;
    // Each key is read as every type in turn, so whatever value the input holds there, the
    // mismatched reads run as well as the fitting one.
    for (const char* key : {"a", "b", "c", "d", "value", "items", "target"}) {
      p.Read(key, b), p.Read(key, i), p.Read(key, f), p.Read(key, d), p.Read(key, s);
      p.Read(key, v2), p.Read(key, v3), p.Read(key, c), p.Read(key, is), p.Read(key, fs), p.Read(key, ss);
      p.ReadNode(key, node), p.ReadNodes(key, nodes);
      p.ReadEnum(key, i, {{"one", 1}, {"two", 2}});
    }
  }
};

// Visits a parent before its children and builds each pointer on the way: {"a":[5]} gives "", "/a"
// and "/a/0". The budget is shared by reference, so it caps the whole walk, not each branch.
void WalkPointers(const engine::Json& j, const std::string& pointer, const pinnet::JsonLines& lines, int& budget) {
  if (--budget < 0) return;
  // The parser accepted this value, so the line index must know its pointer; the abort is what the
  // fuzzer reports as a failure.
  if (lines.LineOf(pointer) < 0) std::abort();
  if (j.is_object())
    for (auto it = j.begin(); it != j.end(); ++it) WalkPointers(it.value(), pinnet::JsonFields::Pointer(pointer, it.key()), lines, budget);
  else if (j.is_array())
    for (size_t k = 0; k < j.size(); ++k) WalkPointers(j[k], pointer + "/" + std::to_string(k), lines, budget);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetQuiet(true);
  engine::Resources::SetRoot(PINNET_ASSETS_DIR);  // nested templates come from the shipped content
  // Registered before the first input, so a template that names this component can reach
  // Deserialize.
  engine::ComponentRegistry::Register<EveryProperty>("EveryProperty");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  engine::JsonError error;
  std::optional<engine::Json> json = engine::ParseJson(text, &error);
  if (!json) {
    // Refused text is a normal outcome, but its error must carry a message and a position counted
    // from 1.
    if (error.message.empty() || error.line < 1 || error.column < 1) std::abort();
    return 0;
  }
  pinnet::JsonLines lines(text);
  int budget = 2000;
  WalkPointers(*json, "", lines, budget);

  // Collected but not examined: the readers may refuse any content, as long as they return.
  std::vector<pinnet::JsonIssue> issues;
  (void)pinnet::GameConfig::FromJson(*json, &issues);
  (void)pinnet::ShopConfig::FromJson(*json, &issues);
  if (auto list = pinnet::AssetData::FromJson(*json, &issues)) list->OnAfterDeserialize();

  // Must follow the readers, since the tree is moved into the template here. The second
  // Instantiate takes the object just built as its source.
  if (json->is_object()) {
    auto tmpl = std::make_shared<engine::Template>();
    tmpl->path = "FUZZ/Input";
    tmpl->root = std::move(*json);
    if (engine::GameObject* g = engine::Instantiate(std::shared_ptr<const engine::Template>(tmpl))) engine::Instantiate(g);
  }
  // Clears what this input built, so that a failure does not depend on earlier inputs.
  engine::World::Reset();
  return 0;
}
