// EditorHelper.h: operations the scene designer binds to buttons and animation events, and a few
// static tools (random names and hashes, shuffling, deep copies, clearing the preferences).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Errors.h"
#include "engine/core/Math.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "game/util/JSON.h"
#include "game/util/ListExtension.h"

namespace slipway {

class EditorHelper : public engine::Component {
public:
    /// Keep one persistent copy of this object: the first of its tag to start stays across
    /// scene loads, a later one destroys itself.
    bool DDOL = false;
    bool EnableRayCastsOnStart = false;  ///< read by nothing

    void OnStart() override;

    void DisableMySelf();
    void EnableMySelf();
    void DisableParent();
    void EnableParent();
    void DestroyMySelf();
    /// Opens an http or https address in the browser; anything else is refused with a log line.
    void OpenURL(const std::string& url);
    /// "first,second": plays the first clip, then the second on the next call, and so on.
    void AnimationSwitch(const std::string& animations);
    /// "tag,clip": plays the clip on one active object with that tag, if there is one.
    void PlayAnimationByTag(const std::string& tagAnimation);
    /// Stops the named clip, then plays it from its start.
    void PlayAnimationByMySelfImmidiately(const std::string& name);
    void PlayAnimationByMySelf(const std::string& name);
    /// Hides every child but "Loader" and makes the button on this object non-interactive.
    void ButtonLoadingStart();
    void ButtonLoadingStop();
    void PanelLoadingStart();
    void PanelLoadingStop();
    /// Logs "TEST OUTPUT: " and a number in [0, 10000).
    void TestOutput();

    static bool IsColorEmpty(engine::Color color);
    static engine::Quaternion Vector3ToQuaternion(engine::Vec3 vector) {
        return engine::Quaternion::Euler(vector);
    }
    /// minValue + (maxValue - minValue) * value, not clamped.
    static float SelectValueFromRange(float minValue, float maxValue, float value);
    /// `length` characters of 0-9, A-Z and a-y: the draw covers 61 of the 62, so never "z".
    static std::string GenerateHash(int32_t length);
    /// A pronounceable name of max(1, ceil(len / 2)) consonant-vowel syllables, the first
    /// consonant in capitals.
    static std::string GenerateName(int32_t len);
    static void ClearAllPlayerPrefs();

    /// A deep copy made by the object-field serializer: written out and read back as a new T.
    template <class T>
    static T CreateCloneObject(const T& obj) {
        return JSON::UFrom<T>(JSON::UTo(obj));
    }
    template <class T>
    static const T& SelectRandomFromList(const std::vector<T>& list) {
        return ListExtension::Random(list);
    }
    /// The elements in random order; the given list is left empty.
    template <class T>
    static std::vector<T> ShuffleList(std::vector<T>& list) {
        std::vector<T> result;
        auto generator = engine::Random::NewClockSeeded();
        while (!list.empty()) {
            const auto at =
                list.begin() + engine::Random::Below(generator, static_cast<int32_t>(list.size()));
            result.push_back(std::move(*at));
            list.erase(at);
        }
        return result;
    }

private:
    void SetChildrenActive(bool active);
    bool animationSwitcher = true;
};

}  // namespace slipway
