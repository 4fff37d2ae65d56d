// HandlerGuard.cpp: the log line of an error that ended a handler.
#include "engine/core/HandlerGuard.h"

#include "engine/core/Component.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"

namespace engine {

// Turns a caught exception into one error line in the log, rethrowing it to find out its type.
std::string DescribeComponent(const Component& component) { return component.DescribeForLog(); }

void ReportHandlerError(std::exception_ptr error, std::string_view who, std::string_view handler) {
    std::string kind = "exception", message;
    try {
        std::rethrow_exception(error);
    } catch (const EngineError& e) {
        // EngineError derives from std::exception, so it has to be caught first; otherwise a
        // KeyNotFoundError would be logged with the plain kind "exception".
        kind = e.Kind();
        message = e.what();
    } catch (const std::exception& e) {
        message = e.what();
    } catch (...) {
        message = "unknown error";
    }
    Log::Error(kind + " in " + std::string(who) + "." + std::string(handler) + ": " + message);
}

}  // namespace engine
