#pragma once
namespace pinnet {

// The doll and its slots, and the dress-up widgets (item button, drop area, framing), for
// templates.
void RegisterDressupComponents();

}  // namespace pinnet
