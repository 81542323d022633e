/*
 * Keeps the bus's one table and takes registrations out of it, when a connection ends or after a
 * broadcast met a dead owner. Both paths erase an entry whose list becomes empty, so the key
 * counts as unused again and its next listener may set another argument list.
 */
#include "framework/EventCenter.h"

#include "engine/core/Log.h"

#include <cxxabi.h>

#include <cstdlib>

namespace Zel {

std::string DemangledName(const std::type_info& info) {
    int status = 0;
    char* raw = abi::__cxa_demangle(info.name(), nullptr, nullptr, &status);
    std::string name = (status == 0 && raw) ? raw : info.name();
    // The demangled text is malloc memory owned by the caller; free also accepts the null of a
    // failure.
    std::free(raw);
    return name;
}

std::unordered_map<EventCenter::Key, EventCenter::Entry, EventCenter::KeyHash>& EventCenter::Table() {
    static std::unordered_map<Key, Entry, KeyHash> table;
    return table;
}

EventCenter::Entry* EventCenter::Find(const Key& key) {
    auto& table = Table();
    auto it = table.find(key);
    return it == table.end() ? nullptr : &it->second;
}

void EventCenter::PruneDead(const Key& key) {
    auto& table = Table();
    auto it = table.find(key);
    if (it == table.end()) return;
    auto& list = it->second.list;
    std::erase_if(list, [](const auto& reg) { return reg->alive && !reg->alive(); });
    if (list.empty()) table.erase(it);
}

void EventCenter::Disconnect(const Key& key, const std::weak_ptr<Registration>& registration) {
    const auto reg = registration.lock();
    if (!reg) return;  // removed already (or the bus is gone at exit)
    auto& table = Table();
    auto it = table.find(key);
    if (it == table.end()) return;
    auto& list = it->second.list;
    std::erase(list, reg);
    if (list.empty()) table.erase(it);
}

void EventCenter::LogInfo(const std::string& text) { engine::Log::Info(text); }

}  // namespace Zel
