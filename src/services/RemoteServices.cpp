/*
 * Provides an initialisation coroutine that completes without changing the configuration values.
 */
#include "services/RemoteServices.h"

namespace pinnet {

engine::Routine RemoteServices::Initialize() { co_return; }

}  // namespace pinnet
