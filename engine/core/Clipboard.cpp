// Clipboard.cpp: the front end's writer, kept per engine.
#include "engine/core/Clipboard.h"

#include "engine/core/EngineValue.h"

namespace engine {
namespace {
EngineValue<Clipboard::Writer, Clipboard> g_writer;
}  // namespace

bool Clipboard::Copy(const std::string& text) {
    const Writer writer = g_writer;
    return writer && writer(text);
}

void Clipboard::SetWriter(Writer writer) { g_writer = std::move(writer); }

}  // namespace engine
