#pragma once
#include "baselib/SingletonBase.h"

#include <map>
#include <string>

namespace Vantor::Base::Tools {

// One overall progress for several weighted tasks, shared by the whole process.
class TotlePercent : public SingletonBase<TotlePercent> {
public:
    TotlePercent() = default;

    // Weights that add up to 0 give every task a share of 0.
    void Init(const std::map<std::string, int>& weights);
    // Records a task's new progress and returns the overall progress; unknown names change nothing.
    float GetTotlePercent(const std::string& name, float newProgress);

    std::map<std::string, float> shares;
    float total = 0.0f;
    std::map<std::string, float> progress;
};

}  // namespace Vantor::Base::Tools
