// Coroutine.h: the standard coroutine types, from whichever header the standard library has.
#pragma once

// libc++ before LLVM 15 (the one that WebAssembly builds use) ships coroutines only as
// <experimental/coroutine>; the compiler itself accepts co_await in C++20 either way.
#if __has_include(<coroutine>)
#include <coroutine>
namespace engine::coro {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace engine::coro
#else
#include <experimental/coroutine>
namespace engine::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace engine::coro
#endif
