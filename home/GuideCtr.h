#pragma once
#include "framework/SingleTon.h"

// The tutorial's controller, as far as the make-up tools call it: the lip tool's two hooks and
// the flags they read and set. Every hook does nothing unless the tutorial runs.
class GuideCtr : public Zel::SingleTon<GuideCtr> {
public:
    bool isClickDressitem = false;
    bool isClickLipItem = false;
    bool isClickLipItemTuMo = false;
    bool isPreviewShow = false;

    // The lip tool was pressed: hides the tip and finger, and points at the preview when it shows.
    void Guide_LipTuMoToolOnPointerDown();
    // With the dress item picked and the player not back from the submit: the preview step.
    void Guide_ToPreview();
};
