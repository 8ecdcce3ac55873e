#pragma once
// The game's shared enumerations. Their declared names are part of the content: they form asset
// names ("Hair_12", "Icon_Shoes") and appear in configuration files ("Coin", "Dress").
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

namespace pinnet {

// Index of a balance in the saved currency list.
enum class Currencies : int32_t { Coin = 0, Star = 1, AdBlock = 2, Item = 3 };

// How an item or a decoration option is obtained.
enum class PaymentTypes : int32_t { Free = 0, Coin = 1, Video = 2, Reward = 3 };

enum class Modes : int32_t { MakeUp = 1, DressUp = 2 };

enum class Outfits : int32_t {
  Hair = 1, Top = 2, Bottom = 3, Dress = 4, Socks = 5, Shoes = 6, Necklace = 7, Hat = 8, Bag = 9
};

enum class MakeUps : int32_t { Eyes = 1, Lip = 2, Eyebrows = 3, Blush = 4, Earrings = 5 };

enum class Themes : int32_t {
  UniversityGirls = 1, Casual = 2, NightParty = 3, Princess = 4, RomanticNight = 5,
  CoffeeDate = 6, RedCarpet = 7, StreetStyle = 8, MusicIdol = 9
};

template <class E>
struct EnumTraits;

#define PINNET_ENUM_ENTRY(E, v) std::pair<E, std::string_view>{E::v, #v}

template <>
struct EnumTraits<Currencies> {
  static constexpr std::array entries{
      PINNET_ENUM_ENTRY(Currencies, Coin), PINNET_ENUM_ENTRY(Currencies, Star),
      PINNET_ENUM_ENTRY(Currencies, AdBlock), PINNET_ENUM_ENTRY(Currencies, Item)};
};
template <>
struct EnumTraits<PaymentTypes> {
  static constexpr std::array entries{
      PINNET_ENUM_ENTRY(PaymentTypes, Free), PINNET_ENUM_ENTRY(PaymentTypes, Coin),
      PINNET_ENUM_ENTRY(PaymentTypes, Video), PINNET_ENUM_ENTRY(PaymentTypes, Reward)};
};
template <>
struct EnumTraits<Modes> {
  static constexpr std::array entries{PINNET_ENUM_ENTRY(Modes, MakeUp), PINNET_ENUM_ENTRY(Modes, DressUp)};
};
template <>
struct EnumTraits<Outfits> {
  static constexpr std::array entries{
      PINNET_ENUM_ENTRY(Outfits, Hair),  PINNET_ENUM_ENTRY(Outfits, Top),      PINNET_ENUM_ENTRY(Outfits, Bottom),
      PINNET_ENUM_ENTRY(Outfits, Dress), PINNET_ENUM_ENTRY(Outfits, Socks),    PINNET_ENUM_ENTRY(Outfits, Shoes),
      PINNET_ENUM_ENTRY(Outfits, Necklace), PINNET_ENUM_ENTRY(Outfits, Hat), PINNET_ENUM_ENTRY(Outfits, Bag)};
};
template <>
struct EnumTraits<MakeUps> {
  static constexpr std::array entries{
      PINNET_ENUM_ENTRY(MakeUps, Eyes), PINNET_ENUM_ENTRY(MakeUps, Lip), PINNET_ENUM_ENTRY(MakeUps, Eyebrows),
      PINNET_ENUM_ENTRY(MakeUps, Blush), PINNET_ENUM_ENTRY(MakeUps, Earrings)};
};
template <>
struct EnumTraits<Themes> {
  static constexpr std::array entries{
      PINNET_ENUM_ENTRY(Themes, UniversityGirls), PINNET_ENUM_ENTRY(Themes, Casual),
      PINNET_ENUM_ENTRY(Themes, NightParty),      PINNET_ENUM_ENTRY(Themes, Princess),
      PINNET_ENUM_ENTRY(Themes, RomanticNight),   PINNET_ENUM_ENTRY(Themes, CoffeeDate),
      PINNET_ENUM_ENTRY(Themes, RedCarpet),       PINNET_ENUM_ENTRY(Themes, StreetStyle),
      PINNET_ENUM_ENTRY(Themes, MusicIdol)};
};

#undef PINNET_ENUM_ENTRY

template <class E>
constexpr int32_t ToInt(E value) {
  return static_cast<int32_t>(value);
}

// Number of declared values (9 outfit types, 5 make-up types, 9 themes...).
template <class E>
constexpr int32_t EnumCount() {
  return static_cast<int32_t>(EnumTraits<E>::entries.size());
}

// The declared name, or "" for a value that is not declared.
template <class E>
constexpr std::string_view EnumName(E value) {
  for (const auto& [v, name] : EnumTraits<E>::entries)
    if (v == value) return name;
  return {};
}

// The declared name of an integer value ("Hair" for Outfits 1), or "".
template <class E>
constexpr std::string_view EnumName(int32_t value) {
  return EnumName(static_cast<E>(value));
}

template <class E>
constexpr bool IsDeclared(int32_t value) {
  return !EnumName<E>(value).empty();
}

// The value of a declared name (exact, case-sensitive), or none.
template <class E>
constexpr std::optional<E> EnumParse(std::string_view name) {
  for (const auto& [v, n] : EnumTraits<E>::entries)
    if (n == name) return v;
  return std::nullopt;
}

// Every declared value, in declaration order.
template <class E>
std::span<const std::pair<E, std::string_view>> EnumEntries() {
  return EnumTraits<E>::entries;
}

// The name of an item type in a mode: an Outfits name for DressUp, a MakeUps name for MakeUp.
constexpr std::string_view ItemTypeName(Modes mode, int32_t itemType) {
  return mode == Modes::MakeUp ? EnumName<MakeUps>(itemType) : EnumName<Outfits>(itemType);
}

}  // namespace pinnet
