// Sdl.h: the one include of SDL and SDL_mixer for the platform layer.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>
