#pragma once
namespace sdk {

// The stand-ins' scenario commands:
//   ads fill on|off | complete on|off | skip | expect showing|none
void RegisterSdkComponents();

}  // namespace sdk
