// LevelButtonController.h: one level's button in the menu: number, lock, preview, and the start.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Animation.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace slipway {

/// Uses the button, the image and the audio source (the click sound) on its own object.
class LevelButtonController : public engine::Component {
public:
    int32_t levelIndex = 0;                    ///< zero-based: the level's number - 1
    engine::Ref<engine::Text> levelIndexText;  ///< shows the number
    engine::Ref<engine::Image> lockedImage;    ///< its object is active exactly while locked
    engine::Ref<engine::RawImage> rawImage;    ///< the menu draws the preview into it
    /// Shown in place of the preview when the level's file gives none (designer-set; optional).
    engine::Ref<engine::SceneObject> missingPreview;

    /// Adds the click listener: start this level, then show its number in play.
    void OnStart() override;
    /// `index` is the level's number (from 1). Even numbers set their label bottom-left, so
    /// the two rows of the menu read as a path; odd ones keep the template's alignment.
    void SetLevelIndex(int32_t index);
    /// The lock overlay shows, and the button ignores clicks, exactly while locked.
    void SetIsLocked(bool isLocked);
    /// The level has no picture to show (its file is missing or damaged): `missingPreview` shows.
    void ShowMissingPreview();
    /// The image on the button's own object shows `sprite`.
    void SetLevelPreview(std::shared_ptr<engine::Texture> sprite);
    /// Click sound, the fade, the level to play, then "Game" (next frame). Without a live fade
    /// controller or level holder it ends with an error after the sound.
    void LoadLevel(int32_t index);
    engine::Routine WaitForAnimation(engine::Ref<engine::Animation> animation);
};

}  // namespace slipway
