#pragma once

// Shared by the fuzz target, the corpus replay test and the corpus generator: a registry with
// the adapter ids the application uses, without the application itself.

#include <boxstore/type_adapter.h>

#include <memory>

namespace boxfuzz {

class IndexAdapter final : public boxstore::TypeAdapter {
public:
    IndexAdapter(int id, int members, bool nullWhenOutOfRange) : m_id(id), m_members(members), m_null(nullWhenOutOfRange) {}
    int typeId() const override { return m_id; }
    boxstore::Value read(std::int64_t raw) const override
    {
        if (raw >= 0 && raw < m_members)
            return boxstore::AdapterValue{m_id, raw};
        if (m_null)
            return boxstore::Value{};
        return boxstore::DamagedValue{m_id, raw};
    }

private:
    int m_id;
    int m_members;
    bool m_null;
};

class ArgbAdapter final : public boxstore::TypeAdapter {
public:
    int typeId() const override { return 151; }
    std::int64_t write(const boxstore::AdapterValue& v) const override { return v.raw & 0xFFFFFFFFll; }
    boxstore::Value read(std::int64_t raw) const override { return boxstore::AdapterValue{151, raw & 0xFFFFFFFFll}; }
};

// Ids 150..162 and 165..178 as in the application; 150 (theme mode) has 3 members and keeps
// out-of-range indices, 158 (colour role) has 49 and gives null.
inline std::shared_ptr<boxstore::AdapterRegistry> appLikeRegistry()
{
    auto r = std::make_shared<boxstore::AdapterRegistry>();
    for (int id = 150; id <= 178; ++id) {
        if (id == 163 || id == 164)
            continue;
        if (id == 151)
            r->add(std::make_unique<ArgbAdapter>());
        else if (id == 150)
            r->add(std::make_unique<IndexAdapter>(id, 3, false));
        else
            r->add(std::make_unique<IndexAdapter>(id, id == 158 ? 49 : 4, id >= 158));
    }
    return r;
}

} // namespace boxfuzz
