#pragma once

#include <QString>

#include <stdexcept>

namespace boxstore {

// Every failure of the box store. `path` names the file concerned, where there is one.
class BoxError : public std::runtime_error {
public:
    enum class Kind {
        LockHeld,          // another process (or another handle) holds the box
        Undecodable,       // a frame with a valid checksum that cannot be decoded
        Io,                // a file that cannot be created, opened, written or renamed
        KeyTooLong,        // a text key of more than 255 bytes
        NoAdapter,         // a value whose type id has no registered adapter
        DuplicateAdapter,  // a second adapter for a type id
        InvalidValue,      // a value that cannot be written (for example a damaged one)
        NoHome,            // no home directory set
    };

    BoxError(Kind kind, const QString& message, const QString& path = {})
        : std::runtime_error(message.toStdString()), m_kind(kind), m_message(message), m_path(path) {}

    Kind kind() const { return m_kind; }
    QString message() const { return m_message; }
    QString path() const { return m_path; }

private:
    Kind m_kind;
    QString m_message;
    QString m_path;
};

} // namespace boxstore
