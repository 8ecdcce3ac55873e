#pragma once
namespace pinnet {

// The story and tutorial component types for templates (the overlay and the cutscene are in the
// screen list).
void RegisterStoryComponents();

}  // namespace pinnet
