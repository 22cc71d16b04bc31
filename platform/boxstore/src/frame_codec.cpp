/*
 * Translates between values in memory and the frames of the box file. encodeFrame() builds one
 * complete frame for a put, and scanFrames() walks a whole file image when a box is loaded,
 * checking each frame's bounds and checksum before decoding it. Both rest on the same
 * little-endian helpers, and integers, including those from adapters, travel as doubles. No state
 * is kept between calls; input that cannot be encoded or decoded is reported as a BoxError.
 */
#include <boxstore/box_error.h>
#include <boxstore/crc32.h>
#include <boxstore/frame_codec.h>

#include <QtEndian>

#include <bit>
#include <cmath>
#include <cstring>

namespace boxstore {

namespace {

void putU32(QByteArray& out, std::uint32_t v)
{
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

void putDouble(QByteArray& out, double d)
{
    char b[8];
    // The bit pattern is stored, not a converted number, so negative zero and NaN keep their form.
    qToLittleEndian(std::bit_cast<std::uint64_t>(d), b);
    out.append(b, 8);
}

std::uint32_t readU32(const char* p)
{
    return qFromLittleEndian<std::uint32_t>(p);
}

double readDouble(const char* p)
{
    return std::bit_cast<double>(qFromLittleEndian<std::uint64_t>(p));
}

// The offset reported is the start of the frame, not the failing byte. Since this does not return,
// callers may rely on the checked condition right after the call.
[[noreturn]] void undecodable(std::uint64_t offset, const QString& why)
{
    throw BoxError(BoxError::Kind::Undecodable, QStringLiteral("frame at offset %1: %2").arg(offset).arg(why));
}

// An integer that travels as a double; NaN, infinities and values outside 64 bits have no
// integer and make the frame undecodable.
std::int64_t integerFromDouble(double d, std::uint64_t offset)
{
    // 2^63 is exact as a double and one past the largest 64-bit integer, so the upper bound is
    // excluded. -2^63 is itself a valid integer and is accepted. The cast below is undefined
    // outside this range.
    constexpr double kTwo63 = 9223372036854775808.0;
    if (!std::isfinite(d) || d < -kTwo63 || d >= kTwo63)
        undecodable(offset, QStringLiteral("integer payload %1 is out of range").arg(d));
    return static_cast<std::int64_t>(d);  // truncates toward zero
}

} // namespace

// The map key has no length byte: "ab" becomes 01 61 62. scanFrames() must produce the same form,
// or a put would miss the entry loaded from the file.
KeyBytes textKey(const QString& key)
{
    const QByteArray utf8 = key.toUtf8();
    KeyBytes k;
    k.reserve(std::size_t(utf8.size()) + 1);
    k.push_back(char(1));
    k.append(utf8.constData(), std::size_t(utf8.size()));
    return k;
}

QByteArray encodeFrame(const QString& key, const Value& value, const AdapterRegistry& adapters)
{
    const QByteArray utf8 = key.toUtf8();
    // The length must fit the single byte written below. It counts UTF-8 bytes, not characters:
    // 128 two-byte letters make 256 and are refused.
    if (std::size_t(utf8.size()) > kMaxTextKeyBytes)
        throw BoxError(BoxError::Kind::KeyTooLong,
                       QStringLiteral("key of %1 bytes is longer than 255 bytes").arg(utf8.size()));

    QByteArray out;
    out.reserve(32 + utf8.size());
    putU32(out, 0);  // length, filled in below
    out.append(char(1));
    out.append(char(std::uint8_t(utf8.size())));
    out.append(utf8);

    // A throw from a branch discards only the local buffer, so no partial frame reaches the
    // caller.
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                out.append(char(tag::null));
            } else if constexpr (std::is_same_v<T, std::int64_t>) {
                out.append(char(tag::integer));
                putDouble(out, double(v));
            } else if constexpr (std::is_same_v<T, double>) {
                out.append(char(tag::real));
                putDouble(out, v);
            } else if constexpr (std::is_same_v<T, bool>) {
                out.append(char(tag::boolean));
                out.append(char(v ? 1 : 0));
            } else if constexpr (std::is_same_v<T, QString>) {
                const QByteArray text = v.toUtf8();
                out.append(char(tag::text));
                // The count is in UTF-8 bytes, which can differ from the string's own length.
                putU32(out, std::uint32_t(text.size()));
                out.append(text);
            } else if constexpr (std::is_same_v<T, AdapterValue>) {
                const TypeAdapter* adapter = adapters.find(v.typeId);
                if (!adapter)
                    throw BoxError(BoxError::Kind::NoAdapter,
                                   QStringLiteral("no adapter is registered for type id %1").arg(v.typeId));
                // The offset keeps adapter tags clear of the plain ones: type id 5 is written as
                // tag 37.
                out.append(char(std::uint8_t(v.typeId + tag::adapterOffset)));
                putDouble(out, double(adapter->write(v)));
            } else {
                // A new alternative in Value stops compilation here until it gets a branch of its
                // own.
                static_assert(std::is_same_v<T, DamagedValue>);
                throw BoxError(BoxError::Kind::InvalidValue,
                               QStringLiteral("a damaged value of type id %1 cannot be written").arg(v.typeId));
            }
        },
        value);

    // The 4 covers the checksum still to come. Key "ab" with true has 10 bytes here (4 length, 4
    // key, 1 tag, 1 payload), so the length is 14. It must be in place before the checksum is
    // taken, which covers it.
    const std::uint32_t length = std::uint32_t(out.size()) + 4;
    qToLittleEndian(length, out.data());
    putU32(out, crc32(out.constData(), std::size_t(out.size())));
    return out;
}

ScanResult scanFrames(const char* data, std::size_t size, const AdapterRegistry& adapters)
{
    ScanResult result;
    std::uint64_t pos = 0;
    // pos grows only by lengths already found to fit, so this unsigned subtraction cannot wrap.
    // Empty input skips the loop and yields no frames.
    while (size - pos >= 4) {
        const std::uint32_t length = readU32(data + pos);
        // The minimum also keeps length - 4 from wrapping below. The sum is made in 64 bits so
        // that a huge length cannot wrap past the check.
        if (length < kMinFrameLength || pos + std::uint64_t(length) > size)
            break;
        const char* frame = data + pos;
        if (crc32(frame, length - 4) != readU32(frame + length - 4))
            break;

        // Decode between the length field and the checksum.
        const std::uint64_t bodyEnd = length - 4;
        std::uint64_t p = 4;
        // Compares with the bytes left instead of adding n to p. p stays at or below bodyEnd
        // because each advance is checked first, so the difference cannot wrap.
        auto need = [&](std::uint64_t n, const char* what) {
            if (bodyEnd - p < n)
                undecodable(pos, QStringLiteral("%1 runs past the checksum").arg(QLatin1String(what)));
        };

        ScannedFrame f;
        f.offset = pos;
        f.length = length;
        need(1, "key");
        const auto kind = std::uint8_t(frame[p]);
        if (kind == 1) {
            need(2, "key");
            const std::uint64_t n = std::uint8_t(frame[p + 1]);
            need(2 + n, "key");
            f.key.assign(frame + p, std::size_t(2 + n));
            // Turns 01 02 61 62 into 01 61 62, the form textKey() returns.
            f.key.erase(1, 1);  // kind byte + text, without the length byte
            p += 2 + n;
        } else if (kind == 0) {
            need(5, "key");
            f.key.assign(frame + p, 5);
            p += 5;
        } else {
            undecodable(pos, QStringLiteral("unknown key kind %1").arg(kind));
        }

        // With nothing after the key, f.value stays nullopt and Box::load() removes the key. A
        // null tag instead sets a value that holds null, so the key remains present.
        if (p < bodyEnd) {
            const auto t = std::uint8_t(frame[p]);
            ++p;
            switch (t) {
            case tag::null:
                f.value = Value{};
                break;
            case tag::integer:
                need(8, "integer");
                f.value = Value{integerFromDouble(readDouble(frame + p), pos)};
                p += 8;
                break;
            case tag::real:
                need(8, "real number");
                f.value = Value{readDouble(frame + p)};
                p += 8;
                break;
            case tag::boolean:
                need(1, "truth value");
                f.value = Value{frame[p] != 0};
                p += 1;
                break;
            case tag::text: {
                need(4, "text");
                const std::uint64_t n = readU32(frame + p);
                p += 4;
                // n comes from the file and must be checked before fromUtf8() reads that many
                // bytes.
                need(n, "text");
                f.value = Value{QString::fromUtf8(frame + p, qsizetype(n))};
                p += n;
                break;
            }
            default: {
                // Tags 5 to 31 give a negative id and are refused without a lookup.
                const int typeId = int(t) - tag::adapterOffset;
                const TypeAdapter* adapter = typeId >= 0 ? adapters.find(typeId) : nullptr;
                if (!adapter)
                    undecodable(pos, QStringLiteral("no reader for value tag %1").arg(t));
                need(8, "adapter value");
                // The adapter may answer with a DamagedValue, which is kept like other values, so
                // one unaccepted integer does not stop the scan.
                f.value = adapter->read(integerFromDouble(readDouble(frame + p), pos));
                p += 8;
                break;
            }
            }
        }
        // Bytes between the value and the checksum are ignored.
        result.frames.push_back(std::move(f));
        // Advances by the stated length rather than by p, which steps over the ignored bytes.
        pos += length;
    }
    // Box::load() truncates here and appends from here. A 14-byte frame followed by 5 bytes of an
    // unfinished one gives 14.
    result.goodEnd = pos;
    return result;
}

} // namespace boxstore
