// Sdl.h: the one include of SDL and its companion libraries for the platform layer.
#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
