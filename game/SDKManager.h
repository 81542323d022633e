#pragma once
#include "framework/SingleTon.h"

namespace Zel {

// Starts the outside services once per run, from the launcher's fourth start-up step: the ad
// service (the debug one when the launcher's isDebug is on), attribution, and the two
// product-analytics services.
class SDKManager : public SingleTon<SDKManager> {
public:
    void Init();
};

}  // namespace Zel
