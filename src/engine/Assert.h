#pragma once
// ENGINE_ASSERT(condition, message) stops the program on a programmer error (a call in the wrong
// order, a name given twice): it writes "file:line: message" to standard error and the log, then
// aborts. The message is a plain sentence that says what to do. It is active where ENGINE_ASSERTS
// is defined (Debug and sanitizer builds); elsewhere it compiles to nothing and does not evaluate
// its condition or message, which still have to compile. Bad content is not a programmer error:
// it is logged and the game goes on.
#include <string_view>

namespace engine::detail {
[[noreturn]] void AssertFailed(const char* file, int line, std::string_view message);
}

#ifdef ENGINE_ASSERTS
#define ENGINE_ASSERT(condition, message) \
  (static_cast<bool>(condition) ? static_cast<void>(0) : ::engine::detail::AssertFailed(__FILE__, __LINE__, (message)))
#else
#define ENGINE_ASSERT(condition, message) \
  static_cast<void>(sizeof(static_cast<bool>(condition)) + sizeof(std::string_view(message)))
#endif
