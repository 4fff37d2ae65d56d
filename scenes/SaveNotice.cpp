// SaveNotice.cpp: a persistent banner over the top of the screen that leaves by itself.
#include "scenes/SaveNotice.h"

#include <atomic>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Application.h"
#include "engine/store/PlayerPrefs.h"
#include "game/core/DontDestroyOnLoad.h"
#include "game/util/ExpiresAfter.h"
#include "scenes/DesignerData.h"
#include "scenes/UiKit.h"

namespace slipway {
namespace {

void ShowNotice(engine::Engine& engine, const std::string& folder, std::atomic<bool>& shown) {
    if (shown.exchange(true)) return;
    engine::Ref<engine::SceneObject> canvas =
        ui::MakeCanvas(engine, {.name = "SaveNotice", .sortingOrder = 100});
    canvas->AddComponent<DontDestroyOnLoad>();
    canvas->AddComponent<ExpiresAfter>()->seconds = 8;  // through the splash and into the menu
    ui::ImageParts strip = ui::MakeImage(
        *canvas,
        {.name = "Strip", .size = {700, 96}, .position = {0, 585}, .color = look::kDeadly});
    strip.image->raycastTarget = false;  // the game under it stays playable
    ui::MakeText(*strip.object, {.name = "Message",
                                 .text = "Progress cannot be saved: " + folder,
                                 .size = {670, 84},
                                 .fontSize = 24,
                                 .color = look::kPanel,
                                 .bold = true});
}

/// Looks at the store once a frame: a flag read, no file touched.
class SaveWatch : public engine::Component {
public:
    std::shared_ptr<std::atomic<bool>> shown;
    std::optional<std::string> place;

    void OnFrame() override {
        if (engine::PlayerPrefs::Store().Durable()) return;
        SetEnabled(false);  // one failure is told once; the store's log lines say the rest
        ShowNotice(engine(), place.value_or(engine::Application::persistentDataPath().string()),
                   *shown);
    }
};

}  // namespace

void ShowSaveNoticeOnce(engine::Engine& engine, const DesignerData& data) {
    if (data.saveProblem) ShowNotice(engine, *data.saveProblem, *data.saveNoticeShown);
}

void WatchSaves(engine::SceneObject& holder, const DesignerData& data) {
    // A store that never kept anything (the editor's, or the memory one a start-up problem
    // chose) has nothing to lose later; the start-up notice covers the second.
    if (!engine::PlayerPrefs::Store().Durable()) return;
    auto watch = holder.AddComponent<SaveWatch>();
    watch->shown = data.saveNoticeShown;
    watch->place = data.savePlace;
}

}  // namespace slipway
