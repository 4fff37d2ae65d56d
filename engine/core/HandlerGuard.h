// HandlerGuard.h: every call into game code goes through here, so an error ends that one call.
#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace engine {

/// Writes a caught error to the debug log: "<Kind> in <who>.<handler>: <message>".
void ReportHandlerError(std::exception_ptr error, std::string_view who, std::string_view handler);

class Component;
/// "TypeName on ObjectName" of a component, for the log.
std::string DescribeComponent(const Component& component);

/// Runs `call`; any exception is logged and swallowed. Returns false when it failed.
template <class F>
bool GuardedCall(std::string_view who, std::string_view handler, F&& call) {
    try {
        call();
        return true;
    } catch (...) {
        ReportHandlerError(std::current_exception(), who, handler);
        return false;
    }
}

/// The same for a handler of `who`, described only when something went wrong: the frame loop
/// calls every component each frame and must not build names it will never print.
template <class F>
bool GuardedCall(const Component& who, std::string_view handler, F&& call) {
    try {
        call();
        return true;
    } catch (...) {
        ReportHandlerError(std::current_exception(), DescribeComponent(who), handler);
        return false;
    }
}

}  // namespace engine
