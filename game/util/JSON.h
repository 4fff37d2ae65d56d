// JSON.h: the game's ways of turning objects into JSON text and back, each with fixed serializer
// settings and a fixed way of reporting errors; and a rewrite of the type-name keys for stores
// whose keys must not begin with a dollar sign.
#pragma once

#include <concepts>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/EngineValue.h"
#include "engine/core/Log.h"
#include "engine/json/ObjectJson.h"

namespace slipway {

/// Errors inside the general serializer never escape To and From: each is logged (and passed to
/// the action, when one is given) and the member that failed is left out. UTo and UFrom use the
/// object-field serializer, whose errors reach the caller as engine::ParseError.
class JSON {
public:
    JSON() = delete;  // deleted on purpose: static operations only

    /// The file log that To(obj) appends its line to (GameLog::Log); unset, the line is dropped.
    /// Kept per engine, as the log file itself is.
    static inline engine::EngineValue<std::function<void(const std::string&)>, JSON> fileLog;

    /// Type names on every object and collection, loops reported, compact; the text is then
    /// appended to the file log as "Success Serializing [ text ]", errors or not.
    template <class T>
    static std::string To(const T& obj) {
        const std::string text =
            engine::WriteJson(obj, {.typeNames = true, .onError = SerializingError});
        if (const auto log = fileLog.Get()) log("Success Serializing [ " + text + " ]");
        return text;
    }
    /// The same, indented, whatever the flag says; nothing goes to the file log.
    template <class T>
    static std::string To(const T& obj, bool /*prettyPrint*/) {
        return engine::WriteJson(obj,
                                 {.typeNames = true, .indent = 2, .onError = SerializingError});
    }
    /// No type names, loops left out quietly, compact; each error goes to the action, then the log.
    template <class T, std::invocable<const std::string&> Action>
    static std::string To(const T& obj, Action&& onErrorAction) {
        auto action =
            Given(std::function<void(const std::string&)>(std::forward<Action>(onErrorAction)));
        return engine::WriteJson(
            obj, {.ignoreReferenceLoops = true, .onError = [&](const std::string& message) {
                      action(message);
                      SerializingError(message);
                  }});
    }

    /// A new T read from the text with type names; T and every record in it must be registered
    /// (engine::JsonTypes). Unreadable text gives nothing, after the log line.
    template <class T>
    static std::optional<T> From(const std::string& json) {
        return Read<T>(json, [&](const std::string& message) {
            engine::Log::Error("[JSON DESERIALIZING ERROR]" + message + "; JSON: " + json);
        });
    }
    template <class T, std::invocable<const std::string&> Action>
    static std::optional<T> From(const std::string& json, Action&& onErrorAction) {
        auto action =
            Given(std::function<void(const std::string&)>(std::forward<Action>(onErrorAction)));
        return Read<T>(json, [&](const std::string& message) {
            action(message);
            engine::Log::Error("[JSON DESERIALIZING ERROR]" + message);
        });
    }

    /// The object-field serializer's text: fields in order, compact, no type names.
    template <class T>
    static std::string UTo(const T& obj) {
        return engine::WriteJson(obj);
    }
    /// A new T filled from the text by the object-field serializer; errors throw.
    template <class T>
    static T UFrom(const std::string& json) {
        T obj{};
        engine::ReadJsonInto(json, obj);
        return obj;
    }

    /// Every "$type" becomes "_type", then every "$values" "_values": plain text replacement.
    static std::string ConvertToDataBase(std::string json);
    /// Every "_type" becomes "$type", then every "_values" "$values", in strings and names too.
    static std::string DeconvertFromDataBase(std::string json);

private:
    static void SerializingError(const std::string& message) {
        engine::Log::Error("[JSON SERIALIZING ERROR]" + message);
    }
    /// An action must be given: an empty one is an engine::ArgumentError.
    static std::function<void(const std::string&)> Given(
        std::function<void(const std::string&)> action) {
        if (!action) throw engine::ArgumentError("JSON: onErrorAction must be given");
        return action;
    }
    template <class T>
    static std::optional<T> Read(const std::string& json,
                                 std::function<void(const std::string&)> onError) {
        T obj{};
        if (!engine::ReadJsonInto(json, obj, {.typeNames = true, .onError = std::move(onError)}))
            return std::nullopt;
        return obj;
    }
};

}  // namespace slipway
