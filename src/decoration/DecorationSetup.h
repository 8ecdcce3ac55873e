#pragma once
namespace pinnet {

// The room view, for the room templates.
void RegisterDecorationComponents();

}  // namespace pinnet
