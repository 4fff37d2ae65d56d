// SaveNotice.cpp: a persistent banner over the top of the screen that leaves by itself.
#include "scenes/SaveNotice.h"

#include "game/core/DontDestroyOnLoad.h"
#include "game/util/ExpiresAfter.h"
#include "scenes/DesignerData.h"
#include "scenes/UiKit.h"

namespace slipway {

void ShowSaveNoticeOnce(engine::Engine& engine, const DesignerData& data) {
    if (!data.saveProblem || data.saveNoticeShown->exchange(true)) return;
    engine::Ref<engine::SceneObject> canvas =
        ui::MakeCanvas(engine, {.name = "SaveNotice", .sortingOrder = 100});
    canvas->AddComponent<DontDestroyOnLoad>();
    canvas->AddComponent<ExpiresAfter>()->seconds = 8;  // through the splash and into the menu
    ui::ImageParts strip = ui::MakeImage(
        *canvas,
        {.name = "Strip", .size = {700, 96}, .position = {0, 585}, .color = look::kDeadly});
    strip.image->raycastTarget = false;  // the game under it stays playable
    ui::MakeText(*strip.object, {.name = "Message",
                                 .text = "Progress cannot be saved: " + *data.saveProblem,
                                 .size = {670, 84},
                                 .fontSize = 24,
                                 .color = look::kPanel,
                                 .bold = true});
}

}  // namespace slipway
