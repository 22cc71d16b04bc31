#pragma once

// ThemeService: the settings store as the theme controller sees it.
//
//     ThemeService& store = ...;                     // ThemeServiceBrisvel, after init()
//     auto mode = store.load<material::ThemeMode>("themeMode", material::ThemeMode::system);
//     auto role = store.load<std::optional<scheme::QuilloSchemeColor>>("drawerSchemeColor", std::nullopt);
//     int index = store.load<int>("schemeIndex", 40);
//     double r  = store.load<double>("defaultRadius", 12.0);
//     QColor c  = store.load<QColor>("customPrimaryLight", QColor::fromRgba(0xFF004881));
//     store.save("themeMode", material::ThemeMode::dark);      // returns at once, never throws
//     store.save<std::optional<double>>("appBarElevation", std::nullopt);
//
// T is the setting's exact C++ type: bool, int, double, QString, QColor, a stored enumeration
// (one with a BrisvelAdapterOf specialisation), or std::optional of one of these for a nullable
// setting. `load` answers from memory; the stored value must be of exactly that kind (an integer
// is not a real number, one enumeration is not another, null only for std::optional), otherwise
// it prints the four "Brisvel load (get) ERROR" lines and gives the default. `save` updates
// memory at once and queues the append; a failure prints the four "Brisvel save (put) ERROR"
// lines on a later turn of the event loop, after the setter has returned.
//
// init() throws StoreOpenError when the box cannot be opened; start-up reports userMessage()
// and exits.

#include "service/brisvel_adapters.h"

#include <boxstore/value.h>

#include <QColor>
#include <QString>

#include <cmath>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <type_traits>

namespace ostrivane {

using StoredValue = boxstore::Value;

// What a setting accepts when it is read back.
struct StoredKind {
    enum class Type { Integer, Real, Bool, Text, Adapter };
    Type type = Type::Integer;
    int adapterTypeId = 0;  // for Type::Adapter
    bool nullable = false;
};

class StoreOpenError : public std::runtime_error {
public:
    enum class Reason { AlreadyRunning, DamagedFile, NoDirectory, Io };
    StoreOpenError(Reason reason, const QString& message, const QString& path = {})
        : std::runtime_error(message.toStdString()), m_reason(reason), m_message(message), m_path(path) {}
    Reason reason() const { return m_reason; }
    // One sentence for the user: "Ostrivane is already running", or the damaged file's path.
    QString userMessage() const { return m_message; }
    QString path() const { return m_path; }

private:
    Reason m_reason;
    QString m_message;
    QString m_path;
};

// How a C++ setting type maps to a stored value and back.
template <class T>
struct StoredCodec;

template <>
struct StoredCodec<bool> {
    static StoredKind kind() { return {StoredKind::Type::Bool, 0, false}; }
    static StoredValue encode(bool v) { return v; }
    static bool decode(const StoredValue& v) { return std::get<bool>(v); }
};

template <>
struct StoredCodec<int> {
    static StoredKind kind() { return {StoredKind::Type::Integer, 0, false}; }
    static StoredValue encode(int v) { return std::int64_t(v); }
    static int decode(const StoredValue& v) { return int(std::get<std::int64_t>(v)); }
};

template <>
struct StoredCodec<std::int64_t> {
    static StoredKind kind() { return {StoredKind::Type::Integer, 0, false}; }
    static StoredValue encode(std::int64_t v) { return v; }
    static std::int64_t decode(const StoredValue& v) { return std::get<std::int64_t>(v); }
};

template <>
struct StoredCodec<double> {
    static StoredKind kind() { return {StoredKind::Type::Real, 0, false}; }
    static StoredValue encode(double v) { return v; }
    static double decode(const StoredValue& v) { return std::get<double>(v); }
};

template <>
struct StoredCodec<QString> {
    static StoredKind kind() { return {StoredKind::Type::Text, 0, false}; }
    static StoredValue encode(const QString& v) { return v; }
    static QString decode(const StoredValue& v) { return std::get<QString>(v); }
};

template <>
struct StoredCodec<QColor> {
    static StoredKind kind() { return {StoredKind::Type::Adapter, kColorAdapterTypeId, false}; }
    static StoredValue encode(const QColor& v) { return boxstore::AdapterValue{kColorAdapterTypeId, colorToArgb(v)}; }
    static QColor decode(const StoredValue& v) { return colorFromArgb(std::get<boxstore::AdapterValue>(v).raw); }
};

template <class E>
    requires(std::is_enum_v<E> && HasBrisvelAdapter<E>)
struct StoredCodec<E> {
    static StoredKind kind() { return {StoredKind::Type::Adapter, BrisvelAdapterOf<E>::typeId, false}; }
    static StoredValue encode(E v) { return boxstore::AdapterValue{BrisvelAdapterOf<E>::typeId, std::int64_t(v)}; }
    static E decode(const StoredValue& v) { return static_cast<E>(std::get<boxstore::AdapterValue>(v).raw); }
};

template <class T>
struct StoredCodec<std::optional<T>> {
    static StoredKind kind()
    {
        StoredKind k = StoredCodec<T>::kind();
        k.nullable = true;
        return k;
    }
    static StoredValue encode(const std::optional<T>& v) { return v ? StoredCodec<T>::encode(*v) : StoredValue{}; }
    static std::optional<T> decode(const StoredValue& v)
    {
        if (boxstore::isNull(v))
            return std::nullopt;
        return StoredCodec<T>::decode(v);
    }
};

class ThemeService {
public:
    virtual ~ThemeService() = default;

    // Prepares the store and opens the box. Throws StoreOpenError.
    virtual void init() = 0;

    // The untyped operations behind load/save. loadStored gives a value of exactly `kind`
    // (or defaultValue, after printing the four load lines); saveStored never throws.
    virtual StoredValue loadStored(const QString& key, const StoredValue& defaultValue, const StoredKind& kind) = 0;
    virtual void saveStored(const QString& key, const StoredValue& value) = 0;

    template <class T>
    T load(const QString& key, const T& defaultValue)
    {
        using C = StoredCodec<T>;
        return C::decode(loadStored(key, C::encode(defaultValue), C::kind()));
    }

    template <class T>
    void save(const QString& key, const T& value)
    {
        saveStored(key, StoredCodec<T>::encode(value));
    }
};

} // namespace ostrivane
