// BrowserPreferenceStore.h: the preferences of the web build, kept in the browser's localStorage.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "engine/store/PreferenceStore.h"

namespace engine {

/// Each key is one localStorage item, "slipway:" + key, holding "i:" + a decimal 32-bit
/// integer or "s:" + the text. Every set is written through at once, so what was set
/// survives a reload or a closed tab, and every read asks localStorage again, so another tab
/// of the same page sees it: the read, merge and write of a save (the progress, the opened
/// colours) run in one go of the page's script and keep what the other tab wrote before.
/// An item that is not in that form is reported once, when the store opens, and left as it
/// is (the game sees the key as missing). When the browser refuses to store (private mode,
/// quota), the values it refused live on in memory for this visit and the refusal is logged
/// once; with no localStorage at all, every value does.
class BrowserPreferenceStore final : public PreferenceStore {
public:
    /// Checks every stored item of the game.
    static std::unique_ptr<BrowserPreferenceStore> Open();

    void SetInt(const std::string& key, int32_t value) override;
    int32_t GetInt(const std::string& key) const override;
    void SetString(const std::string& key, const std::string& value) override;
    std::string GetString(const std::string& key) const override;
    bool HasKey(const std::string& key) const override;
    void DeleteAll() override;
    /// False once the browser refused a write: from then on values last only for this visit.
    bool Durable() const override { return !refused_; }

private:
    using Value = std::variant<int32_t, std::string>;

    BrowserPreferenceStore() = default;
    /// The value under `key` now: the memory's for a key the browser would not keep, else
    /// the item as localStorage holds it this moment.
    std::optional<Value> Read(const std::string& key) const;
    void Write(const std::string& key, const std::string& item, const Value& value);

    bool storage_ = true;  // the page has a localStorage
    // The keys whose last write the browser refused, with their values for this visit.
    std::map<std::string, Value> unkept_;
    bool refused_ = false;  // the browser refused a write; said once
};

}  // namespace engine
