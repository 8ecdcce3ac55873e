#pragma once
namespace pinnet {

// The room view, for the room templates, and the decoration screen's look buttons.
void RegisterDecorationComponents();

}  // namespace pinnet
