#pragma once
// The plain class name of a type ("GameManager" for pinnet::GameManager): names the objects that
// singletons and screens create for themselves.
#include <cxxabi.h>

#include <cstdlib>
#include <string>
#include <typeinfo>

namespace pinnet {

template <class T>
const std::string& ShortTypeName() {
  static const std::string name = [] {
    int status = 0;
    char* demangled = abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status);
    std::string full = status == 0 && demangled ? demangled : typeid(T).name();
    std::free(demangled);
    // Drop template arguments' namespaces only at the outer level: "a::b::C" -> "C".
    size_t angle = full.find('<');
    size_t cut = full.rfind("::", angle == std::string::npos ? std::string::npos : angle);
    return cut == std::string::npos ? full : full.substr(cut + 2);
  }();
  return name;
}

}  // namespace pinnet
