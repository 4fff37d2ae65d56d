// BrowserPreferenceStore.cpp: preferences as localStorage items, read and written through.
#include "engine/platform/web/BrowserPreferenceStore.h"

#include <emscripten.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

// clang-format off
EM_JS(int, slipway_storage_available, (), {
    try {
        // Even naming localStorage can throw when the browser blocks storage for the page, so the
        // test itself sits inside the try.
        return typeof localStorage !== "undefined" && localStorage !== null ? 1 : 0;
    } catch (e) {
        console.warn("slipway: no localStorage: " + e);
        return 0;
    }
});

// The item of `key` as localStorage holds it now, from malloc (the caller frees it); 0 when
// there is none.
EM_JS(char*, slipway_storage_read, (const char* key), {
    try {
        const item = localStorage.getItem("slipway:" + UTF8ToString(key));
        return item === null ? 0 : allocateUTF8(item);
    } catch (e) {
        return 0;
    }
});

// The names of the game's items that are not "i:" and an integer nor "s:" and a text, one
// a line, from malloc (the caller frees it).
EM_JS(char*, slipway_storage_misshapen, (), {
    const names = [];
    try {
        for (let i = 0; i < localStorage.length; ++i) {
            const name = localStorage.key(i);
            if (!name.startsWith("slipway:")) continue;
            const item = localStorage.getItem(name);
            // slice(8) cuts off the eight characters of "slipway:", leaving the bare key.
            if (!item.startsWith("s:") && !/^i:-?[0-9]+$/.test(item)) names.push(name.slice(8));
        }
    } catch (e) {
    }
    return allocateUTF8(names.join("\n"));
});

// 0 when stored, else a message from malloc (the caller frees it).
EM_JS(char*, slipway_storage_write, (const char* key, const char* item), {
    try {
        localStorage.setItem("slipway:" + UTF8ToString(key), UTF8ToString(item));
        return 0;
    } catch (e) {
        return allocateUTF8(String(e));
    }
});

// Works in two passes: removing an item while walking by index would shift the later ones and skip
// some. Items without the prefix stay.
EM_JS(void, slipway_storage_clear, (), {
    try {
        const names = [];
        for (let i = 0; i < localStorage.length; ++i) names.push(localStorage.key(i));
        for (const name of names)
            if (name.startsWith("slipway:")) localStorage.removeItem(name);
    } catch (e) {
        console.warn("slipway: no localStorage: " + e);
    }
});
// clang-format on

std::optional<std::string> TakeText(char* text) {
    // Null means no text and becomes nullopt, which keeps it apart from an empty text. Otherwise
    // the text is copied before its buffer is freed.
    if (!text) return std::nullopt;
    std::string out = text;
    std::free(text);
    return out;
}

// The prefix keeps the type: the integer 42 is stored as "i:42", the text "42" as "s:42".
std::string Encode(int32_t value) { return "i:" + std::to_string(value); }
std::string Encode(const std::string& value) { return "s:" + value; }

// The value of a stored item; nothing for an item that is not in the form.
std::optional<std::variant<int32_t, std::string>> Decode(const std::string& item) {
    // "s:" alone is a present, empty text, not a missing one.
    if (item.starts_with("s:")) return item.substr(2);
    if (!item.starts_with("i:")) return std::nullopt;
    int32_t value = 0;
    const char* first = item.data() + 2;
    const char* last = item.data() + item.size();
    const auto [end, error] = std::from_chars(first, last, value);
    // The whole rest must be one int32_t: "i:12x" stops before the end, "i:" has no digits and
    // "i:2147483648" is out of range, so each gives nothing.
    if (error != std::errc() || end != last || first == last) return std::nullopt;
    return value;
}

}  // namespace

std::unique_ptr<BrowserPreferenceStore> BrowserPreferenceStore::Open() {
    std::unique_ptr<BrowserPreferenceStore> store(new BrowserPreferenceStore());
    store->storage_ = slipway_storage_available() != 0;
    const std::string misshapen = TakeText(slipway_storage_misshapen()).value_or("");
    for (size_t start = 0; start < misshapen.size();) {
        // The last name has no newline after it, so npos is cut to the size. For "a\nbc" the
        // passes take 0 to 1, then 2 to 4, and start becomes 5, which ends the loop.
        const size_t end = std::min(misshapen.find('\n', start), misshapen.size());
        Log::Warning("Browser storage: the item \"slipway:" + misshapen.substr(start, end - start) +
                     "\" is neither \"i:\" and an integer nor \"s:\" and a text; it is left "
                     "as it is and read as missing");
        start = end + 1;
    }
    return store;
}

std::optional<BrowserPreferenceStore::Value> BrowserPreferenceStore::Read(
    const std::string& key) const {
    // Memory comes first because localStorage may still hold an older item under a key whose newer
    // value was refused.
    if (const auto kept = unkept_.find(key); kept != unkept_.end()) return kept->second;
    if (!storage_) return std::nullopt;
    const std::optional<std::string> item = TakeText(slipway_storage_read(key.c_str()));
    return item ? Decode(*item) : std::nullopt;
}

void BrowserPreferenceStore::Write(const std::string& key, const std::string& item,
                                   const Value& value) {
    // An empty refusal means the item was stored; otherwise it carries the reason for the log.
    const std::optional<std::string> refusal =
        storage_ ? TakeText(slipway_storage_write(key.c_str(), item.c_str())) : "no localStorage";
    if (!refusal) {
        // A value kept from an earlier refusal must go, or Read would go on returning it instead
        // of the item just stored.
        unkept_.erase(key);
        return;
    }
    unkept_.insert_or_assign(key, value);
    // The value is already in unkept_ by now, so later refusals skip only the log line. Nothing
    // sets refused_ back, even when a later write succeeds.
    if (std::exchange(refused_, true)) return;
    Log::Error("Browser storage refused to keep \"" + key + "\" (" + *refusal +
               "); what is set now lasts only until the page closes");
}

void BrowserPreferenceStore::SetInt(const std::string& key, int32_t value) {
    Write(key, Encode(value), value);
}

void BrowserPreferenceStore::SetString(const std::string& key, const std::string& value) {
    Write(key, Encode(value), value);
}

// A missing key and one holding a text both give 0: after SetString("a", "5"), GetInt("a") is 0,
// not 5. HasKey tells a stored 0 from a missing key.
int32_t BrowserPreferenceStore::GetInt(const std::string& key) const {
    const std::optional<Value> value = Read(key);
    const int32_t* number = value ? std::get_if<int32_t>(&*value) : nullptr;
    return number ? *number : 0;
}

std::string BrowserPreferenceStore::GetString(const std::string& key) const {
    const std::optional<Value> value = Read(key);
    const std::string* text = value ? std::get_if<std::string>(&*value) : nullptr;
    return text ? *text : std::string();
}

// True for a value of either type, so it doesn't promise that GetInt or GetString will find its
// own type.
bool BrowserPreferenceStore::HasKey(const std::string& key) const { return Read(key).has_value(); }

// Both places are emptied, since Read would still find a value left in unkept_. The stored items
// go by prefix alone, so misshapen ones are removed too.
void BrowserPreferenceStore::DeleteAll() {
    unkept_.clear();
    if (storage_) slipway_storage_clear();
}

}  // namespace engine
