#pragma once

// The values a box holds in memory. Plain values (null, integer, real number, truth value,
// text) are encoded by the store itself; everything else is an adapter value: an integer that a
// registered type adapter produced from the caller's value (an enumeration index, a colour's
// ARGB), tagged with the adapter's type id.

#include <QString>

#include <cstdint>
#include <variant>

namespace boxstore {

struct AdapterValue {
    int typeId = 0;
    std::int64_t raw = 0;
    friend bool operator==(const AdapterValue&, const AdapterValue&) = default;
};

// An adapter frame whose integer the adapter does not accept (an index past the last member of
// an enumeration that keeps indices unchanged). It decodes, but no reader may take it as a
// value: a setting that meets it falls back to its default.
struct DamagedValue {
    int typeId = 0;
    std::int64_t raw = 0;
    friend bool operator==(const DamagedValue&, const DamagedValue&) = default;
};

using Value = std::variant<std::monostate, std::int64_t, double, bool, QString, AdapterValue, DamagedValue>;

inline bool isNull(const Value& v) { return std::holds_alternative<std::monostate>(v); }

} // namespace boxstore
