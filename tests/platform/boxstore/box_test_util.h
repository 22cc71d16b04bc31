/*
 * Shortens the box tests' common steps: whole-file reads and writes, encoded frames and typed
 * values. Frames come from the store's own encoder, so files built from them match what a box
 * writes.
 */
#pragma once

#include "box_fuzz_support.h"

#include <boxstore/box.h>

#include <QByteArray>
#include <QFile>
#include <QString>

namespace boxtest {

inline QByteArray readAll(const QString& path)
{
    QFile f(path);
    // A file that cannot be opened reads as empty.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}

inline QByteArray frame(const QString& key, const boxstore::Value& v)
{
    // Built on the first call, then reused.
    static const auto adapters = boxfuzz::appLikeRegistry();
    return boxstore::encodeFrame(key, v, *adapters);
}

inline boxstore::Value integer(std::int64_t v) { return boxstore::Value{v}; }
inline boxstore::Value real(double v) { return boxstore::Value{v}; }
inline boxstore::Value adapter(int id, std::int64_t raw) { return boxstore::AdapterValue{id, raw}; }

} // namespace boxtest
