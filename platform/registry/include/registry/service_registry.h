#pragma once

// A registry of single instances by type. The registry owns what it holds and destroys it in
// the reverse order of registration, so that a service never outlives one it was built on.
//
//     registry::ServiceRegistry services;
//     services.registerSingleton<Router>(std::make_unique<Router>());
//     services.registerSingleton<Store>(std::make_unique<BoxStore>("settings"));  // as its interface
//     Router& router = services.get<Router>();
//
// Looking up a type that was never registered is a programming error: get() throws
// std::logic_error naming the type, find() returns nullptr.

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace registry {

class ServiceRegistry {
public:
    ServiceRegistry() = default;
    ServiceRegistry(const ServiceRegistry&) = delete;
    ServiceRegistry& operator=(const ServiceRegistry&) = delete;
    ~ServiceRegistry() { reset(); }

    // Registers `instance` under the type `As` (an interface or the class itself). A second
    // registration of the same type throws: the start-up order is fixed and must not be rerun.
    template <class As, class T>
    As& registerSingleton(std::unique_ptr<T> instance)
    {
        static_assert(std::is_base_of_v<As, T>, "the instance must implement the registered type");
        if (!instance)
            throw std::logic_error("ServiceRegistry: null instance for " + std::string(typeid(As).name()));
        if (find<As>())
            throw std::logic_error("ServiceRegistry: " + std::string(typeid(As).name()) + " is already registered");
        As* typed = instance.get();
        auto holder = std::make_unique<Holder<T>>(std::move(instance));
        m_entries.push_back(Entry{std::type_index(typeid(As)), typed, std::move(holder)});
        return *typed;
    }

    template <class T>
    T& registerSingleton(std::unique_ptr<T> instance)
    {
        return registerSingleton<T, T>(std::move(instance));
    }

    template <class T>
    T* find() const
    {
        const std::type_index key(typeid(T));
        for (const auto& entry : m_entries)
            if (entry.type == key)
                return static_cast<T*>(entry.pointer);
        return nullptr;
    }

    template <class T>
    T& get() const
    {
        if (T* found = find<T>())
            return *found;
        throw std::logic_error("ServiceRegistry: " + std::string(typeid(T).name()) + " is not registered");
    }

    template <class T>
    bool isRegistered() const { return find<T>() != nullptr; }

    std::size_t size() const { return m_entries.size(); }

    // The registered types in registration order.
    std::vector<std::type_index> types() const
    {
        std::vector<std::type_index> out;
        for (const auto& entry : m_entries)
            out.push_back(entry.type);
        return out;
    }

    // Destroys every instance, the last registered first.
    void reset()
    {
        while (!m_entries.empty())
            m_entries.pop_back();
    }

private:
    struct HolderBase {
        virtual ~HolderBase() = default;
    };
    template <class T>
    struct Holder : HolderBase {
        explicit Holder(std::unique_ptr<T> p) : instance(std::move(p)) {}
        std::unique_ptr<T> instance;
    };
    struct Entry {
        std::type_index type;
        void* pointer; // the instance as the registered type
        std::unique_ptr<HolderBase> holder;
    };

    std::vector<Entry> m_entries;
};

} // namespace registry
