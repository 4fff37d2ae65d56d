// BrowserPreferenceStore.h: the preferences of the web build, kept in the browser's localStorage.
#pragma once

#include <memory>
#include <string>

#include "engine/store/MemoryPreferenceStore.h"
#include "engine/store/PreferenceStore.h"

namespace engine {

/// Each key is one localStorage item, "slipway:" + key, holding "i:" + a decimal 32-bit
/// integer or "s:" + the text. Every set is written through at once, so what was set
/// survives a reload or a closed tab; reads come from a copy taken when the store opens.
/// An item that is not in that form is reported once and left as it is (the game sees the
/// key as missing). When the browser refuses to store (private mode, quota), the values
/// live on in memory for this visit and the refusal is logged once.
class BrowserPreferenceStore final : public PreferenceStore {
public:
    /// Reads every stored item of the game.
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
    BrowserPreferenceStore() = default;
    void Write(const std::string& key, const std::string& item);

    MemoryPreferenceStore values_;
    bool refused_ = false;  // the browser refused a write; said once
};

}  // namespace engine
