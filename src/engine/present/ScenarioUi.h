#pragma once
// The UI side of scenario scripts: taps, drags and swipes as pointer input, the back key,
// what counts as visible, the text a node shows, screenshots.
namespace engine {

// Makes the scenario runner act through the event system and the renderer.
void InstallScenarioUi();

}  // namespace engine
