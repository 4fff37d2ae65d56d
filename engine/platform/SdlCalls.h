// SdlCalls.h: the SDL and SDL_mixer functions the front end uses, loaded when a window opens.
#pragma once

#include <string>

#include "engine/platform/Sdl.h"

namespace engine {

// Loaded at run time rather than linked: the display and sound libraries (and the fifty they
// pull in) cost more start-up time than a whole headless run may take.
// The formatter does not settle on these lists of calls.
// clang-format off
#define SLIPWAY_SDL_CALLS(X)                                                                       \
    X(SDL_Init) X(SDL_InitSubSystem) X(SDL_QuitSubSystem) X(SDL_Quit) X(SDL_GetError)              \
    X(SDL_SetHint) X(SDL_GetCurrentVideoDriver) X(SDL_GetDesktopDisplayMode) X(SDL_CreateWindow)   \
    X(SDL_DestroyWindow) X(SDL_GetWindowSize) X(SDL_GetWindowSurface)                              \
    X(SDL_UpdateWindowSurfaceRects) X(SDL_ConvertPixels) X(SDL_PollEvent) X(SDL_WaitEventTimeout)  \
    X(SDL_GetTicks64) X(SDL_Delay) X(SDL_SetClipboardText)

#define SLIPWAY_MIXER_CALLS(X)                                                                     \
    X(Mix_OpenAudio) X(Mix_CloseAudio) X(Mix_AllocateChannels) X(Mix_QuickLoad_RAW)                \
    X(Mix_FreeChunk) X(Mix_PlayChannelTimed) X(Mix_HaltChannel) X(Mix_Volume) X(Mix_Playing)       \
    X(Mix_GetChunk)
// clang-format on

#define SLIPWAY_DECLARE_CALL(name) decltype(&::name) name = nullptr;

struct SdlCalls {
    SLIPWAY_SDL_CALLS(SLIPWAY_DECLARE_CALL)
};

struct MixerCalls {
    SLIPWAY_MIXER_CALLS(SLIPWAY_DECLARE_CALL)
};

#undef SLIPWAY_DECLARE_CALL

/// SDL, loaded on first use; nullptr (and `error` says why) when it is not there.
const SdlCalls* LoadSdl(std::string* error = nullptr);
/// SDL_mixer, likewise (needs SDL loaded first).
const MixerCalls* LoadMixer(std::string* error = nullptr);

}  // namespace engine
