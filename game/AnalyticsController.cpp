/*
 * Takes ownership of one analytics service; a null or later one changes nothing held here.
 */
#include "game/AnalyticsController.h"

namespace Zel {

void AnalyticsController::Init(std::unique_ptr<IAnalytics> service) {
    if (analyticsInstance_ || !service) return;
    analyticsInstance_ = std::move(service);
    analyticsInstance_->InitAnalytics();
}

}  // namespace Zel
