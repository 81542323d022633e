#pragma once
#include <memory>

#include "framework/SingleTon.h"
#include "game/IAnalytics.h"

namespace Zel {

// Holds the second analytics service's wrapper once it is given one. Nothing in the game does.
class AnalyticsController : public SingleTon<AnalyticsController> {
public:
    // Keeps the first service only and starts it.
    void Init(std::unique_ptr<IAnalytics> service);
    IAnalytics* analyticsInstance() const { return analyticsInstance_.get(); }

private:
    std::unique_ptr<IAnalytics> analyticsInstance_;
};

}  // namespace Zel
