#pragma once
namespace pinnet {

// The doll and its slots, for templates.
void RegisterDressupComponents();

}  // namespace pinnet
