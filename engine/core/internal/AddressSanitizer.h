#pragma once

// ENGINE_ADDRESS_SANITIZER is defined in a build with AddressSanitizer, which keeps its own watch over
// freed memory: pools of our own then step aside or tell it which of their blocks are out of use.
#if defined(__SANITIZE_ADDRESS__)
#define ENGINE_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENGINE_ADDRESS_SANITIZER 1
#endif
#endif
