// Errors.h: the run-time error types that end a handler; the engine catches them at each call.
#pragma once

#include <stdexcept>
#include <string>

namespace engine {

/// Base of every error the engine catches at a handler boundary.
class EngineError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    /// Short type name written in the debug log ("NullReferenceError", ...).
    virtual const char* Kind() const noexcept { return "EngineError"; }
};

#define ENGINE_ERROR_TYPE(Name)                                      \
    class Name : public EngineError {                                \
    public:                                                          \
        using EngineError::EngineError;                              \
        const char* Kind() const noexcept override { return #Name; } \
    };

/// Access through an absent reference (a destroyed object, an unset field).
ENGINE_ERROR_TYPE(NullReferenceError)
/// An index or argument outside its list or range.
ENGINE_ERROR_TYPE(IndexOutOfRangeError)
/// A value read as a type it does not hold.
ENGINE_ERROR_TYPE(InvalidCastError)
/// A dictionary key that is not there.
ENGINE_ERROR_TYPE(KeyNotFoundError)
/// An operation not allowed in the current state (a list changed during a walk).
ENGINE_ERROR_TYPE(InvalidOperationError)
/// Text that cannot be read in its format.
ENGINE_ERROR_TYPE(ParseError)
/// A number too large for its target type.
ENGINE_ERROR_TYPE(OverflowError)
/// An operation that this object never supports.
ENGINE_ERROR_TYPE(NotSupportedError)
/// A bad argument to an engine or tool call (a refused resource name, a bad flag).
ENGINE_ERROR_TYPE(ArgumentError)
/// A file that cannot be written or removed (a full disk, a folder without write access).
ENGINE_ERROR_TYPE(IOError)

#undef ENGINE_ERROR_TYPE

}  // namespace engine
