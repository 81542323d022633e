#include "baselib/TotlePercent.h"

namespace Vantor::Base::Tools {

void TotlePercent::Init(const std::map<std::string, int>& weights) {
    total = 0.0f;
    shares.clear();
    progress.clear();
    long long sum = 0;
    for (const auto& [name, weight] : weights) sum += weight;
    for (const auto& [name, weight] : weights) {
        shares[name] = sum == 0 ? 0.0f : static_cast<float>(weight) / static_cast<float>(sum);
        progress[name] = 0.0f;
    }
}

float TotlePercent::GetTotlePercent(const std::string& name, float newProgress) {
    auto share = shares.find(name);
    if (share == shares.end()) return total;
    float& last = progress[name];
    total += share->second * (newProgress - last);
    last = newProgress;
    return total;
}

}  // namespace Vantor::Base::Tools
