/*
 * Creates the connectivity object from its template; without the template, Connect does nothing.
 */
#include "core/Network.h"

#include "config/Constant.h"
#include "engine/Assets.h"
#include "engine/Template.h"

namespace pinnet {

void Network::Connect() {
  auto connector = engine::LoadTemplate(Constant::NETWORK_CONNECTOR);
  if (!connector) return;
  engine::Instantiate(connector);
}

}  // namespace pinnet
