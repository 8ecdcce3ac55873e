#pragma once
// Programmer errors: ENGINE_ASSERT(condition, "a sentence that says what to do"). Active where
// ENGINE_ASSERTS is defined (debug and sanitizer builds): prints file:line and the message, then
// aborts. Elsewhere it checks the condition's type but never evaluates it. Bad content is not a
// programmer error: it keeps its log line and the game goes on.
#include <cstdio>
#include <cstdlib>

#if defined(ENGINE_ASSERTS)
#define ENGINE_ASSERT(condition, message)                                                        \
  do {                                                                                           \
    if (!(condition)) {                                                                          \
      std::fprintf(stderr, "%s:%d: %s\n", __FILE__, __LINE__, message);                          \
      std::abort();                                                                              \
    }                                                                                            \
  } while (false)
#else
#define ENGINE_ASSERT(condition, message) \
  do {                                    \
    (void)sizeof(!(condition));           \
  } while (false)
#endif
