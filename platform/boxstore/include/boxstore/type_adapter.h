#pragma once

#include <boxstore/value.h>

#include <cstdint>
#include <map>
#include <memory>

namespace boxstore {

// Turns a value of one type into the integer a frame stores and back. Registered under a
// one-byte type id; a frame's tag is the id plus 32. An adapter never sees null.
class TypeAdapter {
public:
    virtual ~TypeAdapter() = default;
    virtual int typeId() const = 0;
    // The stored integer for a value of this adapter.
    virtual std::int64_t write(const AdapterValue& value) const { return value.raw; }
    // The value for a stored integer: an AdapterValue, null, or a DamagedValue.
    virtual Value read(std::int64_t raw) const = 0;
};

class AdapterRegistry {
public:
    static constexpr int kMaxTypeId = 255 - 32;

    // Throws BoxError (DuplicateAdapter) for an id already taken, or for an id beyond one byte.
    void add(std::unique_ptr<TypeAdapter> adapter);
    const TypeAdapter* find(int typeId) const;
    std::size_t size() const { return m_adapters.size(); }

private:
    std::map<int, std::unique_ptr<TypeAdapter>> m_adapters;
};

} // namespace boxstore
