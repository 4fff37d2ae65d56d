// Vibrator.cpp: the choice of vibration motor, per engine.
#include "engine/render/Vibrator.h"

#include "engine/core/EngineValue.h"

namespace engine {
namespace {
EngineValue<Vibrator*, Vibrator> g_chosen;
}  // namespace

void Vibrator::Use(Vibrator* vibrator) { g_chosen = vibrator; }

Vibrator* Vibrator::Current() { return g_chosen; }

}  // namespace engine
