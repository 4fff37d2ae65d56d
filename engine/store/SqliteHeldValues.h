// SqliteHeldValues.h: a run's preferences while their file cannot take them, and what it has not
// taken yet.
#pragma once

#include <map>
#include <string>

#include "engine/store/MemoryPreferenceStore.h"

namespace engine {

class SqliteStoreFile;

/// Every value the run has, in memory, with the changes the file has not taken.
class HeldValues {
public:
    /// `values` as the file held them; when `noneSaved`, they are not in the file either (it was
    /// damaged and moved aside), so all of them are changes.
    HeldValues(MemoryPreferenceStore values, bool noneSaved);

    const MemoryPreferenceStore& Values() const { return values_; }
    /// `merge`, when given, combines the text with the file's when it is written.
    void Set(const std::string& key, PreferenceValue value, MergeRule merge = nullptr);
    void Clear();
    /// Whether the file has changes to take.
    bool Changed() const { return cleared_ || !unsaved_.empty(); }
    /// The changes, for a message: "every value cleared and 2 values set".
    std::string Changes() const;
    /// Whether waiting for the file to take the changes may help: there are some, and no wait
    /// was in vain since the last of them.
    bool WorthWaiting() const { return Changed() && !waitedInVain_; }
    void WaitedInVain() { waitedInVain_ = true; }

    /// Writes the changes into `file`, inside the caller's transaction: a clearing first, then
    /// each changed value (merged with the file's text where it has a rule). Throws SqliteFailure.
    void WriteInto(SqliteStoreFile& file) const;

private:
    MemoryPreferenceStore values_;
    std::map<std::string, MergeRule> unsaved_;  // each changed key, with its rule or nullptr
    bool cleared_ = false;                      // every key was deleted since the file took any
    bool waitedInVain_ = false;
};

}  // namespace engine
