// BrowserRun.h: running the engine in a web page, one frame per animation frame of the browser.
#pragma once

namespace engine {

class Engine;

/// Sets up the canvas, input and sound and returns at once; from then on the browser calls
/// a frame at its display's pace. Only what changed is drawn and put on the canvas, and a
/// frame whose picture equals the last one puts nothing there.
/// The engine must live as long as the page.
void RunInBrowser(Engine& engine);

}  // namespace engine
