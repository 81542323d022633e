/*
 * Makes two toggles behave as tabs by giving each a listener that watches the other, with the
 * connections handed to the caller to keep.
 */
#include "contests/RankingTabs.h"

#include "engine/core/Ref.h"
#include "engine/ui/Toggle.h"

namespace rankingparts {

namespace {

void Wire(engine::Toggle& self, engine::Toggle& other, std::function<void(bool)> handler,
          std::vector<engine::Connection>& keep) {
    engine::Ref<engine::Toggle> me(&self);
    engine::Ref<engine::Toggle> peer(&other);
    keep.push_back(self.onValueChanged.Add([me, peer, handler = std::move(handler)](bool on) {
        engine::Toggle* t = me.get();
        engine::Toggle* o = peer.get();
        if (on && o) o->SetIsOn(false);
        // Tells two kinds of off apart. If the other tab is on, this one was switched away from
        // and its handler hears it; if both are off, the active tab was tapped again, so it is
        // turned back on and its handler is not called.
        if (!on && t && o && !o->isOn()) {
            t->SetIsOn(true, false);
            return;
        }
        handler(on);
    }));
}

}  // namespace

void PairTabs(engine::Toggle& first, std::function<void(bool)> onFirst, engine::Toggle& second,
              std::function<void(bool)> onSecond, std::vector<engine::Connection>& keep) {
    Wire(first, second, std::move(onFirst), keep);
    Wire(second, first, std::move(onSecond), keep);
}

}  // namespace rankingparts
