#pragma once

// The byte layout of the box file: frames back to back from offset 0, each
//   u32 length L (whole frame) | key | [tag | payload | ignored bytes] | u32 CRC-32 of bytes 0..L-5
// with all integers little-endian. A key is kind 1, u8 n, n bytes of UTF-8; or kind 0 and a
// u32. A frame without a tag deletes its key.

#include <boxstore/type_adapter.h>
#include <boxstore/value.h>

#include <QByteArray>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace boxstore {

namespace tag {
inline constexpr std::uint8_t null = 0;
inline constexpr std::uint8_t integer = 1;
inline constexpr std::uint8_t real = 2;
inline constexpr std::uint8_t boolean = 3;
inline constexpr std::uint8_t text = 4;
inline constexpr int adapterOffset = 32;
} // namespace tag

inline constexpr std::uint32_t kMinFrameLength = 8;
inline constexpr std::size_t kMaxTextKeyBytes = 255;

// A key as the box keeps it: the kind byte followed by the key's raw bytes (the UTF-8 text, or
// the four little-endian bytes of an integer key).
using KeyBytes = std::string;
KeyBytes textKey(const QString& key);

// Encodes one frame for a text key. Throws BoxError: KeyTooLong, NoAdapter, InvalidValue.
QByteArray encodeFrame(const QString& key, const Value& value, const AdapterRegistry& adapters);

struct ScannedFrame {
    std::uint64_t offset = 0;
    std::uint32_t length = 0;
    KeyBytes key;
    std::optional<Value> value;  // nullopt: a deletion frame
};

struct ScanResult {
    std::vector<ScannedFrame> frames;  // in file order
    std::uint64_t goodEnd = 0;         // end of the last intact frame
};

// Scans frames from offset 0 and stops silently at the first frame that is cut short, shorter
// than 8 bytes or fails its checksum. Throws BoxError (Undecodable) for an intact frame that
// cannot be decoded: an unknown key kind, a tag with no reader or adapter, a value running
// past the checksum, or an integer payload that is not a finite number in the 64-bit range.
ScanResult scanFrames(const char* data, std::size_t size, const AdapterRegistry& adapters);

} // namespace boxstore
