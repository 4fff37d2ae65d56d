// Describe.h: how a type tells the engine its name, its fields and, for an enumeration, its
// members.
//
// C++ cannot list a type's fields by itself, so a type that wants to be serialised or parsed by
// name writes one function beside it, found by argument-dependent lookup:
//
//     constexpr auto Describe(engine::Type<Level>) {
//         return engine::Record<Level>("Level", engine::Field("index", &Level::index),
//                                      engine::Field("stars", &Level::stars));
//     }
//     constexpr auto Describe(engine::Type<CellKind>) {
//         return engine::Enumeration<CellKind>("CellKind", {{"Road", CellKind::Road}, ...});
//     }
//
// The fields are listed in the order they are written.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <tuple>
#include <type_traits>

namespace engine {

/// A tag naming a type; `Describe(Type<T>{})` is the description of T.
template <class T>
struct Type {};

/// One field of a record: its name in text and the member it stands for.
template <class Owner, class Member>
struct Field {
    using owner = Owner;
    using type = Member;
    constexpr Field(std::string_view fieldName, Member Owner::*member)
        : name(fieldName), pointer(member) {}
    std::string_view name;
    Member Owner::*pointer;
};

template <class Owner, class... Members>
struct RecordDescription {
    std::string_view name;
    std::tuple<Field<Owner, Members>...> fields;
};

template <class E>
struct EnumMember {
    std::string_view name;
    E value;
};

template <class E, std::size_t N>
struct EnumDescription {
    std::string_view name;
    std::array<EnumMember<E>, N> members;
};

/// The description of a record type: its name and fields, in writing order.
template <class Owner, class... Members>
constexpr RecordDescription<Owner, Members...> Record(std::string_view name,
                                                      Field<Owner, Members>... fields) {
    return {name, std::tuple<Field<Owner, Members>...>(fields...)};
}

/// The description of an enumeration: its name and every member with its name.
template <class E, std::size_t N>
constexpr EnumDescription<E, N> Enumeration(std::string_view name,
                                            const EnumMember<E> (&members)[N]) {
    EnumDescription<E, N> description{name, {}};
    for (std::size_t i = 0; i < N; ++i) description.members[i] = members[i];
    return description;
}

template <class T>
concept DescribedRecord = requires {
    Describe(Type<T>{}).fields;
};
template <class T>
concept DescribedEnum = requires {
    Describe(Type<T>{}).members;
};
template <class T>
concept Described = DescribedRecord<T> || DescribedEnum<T>;

/// The name a described type gives itself.
template <Described T>
constexpr std::string_view TypeName() {
    return Describe(Type<T>{}).name;
}

/// Calls `visit(name, member)` for each field of `object`, in order.
template <class T, class Visit>
requires DescribedRecord<std::remove_const_t<T>>
void ForEachField(T& object, Visit&& visit) {
    static constexpr auto description = Describe(Type<std::remove_const_t<T>>{});
    std::apply([&](const auto&... field) { (visit(field.name, object.*(field.pointer)), ...); },
               description.fields);
}

/// The member of E called `name` (ignoring the case of ASCII letters when asked), or nothing.
template <DescribedEnum E>
std::optional<E> EnumFromName(std::string_view name, bool ignoreCase) {
    const auto lower = [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    };
    for (const auto& member : Describe(Type<E>{}).members) {
        if (member.name.size() != name.size()) continue;
        bool same = true;
        for (std::size_t i = 0; i < name.size() && same; ++i)
            same = ignoreCase ? lower(member.name[i]) == lower(name[i]) : member.name[i] == name[i];
        if (same) return member.value;
    }
    return std::nullopt;
}

/// The name of a member of E, or nothing for a value no member has.
template <DescribedEnum E>
std::optional<std::string_view> EnumName(E value) {
    for (const auto& member : Describe(Type<E>{}).members)
        if (member.value == value) return member.name;
    return std::nullopt;
}

}  // namespace engine
