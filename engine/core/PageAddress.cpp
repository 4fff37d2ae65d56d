// PageAddress.cpp: the build's page address, or the one the page set.
#include "engine/core/PageAddress.h"

#ifndef SLIPWAY_PAGE_ADDRESS
#error "SLIPWAY_PAGE_ADDRESS comes from the CMake cache variable of that name"
#endif

namespace engine {
namespace {
std::string& Address() {
    static std::string address = SLIPWAY_PAGE_ADDRESS;
    return address;
}
}  // namespace

std::string PageAddress::Get() { return Address(); }

void PageAddress::Set(std::string address) { Address() = std::move(address); }

}  // namespace engine
