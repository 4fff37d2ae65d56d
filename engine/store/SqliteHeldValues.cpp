// SqliteHeldValues.cpp: holding a run's changes, and handing them to the file when it can take
// them.
#include "engine/store/SqliteHeldValues.h"

#include "engine/store/SqliteStoreFile.h"

namespace engine {

HeldValues::HeldValues(MemoryPreferenceStore values, bool noneSaved) : values_(std::move(values)) {
    if (noneSaved)
        for (const auto& [key, value] : values_.Values()) unsaved_.emplace(key, nullptr);
}

void HeldValues::Set(const std::string& key, PreferenceValue value, MergeRule merge) {
    values_.Set(key, std::move(value));
    // The last set decides the rule: a plain set after a merged one leaves nullptr, so the file's
    // text is overwritten.
    unsaved_.insert_or_assign(key, merge);
    waitedInVain_ = false;
}

void HeldValues::Clear() {
    values_.DeleteAll();
    // Sets from before the clearing need no writing; later ones are recorded anew and go into the
    // emptied file.
    unsaved_.clear();
    cleared_ = true;
    waitedInVain_ = false;
}

std::string HeldValues::Changes() const {
    const size_t n = unsaved_.size();
    std::string set = std::to_string(n) + (n == 1 ? " value set" : " values set");
    if (!cleared_) return set;
    return n ? "every value cleared and " + set : "every value cleared";
}

// Keeps the record of changes, so that a failed transaction can be tried again with all of them.
void HeldValues::WriteInto(SqliteStoreFile& file) const {
    if (cleared_) file.Clear();
    for (const auto& [key, merge] : unsaved_) {
        // Find gives no nullptr here: each key in unsaved_ is also in values_, and Clear empties
        // both.
        PreferenceValue value = *values_.Find(key);
        const std::string* mine = std::get_if<std::string>(&value);
        if (merge && mine) {
            const std::optional<PreferenceValue> stored = file.Get(key);
            // A key that is missing, holds an integer or was cleared above merges with an empty
            // text.
            const std::string* theirs = stored ? std::get_if<std::string>(&*stored) : nullptr;
            value = merge(theirs ? *theirs : std::string(), *mine);
        }
        file.Put(key, value);
    }
}

}  // namespace engine
