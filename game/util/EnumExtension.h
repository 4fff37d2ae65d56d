// EnumExtension.h: an enumeration member from its name.
#pragma once

#include <string>

#include "engine/core/Describe.h"
#include "engine/core/Errors.h"

namespace slipway {

class EnumExtension {
public:
    EnumExtension() = delete;  // deleted on purpose: static operations only

    /// The member of T named `value`, ignoring case; no such member is an engine::ParseError.
    template <engine::DescribedEnum T>
    static T ParseEnum(const std::string& value) {
        if (auto member = engine::EnumFromName<T>(value, true)) return *member;
        throw engine::ParseError("'" + value + "' is not a member of " +
                                 std::string(engine::TypeName<T>()));
    }
};

}  // namespace slipway
