/*
 * Keeps at most one adapter per type id and lends it out as a plain pointer. The registry owns an
 * adapter once add() succeeds; a rejected one is destroyed as the exception unwinds.
 */
#include <boxstore/box_error.h>
#include <boxstore/type_adapter.h>

namespace boxstore {

void AdapterRegistry::add(std::unique_ptr<TypeAdapter> adapter)
{
    // Read before the move below empties the pointer.
    const int id = adapter->typeId();
    if (id < 0 || id > kMaxTypeId)
        throw BoxError(BoxError::Kind::DuplicateAdapter,
                       QStringLiteral("type id %1 does not fit in one tag byte").arg(id));
    if (m_adapters.count(id))
        throw BoxError(BoxError::Kind::DuplicateAdapter,
                       QStringLiteral("an adapter for type id %1 is already registered").arg(id));
    m_adapters.emplace(id, std::move(adapter));
}

const TypeAdapter* AdapterRegistry::find(int typeId) const
{
    const auto it = m_adapters.find(typeId);
    return it == m_adapters.end() ? nullptr : it->second.get();
}

} // namespace boxstore
