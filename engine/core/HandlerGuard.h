// HandlerGuard.h: every call into game code goes through here, so an error ends that one call.
#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

/// Writes a caught error to the debug log: "<Kind> in <who>.<handler>: <message>".
void ReportHandlerError(std::exception_ptr error, std::string_view who, std::string_view handler);

class Component;
/// "TypeName on ObjectName" of a component, for the log.
std::string DescribeComponent(const Component& component);

namespace detail {
/// Runs `call`; any exception is logged under the name `describe()` gives, and swallowed.
template <class F, class Describe>
bool GuardedCallNamedBy(std::string_view handler, F&& call, Describe&& describe) {
    try {
        call();
        return true;
    } catch (...) {
        ReportHandlerError(std::current_exception(), describe(), handler);
        return false;
    }
}
}  // namespace detail

/// Runs `call`; any exception is logged and swallowed. Returns false when it failed.
template <class F>
bool GuardedCall(std::string_view who, std::string_view handler, F&& call) {
    return detail::GuardedCallNamedBy(handler, std::forward<F>(call), [who] { return who; });
}

/// The same for a handler of `who`, described only when something went wrong: the frame loop
/// calls every component each frame and must not build names it will never print.
template <class F>
bool GuardedCall(const Component& who, std::string_view handler, F&& call) {
    return detail::GuardedCallNamedBy(handler, std::forward<F>(call),
                                      [&who] { return DescribeComponent(who); });
}

}  // namespace engine
