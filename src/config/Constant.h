#pragma once
// Resource path prefixes: a resource path is a prefix plus a class or list name.
namespace pinnet {

struct Constant {
  static constexpr const char* UI_PATH = "UI/";          // screens and pop-ups, + class name
  static constexpr const char* ASSET_PATH = "ASSET/";    // asset lists, + list name
  static constexpr const char* CONFIG_PATH = "CONFIG/";  // table texts, + table class name
  static constexpr const char* BUILTIN_PATH = "BUILTIN/";  // configuration assets, + class name
  // At the content root, without a prefix.
  static constexpr const char* NAMES = "Names";
  static constexpr const char* NETWORK_CONNECTOR = "NetworkConnector";
};

}  // namespace pinnet
