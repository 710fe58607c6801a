/*
 * Holds the process's choice of SDK in one static pointer, which the chosen SDK clears when it is
 * destroyed.
 */
#include "platform/ads/AdMediationSdk.h"

#include "platform/ads/HouseAdsSdk.h"

namespace {
IAdMediationSdk*& Chosen() {
    static IAdMediationSdk* chosen = nullptr;
    return chosen;
}
}  // namespace

IAdMediationSdk::~IAdMediationSdk() {
    if (Chosen() == this) Chosen() = nullptr;
}

IAdMediationSdk& IAdMediationSdk::Current() {
    return Chosen() ? *Chosen() : HouseAdsSdk::Shared();
}

void IAdMediationSdk::Use(IAdMediationSdk* sdk) {
    Chosen() = sdk;
}
