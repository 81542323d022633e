#pragma once
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Connection.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "framework/FrameworkEvents.h"
#include "framework/TypeName.h"
#include "records/EnumName.h"
#include "records/EventArgs.h"

namespace Zel {

// A key may declare its argument list once, `ZEL_EVENT_ARGS(Key, A, B)` (records/EventArgs.h). The
// bus's keyed forms below then check every listener and broadcast of that key when they compile,
// not when they run.

// Misuse of the bus (a listener or broadcast of another type than the key's).
class EventCenterException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The process-wide event bus. A key is one member of one key enum; every listener of a key has
// the same exact argument list; a broadcast calls the listeners as they stood when it began.
class EventCenter {
public:
    // Removes its registration when destroyed; keep it as long as the listener should hear.
    using Connection = engine::Connection;

    // Free function: identity is its address.
    template <class K, class... Args>
    static Connection AddListener(K key, void (*fn)(Args...)) {
        return Add<K, std::decay_t<Args>...>(key, nullptr, OpOf(fn), {},
                                             std::function<void(std::decay_t<Args>...)>(fn));
    }
    template <class K, class... Args>
    static void RemoveListener(K key, void (*fn)(Args...)) {
        Remove<K, std::decay_t<Args>...>(key, nullptr, OpOf(fn));
    }

    // Member function: identity is (owner, method); an owner that is gone is never called.
    template <class K, class C, class... Args>
    static Connection AddListener(K key, C* owner, void (C::*method)(Args...)) {
        const engine::Ref<C> ref(owner);
        return Add<K, std::decay_t<Args>...>(key, owner, OpOf(method), Watch(owner),
                                             std::function<void(std::decay_t<Args>...)>(
                                                 [ref, method](std::decay_t<Args>... a) { ((*ref).*method)(a...); }));
    }
    template <class K, class C, class... Args>
    static void RemoveListener(K key, C* owner, void (C::*method)(Args...)) {
        Remove<K, std::decay_t<Args>...>(key, owner, OpOf(method));
    }

    // Lambda or other callable: only its connection removes it.
    template <class K, class F>
    requires requires { &std::decay_t<F>::operator(); }
    static Connection AddListener(K key, F&& fn) {
        return AddCallable(key, std::forward<F>(fn), &std::decay_t<F>::operator());
    }
    // A lambda tied to an owner's lifetime (the owner's death drops it without a removal).
    template <class K, class C, class F>
    requires requires { &std::decay_t<F>::operator(); }
    static Connection AddListener(K key, C* owner, F&& fn) {
        return AddCallable(key, std::forward<F>(fn), &std::decay_t<F>::operator(), owner, Watch(owner));
    }

    // Broadcast with the argument types deduced (text literals count as std::string).
    template <class K, class... A>
    static void Broadcast(K key, A&&... args) {
        BroadcastAs<Normalized<A>...>(key, std::forward<A>(args)...);
    }
    // Broadcast with the listener's argument types named, for derived objects and the like.
    template <class... Args, class K, class... A>
    static void BroadcastAs(K key, A&&... args) {
        auto* entry = Find(KeyOf(key));
        if (!entry) return;
        if (entry->type != std::type_index(typeid(void (*)(Args...))) || entry->list.empty())
            throw EventCenterException("广播事件错误：事件" + std::string(EnumName(key)) + "对应的委托有不同类型");
        auto snapshot = entry->list;
        bool pruned = false;
        for (auto& reg : snapshot) {
            if (reg->alive && !reg->alive()) {
                pruned = true;
                continue;
            }
            auto& fn = *static_cast<std::function<void(Args...)>*>(reg->fn.get());
            fn(Args(args)...);
        }
        if (pruned) PruneDead(KeyOf(key));
    }

    // Keyed forms for keys with declared argument lists (EventArgs): a listener or a broadcast
    // of any other list does not compile.
    template <auto Key, class C, class... Args>
    static Connection AddListener(C* owner, void (C::*method)(Args...)) {
        static_assert(std::is_same_v<void(std::decay_t<Args>...), typename EventArgs<Key>::type>,
                      "the listener's arguments differ from the key's declared list");
        return AddListener(Key, owner, method);
    }
    template <auto Key, class C, class F>
    requires requires { &std::decay_t<F>::operator(); }
    static Connection AddListener(C* owner, F&& fn) {
        static_assert(
            std::is_same_v<decltype(CallSignature(&std::decay_t<F>::operator())), typename EventArgs<Key>::type*>,
            "the listener's arguments differ from the key's declared list");
        return AddListener(Key, owner, std::forward<F>(fn));
    }
    template <auto Key, class C, class... Args>
    static void RemoveListener(C* owner, void (C::*method)(Args...)) {
        static_assert(std::is_same_v<void(std::decay_t<Args>...), typename EventArgs<Key>::type>,
                      "the listener's arguments differ from the key's declared list");
        RemoveListener(Key, owner, method);
    }
    template <auto Key, class... A>
    static void Broadcast(A&&... args) {
        BroadcastDeclared(Key, static_cast<typename EventArgs<Key>::type*>(nullptr), std::forward<A>(args)...);
    }

    // How many registrations a key holds (0 when it has no entry); for tests and tools.
    template <class K>
    static std::size_t ListenerCount(K key) {
        auto* entry = Find(KeyOf(key));
        return entry ? entry->list.size() : 0;
    }
    template <class K>
    static bool HasKey(K key) {
        return Find(KeyOf(key)) != nullptr;
    }

private:
    using Op = std::array<unsigned char, 2 * sizeof(void*)>;

    struct Key {
        std::type_index enumType;
        int value;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const { return k.enumType.hash_code() * 31 + std::size_t(k.value); }
    };
    struct Registration {
        const void* target;
        Op op;
        std::function<bool()> alive;  // empty: lives for the whole process
        std::shared_ptr<void> fn;     // a std::function<void(Args...)>
    };
    struct Entry {
        std::type_index type{typeid(void)};
        std::string typeName;
        std::vector<std::shared_ptr<Registration>> list;
    };

    template <class A>
    using Normalized =
        std::conditional_t<std::is_convertible_v<A, std::string_view> && !std::is_same_v<std::decay_t<A>, std::string>,
                           std::string, std::decay_t<A>>;

    template <class K>
    static Key KeyOf(K key) {
        static_assert(std::is_enum_v<K>, "event keys are enum members");
        return Key{std::type_index(typeid(K)), static_cast<int>(key)};
    }

    template <class C, class... Args>
    static auto CallSignature(void (C::*)(Args...) const) -> void (*)(std::decay_t<Args>...);
    template <class C, class... Args>
    static auto CallSignature(void (C::*)(Args...)) -> void (*)(std::decay_t<Args>...);

    template <class K, class... Args, class... A>
    static void BroadcastDeclared(K key, void (*)(Args...), A&&... args) {
        static_assert(sizeof...(Args) == sizeof...(A), "a broadcast gives the key's declared number of arguments");
        static_assert((std::is_convertible_v<A&&, Args> && ...),
                      "a broadcast argument does not convert to the key's declared type");
        BroadcastAs<Args...>(key, std::forward<A>(args)...);
    }

    template <class T>
    static Op OpOf(T value) {
        static_assert(sizeof(T) <= sizeof(Op));
        Op op{};
        std::memcpy(op.data(), &value, sizeof(T));
        return op;
    }

    template <class... Args>
    static std::string ListenerTypeName() {
        if constexpr (sizeof...(Args) == 0) {
            return "CallBack";
        } else {
            std::string name = "CallBack<";
            bool first = true;
            ((name += (first ? "" : ", ") + TypeName<Args>(), first = false), ...);
            return name + ">";
        }
    }

    // Every owner is an engine object, so the bus sees its end whatever the owner forgets to remove.
    template <class C>
    static std::function<bool()> Watch(C* owner) {
        static_assert(std::is_base_of_v<engine::Object, C>,
                      "a listener's owner derives from engine::Object, so the bus can tell when it is gone");
        const engine::Ref<C> ref(owner);
        return [ref] { return ref.get() != nullptr; };
    }

    // A lambda's identity is a number of its own, so no removal by target and operation matches it.
    template <class K, class F, class C, class... Args>
    static Connection AddCallable(K key, F&& fn, void (C::*)(Args...) const, const void* target = nullptr,
                                  std::function<bool()> alive = {}) {
        return Add<K, std::decay_t<Args>...>(key, target, OpOf(++lastToken_), std::move(alive),
                                             std::function<void(std::decay_t<Args>...)>(std::forward<F>(fn)));
    }
    template <class K, class F, class C, class... Args>
    static Connection AddCallable(K key, F&& fn, void (C::*)(Args...), const void* target = nullptr,
                                  std::function<bool()> alive = {}) {
        return Add<K, std::decay_t<Args>...>(key, target, OpOf(++lastToken_), std::move(alive),
                                             std::function<void(std::decay_t<Args>...)>(std::forward<F>(fn)));
    }

    template <class K, class... Args>
    static Connection Add(K key, const void* target, Op op, std::function<bool()> alive,
                          std::function<void(Args...)> fn) {
        if (!fn) throw EventCenterException("listener is null");
        auto& table = Table();
        auto [it, created] = table.try_emplace(KeyOf(key));
        Entry& entry = it->second;
        const std::type_index type(typeid(void (*)(Args...)));
        if (!entry.list.empty() && entry.type != type) {
            throw EventCenterException("尝试为事件" + std::string(EnumName(key)) +
                                       "添加不同类型的委托，当前事件所对应委托是" + entry.typeName +
                                       "，要添加的委托类型为" + ListenerTypeName<Args...>());
        }
        if (entry.list.empty()) {
            entry.type = type;
            entry.typeName = ListenerTypeName<Args...>();
        }
        auto reg = std::make_shared<Registration>(
            Registration{target, op, std::move(alive), std::make_shared<std::function<void(Args...)>>(std::move(fn))});
        entry.list.push_back(reg);
        return Connection([k = KeyOf(key), weak = std::weak_ptr<Registration>(reg)] { Disconnect(k, weak); });
    }

    template <class K, class... Args>
    static void Remove(K key, const void* target, Op op) {
        auto& table = Table();
        auto it = table.find(KeyOf(key));
        if (it == table.end()) {
            LogInfo("移除监听错误：没有事件码" + std::string(EnumName(key)));
            return;
        }
        Entry& entry = it->second;
        if (entry.list.empty()) {
            LogInfo("移除监听错误：事件" + std::string(EnumName(key)) + "没有对应的委托");
            table.erase(it);
            return;
        }
        if (entry.type != std::type_index(typeid(void (*)(Args...)))) {
            throw EventCenterException("移除监听错误：尝试为事件" + std::string(EnumName(key)) +
                                       "移除不同类型的委托，当前委托类型为" + entry.typeName + "，要移除的委托类型为" +
                                       ListenerTypeName<Args...>());
        }
        for (auto r = entry.list.rbegin(); r != entry.list.rend(); ++r) {
            if ((*r)->target == target && (*r)->op == op) {
                entry.list.erase(std::next(r).base());
                break;
            }
        }
        if (entry.list.empty()) table.erase(it);
    }

    static Entry* Find(const Key& key);
    static void PruneDead(const Key& key);
    // Drops that one registration if the bus still holds it.
    static void Disconnect(const Key& key, const std::weak_ptr<Registration>& registration);
    static void LogInfo(const std::string& text);
    static std::unordered_map<Key, Entry, KeyHash>& Table();
    static inline std::uint64_t lastToken_ = 0;
};

}  // namespace Zel
