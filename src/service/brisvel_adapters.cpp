/*
 * Translates between the raw integers of the box store and typed setting values, and describes
 * such values as text. The enum adapters, their registration and both text functions are driven by
 * one macro list; the colour adapter is not in that list and is handled separately in each place.
 */
#include "service/brisvel_adapters.h"

#include <boxstore/box.h>

namespace ostrivane {

namespace {

// Members by index. Out-of-range indices give null where the format says so; for the others
// they give a damaged value, which no setting accepts, so the setting keeps its default.
template <class E>
class EnumAdapter final : public boxstore::TypeAdapter {
public:
    int typeId() const override { return BrisvelAdapterOf<E>::typeId; }
    boxstore::Value read(std::int64_t raw) const override
    {
        // The member found serves as a check alone; the value returned carries the raw index.
        if (enumFromIndex<E>(raw))
            return boxstore::AdapterValue{typeId(), raw};
        if constexpr (BrisvelAdapterOf<E>::nullWhenOutOfRange)
            return boxstore::Value{};
        else
            return boxstore::DamagedValue{typeId(), raw};
    }
};

class ColorAdapter final : public boxstore::TypeAdapter {
public:
    int typeId() const override { return kColorAdapterTypeId; }
    // Keeps the low 32 bits, as read() does, so a sign-extended colour loses its upper half:
    // -16777216 becomes 0xFF000000.
    std::int64_t write(const boxstore::AdapterValue& v) const override { return v.raw & 0xFFFFFFFFll; }
    boxstore::Value read(std::int64_t raw) const override { return boxstore::AdapterValue{typeId(), raw & 0xFFFFFFFFll}; }
};

} // namespace

void registerBrisvelAdapterSet(boxstore::BoxStore& store)
{
    // Counts list entries while the macro expands. The colour adapter goes in just before the
    // entry at its index: with index 2 the order is two enums, the colour, then the remaining
    // enums. The `if` governs the colour line alone; the enum line runs for every entry.
    int index = 0;
#define OSTRIVANE_REGISTER_ADAPTER(id, Name, Type, nullOut)                                    \
    if (index++ == kColorAdapterRegistrationIndex)                                             \
        store.registerAdapter(std::make_unique<ColorAdapter>());                               \
    store.registerAdapter(std::make_unique<EnumAdapter<Type>>());
    OSTRIVANE_BRISVEL_ENUM_ADAPTERS(OSTRIVANE_REGISTER_ADAPTER)
#undef OSTRIVANE_REGISTER_ADAPTER
}

QString brisvelAdapterValueText(int typeId, std::int64_t raw)
{
    // Padded to eight hexadecimal digits: 255 gives "Color(0x000000ff)".
    if (typeId == kColorAdapterTypeId)
        return QStringLiteral("Color(0x%1)").arg(quint32(raw & 0xFFFFFFFFll), 8, 16, QLatin1Char('0'));
// Expands to one test per listed enum. A valid index returns the member's name, an invalid one the
// enum's type name with the number; Type{} serves just to select the right enumTypeName().
#define OSTRIVANE_ADAPTER_TEXT(id, Name, Type, nullOut)                                        \
    if (typeId == id) {                                                                        \
        if (const auto member = enumFromIndex<Type>(raw))                                      \
            return enumName(*member);                                                          \
        return QStringLiteral("%1 index %2").arg(QLatin1String(enumTypeName(Type{}).data(), qsizetype(enumTypeName(Type{}).size()))).arg(raw); \
    }
    OSTRIVANE_BRISVEL_ENUM_ADAPTERS(OSTRIVANE_ADAPTER_TEXT)
#undef OSTRIVANE_ADAPTER_TEXT
    return QStringLiteral("type %1 value %2").arg(typeId).arg(raw);
}

QString brisvelAdapterTypeText(int typeId)
{
    if (typeId == kColorAdapterTypeId)
        return QStringLiteral("Color");
// An id that matches no entry falls through to the last line, so 99 would read "type id 99" if
// unlisted.
#define OSTRIVANE_ADAPTER_TYPE_TEXT(id, Name, Type, nullOut)                                   \
    if (typeId == id)                                                                          \
        return QString::fromLatin1(enumTypeName(Type{}).data(), qsizetype(enumTypeName(Type{}).size()));
    OSTRIVANE_BRISVEL_ENUM_ADAPTERS(OSTRIVANE_ADAPTER_TYPE_TEXT)
#undef OSTRIVANE_ADAPTER_TYPE_TEXT
    return QStringLiteral("type id %1").arg(typeId);
}

} // namespace ostrivane
