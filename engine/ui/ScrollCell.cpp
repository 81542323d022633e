/*
 * Wraps a template in a function that builds a copy under a given parent, holding only a pointer
 * to the template and throwing when no object results.
 */
#include "engine/ui/ScrollCell.h"

#include <stdexcept>

#include "engine/core/Template.h"

namespace engine {

CellMaker CellsFrom(const Template& cellTemplate) {
    const Template* t = &cellTemplate;
    return [t](SceneObject& parent) -> SceneObject& {
        SceneObject* o = Instantiate(*t, &parent);
        if (!o) throw std::runtime_error("cannot build cell from " + t->path());
        return *o;
    };
}

}  // namespace engine
