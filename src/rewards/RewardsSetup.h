#pragma once

namespace pinnet {

// The reward folder's view components for templates (the layers come with the screen list).
void RegisterRewardsComponents();

}  // namespace pinnet
