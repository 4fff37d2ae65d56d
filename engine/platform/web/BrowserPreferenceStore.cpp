// BrowserPreferenceStore.cpp: preferences as localStorage items, read once, written through.
#include "engine/platform/web/BrowserPreferenceStore.h"

#include <emscripten.h>

#include <charconv>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/json/JsonRead.h"

namespace engine {
namespace {

// Every item of the game as one JSON object {key: item}, in memory from malloc; "{}" when
// the browser has no storage. The caller frees it.
// clang-format off
EM_JS(char*, slipway_storage_read_all, (), {
    const items = {};
    try {
        for (let i = 0; i < localStorage.length; ++i) {
            const name = localStorage.key(i);
            if (name.startsWith("slipway:")) items[name.slice(8)] = localStorage.getItem(name);
        }
    } catch (e) {
        console.warn("slipway: no localStorage: " + e);
    }
    return allocateUTF8(JSON.stringify(items));
});
// clang-format on

// 0 when stored, else a message from malloc (the caller frees it).
// clang-format off
EM_JS(char*, slipway_storage_write, (const char* key, const char* item), {
    try {
        localStorage.setItem("slipway:" + UTF8ToString(key), UTF8ToString(item));
        return 0;
    } catch (e) {
        return allocateUTF8(String(e));
    }
});
// clang-format on

// clang-format off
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

std::string TakeText(char* text) {
    std::string out = text ? text : "";
    std::free(text);
    return out;
}

std::string Encode(int32_t value) { return "i:" + std::to_string(value); }
std::string Encode(const std::string& value) { return "s:" + value; }

// Puts the value of a stored item into `into`; false for an item that is not in the form.
bool Decode(const std::string& item, MemoryPreferenceStore& into, const std::string& key) {
    if (item.starts_with("s:")) {
        into.SetString(key, item.substr(2));
        return true;
    }
    if (!item.starts_with("i:")) return false;
    int32_t value = 0;
    const char* first = item.data() + 2;
    const char* last = item.data() + item.size();
    const auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc() || end != last || first == last) return false;
    into.SetInt(key, value);
    return true;
}

}  // namespace

std::unique_ptr<BrowserPreferenceStore> BrowserPreferenceStore::Open() {
    std::unique_ptr<BrowserPreferenceStore> store(new BrowserPreferenceStore());
    const std::optional<Json> items = TryParseJson(TakeText(slipway_storage_read_all()));
    if (!items || !items->is_object()) return store;
    for (const auto& [key, item] : items->items()) {
        if (const std::string* text = TextOf(item); text && Decode(*text, store->values_, key))
            continue;
        Log::Warning("Browser storage: the item \"slipway:" + key +
                     "\" is neither \"i:\" and an integer nor \"s:\" and a text; it is left "
                     "as it is and read as missing");
    }
    return store;
}

void BrowserPreferenceStore::Write(const std::string& key, const std::string& item) {
    const std::string refusal = TakeText(slipway_storage_write(key.c_str(), item.c_str()));
    if (refusal.empty() || refused_) return;
    refused_ = true;
    Log::Error("Browser storage refused to keep \"" + key + "\" (" + refusal +
               "); what is set now lasts only until the page closes");
}

void BrowserPreferenceStore::SetInt(const std::string& key, int32_t value) {
    values_.SetInt(key, value);
    Write(key, Encode(value));
}

void BrowserPreferenceStore::SetString(const std::string& key, const std::string& value) {
    values_.SetString(key, value);
    Write(key, Encode(value));
}

int32_t BrowserPreferenceStore::GetInt(const std::string& key) const { return values_.GetInt(key); }
std::string BrowserPreferenceStore::GetString(const std::string& key) const {
    return values_.GetString(key);
}
bool BrowserPreferenceStore::HasKey(const std::string& key) const { return values_.HasKey(key); }

void BrowserPreferenceStore::DeleteAll() {
    values_.DeleteAll();
    slipway_storage_clear();
}

}  // namespace engine
